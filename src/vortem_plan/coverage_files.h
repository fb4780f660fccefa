// The coverage for spreadsheets and scripts: the grid as a spreadsheet set
// to Spanish opens it in columns with a double click, and the figures of
// every path, area and tier in a fixed machine format.
#ifndef VORTEM_VORTEM_PLAN_COVERAGE_FILES_H_
#define VORTEM_VORTEM_PLAN_COVERAGE_FILES_H_

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "vortem_plan/courses.h"
#include "vortem_plan/coverage.h"

// A catalogue text (UTF-8 or Windows-1252) in UTF-8.
std::string utf8De(std::string_view text);

// cobertura.csv: UTF-8 with a byte order mark, ";" between columns, decimal
// commas, CR LF line ends. A header, then a row per unit of the grid: its
// area, its name as vortem's command line takes it, its Core-Tier1 and
// Core-Tier2 hours, the hours each course teaches (empty where none), and
// the hours all the courses teach of it together.
void escribirCobertura(const std::vector<Curso>& cursos, const Cobertura& cobertura, std::ostream& out);

// resumen.csv: UTF-8, ",", decimal points, LF line ends; the header
// "ruta,area,nivel,horas,horas_cubiertas,temas,temas_cubiertos", then for
// each path (the courses every student takes: an empty ruta; with each
// route: its name; every course: "*"), each area in catalogue order and
// then all of them (an empty area), each tier, one row.
void escribirResumen(const Cobertura& cobertura, std::ostream& out);

// The name a path has in resumen.csv: "", a route's, "*".
std::string nombreDeCamino(const Camino& camino);

#endif  // VORTEM_VORTEM_PLAN_COVERAGE_FILES_H_
