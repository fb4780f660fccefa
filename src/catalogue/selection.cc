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
  std::string unidad = Cadena, area, key;
  partir(unidad, area);
  clave(key, area, unidad);
  const auto found = filas_.find(key);
  return found == filas_.end() ? ninguna_ : found->second;
}

FiltroTemas::FiltroTemas(const std::vector<std::string>& temas) {
  for (std::string Cadena : temas) {
    std::string Cadena1;
    partir(Cadena, Cadena1);
    clave(clave_, Cadena1, Cadena);
    claves_.insert(clave_);
  }
  clave_.clear();
}

bool FiltroTemas::operator()(const KNOWLEDGE_AREA& row) {
  // clave_ holds the previous row's key; it never matches before the first
  // row, as every key holds at least the NUL.
  const std::size_t area = row.STR_KA.size();
  const bool same = clave_.size() == area + 1 + row.STR_KU.size() &&
                    clave_.compare(0, area, row.STR_KA) == 0 && clave_[area] == '\0' &&
                    clave_.compare(area + 1, std::string::npos, row.STR_KU) == 0;
  if (!same) {
    clave(clave_, row.STR_KA, row.STR_KU);
    conservar_ = claves_.count(clave_) != 0;
  }
  return conservar_;
}
