#include "vortem_plan/plan_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "csv/line_scanner.h"
#include "encoding/utf8.h"
#include "encoding/windows1252.h"

namespace {

// "," unless the header has more ";" outside quoted text, as a spreadsheet
// set to a language that writes decimals with a comma saves it.
char separatorOf(std::string_view text) {
  std::size_t commas = 0, semicolons = 0;
  bool quoted = false;
  for (const char c : text) {
    if (c == '\n' && !quoted) break;
    if (c == '"') quoted = !quoted;
    if (!quoted) {
      commas += c == ',';
      semicolons += c == ';';
    }
  }
  return semicolons > commas ? ';' : ',';
}

// The scanner splits at commas: a text split at semicolons is read with the
// two swapped, and each field swapped back.
void swapSeparators(std::string& text) {
  for (char& c : text) {
    if (c == ',')
      c = ';';
    else if (c == ';')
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

std::vector<FilaDelPlan> leerTextoDelPlan(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::string buffer(text);
  const char separator = separatorOf(buffer);
  if (separator == ';') swapSeparators(buffer);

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
      if (separator == ';') swapSeparators(field);
      fields.push_back(field);
    }
    if (header) continue;
    for (std::string& text : fields) text = textoDelPlan(text);
    if (std::all_of(fields.begin(), fields.end(), blank)) continue;
    fields.resize(std::max<std::size_t>(fields.size(), 4));
    filas.push_back({linea, fields[0], fields[1], fields[2], fields[3]});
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
