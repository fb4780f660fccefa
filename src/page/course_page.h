// The course page: its HTML and the console report of the search. The page
// part makes vortem's page and saves it; it never reads the catalogue file
// nor decides what a run says when it fails.
#ifndef VORTEM_PAGE_COURSE_PAGE_H_
#define VORTEM_PAGE_COURSE_PAGE_H_

#include <ostream>
#include <string>
#include <vector>

#include "catalogue/knowledge_area.h"
#include "catalogue/lookup.h"
#include "catalogue/selection.h"
#include "page/page_encoding.h"

// What the search found, for the console summary.
struct Resumen {
  unsigned Encontrados = 0;
  unsigned NoEncontrados = 0;
  std::string TemasNoEncontrados;  // each unit argument not found, then "\n"
};

// Writes the whole page for the course `curso` and the unit arguments after
// `ListaArgumentos[0]`, reporting each search on `consola`, where the units
// are named as `ListaArgumentos` names them. Unit argument `i` is looked up
// in the forms `Formas[i]` gives (see temaBuscado), where that list holds
// it, and as typed otherwise; a unit found in another form than the typed
// one is headed with that form, the catalogue's. The page has one encoding:
// that of the catalogue's texts that reach it (see EncodingWatcher), in
// which the course name is written where it converts; a page with a byte
// beyond ASCII names it in its head (see CabeceraDePagina).
Resumen EscribirPagina(const std::vector<std::string>& ListaArgumentos, const Catalogue& ListaTotal,
                       std::ostream& pagina, std::ostream& consola, const std::vector<TemaBuscado>& Formas,
                       const NombreDelCurso& curso);
// The same for the course `ListaArgumentos[0]`, as argv gives it.
Resumen EscribirPagina(const std::vector<std::string>& ListaArgumentos, const Catalogue& ListaTotal,
                       std::ostream& pagina, std::ostream& consola, const std::vector<TemaBuscado>& Formas = {});

// What the head of the page EscribirPagina writes says: its encoding, the
// course name as it is written and the name of the encoding it declares.
Cabecera CabeceraDePagina(const std::vector<std::string>& ListaArgumentos, const Catalogue& ListaTotal,
                          const std::vector<TemaBuscado>& Formas, const NombreDelCurso& curso);

// Writes the rows of one found unit (`ListaCurso`, in catalogue order) under
// its heading, in passes of text, Core-Tier1, Core-Tier2, Elective and
// Outcomes.
void EscribirTema(const std::string& Tema, const Filas& ListaCurso, std::ostream& pagina, std::ostream& consola);

// The console summary; it says nothing when every unit was found.
void EscribirResumen(const Resumen& resumen, std::ostream& consola);

#endif  // VORTEM_PAGE_COURSE_PAGE_H_
