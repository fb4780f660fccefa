// vortem-plan's readers of outside input: the plan file, the file of vortem
// commands, and the list of pages a folder keeps.
//
// Any text: the rows keep their texts in well-formed UTF-8 with no NUL and
// their lines in order; every course gets a page name that is one, unique
// also ignoring case; a list names only pages. And fields written out as a
// spreadsheet writes them (every field quoted, "," or ";"), or arguments
// quoted for sh or cmd, read back as they were.
//
// Input: the first byte chooses the check; the rest is the text, or, for
// the round trips, fields separated by byte 0x01, rows by 0x02.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "encoding/utf8.h"
#include "vortem_plan/commands_file.h"
#include "vortem_plan/courses.h"
#include "vortem_plan/page_names.h"
#include "vortem_plan/plan_file.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

std::vector<std::vector<std::string>> rowsOf(const std::string& text) {
  std::vector<std::vector<std::string>> rows(1);
  std::string field;
  for (const char c : text) {
    if (c == '\x01' || c == '\x02') {
      rows.back().push_back(field);
      field.clear();
      if (c == '\x02') rows.emplace_back();
    } else {
      field += c;
    }
  }
  rows.back().push_back(field);
  return rows;
}

// A field the readers keep as it is: well-formed UTF-8, no NUL.
bool keepable(const std::string& text) { return isUtf8(text) && text.find('\0') == std::string::npos; }

bool blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

void anyText(const std::string& text) {
  const std::vector<FilaDelPlan> rows = leerTextoDelPlan(text);
  std::size_t last = 0;
  for (const FilaDelPlan& row : rows) {
    check(row.linea >= 2 && row.linea > last);
    last = row.linea;
    for (const std::string* field : {&row.curso, &row.tema, &row.ruta, &row.horas}) check(keepable(*field));
  }
  for (const Shell shell : {Shell::kCmd, Shell::kSh}) {
    std::size_t line = 0;
    for (const FilaDelPlan& row : leerOrdenes(text, shell)) {
      check(row.linea >= line);
      line = row.linea;
      check(keepable(row.curso) && keepable(row.tema));
    }
  }
  std::vector<AvisoDelPlan> avisos;
  std::vector<std::string> names;
  for (const Curso& curso : cursosDe(rows, avisos)) names.push_back(curso.nombre);
  std::set<std::string> seen;
  for (std::string name : nombrarPaginas(names, leerLista(text), {})) {
    check(esNombreDePagina(name) && name.size() <= 100);
    for (char& c : name) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    check(seen.insert(name).second);
  }
  for (const auto& entry : leerLista(text)) check(esNombreDePagina(entry.first));
}

void planRoundTrip(const std::string& text, char separator) {
  std::string csv = separator == ';' ? "CURSO;TEMA;RUTA;HORAS\r\n" : "CURSO,TEMA,RUTA,HORAS\n";
  std::vector<FilaDelPlan> expected;
  std::size_t line = 2;
  for (std::vector<std::string> fields : rowsOf(text)) {
    fields.resize(4);
    bool all_blank = true;
    for (const std::string& field : fields) {
      if (!keepable(field)) return;
      all_blank = all_blank && blank(field);
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
      csv += i == 0 ? "\"" : std::string(1, separator) + "\"";
      for (const char c : fields[i]) csv += c == '"' ? std::string("\"\"") : std::string(1, c);
      csv += '"';
    }
    csv += separator == ';' ? "\r\n" : "\n";
    if (!all_blank) expected.push_back({line, fields[0], fields[1], fields[2], fields[3]});
    for (const std::string& field : fields)
      for (const char c : field) line += c == '\n';
    ++line;
  }
  const std::vector<FilaDelPlan> read = leerTextoDelPlan(csv);
  check(read.size() == expected.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    check(read[i].linea == expected[i].linea && read[i].curso == expected[i].curso);
    check(read[i].tema == expected[i].tema && read[i].ruta == expected[i].ruta && read[i].horas == expected[i].horas);
  }
}

void commandsRoundTrip(const std::string& text, Shell shell) {
  std::vector<std::string> args = rowsOf(text).front();
  std::string line = shell == Shell::kSh ? "./vortem" : "@call vortem.exe";
  for (const std::string& arg : args) {
    if (!keepable(arg) || arg.empty() || arg.find("))") != std::string::npos ||
        arg.find_first_of("\r\n") != std::string::npos)
      return;
    if (shell == Shell::kCmd && arg.find_first_of("\"%") != std::string::npos) return;
    if (shell == Shell::kSh) {
      line += " '";
      for (const char c : arg) line += c == '\'' ? std::string("'\\''") : std::string(1, c);
      line += "'";
    } else {
      line += " \"" + arg + "\"";
    }
  }
  line += shell == Shell::kSh ? " </dev/null\n" : " <NUL\r\n";
  const std::vector<FilaDelPlan> rows = leerOrdenes("echo\n" + line, shell);
  if (args.empty()) {
    check(rows.empty());
    return;
  }
  check(rows.size() == (args.size() == 1 ? 1 : args.size() - 1));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    check(rows[i].linea == 2 && rows[i].curso == args[0]);
    check(rows[i].tema == (args.size() == 1 ? "" : args[i + 1]));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 5) {
    case 0: anyText(text); break;
    case 1: planRoundTrip(text, ','); break;
    case 2: planRoundTrip(text, ';'); break;
    case 3: commandsRoundTrip(text, Shell::kSh); break;
    default: commandsRoundTrip(text, Shell::kCmd); break;
  }
  return 0;
}
