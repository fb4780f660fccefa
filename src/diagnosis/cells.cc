/*
 * Cuts a line into cells with csv_core::scanLine, keeping each cell's text in order, and tests
 * whether a cell begins with k, t or o, or holds ASCII digits and nothing else.
 */
#include "diagnosis/cells.h"

#include "csv/line_scanner.h"

std::vector<std::string> cellsOf(std::string_view line) {
  std::vector<std::string> cells;
  std::string csv;
  csv_core::scanLine(line.data(), line.data() + line.size(), csv,
                     [&](std::size_t, const std::string& text) { cells.push_back(text); });
  return cells;
}

bool isKind(const std::string& cell) { return !cell.empty() && (cell[0] == 'k' || cell[0] == 't' || cell[0] == 'o'); }

bool isNumber(const std::string& cell) {
  if (cell.empty()) return false;
  for (const char c : cell)
    if (c < '0' || c > '9') return false;
  return true;
}
