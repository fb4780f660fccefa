// Picking the rows of one knowledge unit out of the catalogue.
#ifndef VORTEM_CATALOGUE_SELECTION_H_
#define VORTEM_CATALOGUE_SELECTION_H_

#include <string>

#include "catalogue/knowledge_area.h"

// Returns copies, in catalogue order, of the rows whose area code and unit
// name equal those of `Cadena` ("AL/Basic Analysis": split at the first
// slash; without a slash the whole argument is compared with both).
Catalogue BuscarCopiar(const Catalogue& Origen, std::string Cadena);

#endif  // VORTEM_CATALOGUE_SELECTION_H_
