#include "vortem_plan/plan_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "csv/line_scanner.h"
#include "encoding/utf8.h"
#include "encoding/windows1252.h"

namespace {

// The separator the header uses most outside quoted text: "," unless ";"
// (a spreadsheet set to a language that writes decimals with a comma) or a
// tab (its "text" export).
char separatorOf(std::string_view text) {
  std::size_t commas = 0, semicolons = 0, tabs = 0;
  bool quoted = false;
  for (const char c : text) {
    if (c == '\n' && !quoted) break;
    if (c == '"') quoted = !quoted;
    if (!quoted) {
      commas += c == ',';
      semicolons += c == ';';
      tabs += c == '\t';
    }
  }
  if (tabs > commas && tabs > semicolons) return '\t';
  return semicolons > commas ? ';' : ',';
}

// The scanner splits at commas: a text split at another separator is read
// with the two swapped, and each field swapped back.
void swapSeparators(std::string& text, char separator) {
  for (char& c : text) {
    if (c == ',')
      c = separator;
    else if (c == separator)
      c = ',';
  }
}

bool blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

}  // namespace

std::string textoDelPlan(std::string_view field) {
  field = field.substr(0, field.find('\0'));
  if (isUtf8(field)) return std::string(field);
  std::string utf8;
  decodeWindows1252(field, utf8);
  return utf8;
}

std::vector<FilaDelPlan> leerTextoDelPlan(std::string_view text, std::vector<AvisoDelPlan>* avisos) {
  std::string buffer;
  if (text.substr(0, 2) == "\xFF\xFE" || text.substr(0, 2) == "\xFE\xFF") {
    utf16ToUtf8(text.substr(2), text[0] == '\xFE', buffer);
  } else {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    buffer.assign(text);
  }
  const char separator = separatorOf(buffer);
  if (separator != ',') swapSeparators(buffer, separator);

  std::vector<FilaDelPlan> filas;
  csv_core::LineSource source{buffer.data(), buffer.data() + buffer.size()};
  std::size_t linea = 1;
  const char* counted = source.p;
  std::string field;
  for (bool header = true; source.p != source.end; header = false) {
    linea += static_cast<std::size_t>(std::count(counted, source.p, '\n'));
    counted = source.p;
    std::vector<std::string> fields;
    for (bool ended = false; !ended && source.p != source.end;) {
      ended = csv_core::next(field, source);
      if (separator != ',') swapSeparators(field, separator);
      fields.push_back(textoDelPlan(field));
    }
    if (header) {
      // A plan saved without its header: its first row is lost to it.
      if (avisos != nullptr && fields.size() > 1 && fields[1].find('/') != std::string::npos)
        avisos->push_back({1, "la primera lInea es una fila (su TEMA es \"" + fields[1] +
                                  "\"), pero se lee como la cabecera y no cuenta: ponga encima una lInea "
                                  "CURSO,TEMA,RUTA,HORAS"});
      continue;
    }
    if (std::all_of(fields.begin(), fields.end(), blank)) continue;
    FilaDelPlan fila;
    fila.linea = linea;
    std::string* const columns[] = {&fila.curso, &fila.tema, &fila.ruta, &fila.horas};
    for (std::size_t i = 0; i < fields.size() && i < 4; ++i) *columns[i] = fields[i];
    // Text past HORAS, up to the last column that holds any.
    std::size_t last = fields.size();
    while (last > 4 && blank(fields[last - 1])) --last;
    for (std::size_t i = 4; i < last; ++i) fila.sobra += (i > 4 ? std::string(1, separator) : "") + fields[i];

    filas.push_back(fila);
  }
  return filas;
}

bool leerArchivo(const std::string& path, std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  text.clear();
  char chunk[1 << 16];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, n);
  const bool failed = std::ferror(file) != 0;
  const int error = errno;
  (void)std::fclose(file);  // read only: nothing a close could lose

  errno = error;
  return !failed;
}
