// Picking the rows of one knowledge unit out of the catalogue. It copies
// and never changes the catalogue it is given.
#ifndef VORTEM_CATALOGUE_SELECTION_H_
#define VORTEM_CATALOGUE_SELECTION_H_

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/knowledge_area.h"

// Returns copies, in catalogue order, of the rows whose area code and unit
// name equal those of `Cadena` ("AL/Basic Analysis": split at the first
// slash; without a slash the whole argument is compared with both).
Catalogue BuscarCopiar(const Catalogue& Origen, std::string Cadena);

// The area code and the unit name that the argument `Cadena` names, split
// as BuscarCopiar splits it.
std::pair<std::string, std::string> partirTema(std::string Cadena);

// The rows of one unit, in catalogue order, read in place.
using Filas = std::vector<Fila>;

// Answers BuscarCopiar for many arguments over one catalogue without walking
// or copying the whole catalogue for each of them. The catalogue must outlive
// the index and stay unchanged.
class IndiceTemas {
 public:
  explicit IndiceTemas(const Catalogue& Origen);
  // The rows that BuscarCopiar(Origen, Cadena) copies, in the same order.
  Filas Buscar(const std::string& Cadena) const;

 private:
  const Catalogue& origen_;
  // Each unit's runs of rows: the first row and the one past the last.
  std::unordered_map<std::string, std::vector<std::pair<std::size_t, std::size_t>>> filas_;
};

// Tells whether a row belongs to one of the units that `temas` name, as
// BuscarCopiar compares them. The loader uses it to keep only the rows that
// a selection can return.
class FiltroTemas {
 public:
  explicit FiltroTemas(const std::vector<std::string>& temas);
  bool operator()(std::string_view STR_KA, std::string_view STR_KU);

 private:
  std::unordered_set<std::string> claves_;
  // A unit's rows usually stand together: the last row's area code, unit
  // name and answer spare hashing the next row's key.
  std::string area_, unidad_;
  bool mirado_ = false;
  bool conservar_ = false;
  std::string clave_;  // reused for every key that is looked up
};

#endif  // VORTEM_CATALOGUE_SELECTION_H_
