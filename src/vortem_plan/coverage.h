// The programme's coverage of the body of knowledge: the grid of units by
// courses, and the figures of each path a student can take through it, in
// hours and in units, by area and tier.
//
// The hours the courses of a path teach of one unit add up (a course that
// gives no hours teaches all of them), to at most the unit's Core-Tier1 and
// Core-Tier2 hours, and count as Core-Tier1 hours first, then Core-Tier2.
#ifndef VORTEM_VORTEM_PLAN_COVERAGE_H_
#define VORTEM_VORTEM_PLAN_COVERAGE_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "diagnosis/units.h"
#include "vortem_plan/courses.h"
#include "vortem_plan/hours.h"
#include "vortem_plan/unit_hours.h"

// A course that teaches a unit, and the hours of it it teaches as the plan
// gives them.
struct Celda {
  std::size_t curso;
  Horas horas;
};

// One unit of the grid: every unit with core hours, and every unit the
// plan names.
struct FilaDeLaRejilla {
  const Unit* unit;
  HorasDeTema horas;
  std::vector<Celda> cursos;  // the courses that teach it, in course order: few of all
};

// A way through the programme: the courses every student takes (ruta
// empty), those plus one route's, or every course (todos).
struct Camino {
  std::string ruta;
  bool todos = false;
  std::vector<bool> cursos;  // which courses it takes
};

enum Nivel { kTier1 = 0, kTier2 = 1 };

// The figures of one tier somewhere: the catalogue's hours there, those a
// path teaches, the units with hours of the tier and those whose hours of
// it are all taught.
struct Cifras {
  Horas horas = 0;
  Horas cubiertas = 0;
  std::size_t temas = 0;
  std::size_t cubiertos = 0;
};

// The rules: all the Core-Tier1 hours, at least `minimo` hundredths of a
// percent of the Core-Tier2 hours, `meta` as the aim.
struct Reglas {
  std::int64_t minimo = 8000;
  std::int64_t meta = 9000;
};

struct Cobertura {
  std::vector<std::string> areas;      // every area code, in catalogue order
  std::vector<FilaDeLaRejilla> filas;  // grouped by area, in catalogue order
  std::vector<std::size_t> area_de;    // the area of each row, an index into `areas`
  std::vector<Camino> caminos;         // "", each route, then every course
  // [camino][area][nivel]; the last area index is the programme's.
  std::vector<std::vector<std::array<Cifras, 2>>> cifras;
  // Each course's Core-Tier1 and Core-Tier2 hours, as the coverage counts them.
  std::vector<HorasDeTema> horas_de_curso;
  // The plan's units that the catalogue has, for each course, by its row.
  std::vector<std::vector<const Unit*>> unidades;

  // Whether path `c` meets the rules with `centesimas` as the Core-Tier2
  // share: every area and the programme.
  bool cumple(std::size_t c, std::int64_t centesimas) const;
  // The student paths: with routes, each route's; otherwise the courses
  // every student takes.
  std::vector<std::size_t> caminosDeEstudiante() const;
  const Cifras& programa(std::size_t c, Nivel nivel) const { return cifras[c].back()[nivel]; }
  // The hours the courses of path `c` teach of a row together, at most its
  // hours.
  Horas ensenadas(const FilaDeLaRejilla& fila, std::size_t c) const;
};

// Computes the coverage of `cursos` over the units `catalogo` read; each
// course's unit argument is looked up as vortem looks it up. A unit named
// again in one course, and hours beyond the unit's, are told in `avisos`.
Cobertura cubrir(const std::vector<Curso>& cursos, const HorasDelCatalogo& catalogo, std::vector<AvisoDelPlan>& avisos);

#endif  // VORTEM_VORTEM_PLAN_COVERAGE_H_
