#include "catalogue/lookup.h"

#include "catalogue/windows1252.h"

TemaBuscado temaBuscado(const std::string& tecleado, const std::string& utf8) {
  TemaBuscado tema;
  tema.tecleado = tecleado;
  tema.formas.push_back(tecleado);
  std::string otra = utf8;
  if (utf8 == tecleado) otherEncoding(tecleado, otra);
  if (!otra.empty() && otra != tecleado) tema.formas.push_back(std::move(otra));
  return tema;
}
