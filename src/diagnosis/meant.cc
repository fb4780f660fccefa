#include "diagnosis/meant.h"

#include <algorithm>

#include "catalogue/loader.h"
#include "diagnosis/cells.h"
#include "diagnosis/shift.h"
#include "page/passes.h"

namespace {

// The row of `cells` from cell `first` on, as the loader stores columns.
Fila rowFrom(const std::vector<std::string>& cells, std::size_t first) {
  Fila row;
  for (std::size_t i = first; i < cells.size() && i - first < 10; ++i) GuardarCampo(row, i - first + 1, cells[i]);
  return row;
}

}  // namespace

std::size_t cutAt(const std::vector<std::string>& cells) {
  for (std::size_t k = 1; 10 + k <= cells.size(); ++k) {
    if (!isKind(cells[4 + k]) || !isNumber(cells[3 + k])) continue;
    // Written after a comma, as words are: a blank begins each piece.
    bool words = true;
    for (std::size_t i = 1; i <= k && words; ++i) words = !cells[2 + i].empty() && cells[2 + i][0] == ' ';
    if (words) return k;
  }
  return 0;
}

std::size_t Relectura::reread(std::size_t Linea, std::string_view line, std::size_t columns, const Fila& KA) {
  if (shift_ != 0) {
    // The columns of more taken out, or the one missing put back empty.
    std::vector<std::string> cells = cellsOf(line);
    const auto at = cells.begin() + static_cast<std::ptrdiff_t>(std::min(at_, cells.size()));
    if (left_)
      cells.insert(at, std::string());
    else if (!apart_.empty())
      for (auto c = apart_.rbegin(); c != apart_.rend(); ++c) {
        if (*c < cells.size()) cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(*c));
      }
    else
      cells.erase(at, cells.begin() + static_cast<std::ptrdiff_t>(std::min(at_ + shift_, cells.size())));
    if (cells.size() > at_) meant_.add(Linea, rowFrom(cells, 0));
    return 0;
  }
  // A name cut at a comma leaves the row's number where its kind is read.
  if (columns <= 10 || isKnownKind(KA)) return 0;
  std::vector<std::string> cells = cellsOf(line);
  const std::size_t k = cutAt(cells);
  if (k == 0) return 0;
  name_ = cells[2];
  for (std::size_t i = 1; i <= k; ++i) name_ += "," + cells[2 + i];
  cells.erase(cells.begin() + 3, cells.begin() + 3 + static_cast<std::ptrdiff_t>(k));
  cells[2] = name_;
  shown_ = meant_.add(Linea, rowFrom(cells, 0)).shown;
  return k;
}
