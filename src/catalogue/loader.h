// Loading the catalogue file into memory.
#ifndef VORTEM_CATALOGUE_LOADER_H_
#define VORTEM_CATALOGUE_LOADER_H_

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "catalogue/knowledge_area.h"

// Tells, from a row's area code and unit name, whether to keep the row; an
// empty one keeps them all.
using Conservar = std::function<bool(std::string_view STR_KA, std::string_view STR_KU)>;

// Appends one record per data line of the file `path` to `ListaTotal`, less
// the records `conservar` turns down. The first line is a header; empty lines
// are skipped; a Ctrl-Z byte ends the file, as Windows' text mode reads it.
// Returns false when the file cannot be opened or a read fails. Throws
// std::bad_alloc when a line does not fit in memory; the header line is never
// held, so it cannot.
bool CargarCatalogo(const std::string& path, Catalogue& ListaTotal, const Conservar& conservar = Conservar());

// Stores column `Indice` (counted from 1) of a data line into `KA`, as the
// catalogue format says; columns past the tenth are ignored. `text` is the
// column's text up to its first NUL byte; a text field is read in place, so
// `text` must outlive it.
void GuardarCampo(Fila& KA, std::size_t Indice, std::string_view text);

#endif  // VORTEM_CATALOGUE_LOADER_H_
