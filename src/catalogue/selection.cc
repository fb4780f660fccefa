#include "catalogue/selection.h"

Catalogue BuscarCopiar(const Catalogue& Origen, std::string Cadena) {
  std::string Cadena1 = Cadena;
  const std::size_t slash = Cadena.find('/');
  if (slash != std::string::npos) {
    Cadena1 = Cadena.substr(0, slash);
    Cadena.erase(0, slash + 1);
  }
  Catalogue Destino;
  for (const KNOWLEDGE_AREA& row : Origen) {
    if (row.STR_KU == Cadena && row.STR_KA == Cadena1) Destino.push_back(row);
  }
  return Destino;
}
