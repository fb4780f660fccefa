// What spreadsheet exports leave in a catalogue that vortem reads as plain
// text: a formula saved instead of its value ("=C9", with "save cell
// formulas" ticked), and a euro sign saved in ISO-8859-15, whose byte is
// the currency sign of Windows-1252. Each is told once, with the first line it stands on.
// It reads lines and never changes them.
#ifndef VORTEM_DIAGNOSIS_EXPORTS_H_
#define VORTEM_DIAGNOSIS_EXPORTS_H_

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "diagnosis/warnings.h"

// Whether a cell's text reads as a spreadsheet formula: "=" and then a cell
// reference ("=C9", "=$Hoja1.B$2", "=Sheet1!A1"), a function call
// ("=SUMA(", "=CONCATENAR("), or texts and references joined by "&".
// Not "==", "= x", "=x" or "=> y".
bool pareceFormula(std::string_view cell);

// Whether the cell of vortem's column `column` (1 to 10) reads as a
// formula: as pareceFormula says, or, in a column of numbers (the unit's
// and the row's numbers, the hours), numbers joined by operators, "=0.5*3".
bool formulaEnColumna(std::string_view cell, std::size_t column);

// The line of the cell a formula that is a reference alone points at
// ("=C20", "=$C$20"): a line of the file, as a sheet numbers its rows; 0
// where the cell is no such formula.
std::size_t lineaReferida(std::string_view cell);

// Whether tier hours are zero written as a decimal, "0.0", as a data frame
// writes a column of numbers that has blank cells.
bool ceroDecimal(std::string_view hours);

// Where `line`, read as Windows-1252, holds the byte 0xA4 (the currency sign there,
// the euro sign in ISO-8859-15) beside a digit, a blank apart at most;
// npos where it does not.
std::size_t euroLatin9(std::string_view line);

// The first of each on the lines of a file.
class ExportTraces {
 public:
  // Line `Linea` of the file, read as Windows-1252 (not UTF-8, not ASCII).
  void windows1252Line(std::size_t Linea, std::string_view line);
  // Line `Linea` of the file, `line`: the cells of vortem's ten columns
  // that read as formulas (see formulaEnColumna). Most lines hold no "=",
  // and are looked at no further.
  void row(std::size_t Linea, std::string_view line) {
    if (line.find('=') != std::string_view::npos) formulasOf(Linea, line);
  }

  // Line `Linea` has hours "0.0" that vortem reads otherwise than "0".
  void decimalZero(std::size_t Linea) {
    if (zero_line_ == 0) zero_line_ = Linea;
  }

  // The first formula: its line (0 for none), column and text; and how
  // many cells read as one.
  std::size_t formulaLine() const { return formula_line_; }
  std::size_t formulaColumn() const { return formula_column_; }
  const std::string& formula() const { return formula_; }
  std::size_t formulas() const { return formulas_; }
  // The first line with a euro sign of ISO-8859-15 (0 for none), and the
  // text of that line's cell that holds it.
  std::size_t euroLine() const { return euro_line_; }
  const std::string& euroText() const { return euro_text_; }
  // The first line with hours "0.0" that change the page (0 for none).
  std::size_t decimalZeroLine() const { return zero_line_; }

 private:
  void formulasOf(std::size_t Linea, std::string_view line);

  std::size_t formula_line_ = 0, formula_column_ = 0, formulas_ = 0;
  std::string formula_, scratch_;
  std::size_t euro_line_ = 0;
  std::string euro_text_;
  std::size_t zero_line_ = 0;
};

// Counts into `warnings` the first formula, the first euro sign of
// ISO-8859-15 and the first hours "0.0" that `traces` found, each with
// what to do.
void checkExports(const ExportTraces& traces, Warnings& warnings);

// Writes, for each column past the tenth that the header names (`names`,
// the 11th's first) and a line holds text in (`first`, that line for each,
// 0 for none), that vortem never reads it. A note, not a warning: such a
// column (notes for the teacher) is the sheet's own business.
void printUnreadColumns(const std::vector<std::string>& names, const std::vector<std::size_t>& first,
                        std::ostream& out);

#endif  // VORTEM_DIAGNOSIS_EXPORTS_H_
