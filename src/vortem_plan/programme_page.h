// The programme's page, index.htm beside the courses' pages: HTML5 in UTF-8
// whatever the catalogue's encoding, in Spanish, readable printed and with
// no script. The courses with links to their pages, the grid of units by
// courses shaded by hours, the rules for every student path, the gaps, the
// units several courses teach, what each route adds, and what was told.
#ifndef VORTEM_VORTEM_PLAN_PROGRAMME_PAGE_H_
#define VORTEM_VORTEM_PLAN_PROGRAMME_PAGE_H_

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "vortem_plan/courses.h"
#include "vortem_plan/coverage.h"

// A unit argument of the plan that vortem does not find.
struct NoEncontrado {
  std::size_t linea;
  std::string curso, tema;
};

struct Programa {
  std::string plan;  // the plan's file, as named on the command line
  const std::vector<Curso>& cursos;
  const std::vector<std::string>& archivos;  // each course's page; empty for none
  const Cobertura& cobertura;
  Reglas reglas;
  std::vector<std::string> avisos;  // what the run told, in the console's words
  std::vector<NoEncontrado> no_encontrados;
};

void escribirPaginaDelPrograma(const Programa& programa, std::ostream& out);

// `text` (UTF-8) with what HTML reads as markup written as references.
std::string html(const std::string& text);

#endif  // VORTEM_VORTEM_PLAN_PROGRAMME_PAGE_H_
