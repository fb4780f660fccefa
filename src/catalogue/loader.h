// Loading the catalogue file into memory.
#ifndef VORTEM_CATALOGUE_LOADER_H_
#define VORTEM_CATALOGUE_LOADER_H_

#include <cstddef>
#include <functional>
#include <string>

#include "catalogue/knowledge_area.h"

// Tells which records to keep; an empty one keeps them all.
using Conservar = std::function<bool(const KNOWLEDGE_AREA&)>;

// Appends one record per data line of the file `path` to `ListaTotal`, less
// the records `conservar` turns down. The first line is a header; empty lines
// are skipped. Returns false when the file cannot be opened or a read fails.
bool CargarCatalogo(const std::string& path, Catalogue& ListaTotal,
                    const Conservar& conservar = Conservar());

// Stores column `Indice` (counted from 1) of a data line into `KA`, as the
// catalogue format says; columns past the tenth are ignored.
void GuardarCampo(KNOWLEDGE_AREA& KA, std::size_t Indice, const std::string& csv);

#endif  // VORTEM_CATALOGUE_LOADER_H_
