// Columns shifted to the right: a column inserted at the left of the sheet
// ("Semestre"), or the index column a data-frame library writes first, puts
// each row's kind, area code and hours one or more columns to the right of
// where vortem reads them, so that vortem finds no unit at all. Decided
// from most data lines of the file's start, so that a few odd lines never
// make a file shifted; told once, as the file's other causes are.
#ifndef VORTEM_DIAGNOSIS_SHIFT_H_
#define VORTEM_DIAGNOSIS_SHIFT_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct Corrimiento {
  std::size_t columnas = 0;          // columns the rows are shifted by; 0 where they are not
  std::size_t lineas = 0;            // data lines of the start that are, of
  std::size_t datos = 0;             // the data lines of the start
  std::vector<std::string> nombres;  // the header's cells over the columns of more
  bool indice = false;               // the first column is a data frame's index: no name, 0, 1, 2...
  // A shifted line, and what vortem reads there as area code, name and kind.
  std::size_t ejemplo = 0;
  std::string area, nombre, tipo;
};

// The cells of `line`, as vortem cuts them.
std::vector<std::string> cellsOf(std::string_view line);

// The columns, 1 to 4, that a line's cells are shifted by: its kind, as
// vortem reads it, is not k, t or o, while the cell that many columns on
// is, an area code (not a number) stands that many columns on, and a
// topic's hours there are numbers or empty. 0 where none is so.
std::size_t shiftOf(const std::vector<std::string>& cells);

// How `lines` (the file's first lines, the header first) are shifted:
// where more than half their data lines are by the same columns, and the
// header too has those columns of more (or the column vortem reads as the
// area code holds numbers), as a whole sheet shifted has.
Corrimiento corrimientoDe(const std::vector<std::string_view>& lines);

// The warning: which columns hold what, and what to do.
std::string avisoDeCorrimiento(const Corrimiento& corrimiento);

#endif  // VORTEM_DIAGNOSIS_SHIFT_H_
