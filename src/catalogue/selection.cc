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
void clave(std::string& out, std::string_view area, std::string_view unidad) {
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

std::pair<std::string, std::string> partirTema(std::string Cadena) {
  std::string Cadena1;
  partir(Cadena, Cadena1);
  return {std::move(Cadena1), std::move(Cadena)};
}

Catalogue BuscarCopiar(const Catalogue& Origen, std::string Cadena) {
  std::string Cadena1;
  partir(Cadena, Cadena1);
  Catalogue Destino;
  for (const Fila& row : Origen) {
    if (row.STR_KU == Cadena && row.STR_KA == Cadena1) Destino.push_back(row);
  }
  return Destino;
}

IndiceTemas::IndiceTemas(const Catalogue& Origen) : origen_(Origen) {
  std::string key;
  const std::vector<std::size_t>& runs = Origen.runs();
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const Fila first = Origen[runs[r]];
    clave(key, first.STR_KA, first.STR_KU);
    filas_[key].emplace_back(runs[r], r + 1 < runs.size() ? runs[r + 1] : Origen.size());
  }
}

Filas IndiceTemas::Buscar(const std::string& Cadena) const {
  Filas ListaCurso;
  const auto found = filas_.find(claveDeTema(Cadena));
  if (found != filas_.end()) {
    std::size_t count = 0;
    for (const auto& run : found->second) count += run.second - run.first;
    ListaCurso.reserve(count);
    for (const auto& run : found->second)
      for (std::size_t i = run.first; i < run.second; ++i) ListaCurso.push_back(origen_[i]);
  }
  return ListaCurso;
}

FiltroTemas::FiltroTemas(const std::vector<std::string>& temas) {
  for (const std::string& Cadena : temas) claves_.insert(claveDeTema(Cadena));
}

bool FiltroTemas::operator()(std::string_view STR_KA, std::string_view STR_KU) {
  // The first row is looked up, whatever its key: the answer starts unset.
  if (!mirado_ || STR_KU != unidad_ || STR_KA != area_) {
    mirado_ = true;
    area_.assign(STR_KA);
    unidad_.assign(STR_KU);
    clave(clave_, STR_KA, STR_KU);
    conservar_ = claves_.count(clave_) != 0;
  }
  return conservar_;
}
