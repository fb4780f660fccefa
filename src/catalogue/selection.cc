#include "catalogue/selection.h"

namespace {

// Splits an argument at its first slash into area code and unit name; without
// a slash the whole argument is both.
void partir(std::string& Cadena, std::string& Cadena1) {
  Cadena1 = Cadena;
  const std::size_t slash = Cadena.find('/');
  if (slash != std::string::npos) {
    Cadena1 = Cadena.substr(0, slash);
    Cadena.erase(0, slash + 1);
  }
}

// Area code and unit name joined by a NUL byte, which neither can hold: they
// come from C strings.
void clave(std::string& out, const std::string& area, const std::string& unidad) {
  out.assign(area);
  out.push_back('\0');
  out.append(unidad);
}

// The key of the unit an argument names.
std::string claveDeTema(std::string Cadena) {
  std::string Cadena1, key;
  partir(Cadena, Cadena1);
  clave(key, Cadena1, Cadena);
  return key;
}

}  // namespace

Catalogue BuscarCopiar(const Catalogue& Origen, std::string Cadena) {
  std::string Cadena1;
  partir(Cadena, Cadena1);
  Catalogue Destino;
  for (const KNOWLEDGE_AREA& row : Origen) {
    if (row.STR_KU == Cadena && row.STR_KA == Cadena1) Destino.push_back(row);
  }
  return Destino;
}

IndiceTemas::IndiceTemas(const Catalogue& Origen) {
  std::string key;
  for (const KNOWLEDGE_AREA& row : Origen) {
    clave(key, row.STR_KA, row.STR_KU);
    filas_[key].push_back(&row);
  }
}

const Filas& IndiceTemas::Buscar(const std::string& Cadena) const {
  const auto found = filas_.find(claveDeTema(Cadena));
  return found == filas_.end() ? ninguna_ : found->second;
}

FiltroTemas::FiltroTemas(const std::vector<std::string>& temas) {
  for (const std::string& Cadena : temas) claves_.insert(claveDeTema(Cadena));
}

bool FiltroTemas::operator()(const KNOWLEDGE_AREA& row) {
  // Building the key is cheap; hashing it is what the previous answer spares.
  // The empty previous key matches no row: every key holds the NUL.
  clave(siguiente_, row.STR_KA, row.STR_KU);
  if (siguiente_ != clave_) {
    clave_.swap(siguiente_);
    conservar_ = claves_.count(clave_) != 0;
  }
  return conservar_;
}
