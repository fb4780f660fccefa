// The line checks of the catalogue's diagnosis: what is told of each line as
// the loader reads it, for the units shown. Reported, never mended: the
// catalogue is read as vortem reads it.
#ifndef VORTEM_DIAGNOSIS_CHECKS_H_
#define VORTEM_DIAGNOSIS_CHECKS_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/loader.h"
#include "diagnosis/display.h"
#include "diagnosis/exports.h"
#include "diagnosis/meant.h"
#include "diagnosis/units.h"
#include "diagnosis/warnings.h"

// Feeds every row to `units` and counts into `warnings` what is odd about
// the lines of the units shown: a line with fewer or more than ten columns,
// a unit name or a text cut at an unquoted comma, a malformed or open
// quoted field, a cell cut by a line break, a NUL byte, a row of unknown
// kind, tier hours that put a topic elsewhere than "0" would, a group
// whose topics give other hours than its heading, an empty topic or
// outcome. Notes, for the whole file, the encodings its lines are in, where
// a Ctrl-Z ended it, what exports left in it (see ExportTraces) and the
// text in columns past the tenth that the header names.
class Checks : public LoadObserver {
 public:
  // `quiet`: count the units, but tell nothing of the lines: the file as a
  // whole is not what vortem reads, and its lines would only repeat that.
  Checks(Units& units, Warnings& warnings, bool quiet = false) : units_(units), warnings_(warnings), quiet_(quiet) {}

  // Rows as they were meant go to `meant` (see Relectura): every row where
  // the lines are shifted as `corrimiento` says, otherwise those whose name
  // an unquoted comma cut.
  void reread(Units& meant, const Corrimiento& corrimiento) { relectura_.emplace(meant, corrimiento); }
  // The header's names of the columns past the tenth, the 11th first: text
  // under a name is a column vortem never reads, told once (see
  // unreadColumns), not on each line.
  void nameColumns(std::vector<std::string> names) { names_ = std::move(names); }
  // Line `Linea` is the header, below lines of a title: vortem reads it as
  // a row, but it is none of the sheet's, and is told once as the header
  // (see FormaDelArchivo), not as a row.
  void headerAt(std::size_t Linea) { header_line_ = Linea; }

  void text(std::size_t Linea, std::string_view line) override;
  void nulByte(std::size_t Linea, std::size_t Indice) override;
  void quoteTrouble(std::size_t Linea, std::size_t Indice, bool open, std::string_view text) override;
  void row(std::size_t Linea, std::size_t columns, const Fila& KA) override;
  void ctrlZ(std::size_t Linea, std::uint64_t offset) override;

  // Once every line is read: tells what the last lines still held back.
  void finish();

  // The first line with text beyond ASCII in each encoding; 0 for none.
  std::size_t firstLine(Codificacion codificacion) const {
    return codificacion == Codificacion::kUtf8 ? utf8_line_ : windows1252_line_;
  }
  // Where a Ctrl-Z ended the reading: its line (0 for none) and offset.
  std::pair<std::size_t, std::uint64_t> ctrlZ() const { return {ctrl_z_line_, ctrl_z_offset_}; }
  const ExportTraces& traces() const { return traces_; }
  // For each named column past the tenth (see nameColumns), the first line
  // of a unit shown with text in it; 0 for none.
  const std::vector<std::size_t>& unreadColumns() const { return unread_; }

 private:
  struct Quote {
    std::size_t column;
    bool open;
    std::string text;
  };
  // A quoted cell left open at the end of a line, which the next lines may
  // close: what those lines would be warned of is held until it is known.
  struct Cell {
    std::size_t line = 0;  // 0 while there is none
    std::size_t column = 0;
    std::vector<std::pair<Aviso, std::string>> held;
    std::vector<Unit*> rows;  // the units of the lines after it
    std::size_t closed_at = 0;
    bool shown = false;  // the line's unit, or one of the rows, is shown
  };

  template <class Text>
  void warn(Aviso kind, Text&& text) {
    if (cell_.line != 0)
      cell_.held.emplace_back(kind, text());
    else
      warnings_.add(kind, text);
  }
  void endLine(std::size_t Linea, std::size_t count);
  void columns(std::size_t Linea, std::size_t count);
  void lostColumns(std::size_t Linea, std::size_t count);
  void cutName(std::size_t Linea, std::size_t cut, const Fila& KA);
  void cutText(std::size_t Linea, std::size_t cut, const std::vector<std::string>& cells);
  void hours(std::size_t Linea, const Fila& KA);
  void items(std::size_t Linea, const Fila& KA, Unit& unit);
  void endCell(std::size_t Linea);
  void releaseCell();

  Units& units_;
  Warnings& warnings_;
  bool quiet_;
  // The line each column of the loader's working record was last read from;
  // 0 while no line has reached it.
  std::size_t source_[10] = {};
  // The current line's.
  std::string_view line_;
  Codificacion encoding_ = Codificacion::kAscii;
  std::vector<Quote> quotes_;
  std::vector<std::size_t> nuls_;
  bool opens_cell_ = false;
  Cell cell_;
  std::size_t utf8_line_ = 0, windows1252_line_ = 0;
  std::size_t ctrl_z_line_ = 0;
  std::uint64_t ctrl_z_offset_ = 0;
  std::string scratch_;
  ExportTraces traces_;
  std::optional<Relectura> relectura_;
  std::vector<std::string> names_;
  std::size_t header_line_ = 0;
  std::vector<std::size_t> unread_;
};

// Whether vortem reads `hours` as a tier's hours and they are a positive
// number: "2", "1.5", "1,5"; not "", " 0", "00".
bool isPositiveHours(std::string_view hours);

// A catalogue text in a warning: as vortem-temas shows it, in double quotes,
// and cut short when long, so that one row cannot swell the report.
std::string quoted(std::string_view text);

#endif  // VORTEM_DIAGNOSIS_CHECKS_H_
