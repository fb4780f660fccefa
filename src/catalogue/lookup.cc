#include "catalogue/lookup.h"

#include "encoding/windows1252.h"

TemaBuscado temaBuscado(const std::string& tecleado, const std::string& utf8, bool cambiado) {
  TemaBuscado tema;
  tema.tecleado = tecleado;
  // What the code page made of a name is only a guess at it: the name
  // itself comes first, the guess after, as before.
  if (cambiado && utf8 != tecleado) {
    tema.formas = {utf8, tecleado};
    return tema;
  }
  tema.formas.push_back(tecleado);
  std::string otra = utf8;
  if (utf8 == tecleado) otherEncoding(tecleado, otra);
  if (!otra.empty() && otra != tecleado) tema.formas.push_back(std::move(otra));
  return tema;
}
