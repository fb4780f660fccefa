// Columns shifted: a column inserted in the sheet ("Semestre" at the left,
// "CrEditos" after the name), or the index column a data-frame library
// writes first, puts each row's kind and hours (and its area code and name,
// where it stands before them) one or more columns to the right of where
// vortem reads them, so that vortem finds no unit at all; a column deleted
// puts them one column to the left. Decided from most data lines of the
// file's start, so that a few odd lines never make a file shifted; where
// the header names vortem's columns, it tells which column is of more or
// missing. Told once, as the file's other causes are.
#ifndef VORTEM_DIAGNOSIS_SHIFT_H_
#define VORTEM_DIAGNOSIS_SHIFT_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct Corrimiento {
  std::size_t columnas = 0;  // columns the rows are shifted by; 0 where they are not
  bool izquierda = false;    // to the left: a column is missing
  // The first column of more (0 the first), or the one missing, in vortem's
  // order; where the file does not tell which, the first of those it may be.
  std::size_t desde = 0;
  bool dudoso = false;  // the column may be any of `desde` to `desde + columnas`
  // The columns of more (0 the first) where the header names them apart,
  // not side by side ("", "Semestre": a data frame's index and a column
  // inserted after the row's number); empty otherwise.
  std::vector<std::size_t> sueltas;
  std::size_t lineas = 0;            // data lines of the start that are, of
  std::size_t datos = 0;             // the data lines of the start
  std::vector<std::string> nombres;  // the header's cells over the columns of more (or that may be)
  bool indice = false;               // the first column is a data frame's index: no name, 0, 1, 2...
  // A shifted line, and what vortem reads there as area code, name and
  // kind, and as hours and text.
  std::size_t ejemplo = 0;
  std::string area, nombre, tipo, horas1, horas2, texto;
};

// vortem's columns, as its own catalogue's header names them.
extern const char* const kColumnas[10];

// How many of vortem's column names `cells` hold where vortem reads those
// columns, in any case: a header line names most of them.
std::size_t columnasNombradas(const std::vector<std::string>& cells);

// The columns, 1 to 4, that a line's cells are shifted by to the right: its
// kind, as vortem reads it, is not k, t or o, while the cell that many
// columns on is, an area code (not a number) stands that many columns on,
// and a topic's hours there are numbers or empty. 0 where none is so.
std::size_t shiftOf(const std::vector<std::string>& cells);

// How a line's cells are shifted by a column to the left: 1 where its kind
// stands a column before where vortem reads it (and an area code before
// it); 2 where the kind is read right, but where vortem reads the second
// tier's hours the line has a text, and hours the column before; 0 where
// neither is so.
int leftShiftOf(const std::vector<std::string>& cells);

// How `lines` (the file's first lines, the header first) are shifted:
// where more than half their data lines are by the same columns, and the
// header too has those columns of more (or the column vortem reads as the
// area code holds numbers), as a whole sheet shifted has; or, to the left,
// where more than half the data lines are so (see leftShiftOf). A header
// that names all of vortem's columns in their order decides which columns
// are of more, none missing: it names columns inserted after the kind too,
// whose lines vortem reads with other hours and texts.
Corrimiento corrimientoDe(const std::vector<std::string_view>& lines);

// The warning: which columns hold what, and what to do (shift_warning.cc).
std::string avisoDeCorrimiento(const Corrimiento& corrimiento);

#endif  // VORTEM_DIAGNOSIS_SHIFT_H_
