// The file names of the courses' pages, and the list of pages this program
// wrote into a folder, by which it removes those of courses no longer in
// the plan and nothing else.
//
// A name is the course's own, as a person recognises it, in the letters
// every file system, zip and web server takes alike: its letters without
// accents, digits, '-' and '_' (each run of anything else one '-'), then
// ".htm", at most 100 characters. It never names a device Windows keeps
// (CON, NUL, COM1...), never "index", never a folder: no dot, slash or
// colon can be in it.
#ifndef VORTEM_VORTEM_PLAN_PAGE_NAMES_H_
#define VORTEM_VORTEM_PLAN_PAGE_NAMES_H_

#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The name's stem for the course `curso` (UTF-8): "Programacion-Basica-I".
std::string raizDe(const std::string& curso);

// Whether `archivo` is a name this program could give a page.
bool esNombreDePagina(const std::string& archivo);

// A name for each of `cursos`, in their order, unique also where case is
// set aside. A course keeps the name `previos` (the list of the last run:
// file, course) gave it where that is still a name of its stem; the others
// take their stem, or the stem and "-2", "-3"... where it is taken. Never a
// name in `ocupados` (in lower case: files in the folder that are not ours).
std::vector<std::string> nombrarPaginas(const std::vector<std::string>& cursos,
                                        const std::vector<std::pair<std::string, std::string>>& previos,
                                        const std::set<std::string>& ocupados);

// The list's file in the folder.
extern const char kLista[];

// Whether `text` is a list this program wrote: its first line says so.
bool esLista(std::string_view text);

// The entries of a list (file, course), those whose file is a page name.
std::vector<std::pair<std::string, std::string>> leerLista(std::string_view text);

// Writes the list of `paginas` (file, course).
void escribirLista(const std::vector<std::pair<std::string, std::string>>& paginas, std::ostream& out);

// `text` for a link: each byte but letters, digits and "-._~" as %XX.
std::string porciento(const std::string& text);

#endif  // VORTEM_VORTEM_PLAN_PAGE_NAMES_H_
