// vortem-temas over an arbitrary catalogue: the loader reads the same rows
// whether it is observed or not; each unit's pass count is the number of
// passes the page writes for its rows; the report ends with status 0 or 1
// and holds at most the first few warnings of each kind.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "catalogue/loader.h"
#include "page/course_page.h"
#include "temas/checks.h"
#include "temas/run.h"
#include "temas/units.h"
#include "temas/warnings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = "/tmp/vortem-temas-fuzz-" + std::to_string(getpid()) + ".csv";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) std::abort();
  std::fwrite(data, 1, size, file);
  std::fclose(file);

  Catalogue plain, observed;
  Units units([](std::string_view) { return true; });
  Warnings warnings;
  Checks checks(units, warnings);
  if (!CargarCatalogo(path, plain) || !CargarCatalogo(path, observed, Conservar(), &checks)) std::abort();
  checks.finish();
  if (observed.size() != plain.size() || units.rows() != plain.size()) std::abort();
  for (std::size_t i = 0; i < plain.size(); ++i)
    if (!(observed[i] == plain[i])) std::abort();

  for (const Unit& unit : units.all()) {
    Filas rows;
    for (const Fila& row : plain)
      if (row.STR_KA == unit.area && row.STR_KU == unit.name) rows.push_back(row);
    if (rows.size() != unit.rows) std::abort();
    std::ostringstream page, console;
    EscribirTema("T", rows, page, console);
    std::string passes;
    for (std::size_t i = 0; i < unit.passes; ++i) passes += "\nEncontrado: \"T\"\nCreando HTML...\n";
    if (console.str() != passes) std::abort();
  }

  std::ostringstream out, err;
  const int status = ListarTemas(path, {}, out, err);
  if ((status != 0 && status != 1) || !err.str().empty()) std::abort();
  if ((status == 0) != (warnings.total() == 0)) std::abort();
  const std::string report = out.str();
  const std::size_t at = report.find("\nAvisos: ");
  if (at != std::string::npos) {
    std::size_t lines = 0;
    for (std::size_t i = at + 1; i < report.size(); ++i) lines += report[i] == '\n';
    if (lines > 1 + kAvisos * (Warnings::kFirst + 1)) std::abort();
  }
  return 0;
}
