#include "diagnosis/shift.h"

#include "csv/line_scanner.h"
#include "diagnosis/checks.h"

namespace {

const std::size_t kMostShift = 4;

bool isKind(const std::string& cell) { return !cell.empty() && (cell[0] == 'k' || cell[0] == 't' || cell[0] == 'o'); }

bool isNumber(const std::string& cell) {
  if (cell.empty()) return false;
  for (const char c : cell)
    if (c < '0' || c > '9') return false;
  return true;
}

// Hours as a sheet holds them: "", "0", "1.5", and "2.0" or "0.0" as a data
// frame writes a column that has blank cells, whose numbers it keeps as decimals.
bool isHours(const std::string& cell) {
  bool digit = false, separator = false;
  for (const char c : cell) {
    if (c >= '0' && c <= '9')
      digit = true;
    else if ((c == '.' || c == ',') && !separator)
      separator = true;
    else
      return false;
  }
  return cell.empty() || digit;
}

bool emptyCells(std::string_view line) { return line.find_first_not_of(',') == std::string_view::npos; }

std::string columnas(std::size_t n) { return n == 1 ? "una columna" : std::to_string(n) + " columnas"; }

}  // namespace

std::vector<std::string> cellsOf(std::string_view line) {
  std::vector<std::string> cells;
  std::string csv;
  csv_core::scanLine(line.data(), line.data() + line.size(), csv,
                     [&](std::size_t, const std::string& text) { cells.push_back(text); });
  return cells;
}

std::size_t shiftOf(const std::vector<std::string>& cells) {
  if (cells.size() < 5 || isKind(cells[4])) return 0;
  for (std::size_t s = 1; s <= kMostShift && 5 + s <= cells.size(); ++s) {
    const std::string& kind = cells[4 + s];
    if (!isKind(kind) || cells[1 + s].empty() || isNumber(cells[1 + s])) continue;
    if (kind[0] == 't' && 9 + s <= cells.size() && !(isHours(cells[7 + s]) && isHours(cells[8 + s]))) continue;
    return s;
  }
  return 0;
}

Corrimiento corrimientoDe(const std::vector<std::string_view>& lines) {
  Corrimiento found;
  if (lines.size() < 2) return found;
  std::size_t counts[kMostShift + 1] = {}, numbers[kMostShift + 1] = {}, first[kMostShift + 1] = {};
  std::size_t data = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty() || emptyCells(lines[i])) continue;
    ++data;
    const std::vector<std::string> cells = cellsOf(lines[i]);
    const std::size_t s = shiftOf(cells);
    if (s == 0) continue;
    if (counts[s]++ == 0) first[s] = i;
    numbers[s] += isNumber(cells[1]);
  }
  std::string_view header = lines[0];
  if (header.substr(0, 3) == "\xEF\xBB\xBF") header.remove_prefix(3);
  const std::vector<std::string> names = cellsOf(header);
  for (std::size_t s = 1; s <= kMostShift; ++s) {
    if (counts[s] * 2 <= data) continue;
    if (names.size() < 10 + s && numbers[s] * 2 <= counts[s]) continue;
    found.columnas = s;
    found.lineas = counts[s];
    found.datos = data;
    for (std::size_t c = 0; c < s && c < names.size(); ++c) found.nombres.push_back(names[c]);
    const std::vector<std::string> cells = cellsOf(lines[first[s]]);
    found.ejemplo = first[s] + 1;
    found.area = cells[1];
    found.nombre = cells[2];
    found.tipo = cells[4];
    // A data frame's index: an empty header cell over 0, 1, 2...
    found.indice = s == 1 && !names.empty() && names[0].empty() && cells[0] == std::to_string(first[s] - 1);
    break;
  }
  return found;
}

std::string avisoDeCorrimiento(const Corrimiento& c) {
  const std::size_t s = c.columnas;
  std::string text = "Las columnas estAn corridas: en " + std::to_string(c.lineas) + " de " + std::to_string(c.datos) +
                     " lIneas de datos el tipo, el Area y las horas estAn " + columnas(s) +
                     " a la derecha de donde vortem los lee. ";
  if (c.indice) {
    text += "La columna 1, sin nombre en la cabecera y con 0, 1, 2..., es el Indice que escribe pandas (to_csv)";
  } else {
    text += s == 1 ? "Sobra la columna 1" : "Sobran las columnas 1-" + std::to_string(s);
    std::string named;
    for (const std::string& name : c.nombres)
      if (!name.empty()) named += (named.empty() ? "" : ", ") + quoted(name);
    if (!named.empty()) text += " (" + named + " en la cabecera)";
  }
  text += ": en la lInea " + std::to_string(c.ejemplo) + " vortem lee el Area en la columna 2, " + quoted(c.area) +
          ", el nombre en la 3, " + quoted(c.nombre) + ", y el tipo en la 5, " + quoted(c.tipo) +
          "; el Area estA en la " + std::to_string(2 + s) + ", el nombre en la " + std::to_string(3 + s) +
          ", el tipo en la " + std::to_string(5 + s) + " y las horas en la " + std::to_string(8 + s) + " y la " +
          std::to_string(9 + s) + ", y vortem no encuentra ningUn tema. ";
  if (c.indice)
    text += "GuArdelo sin el Indice: to_csv(..., index=False)";
  else
    text += s == 1 ? "Borre la columna 1 y guarde de nuevo el archivo"
                   : "Borre las columnas 1-" + std::to_string(s) + " y guarde de nuevo el archivo";
  return text;
}
