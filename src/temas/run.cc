/*
 * Runs vortem-temas. The catalogue is read once, and Checks feeds every row into Units and
 * Warnings. Then the listing, the suggestions for unmatched words and the warnings are printed, in
 * that order. ListarTemas wraps the run so that running out of memory gives exit status 2.
 */
#include "temas/run.h"

#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/loader.h"
#include "temas/checks.h"
#include "temas/listing.h"
#include "temas/search.h"
#include "temas/units.h"
#include "temas/warnings.h"

namespace {

const char kCatalogue[] = "VorTem.csv";

int listar(const std::string& catalogo, const std::vector<std::string>& palabras, std::ostream& salida,
           std::ostream& errores) {
  const Search search(palabras);
  Units units([&](std::string_view typed) { return search.matches(typed); });
  Warnings warnings;
  Checks checks(units, warnings);

  // No row is kept: each unit's summary is all that is needed.
  Catalogue nada;
  // The row filter refuses every row, so nada stays empty; rows reach the unit summaries only
  // through &checks.
  if (!CargarCatalogo(
          catalogo, nada, [](std::string_view, std::string_view) { return false; }, &checks)) {
    errores << "Error de lectura de archivo\n"
            << "No se pudo leer el archivo VorTem.csv de esta carpeta." << std::endl;
    return 2;
  }
  // Called once, after the last row and before anything is printed.
  checks.finish();

  printUnits(units, !search.words().empty(), salida);
  const bool todas = printMissing(search, units, salida);
  warnings.print(salida);
  salida.flush();
  // Tested after the flush, so a write failure in any of the three printers gives status 2.
  if (!salida) {
    errores << "Error de escritura\nNo se pudo escribir la lista." << std::endl;
    return 2;
  }
  // E.g. every word found and no warning gives 0; one unfound word or a single warning gives 1.
  return todas && warnings.total() == 0 ? 0 : 1;
}

}  // namespace

int ListarTemas(const std::string& catalogo, const std::vector<std::string>& palabras, std::ostream& salida,
                std::ostream& errores) {
  try {
    return listar(catalogo, palabras, salida, errores);
  } catch (const std::bad_alloc&) {
    // A line longer than the memory holds, or more units than it holds.
    errores << "Error de lectura de archivo\n"
            << "No hay memoria suficiente para leer el archivo VorTem.csv" << std::endl;
    return 2;
  }
}

int VortemTemas(int argc, const char* const argv[], std::ostream& salida, std::ostream& errores) {
  // With argc 0 there is no program name in argv, so nothing is skipped.
  return ListarTemas(kCatalogue, std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc), salida, errores);
}
