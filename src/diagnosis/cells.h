// A line's cells as vortem cuts them, and what a cell holds where vortem
// reads a row's number and kind: the pieces the file's checks share when
// they look at lines the loader does not keep (the header, shifted rows,
// names cut at a comma). It reads text only and decides no warning.
#ifndef VORTEM_DIAGNOSIS_CELLS_H_
#define VORTEM_DIAGNOSIS_CELLS_H_

#include <string>
#include <string_view>
#include <vector>

// The cells of `line`, as vortem cuts them.
std::vector<std::string> cellsOf(std::string_view line);

// Whether `cell` is a kind vortem knows: it begins with k, t or o.
bool isKind(const std::string& cell);

// Whether `cell` is a whole number written with digits alone, as a row's.
bool isNumber(const std::string& cell);

#endif  // VORTEM_DIAGNOSIS_CELLS_H_
