// Loading the catalogue file into memory. It reads only: it never changes
// the file, and tells what it saw to an observer rather than to a person.
#ifndef VORTEM_CATALOGUE_LOADER_H_
#define VORTEM_CATALOGUE_LOADER_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "catalogue/knowledge_area.h"

// Tells, from a row's area code and unit name, whether to keep the row; an
// empty one keeps them all.
using Conservar = std::function<bool(std::string_view STR_KA, std::string_view STR_KU)>;

// What the loader saw of each data line, for a reader that explains the
// catalogue rather than keeping it. Lines are numbered from 1, the header's;
// empty lines count too. Texts are valid only during the call.
class LoadObserver {
 public:
  virtual ~LoadObserver() = default;
  // Column `Indice` (1 to 10) of line `Linea` is a quoted field that is
  // malformed (text after its closing quote) or, when `open`, was left open
  // at the line's end; `text` is what the record holds of it.
  virtual void quoteTrouble(std::size_t Linea, std::size_t Indice, bool open, std::string_view text) = 0;
  // Line `Linea` had `columns` columns, past the tenth too, and gave the
  // row `KA` (kept or not). Called after quoteTrouble for the same line.
  virtual void row(std::size_t Linea, std::size_t columns, const Fila& KA) = 0;
  // Data line `Linea` as it stands in the file, without its line end; told
  // before anything else of that line. Empty lines are not told.
  virtual void text(std::size_t /*Linea*/, std::string_view /*line*/) {}
  // Column `Indice` (1 to 10) of line `Linea` holds a NUL byte: the record
  // holds its text only up to there. Told before row.
  virtual void nulByte(std::size_t /*Linea*/, std::size_t /*Indice*/) {}
  // A Ctrl-Z byte on line `Linea`, `offset` bytes into the file, ended the
  // reading: nothing after it was read. Told last.
  virtual void ctrlZ(std::size_t /*Linea*/, std::uint64_t /*offset*/) {}
};

// Appends one record per data line of the file `path` to `ListaTotal`, less
// the records `conservar` turns down, and tells `observer`, when there is
// one, about every data line. The first line is a header; empty lines are
// skipped; a Ctrl-Z byte ends the file, as Windows' text mode reads it.
// Returns false, with errno set as the failed call left it, when the file
// cannot be opened or a read fails. Throws
// std::bad_alloc when a line does not fit in memory; the header line is never
// held, so it cannot.
bool CargarCatalogo(const std::string& path, Catalogue& ListaTotal, const Conservar& conservar = Conservar(),
                    LoadObserver* observer = nullptr);

// Stores column `Indice` (counted from 1) of a data line into `KA`, as the
// catalogue format says; columns past the tenth are ignored. `text` is the
// column's text up to its first NUL byte; a text field is read in place, so
// `text` must outlive it.
void GuardarCampo(Fila& KA, std::size_t Indice, std::string_view text);

#endif  // VORTEM_CATALOGUE_LOADER_H_
