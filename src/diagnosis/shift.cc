#include "diagnosis/shift.h"

#include <algorithm>

#include "diagnosis/cells.h"

const char* const kColumnas[10] = {"ID_KU",  "STR_KA",    "STR_KU",     "NUM_SEC",    "COD_T",
                                   "STR_LG", "COD_LEVEL", "NUM_TIER_1", "NUM_TIER_2", "STR_DESCRIPTION"};

namespace {

const std::size_t kMostShift = 4;
const std::size_t kNone = static_cast<std::size_t>(-1);

bool isArea(const std::string& cell) { return !cell.empty() && !isNumber(cell); }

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

// Whether a header cell is vortem's name `name`, in any case, blanks aside.
bool sameName(const std::string& cell, const char* name) {
  std::size_t begin = cell.find_first_not_of(' '), end = cell.find_last_not_of(' ');
  if (begin == std::string::npos) return false;
  std::size_t i = 0;
  for (; begin <= end && name[i] != '\0'; ++begin, ++i) {
    const char c = cell[begin] >= 'a' && cell[begin] <= 'z' ? static_cast<char>(cell[begin] - 'a' + 'A') : cell[begin];
    if (c != name[i]) return false;
  }
  return begin > end && name[i] == '\0';
}

// How many of vortem's column names `header` holds where they stand with
// `shift` columns of more before vortem's column `at` (0 the first), or,
// `left`, with that column missing; `at` 10 is the header unshifted.
std::size_t named(const std::vector<std::string>& header, std::size_t at, std::size_t shift, bool left) {
  std::size_t count = 0;
  for (std::size_t j = 0; j < 10; ++j) {
    if (left && j == at) continue;
    const std::size_t c = j < at ? j : (left ? j - 1 : j + shift);
    count += c < header.size() && sameName(header[c], kColumnas[j]);
  }
  return count;
}

// The one place, `first` to `last`, where the header names most of vortem's
// columns, and more of them than it does unshifted; kNone where no one does.
std::size_t namedAt(const std::vector<std::string>& header, std::size_t first, std::size_t last, std::size_t shift,
                    bool left) {
  std::size_t best = kNone, most = std::max<std::size_t>(named(header, 10, 0, false), 4);
  bool tie = false;
  for (std::size_t at = first; at <= last; ++at) {
    const std::size_t n = named(header, at, shift, left);
    if (n > most) {
      best = at;
      most = n;
      tie = false;
    } else if (n == most && best != kNone) {
      tie = true;
    }
  }
  return tie ? kNone : best;
}

// Whether `header` names each of vortem's columns, in their order, with
// other cells between them: `extra` gets the places of those (0 the first)
// before the last of vortem's, `kind` the place of the kind's.
bool namedInOrder(const std::vector<std::string>& header, std::vector<std::size_t>& extra, std::size_t& kind) {
  std::size_t j = 0;
  for (std::size_t c = 0; c < header.size() && j < 10; ++c) {
    if (!sameName(header[c], kColumnas[j])) {
      extra.push_back(c);
      continue;
    }
    if (j == 4) kind = c;
    ++j;
  }
  if (j == 10) return true;
  extra.clear();
  return false;
}

// What the data lines of each shift hold where vortem's columns stand.
struct Tally {
  std::size_t lines = 0, first = 0, example = 0;
  std::size_t numbers = 0;  // the area code, as vortem reads it, a number or empty
  std::size_t text3 = 0;    // the 4th column no number (the row's number is not there)
  std::size_t text4 = 0;    // the column after the columns of more no number
};

void count(Tally& tally, std::size_t i, bool example) {
  if (tally.lines++ == 0) tally.first = i;
  if (tally.example == 0 && example) tally.example = i;
}

}  // namespace

std::size_t columnasNombradas(const std::vector<std::string>& cells) { return named(cells, 10, 0, false); }

std::size_t shiftOf(const std::vector<std::string>& cells) {
  if (cells.size() < 5 || isKind(cells[4])) return 0;
  for (std::size_t s = 1; s <= kMostShift && 5 + s <= cells.size(); ++s) {
    const std::string& kind = cells[4 + s];
    if (!isKind(kind) || !isArea(cells[1 + s])) continue;
    if (kind[0] == 't' && 9 + s <= cells.size() && !(isHours(cells[7 + s]) && isHours(cells[8 + s]))) continue;
    return s;
  }
  return 0;
}

int leftShiftOf(const std::vector<std::string>& cells) {
  if (cells.size() < 9) return 0;
  if (!isKind(cells[4])) {
    const bool area = isArea(cells[0]) || isArea(cells[1]);
    if (!isKind(cells[3]) || !area || (cells[3][0] == 't' && !(isHours(cells[6]) && isHours(cells[7])))) return 0;
    return 1;
  }
  // A text where the second tier's hours are read, hours before it.
  return !isHours(cells[8]) && isHours(cells[7]) ? 2 : 0;
}

Corrimiento corrimientoDe(const std::vector<std::string_view>& lines) {
  Corrimiento found;
  if (lines.size() < 2) return found;
  std::string_view header = lines[0];
  if (header.substr(0, 3) == "\xEF\xBB\xBF") header.remove_prefix(3);
  const std::vector<std::string> names = cellsOf(header);
  std::vector<std::size_t> extra;
  std::size_t kind_at = 4;
  const bool in_order = namedInOrder(names, extra, kind_at);
  // vortem's columns in order, none between them: nothing is shifted.
  if (in_order && extra.empty()) return found;
  Tally right[kMostShift + 1], left[3], named_shift;
  std::size_t data = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty() || emptyCells(lines[i])) continue;
    ++data;
    const std::vector<std::string> cells = cellsOf(lines[i]);
    if (in_order) {
      // The header tells where the kind stands. Columns inserted after it
      // leave it where vortem reads it: the lines as wide as the header.
      if (kind_at == 4 && cells.size() >= 10 + extra.size())
        count(named_shift, i, cells.size() > 4 && !cells[4].empty() && cells[4][0] == 't');
      else if (kind_at > 4 && cells.size() > kind_at && isKind(cells[kind_at]) && !isKind(cells[4]))
        count(named_shift, i, true);
      continue;
    }
    if (const std::size_t s = shiftOf(cells)) {
      Tally& tally = right[s];
      count(tally, i, true);
      tally.numbers += cells[1].empty() || isNumber(cells[1]);
      tally.text3 += !isNumber(cells[3]);
      tally.text4 += !isNumber(cells[3 + s]);
    } else if (const int side = leftShiftOf(cells)) {
      Tally& tally = left[side];
      // The example of hours misread is a topic's.
      count(tally, i, side == 1 || cells[4][0] == 't');
      tally.numbers += isNumber(cells[2]);
    }
  }
  const auto most = [&](std::size_t n, const Tally& tally) { return n * 2 > tally.lines; };
  if (in_order && named_shift.lines * 2 > data) {
    found.columnas = extra.size();
    found.desde = extra[0];
    if (extra.back() - extra[0] + 1 != extra.size()) found.sueltas = extra;
    found.lineas = named_shift.lines;
    found.ejemplo = named_shift.example != 0 ? named_shift.example : named_shift.first;
  }
  for (std::size_t s = 1; s <= kMostShift && !in_order; ++s) {
    const Tally& tally = right[s];
    if (tally.lines * 2 <= data) continue;
    if (names.size() < 10 + s && !most(tally.numbers, tally)) continue;
    found.columnas = s;
    found.lineas = tally.lines;
    // Where the header does not tell it, a column before the area code
    // leaves numbers (or nothing) where vortem reads the area; else it
    // stands after the name, before or after the row's number.
    found.desde = namedAt(names, 0, 4, s, false);
    if (found.desde == kNone) {
      found.desde = most(tally.numbers, tally) ? 0 : most(tally.text3, tally) ? 3 : 4;
      found.dudoso = found.desde == 4 && most(tally.text4, tally) == false;
      if (found.dudoso) found.desde = 3;
    }
    found.ejemplo = tally.example;
    break;
  }
  // A header that names every column of vortem's misses none.
  for (std::size_t side = 1; side <= 2 && found.columnas == 0 && !in_order; ++side) {
    const Tally& tally = left[side];
    if (tally.lines * 2 <= data) continue;
    const std::size_t at = side == 1 ? namedAt(names, 0, 3, 1, true) : namedAt(names, 5, 8, 1, true);
    found.columnas = 1;
    found.izquierda = true;
    found.lineas = tally.lines;
    // The row's number where vortem reads the name: the first column is missing.
    found.desde = at != kNone ? at : side == 2 ? 5 : most(tally.numbers, tally) ? 0 : 3;
    found.dudoso = at == kNone && side == 2;
    found.ejemplo = tally.example != 0 ? tally.example : tally.first;
  }
  if (found.columnas == 0) return found;
  found.datos = data;
  const std::size_t last = found.desde + found.columnas + (found.dudoso ? 1 : 0);
  if (!found.sueltas.empty())
    for (const std::size_t c : found.sueltas) found.nombres.push_back(names[c]);
  else if (!found.izquierda)
    for (std::size_t c = found.desde; c < last && c < names.size(); ++c) found.nombres.push_back(names[c]);
  std::vector<std::string> cells = cellsOf(lines[found.ejemplo]);
  cells.resize(std::max<std::size_t>(cells.size(), 10));
  found.area = cells[1];
  found.nombre = cells[2];
  found.tipo = cells[4];
  found.horas1 = cells[7];
  found.horas2 = cells[8];
  found.texto = cells[9];
  // A data frame's index: an empty header cell over 0, 1, 2...
  found.indice = !found.izquierda && found.columnas == 1 && found.desde == 0 && !names.empty() && names[0].empty() &&
                 cells[0] == std::to_string(found.ejemplo - 1);
  ++found.ejemplo;
  return found;
}
