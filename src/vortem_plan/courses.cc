/*
 * Turns plan rows into courses and records every problem the rows show in `avisos`, so no row
 * stops the reading. cursosDe makes one pass over the rows and groups them by exact course name,
 * in order of first appearance. A course's route and line come from its first row, and later rows
 * only add units to it. Maps keyed by `plegado` spot names and routes that differ only in what
 * that function folds; they add a warning but never merge the two. rutasDe then reads the routes
 * back from the finished courses.
 */
#include "vortem_plan/courses.h"

#include <algorithm>
#include <unordered_map>

#include "diagnosis/display.h"
#include "diagnosis/names.h"

namespace {

// Also true for an empty string, because `all_of` over no characters is true. So an empty name and
// a name of only blanks get the same warning.
bool blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// Strips only spaces and tabs, not \r or \n. For example, "  AL  " gives "AL", and a text of only
// blanks gives "".
std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// An empty route is the set of courses every student takes, so the message names it that way and
// not as a quoted empty route.
std::string rutaDicha(const std::string& ruta) {
  return ruta.empty() ? "los cursos comunes" : "la ruta " + entreComillas(ruta);
}

}  // namespace

std::vector<Curso> cursosDe(const std::vector<FilaDelPlan>& filas, std::vector<AvisoDelPlan>& avisos) {
  std::vector<Curso> cursos;
  // Exact course name mapped to its index in `cursos`. Names that differ at all, even in case,
  // make separate courses here.
  std::unordered_map<std::string, std::size_t> porNombre;
  // Names a reader takes for one: the first of each, folded.
  std::unordered_map<std::string, std::pair<std::string, std::size_t>> courses_alike, routes_alike;
  // A row is either dropped for its blank name or adds its course if the course is new. It may add
  // a warning, and it may add one unit to the course.
  for (const FilaDelPlan& fila : filas) {
    if (blank(fila.curso)) {
      avisos.push_back({fila.linea, "la fila no tiene nombre de curso; no cuenta"});
      continue;
    }
    // A route is a label of the plan's, never an argument: blanks at its
    // ends are no part of it.
    const std::string ruta = trimmed(fila.ruta);
    auto found = porNombre.find(fila.curso);
    // This block runs only on a name's first row. So the "))" warning and the look-alike warning
    // come once per distinct exact name, at the row that names it first.
    if (found == porNombre.end()) {
      found = porNombre.emplace(fila.curso, cursos.size()).first;
      cursos.push_back({fila.curso, ruta, fila.linea, {}});
      if (fila.curso.find("))") != std::string::npos)
        avisos.push_back({fila.linea, "el nombre del curso " + entreComillas(fila.curso) +
                                          " tiene \"))\": vortem lo ignora y toma por curso su primer tema"});
      const auto alike = courses_alike.emplace(plegado(fila.curso), std::make_pair(fila.curso, fila.linea));
      if (!alike.second)
        avisos.push_back({fila.linea, "los cursos " + entreComillas(alike.first->second.first) + " (lInea " +
                                          std::to_string(alike.first->second.second) + ") y " +
                                          entreComillas(fila.curso) + " sOlo difieren en " +
                                          diferencias("", alike.first->second.first, "", fila.curso) +
                                          "; son dos cursos, con dos pAginas"});
    }
    if (!ruta.empty()) {
      const auto alike = routes_alike.emplace(plegado(ruta), std::make_pair(ruta, fila.linea));
      // A route repeated with the same spelling on many rows is silent. Only a different spelling
      // with the same folded form is told, and it is told on every row that uses that spelling.
      if (!alike.second && alike.first->second.first != ruta)
        avisos.push_back({fila.linea, "las rutas " + entreComillas(alike.first->second.first) + " (lInea " +
                                          std::to_string(alike.first->second.second) + ") y " + entreComillas(ruta) +
                                          " sOlo difieren en " + diferencias("", alike.first->second.first, "", ruta) +
                                          "; son dos rutas"});
      // `alike.second` is true only when the folded "*" is first inserted, so this warning comes
      // once, on the first row of that route.
      if (ruta == "*" && alike.second)
        avisos.push_back({fila.linea,
                          "una ruta llamada \"*\" se confunde en resumen.csv con todos los cursos; "
                          "cAmbiele el nombre"});
    }
    Curso& curso = cursos[found->second];
    // This never fires on a course's first row, where the route was just copied in. On a later row
    // with another route, the unit below is still added to the course, which keeps its first
    // route.
    if (ruta != curso.ruta)
      avisos.push_back({fila.linea, "el curso " + entreComillas(curso.nombre) + " estA aquI en " + rutaDicha(ruta) +
                                        " y en la lInea " + std::to_string(curso.linea) + " en " +
                                        rutaDicha(curso.ruta) + "; cuenta en " + rutaDicha(curso.ruta)});
    const std::string horas = trimmed(fila.horas);
    if (!fila.sobra.empty()) {
      // Most often a decimal comma in a file split at commas: "1,5" read
      // as 1 and 5.
      const bool cut = !horas.empty() && fila.sobra[0] >= '0' && fila.sobra[0] <= '9';
      avisos.push_back({fila.linea, "la fila tiene texto despuEs de HORAS, " + entreComillas(fila.sobra) +
                                        (cut ? ", que vortem-plan no lee: unas horas con coma decimal sin comillas? "
                                               "EscrIbalas entre comillas o con punto (1.5); no cuentan"
                                             : ", que vortem-plan no lee")});
      if (cut) {
        if (fila.tema.empty()) continue;
        curso.temas.push_back({fila.linea, fila.tema, false, 0, false});
        continue;
      }
    }
    // The course was already created above, so a row with a course and no unit still makes a
    // course with no units.
    if (fila.tema.empty()) continue;  // a course with no unit on this row
    TemaDelCurso tema{fila.linea, fila.tema};
    if (!horas.empty()) {
      tema.todas = false;
      // A unit whose hours cannot be read stays in `temas`, so the page keeps its arguments in
      // order, but it is left out of the coverage.
      if (!leerHoras(horas, tema.horas)) {
        tema.cuenta = false;
        avisos.push_back({fila.linea, "horas " + entreComillas(fila.horas) + " de " + entreComillas(fila.tema) +
                                          " en " + entreComillas(curso.nombre) +
                                          ", que no son un nUmero (2, 1.5 o 1,5, con tres decimales a lo sumo); "
                                          "no cuentan"});
      }
    }
    // Kept in the list for the same reason, with cuenta false, because vortem never looks such an
    // argument up.
    if (fila.tema.find("))") != std::string::npos) {
      tema.cuenta = false;
      avisos.push_back({fila.linea, entreComillas(fila.tema) + " en " + entreComillas(curso.nombre) +
                                        " tiene \"))\"; vortem ignora un argumento asI y no lo busca"});
    }
    curso.temas.push_back(tema);
  }
  return cursos;
}

std::vector<std::string> rutasDe(const std::vector<Curso>& cursos) {
  std::vector<std::string> rutas;
  for (const Curso& curso : cursos)
    if (!curso.ruta.empty() && std::find(rutas.begin(), rutas.end(), curso.ruta) == rutas.end())
      rutas.push_back(curso.ruta);
  return rutas;
}
