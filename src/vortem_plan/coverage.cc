/*
 * Looks up each course's units in the catalogue, then totals how many Core-Tier1 and Core-Tier2
 * hours each path of courses covers, per area and for all areas together. cubrir fills Cobertura
 * in order: the unit found for each course unit, grid rows grouped by area in catalogue order, and
 * each row's cells of course hours. It then fills each course's hours by tier, the paths (the
 * common courses, each route with the common courses, every course) and one set of figures per
 * path. The member functions read these afterwards: ensenadas totals a row for one path, cumple
 * judges a path and caminosDeEstudiante picks the paths a student can follow.
 */
#include "vortem_plan/coverage.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "catalogue/lookup.h"
#include "diagnosis/answers.h"
#include "diagnosis/display.h"
#include "system/command_line.h"

namespace {

// The unit argument as vortem has it when the plan's text is typed on its
// command line: as the system hands it over, and in the forms it is looked
// up in.
TemaBuscado buscadoDe(const std::string& tema) {
  std::vector<std::string> argv;
  // The UTF-8 form is used only when `typedAs` gives both vectors with one entry per argument.
  // Otherwise the argument as handed over stands for both forms and is not marked as changed.
  const TypedArguments typed = typedAs({"vortem", tema}, argv);
  const bool con_utf8 = typed.utf8.size() == 2 && typed.changed.size() == 2;
  return temaBuscado(argv[1], con_utf8 ? typed.utf8[1] : argv[1], con_utf8 && typed.changed[1]);
}

}  // namespace

// `cifras[c]` ends with the all-areas entry, so that total is checked as well. Tier1 must be
// covered in full, while Tier2 only has to reach `centesimas` as `alcanza` judges it. A path with
// no entries passes.
bool Cobertura::cumple(std::size_t c, std::int64_t centesimas) const {
  for (const std::array<Cifras, 2>& area : cifras[c]) {
    if (area[kTier1].cubiertas != area[kTier1].horas) return false;
    if (!alcanza(area[kTier2].cubiertas, area[kTier2].horas, centesimas)) return false;
  }
  return true;
}

// Courses can overlap, so the sum is capped at the unit's hours. For example, two courses on the
// path each teaching 3 of a 4-hour unit give 4, not 6.
Horas Cobertura::ensenadas(const FilaDeLaRejilla& fila, std::size_t c) const {
  Horas sum = 0;
  for (const Celda& celda : fila.cursos)
    if (caminos[c].cursos[celda.curso]) sum += celda.horas;
  return std::min(sum, fila.horas.total());
}

std::vector<std::size_t> Cobertura::caminosDeEstudiante() const {
  std::vector<std::size_t> student;
  // The first is the courses every student takes, the last every course.
  for (std::size_t c = 1; c + 1 < caminos.size(); ++c) student.push_back(c);
  if (student.empty()) student.push_back(0);
  return student;
}

Cobertura cubrir(const std::vector<Curso>& cursos, const HorasDelCatalogo& catalogo,
                 std::vector<AvisoDelPlan>& avisos) {
  Cobertura cob;
  const Units& units = catalogo.units();

  // Each row's unit, as vortem finds it.
  std::unordered_set<const Unit*> named;
  for (const Curso& curso : cursos) {
    cob.unidades.emplace_back();
    for (const TemaDelCurso& tema : curso.temas) {
      // Units that don't count get null rather than being skipped, so `unidades[c][t]` stays
      // aligned with `curso.temas[t]`.
      const Unit* unit = tema.cuenta ? encontrado(buscadoDe(tema.tema), units) : nullptr;
      cob.unidades.back().push_back(unit);
      if (unit != nullptr) named.insert(unit);
    }
  }

  // The grid's rows by area, each area and its units in catalogue order.
  std::unordered_map<std::string, std::size_t> area_index;
  std::vector<std::vector<const Unit*>> by_area;
  for (const Unit& unit : units.all()) {
    const std::string area(unit.area());
    auto found = area_index.find(area);
    if (found == area_index.end()) {
      found = area_index.emplace(area, cob.areas.size()).first;
      cob.areas.push_back(area);
      by_area.emplace_back();
    }
    // A unit with no hours in the catalogue becomes a row only if some course names it. Its area
    // is still listed even when it ends up with no rows.
    if (catalogo.horas(unit).total() > 0 || named.count(&unit) != 0) by_area[found->second].push_back(&unit);
  }
  std::unordered_map<const Unit*, std::size_t> row_of;
  for (std::size_t a = 0; a < by_area.size(); ++a) {
    for (const Unit* unit : by_area[a]) {
      row_of[unit] = cob.filas.size();
      cob.filas.push_back({unit, catalogo.horas(*unit), {}});
      cob.area_de.push_back(a);
    }
  }

  // What each course teaches of each unit.
  for (std::size_t c = 0; c < cursos.size(); ++c) {
    const Curso& curso = cursos[c];
    for (std::size_t t = 0; t < curso.temas.size(); ++t) {
      const Unit* unit = cob.unidades[c][t];
      if (unit == nullptr) continue;
      const TemaDelCurso& tema = curso.temas[t];
      FilaDeLaRejilla& fila = cob.filas[row_of[unit]];
      // Courses are walked in increasing order, so any earlier cell of this course in this row
      // must be the last cell. The repeat is dropped and the first occurrence's hours stay.
      if (!fila.cursos.empty() && fila.cursos.back().curso == c) {
        avisos.push_back({tema.linea, "el curso " + entreComillas(curso.nombre) + " nombra otra vez \"" +
                                          unit->shownName() + "\"; la pAgina lo tendrA dos veces y sus horas " +
                                          "cuentan una vez"});
        continue;
      }
      fila.cursos.push_back({c, tema.todas ? fila.horas.total() : tema.horas});
      if (!tema.todas && tema.horas > fila.horas.total())
        avisos.push_back({tema.linea, "horas " + escribirHoras(tema.horas, ',') + " de \"" + unit->shownName() +
                                          "\" en " + entreComillas(curso.nombre) + ", mAs que las " +
                                          escribirHoras(fila.horas.total(), ',') + " del tema (Core-Tier1 " +
                                          escribirHoras(fila.horas.tier1, ',') + ", Core-Tier2 " +
                                          escribirHoras(fila.horas.tier2, ',') + ")"});
    }
  }

  // Each course's hours, split by tier as the coverage splits them.
  cob.horas_de_curso.resize(cursos.size());
  for (const FilaDeLaRejilla& fila : cob.filas) {
    for (const Celda& celda : fila.cursos) {
      // Taught hours fill Tier1 first and Tier2 with the rest. For example, with tier1 3, tier2 2
      // and 4 taught, the course gets 3 and 1. With 9 taught, it is capped at the total of 5 and
      // gets 3 and 2.
      const Horas taught = std::min(celda.horas, fila.horas.total());
      const Horas tier1 = std::min(fila.horas.tier1, taught);
      cob.horas_de_curso[celda.curso].tier1 += tier1;
      cob.horas_de_curso[celda.curso].tier2 += std::min(fila.horas.tier2, taught - tier1);
    }
  }

  // The paths: the courses every student takes, those and each route's,
  // every course.
  const std::vector<std::string> rutas = rutasDe(cursos);
  // A route's path also includes the common courses. The path with an empty route holds only the
  // common courses, because for it the two tests on the route agree.
  const auto path = [&](const std::string& ruta, bool todos) {
    Camino camino{ruta, todos, std::vector<bool>(cursos.size())};
    for (std::size_t c = 0; c < cursos.size(); ++c)
      camino.cursos[c] = todos || cursos[c].ruta.empty() || cursos[c].ruta == ruta;
    return camino;
  };
  cob.caminos.push_back(path("", false));
  for (const std::string& ruta : rutas) cob.caminos.push_back(path(ruta, false));
  cob.caminos.push_back(path("*", true));

  for (std::size_t c = 0; c < cob.caminos.size(); ++c) {
    // One entry per area plus a last entry for all areas. Each row is added both to its own area
    // and to that last entry.
    std::vector<std::array<Cifras, 2>> cifras(cob.areas.size() + 1);
    for (std::size_t r = 0; r < cob.filas.size(); ++r) {
      const FilaDeLaRejilla& fila = cob.filas[r];
      const Horas taught = cob.ensenadas(fila, c);
      const Horas covered[2] = {std::min(fila.horas.tier1, taught),
                                std::min(fila.horas.tier2, taught - std::min(fila.horas.tier1, taught))};
      const Horas hours[2] = {fila.horas.tier1, fila.horas.tier2};
      for (std::array<Cifras, 2>* where : {&cifras[cob.area_de[r]], &cifras.back()}) {
        for (int nivel = kTier1; nivel <= kTier2; ++nivel) {
          Cifras& cifra = (*where)[nivel];
          cifra.horas += hours[nivel];
          cifra.cubiertas += covered[nivel];
          // A unit counts toward `temas` only in the tiers where it has hours, and toward
          // `cubiertos` only when that tier is covered in full.
          if (hours[nivel] > 0) {
            ++cifra.temas;
            if (covered[nivel] == hours[nivel]) ++cifra.cubiertos;
          }
        }
      }
    }
    cob.cifras.push_back(cifras);
  }
  return cob;
}
