// The courses of a plan, from its rows: each with its route and its units in
// plan order, and what the rows say that cannot stand (told, never lost).
#ifndef VORTEM_VORTEM_PLAN_COURSES_H_
#define VORTEM_VORTEM_PLAN_COURSES_H_

#include <cstddef>
#include <string>
#include <vector>

#include "vortem_plan/hours.h"
#include "vortem_plan/plan_file.h"

struct TemaDelCurso {
  std::size_t linea;
  std::string tema;    // the unit argument, as vortem takes it
  bool todas = true;   // no HORAS: the course teaches all the unit's hours
  Horas horas = 0;     // otherwise, those it teaches
  bool cuenta = true;  // taken for the coverage: false where vortem drops it or its hours are unreadable
};

struct Curso {
  std::string nombre;
  std::string ruta;  // empty: every student takes it
  std::size_t linea;
  std::vector<TemaDelCurso> temas;  // in plan order, as the page's arguments
};

// The courses in the order they first appear. A row with an empty or blank
// course name, a course on rows of two routes (it stays in the first), a
// unit argument holding "))" (vortem drops it), a course name holding "))"
// (vortem takes its first unit for the course), and hours that are not a
// number (they count for nothing) are told in `avisos`.
std::vector<Curso> cursosDe(const std::vector<FilaDelPlan>& filas, std::vector<AvisoDelPlan>& avisos);

// The routes, in the order they first appear.
std::vector<std::string> rutasDe(const std::vector<Curso>& cursos);

#endif  // VORTEM_VORTEM_PLAN_COURSES_H_
