#include "vortem_temas/run.h"

#include <new>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "catalogue/loader.h"
#include "catalogue/selection.h"
#include "diagnosis/answers.h"
#include "diagnosis/checks.h"
#include "diagnosis/display.h"
#include "diagnosis/exports.h"
#include "diagnosis/file_checks.h"
#include "diagnosis/search.h"
#include "diagnosis/unit_checks.h"
#include "diagnosis/units.h"
#include "diagnosis/warnings.h"
#include "encoding/utf8.h"
#include "page/course_page.h"
#include "system/failure_reason.h"
#include "system/file_failure.h"
#include "system/near_name.h"
#include "vortem_temas/listing.h"

namespace {

const char kCatalogue[] = "VorTem.csv";

// Which units are listed and checked: every one without words; otherwise
// those a search word finds in, and those a unit argument finds.
class Shown {
 public:
  explicit Shown(const Opciones& opciones) : search_(opciones.palabras), every_(opciones.palabras.empty()) {
    every_ = every_ && opciones.temas.empty();
    for (const Argumento& argumento : opciones.temas) {
      for (const std::string& forma : argumento.tema.formas) {
        const std::pair<std::string, std::string> key = partirTema(forma);
        keys_.insert(key.first + '\0' + key.second);
      }
    }
  }
  bool operator()(std::string_view area, std::string_view name) const {
    if (every_) return true;
    if (!keys_.empty()) {
      std::string key(area);
      key += '\0';
      key.append(name);
      if (keys_.count(key) != 0) return true;
    }
    return !search_.words().empty() && search_.matches(area, name);
  }
  const Search& search() const { return search_; }

 private:
  Search search_;
  bool every_;
  std::unordered_set<std::string> keys_;
};

// "El archivo estA en UTF-8.", where its texts go beyond ASCII in one
// encoding: the form in which names are typed.
void printEncoding(const Checks& checks, const FormaDelArchivo& forma, std::ostream& out) {
  if (forma.unreadable() || forma.mac_roman || forma.cp850) return;  // the warnings tell what it is in
  const bool utf8 = checks.firstLine(Codificacion::kUtf8) != 0;
  const bool windows1252 = checks.firstLine(Codificacion::kWindows1252) != 0;
  if (utf8 != windows1252)
    out << "El archivo estA en " << nombreDe(utf8 ? Codificacion::kUtf8 : Codificacion::kWindows1252) << ".\n";
}

// The unit arguments vortem looks up: all but those holding "))", which it
// drops.
std::vector<const TemaBuscado*> buscados(const Opciones& opciones) {
  std::vector<const TemaBuscado*> temas;
  for (const Argumento& argumento : opciones.temas)
    if (argumento.tema.tecleado.find("))") == std::string::npos) temas.push_back(&argumento.tema);
  return temas;
}

// With --vortem: the encoding vortem's page will be in and name in its
// head, decided as vortem decides it, from the rows of the units found.
void printPageEncoding(const Opciones& opciones, const Catalogue& filas, std::ostream& out) {
  std::vector<std::string> argumentos = {opciones.curso_de_la_pagina.tecleado};
  std::vector<TemaBuscado> formas(1);
  for (const TemaBuscado* tema : buscados(opciones)) {
    argumentos.push_back(tema->tecleado);
    formas.push_back(*tema);
  }
  const Cabecera cabecera = CabeceraDePagina(argumentos, filas, formas, opciones.curso_de_la_pagina);
  if (cabecera.charset != nullptr) {
    out << "\nLa pAgina declara la codificaciOn " << cabecera.charset;
    if (cabecera.convertir) out << ", con los textos en Windows-1252 convertidos a UTF-8";
    out << ".\n";
  } else if (cabecera.encoding == PageEncoding::kCommandLine && isAscii(cabecera.curso)) {
    out << "\nLa pAgina es toda ASCII: no declara codificaciOn.\n";
  } else {
    out << "\nLa pAgina no declara codificaciOn: los navegadores no conocen la pAgina de cOdigos del sistema.\n";
  }
}

int listar(const std::string& catalogo, const Opciones& opciones, std::ostream& salida, std::ostream& errores) {
  const Shown shown(opciones);
  const auto isShown = [&](std::string_view area, std::string_view name) { return shown(area, name); };
  const FormaDelArchivo forma = mirarArchivo(catalogo);
  Units units(isShown);
  Warnings warnings(opciones.todos ? &salida : nullptr);
  Checks checks(units, warnings, forma.misread());
  // The units as the file meant them, where vortem reads them otherwise.
  Units meant(isShown);
  const bool shifted = forma.corrimiento.columnas != 0;
  if (!forma.unreadable()) checks.reread(meant, forma.corrimiento);
  if (!forma.misread()) {
    checks.nameColumns(forma.extra_columns);
    checks.headerAt(forma.header_line);
  }

  // No row is kept, each unit's summary is all that is needed; but for
  // vortem's command line, the rows of its units, which decide its page's
  // encoding.
  Catalogue filas;
  Conservar conservar = [](std::string_view, std::string_view) { return false; };
  if (opciones.vortem) {
    std::vector<std::string> formas;
    for (const TemaBuscado* tema : buscados(opciones))
      formas.insert(formas.end(), tema->formas.begin(), tema->formas.end());
    conservar = FiltroTemas(formas);
  }
  forgetFailure();
  if (!CargarCatalogo(catalogo, filas, conservar, &checks)) {
    const FileFailure fallo = failureOf(catalogo, false);
    errores << "Error de lectura de archivo\n"
            << "No se pudo leer el archivo VorTem.csv de esta carpeta." << std::endl;
    if (fallo.trouble == Trouble::kMissing) {
      errores << "No hay un archivo VorTem.csv en esta carpeta." << std::endl;
      const std::string parecido = nearName(catalogo);
      if (!parecido.empty()) EscribirNombreParecido(parecido, errores);
    } else {
      EscribirPorQue(fallo, false, errores);
    }
    return 2;
  }
  checks.finish();
  checkFile(forma, catalogo, checks, units, isShown, warnings);
  if (!forma.misread()) checkUnits(units, warnings, forma.cp850);

  printUnits(units, !opciones.palabras.empty() || !opciones.temas.empty(), salida);
  printEncoding(checks, forma, salida);
  printUnreadColumns(forma.extra_columns, checks.unreadColumns(), salida);
  bool todas = true;
  if (!opciones.curso_tomado.empty()) {
    salida << "\nvortem ignora el nombre del curso escrito, por tener \"))\", y toma por curso el argumento "
              "siguiente, \""
           << mostrar(opciones.curso_tomado) << "\", que no serA un tema de la pAgina.\n";
    todas = false;
  }
  // Where vortem does not read the whole file as it is meant, a unit not
  // found may stand where it does not look.
  const std::string why = shifted ? "las columnas del archivo estAn corridas (vea los avisos)"
                                  : "su nombre tiene una coma sin comillas, y vortem lo corta ahI (vea los avisos)";
  std::string nota;
  if (forma.misread())
    nota = "vortem no lee este archivo como se quiso escribir: vea los avisos";
  else if (checks.ctrlZ().first != 0)
    nota = "vortem deja de leer el archivo en la lInea " + std::to_string(checks.ctrlZ().first) + ": vea los avisos";
  Answers answers(units, nota);
  answers.meant(meant, why, forma.misread());
  // The course that "))" put in the place of the one typed is told above.
  if (opciones.curso && opciones.curso_tomado.empty()) todas = answers.course(*opciones.curso, salida) && todas;
  todas = answers.print(opciones.temas, salida) && todas;
  if (opciones.vortem) printPageEncoding(opciones, filas, salida);
  todas = printMissing(shown.search(), units, salida, &meant, why) && todas;
  warnings.print(salida);
  salida.flush();
  if (!salida) {
    errores << "Error de escritura\nNo se pudo escribir la lista." << std::endl;
    return 2;
  }
  return todas && warnings.total() == 0 ? 0 : 1;
}

}  // namespace

int ListarTemas(const std::string& catalogo, const Opciones& opciones, std::ostream& salida, std::ostream& errores) {
  if (!opciones.error.empty()) {
    errores << "vortem-temas: " << opciones.error << "\n";
    escribirUso(errores);
    return 2;
  }
  if (opciones.ayuda || opciones.version) {
    if (opciones.ayuda)
      escribirUso(salida);
    else
      salida << "vortem-temas 1.2\n";
    salida.flush();
    if (salida) return 0;
    errores << "Error de escritura\nNo se pudo escribir " << (opciones.ayuda ? "la ayuda." : "la versiOn.")
            << std::endl;
    return 2;
  }
  try {
    return listar(catalogo, opciones, salida, errores);
  } catch (const std::bad_alloc&) {
    // A line longer than the memory holds, or more units than it holds.
    errores << "Error de lectura de archivo\n"
            << "No hay memoria suficiente para leer el archivo VorTem.csv" << std::endl;
    return 2;
  }
}

int ListarTemas(const std::string& catalogo, const std::vector<std::string>& palabras, std::ostream& salida,
                std::ostream& errores) {
  std::vector<const char*> argv = {"vortem-temas", "--"};
  for (const std::string& palabra : palabras) argv.push_back(palabra.c_str());
  return ListarTemas(catalogo, leerOpciones(static_cast<int>(argv.size()), argv.data()), salida, errores);
}

int VortemTemas(int argc, const char* const argv[], std::ostream& salida, std::ostream& errores,
                const std::vector<std::string>& utf8) {
  return ListarTemas(kCatalogue, leerOpciones(argc, argv, utf8), salida, errores);
}
