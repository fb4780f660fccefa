#include "vortem_plan/courses.h"

#include <algorithm>
#include <unordered_map>

#include "diagnosis/display.h"

namespace {

bool blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string entreComillas(const std::string& text) { return "\"" + mostrar(text) + "\""; }

std::string rutaDicha(const std::string& ruta) {
  return ruta.empty() ? "los cursos comunes" : "la ruta " + entreComillas(ruta);
}

}  // namespace

std::vector<Curso> cursosDe(const std::vector<FilaDelPlan>& filas, std::vector<AvisoDelPlan>& avisos) {
  std::vector<Curso> cursos;
  std::unordered_map<std::string, std::size_t> porNombre;
  for (const FilaDelPlan& fila : filas) {
    if (blank(fila.curso)) {
      avisos.push_back({fila.linea, "la fila no tiene nombre de curso; no cuenta"});
      continue;
    }
    auto found = porNombre.find(fila.curso);
    if (found == porNombre.end()) {
      found = porNombre.emplace(fila.curso, cursos.size()).first;
      cursos.push_back({fila.curso, fila.ruta, fila.linea, {}});
      if (fila.curso.find("))") != std::string::npos)
        avisos.push_back({fila.linea, "el nombre del curso " + entreComillas(fila.curso) +
                                          " tiene \"))\": vortem lo ignora y toma por curso su primer tema"});
    }
    Curso& curso = cursos[found->second];
    if (fila.ruta != curso.ruta)
      avisos.push_back({fila.linea, "el curso " + entreComillas(curso.nombre) + " estA aquI en " +
                                        rutaDicha(fila.ruta) + " y en la lInea " + std::to_string(curso.linea) +
                                        " en " + rutaDicha(curso.ruta) + "; cuenta en " + rutaDicha(curso.ruta)});
    if (fila.tema.empty()) continue;  // a course with no unit on this row
    TemaDelCurso tema{fila.linea, fila.tema};
    const std::string horas = trimmed(fila.horas);
    if (!horas.empty()) {
      tema.todas = false;
      if (!leerHoras(horas, tema.horas)) {
        tema.cuenta = false;
        avisos.push_back({fila.linea, "horas " + entreComillas(fila.horas) + " de " + entreComillas(fila.tema) +
                                          " en " + entreComillas(curso.nombre) +
                                          ", que no son un nUmero (2, 1.5, 1,5); no cuentan"});
      }
    }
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
