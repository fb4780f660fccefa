// vortem-temas over an arbitrary catalogue: the loader reads the same rows
// whether it is observed or not; each unit's pass count is the number of
// passes the page writes for its rows; vortem-temas says a unit argument is
// found exactly when vortem's own look-up finds it; the report ends with
// status 0 or 1 and holds at most the first few warnings of each kind, or,
// asked for all, one line per line warning counted; rows re-read as meant
// (shifted columns, names cut at a comma) are never more than the rows;
// each unit's typed forms, read back as sh and the C run-time library read
// them, give its bytes; the answer to a unit says it is found exactly when
// vortem finds it.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/loader.h"
#include "catalogue/lookup.h"
#include "catalogue/selection.h"
#include "diagnosis/answers.h"
#include "diagnosis/checks.h"
#include "diagnosis/file_checks.h"
#include "diagnosis/typed_form.h"
#include "diagnosis/unit_checks.h"
#include "diagnosis/units.h"
#include "diagnosis/warnings.h"
#include "page/course_page.h"
#include "page/passes.h"
#include "vortem_temas/run.h"

namespace {

// The arguments a user might give for a unit: its own form, and forms that
// differ a little, so that misses are asked too.
std::vector<std::string> argumentsFor(const Unit& unit) {
  std::string typed = unit.typed(), upper = typed, blank = typed + " ";
  for (char& c : upper) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  return {typed, upper, blank, std::string(unit.name())};
}

// sh's reading of a word of '...' pieces and \' between them.
std::string readSh(const std::string& word) {
  std::string out;
  bool quoted = false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (word[i] == '\'') {
      quoted = !quoted;
    } else if (!quoted && word[i] == '\\' && i + 1 < word.size()) {
      out += word[++i];
    } else {
      if (!quoted) std::abort();
      out += word[i];
    }
  }
  if (quoted) std::abort();
  return out;
}

// The C run-time library's reading of one argument between double quotes:
// 2n backslashes and a quote give n and a quote that closes, 2n+1 give n
// and a quote; "" inside gives one quote. False where it is more than one
// argument.
bool readCrt(const std::string& line, std::string& arg) {
  bool quoted = false;
  for (std::size_t i = 0; i < line.size();) {
    std::size_t n = 0;
    while (i + n < line.size() && line[i + n] == '\\') ++n;
    if (n != 0) {
      const bool quote = i + n < line.size() && line[i + n] == '"';
      arg.append(quote ? n / 2 : n, '\\');
      i += n;
      if (quote && n % 2 == 1) arg += line[i++];
      continue;
    }
    if (line[i] == '"') {
      if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
        arg += '"';
        i += 2;
      } else {
        quoted = !quoted;
        ++i;
      }
    } else if ((line[i] == ' ' || line[i] == '\t') && !quoted) {
      return false;
    } else {
      arg += line[i++];
    }
  }
  return !quoted;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = "/tmp/vortem-temas-fuzz-" + std::to_string(getpid()) + ".csv";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) std::abort();
  std::fwrite(data, 1, size, file);
  std::fclose(file);

  Catalogue plain, observed;
  Units units([](std::string_view, std::string_view) { return true; });
  Warnings warnings;
  // As the program does: a file that is not what vortem reads is told once,
  // and its lines are not.
  const FormaDelArchivo forma = mirarArchivo(path);
  Checks checks(units, warnings, forma.misread());
  Units meant([](std::string_view, std::string_view) { return true; });
  if (!forma.unreadable()) checks.reread(meant, forma.corrimiento);
  if (!forma.misread()) {
    checks.nameColumns(forma.extra_columns);
    checks.headerAt(forma.header_line);
  }
  if (!CargarCatalogo(path, plain) || !CargarCatalogo(path, observed, Conservar(), &checks)) std::abort();
  checks.finish();
  checkFile(
      forma, path, checks, units, [](std::string_view, std::string_view) { return true; }, warnings);
  if (!forma.misread()) checkUnits(units, warnings, forma.cp850);
  if (observed.size() != plain.size() || units.rows() != plain.size()) std::abort();
  if (meant.rows() > units.rows()) std::abort();
  for (std::size_t i = 0; i < plain.size(); ++i)
    if (!(observed[i] == plain[i])) std::abort();

  const IndiceTemas indice(plain);
  for (const Unit& unit : units.all()) {
    Filas rows;
    for (const Fila& row : plain)
      if (row.STR_KA == unit.area() && row.STR_KU == unit.name()) rows.push_back(row);
    if (rows.size() != unit.rows) std::abort();
    std::ostringstream page, console;
    EscribirTema("T", rows, page, console);
    std::string passes;
    for (std::size_t i = 0; i < unit.passes; ++i) passes += "\nEncontrado: \"T\"\nCreando HTML...\n";
    if (console.str() != passes) std::abort();

    const std::string typed = unit.typed();
    std::string crt;
    if (readSh(formaSh(typed)) != typed || !readCrt(formaCmd(typed), crt) || crt != typed) std::abort();

    for (const std::string& argument : argumentsFor(unit)) {
      const TemaBuscado tema = temaBuscado(argument, argument);
      const bool vortem_finds = BuscarTema(tema, [&](const std::string& forma) {
                                  const Filas found = indice.Buscar(forma);
                                  return std::any_of(found.begin(), found.end(), isKnownKind);
                                }) != nullptr;
      if (vortem_finds != (encontrado(tema, units) != nullptr)) std::abort();
    }
  }

  // The answers to the first units, as typed: found where vortem finds
  // them, whatever else they say (rows a formula took, look-alikes).
  Answers answers(units);
  for (std::size_t i = 0; i < units.all().size() && i < 3; ++i) {
    const std::string typed = units.all()[i].typed();
    const Argumento argumento{temaBuscado(typed, typed), typed};
    std::ostringstream said;
    answers.print({argumento}, said);
    // The verdict follows the argument as shown, which may hold the words;
    // an argument holding "))" vortem never looks for.
    const std::string said_as = "\n" + tecleable(typed) + ": vortem lo encuentra";
    const bool found = said.str().compare(0, said_as.size(), said_as) == 0;
    const bool looked_for = typed.find("))") == std::string::npos;
    if (found != (looked_for && encontrado(argumento.tema, units) != nullptr)) std::abort();
  }

  std::ostringstream out, err;
  const int status = ListarTemas(path, std::vector<std::string>{}, out, err);
  if ((status != 0 && status != 1) || !err.str().empty()) std::abort();
  if ((status == 0) != (warnings.total() == 0)) std::abort();
  const std::string report = out.str();
  const std::size_t at = report.find("\nAvisos: ");
  if (at != std::string::npos) {
    std::size_t lines = 0;
    for (std::size_t i = at + 1; i < report.size(); ++i) lines += report[i] == '\n';
    if (lines > 1 + kAvisos * (Warnings::kFirst + 1)) std::abort();
  }

  // Every warning, each on a line of its own as it is found.
  const char* const every[] = {"vortem-temas", "--todos"};
  std::ostringstream all, all_err;
  if (ListarTemas(path, leerOpciones(2, every), all, all_err) != status || !all_err.str().empty()) std::abort();
  std::size_t line_warnings = 0;
  for (std::size_t k = 0; k < kAvisos; ++k)
    if (deLinea(static_cast<Aviso>(k))) line_warnings += warnings.count(static_cast<Aviso>(k));
  const std::string streamed = all.str();
  if (static_cast<std::size_t>(std::count(streamed.begin(), streamed.end(), '\n')) < line_warnings) std::abort();
  return 0;
}
