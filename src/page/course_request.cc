/*
 * Reads argv into a Pedido: arguments holding "))" are skipped, the first kept one becomes the
 * course, and each kept one gets its console name and lookup forms; temas gathers the forms after
 * the course.
 */
#include "page/course_request.h"

#include <cstddef>

std::vector<std::string> Pedido::temas() const {
  std::vector<std::string> formas;
  // From 1: entry 0 is the course, not a unit.
  for (std::size_t i = 1; i < Formas.size(); ++i)
    formas.insert(formas.end(), Formas[i].formas.begin(), Formas[i].formas.end());
  return formas;
}

Pedido leerPedido(int argc, const char* const argv[], const TypedArguments& tecleados, bool consolaEnUtf8) {
  Pedido pedido;
  if (argc <= 1) return pedido;
  const std::size_t cuantos = static_cast<std::size_t>(argc);
  // Per-argument UTF-8 is used only when it holds one text per argv entry.
  const bool conUtf8 = tecleados.utf8.size() == cuantos;
  const bool conCambios = conUtf8 && tecleados.changed.size() == cuantos;
  consolaEnUtf8 = consolaEnUtf8 && conUtf8;
  for (std::size_t i = 1; i < cuantos; ++i) {
    const std::string argumento = argv[i];
    if (argumento.find("))") != std::string::npos) continue;
    const std::string& utf8 = conUtf8 ? tecleados.utf8[i] : argumento;
    const bool cambiado = conCambios && tecleados.changed[i];
    if (pedido.ListaArgumentos.empty()) pedido.curso = {argumento, conUtf8 ? utf8 : "", cambiado};
    pedido.ListaArgumentos.push_back(consolaEnUtf8 ? utf8 : argumento);
    pedido.Formas.push_back(temaBuscado(argumento, utf8, cambiado));
  }
  return pedido;
}
