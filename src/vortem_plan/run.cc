/*
 * Runs vortem-plan from its command line to its exit status. The plan's rows become courses, and
 * each course gets the request vortem would get for its page. The catalogue is read once, keeping
 * only the rows of the units those requests name while the HorasDelCatalogo observer sees every
 * row. Coverage, units not found and every warning are gathered into an in-memory report. Then the
 * output folder is created and locked, the course pages, index.htm, the two CSV files and the list
 * are saved, and pages of dropped courses are removed. Only then are the report and each student
 * path's summary written.
 */
#include "vortem_plan/run.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/loader.h"
#include "catalogue/selection.h"
#include "diagnosis/answers.h"
#include "diagnosis/display.h"
#include "diagnosis/file_checks.h"
#include "page/course_page.h"
#include "page/course_request.h"
#include "page/page_file.h"
#include "system/command_line.h"
#include "system/failure_reason.h"
#include "system/file_failure.h"
#include "system/folder_lock.h"
#include "system/near_name.h"
#include "system/terminal.h"
#include "vortem_plan/commands_file.h"
#include "vortem_plan/courses.h"
#include "vortem_plan/coverage.h"
#include "vortem_plan/coverage_files.h"
#include "vortem_plan/options.h"
#include "vortem_plan/output_folder.h"
#include "vortem_plan/page_names.h"
#include "vortem_plan/plan_file.h"
#include "vortem_plan/programme_page.h"
#include "vortem_plan/unit_hours.h"

namespace {

const char kCatalogue[] = "VorTem.csv";
// Of the catalogue's own lines, the first few are told; the rest counted.
const std::size_t kCatalogueLines = 20;

// The rows of the plan, or false, the reason told.
bool leerElPlan(const OpcionesDelPlan& o, std::vector<FilaDelPlan>& filas, std::vector<AvisoDelPlan>& avisos,
                std::ostream& errores) {
  std::string text;
  forgetFailure();
  // A missing plan gets its own message. Any other failure is explained by EscribirPorQue from the
  // recorded failure.
  if (!leerArchivo(o.plan, text)) {
    const FileFailure fallo = failureOf(o.plan, false);
    errores << "Error de lectura de archivo\nNo se pudo leer " << (o.ordenes ? "el archivo de Ordenes " : "el plan ")
            << o.plan << "." << std::endl;
    // A bare name such as plan.txt is said to be missing "en esta carpeta"; a name with a slash or
    // backslash, such as dir/plan.txt, is not, since it may point elsewhere.
    if (fallo.trouble == Trouble::kMissing)
      errores << "No hay un archivo " << o.plan
              << (o.plan.find_first_of("/\\") == std::string::npos ? " en esta carpeta." : ".") << std::endl;
    else
      EscribirPorQue(fallo, o.plan, false, errores);
    return false;
  }
  // With the commands-file option the text is read as shell commands, and shellOf picks the shell
  // from the path and text. Otherwise it is read as plan text. Both readers append their warnings
  // to `avisos`.
  filas = o.ordenes ? leerOrdenes(text, shellOf(o.plan, text), &avisos) : leerTextoDelPlan(text, &avisos);
  return true;
}

// What vortem is asked for each course's page: the course and its units in
// plan order, typed on its command line.
Pedido pedidoDe(const Curso& curso) {
  // The command line starts with the program name, then the course name, then each unit exactly as
  // the plan writes it.
  std::vector<std::string> typed = {"vortem", curso.nombre};
  for (const TemaDelCurso& tema : curso.temas) typed.push_back(tema.tema);
  std::vector<std::string> argv;
  const TypedArguments tecleados = typedAs(typed, argv);
  std::vector<const char*> pointers;
  pointers.reserve(argv.size());
  // The pointers point into `argv`'s strings, which stay alive and unchanged until leerPedido
  // returns.
  for (const std::string& arg : argv) pointers.push_back(arg.c_str());
  return leerPedido(static_cast<int>(pointers.size()), pointers.data(), tecleados, false);
}

// "Cursos comunes", "Ruta \"Sistemas\"".
std::string caminoDicho(const Camino& camino) {
  // An empty route marks the courses every student takes.
  return camino.ruta.empty() ? "Cursos comunes" : "Ruta " + entreComillas(camino.ruta);
}

// The areas where path `c` falls short of the tier's rule.
std::string faltan(const Cobertura& cob, std::size_t c, Nivel nivel, std::int64_t minimo) {
  std::string areas;
  for (std::size_t a = 0; a < cob.areas.size(); ++a) {
    const Cifras& cifras = cob.cifras[c][a][nivel];
    // Core-Tier1 is met only when every hour is covered; Core-Tier2 needs the share that `alcanza`
    // checks against `minimo`.
    const bool met =
        nivel == kTier1 ? cifras.cubiertas == cifras.horas : alcanza(cifras.cubiertas, cifras.horas, minimo);
    if (!met) areas += (areas.empty() ? "" : ", ") + mostrar(cob.areas[a]);
  }
  return areas;
}

// Writes one line per student path with both tiers' percentages and hours, then whether the path
// meets the minimum and the goal. When the minimum is not met, it adds the areas at fault.
void resumir(const Cobertura& cob, const Reglas& reglas, std::ostream& salida) {
  for (const std::size_t c : cob.caminosDeEstudiante()) {
    const Cifras& t1 = cob.programa(c, kTier1);
    const Cifras& t2 = cob.programa(c, kTier2);
    salida << caminoDicho(cob.caminos[c]) << ": Core-Tier1 " << escribirPorcentaje(t1.cubiertas, t1.horas) << "% ("
           << escribirHoras(t1.cubiertas, ',') << " de " << escribirHoras(t1.horas, ',') << " horas), Core-Tier2 "
           << escribirPorcentaje(t2.cubiertas, t2.horas) << "% (" << escribirHoras(t2.cubiertas, ',') << " de "
           << escribirHoras(t2.horas, ',') << " horas): ";
    // The percentage uses the same formatter and ',' decimal mark as the hours.
    const std::string minimo = escribirHoras(reglas.minimo * 10, ',') + "%";
    if (cob.cumple(c, reglas.minimo)) {
      salida << "cumple el mInimo (" << minimo << ")";
      // The goal is reported only for a path that already meets the minimum.
      salida << (cob.cumple(c, reglas.meta) ? " y la meta (" : ", no la meta (") << escribirHoras(reglas.meta * 10, ',')
             << "%)";
    } else {
      salida << "no cumple";
      const std::string tier1 = faltan(cob, c, kTier1, reglas.minimo);
      const std::string tier2 = faltan(cob, c, kTier2, reglas.minimo);
      // Where the programme falls short, so does an area.
      if (!tier1.empty()) salida << "; faltan horas Core-Tier1 en " << tier1;
      if (!tier2.empty()) salida << "; Core-Tier2 por debajo del " << minimo << " en " << tier2;
    }
    salida << ".\n";
  }
}

int planear(const OpcionesDelPlan& o, std::ostream& salida, std::ostream& errores) {
  std::vector<FilaDelPlan> filas;
  std::vector<AvisoDelPlan> avisos;
  // Status 2 here comes before the catalogue is read or anything is created.
  if (!leerElPlan(o, filas, avisos, errores)) return 2;
  const std::vector<Curso> cursos = cursosDe(filas, avisos);
  // An empty plan still runs, but this warning keeps the exit status from being 0.
  if (cursos.empty()) avisos.push_back({0, "el plan no tiene cursos"});

  std::vector<Pedido> pedidos;
  std::vector<std::string> formas;
  for (const Curso& curso : cursos) {
    pedidos.push_back(pedidoDe(curso));
    const std::vector<std::string> temas = pedidos.back().temas();
    // Every unit form the requests carry is gathered into one list, which filters the catalogue's
    // rows when it is loaded.
    formas.insert(formas.end(), temas.begin(), temas.end());
  }
  // One reading of the catalogue: the rows of the plan's units kept, of
  // every unit its hours.
  HorasDelCatalogo catalogo;
  Catalogue ListaTotal;
  forgetFailure();
  // `ListaTotal` receives the filtered rows that the course pages need, and `catalogo` observes
  // every row to learn each unit's hours.
  if (!CargarCatalogo(kCatalogue, ListaTotal, FiltroTemas(formas), &catalogo)) {
    const FileFailure fallo = failureOf(kCatalogue, false);
    errores << "Error de lectura de archivo\nNo se pudo leer el archivo VorTem.csv de esta carpeta." << std::endl;
    if (fallo.trouble == Trouble::kMissing) {
      errores << "No hay un archivo VorTem.csv en esta carpeta." << std::endl;
      // A file with a similar name in the folder is suggested, if there is one.
      const std::string parecido = nearName(kCatalogue);
      if (!parecido.empty()) EscribirNombreParecido(parecido, errores);
    } else {
      EscribirPorQue(fallo, false, errores);
    }
    return 2;
  }
  const Cobertura cobertura = cubrir(cursos, catalogo, avisos);

  // The report waits for the files: a reader of the output that leaves
  // early (| head) must not cut the save short.
  std::ostringstream informe;
  // A unit argument vortem does not find, answered as vortem-temas answers
  // it; where the catalogue is not read as it was meant, each answer says so.
  const bool ilegible = mirarArchivo(kCatalogue).misread();
  Answers answers(catalogo.units(), ilegible ? "vortem no lee VorTem.csv como se quiso escribir: vea los avisos" : "");
  std::vector<NoEncontrado> no_encontrados;
  for (std::size_t c = 0; c < cursos.size(); ++c) {
    for (std::size_t t = 0; t < cursos[c].temas.size(); ++t) {
      const TemaDelCurso& tema = cursos[c].temas[t];
      // Skips units that do not count and units the coverage matched; only unmatched counted units
      // are reported as not found.
      if (!tema.cuenta || cobertura.unidades[c][t] != nullptr) continue;
      no_encontrados.push_back({tema.linea, cursos[c].nombre, tema.tema});
      informe << "\n"
              << mostrar(o.plan) << ", lInea " << tema.linea << ", curso " << entreComillas(cursos[c].nombre) << ":";
      // Each unit not found is answered as vortem-temas would answer it, and the answer goes into
      // the report.
      answers.print({Argumento{temaBuscado(tema.tema, tema.tema), tema.tema}}, informe);
    }
  }

  // Everything told, in the order of the plan's lines, then the catalogue's.
  std::stable_sort(avisos.begin(), avisos.end(),
                   [](const AvisoDelPlan& a, const AvisoDelPlan& b) { return a.linea < b.linea; });
  std::vector<std::string> dichos;
  dichos.reserve(avisos.size() + kCatalogueLines + 1);
  for (const AvisoDelPlan& aviso : avisos)
    dichos.push_back(aviso.linea == 0
                         ? mostrar(o.plan) + ": " + aviso.texto
                         : mostrar(o.plan) + ", lInea " + std::to_string(aviso.linea) + ": " + aviso.texto);
  // A catalogue vortem does not read as it was meant finds no unit: said
  // once, and vortem-temas tells why and what to do.
  if (ilegible)
    dichos.push_back(
        "VorTem.csv: vortem no lee este archivo como se quiso escribir (otro separador, UTF-16, lIneas "
        "terminadas sOlo en CR o columnas corridas); vortem-temas dice quE hacer");
  const std::vector<AvisoDelPlan>& del_catalogo = catalogo.avisos();

  // Only the first 20 catalogue warnings are listed in full. With 23, lines for 20 are listed and
  // one more line counts the other 3.
  for (std::size_t i = 0; i < del_catalogo.size() && i < kCatalogueLines; ++i)
    dichos.push_back("VorTem.csv, lInea " + std::to_string(del_catalogo[i].linea) + ": " + del_catalogo[i].texto);
  if (del_catalogo.size() > kCatalogueLines)
    dichos.push_back("VorTem.csv: " + std::to_string(del_catalogo.size() - kCatalogueLines) +
                     " encabezados mAs con horas que no son un nUmero");
  if (!dichos.empty()) {
    // The count is of warnings, not of printed lines. With 2 plan warnings and 23 catalogue
    // warnings it says 25, while only 23 lines follow.
    informe << "\nAvisos: " << avisos.size() + del_catalogo.size() + (ilegible ? 1 : 0) << "\n";

    for (const std::string& dicho : dichos) informe << dicho << "\n";
  }

  // The folder, held for this run alone; what it holds of others is never
  // written.
  forgetFailure();
  if (!crearCarpeta(o.carpeta)) {
    const FileFailure fallo = failureOf(o.carpeta, true);
    errores << "Error de escritura de archivo\nNo se pudo crear la carpeta " << o.carpeta << "." << std::endl;
    // ENOTDIR means the path, or a part of it, is a file rather than a folder.
    if (errno == ENOTDIR)
      errores << o.carpeta << " es un archivo, no una carpeta." << std::endl;
    else
      EscribirPorQue(fallo, o.carpeta, true, errores);
    return 2;
  }
  // The lock lasts as long as `cerrojo`, which is until `planear` returns, so it covers every save
  // and removal below.
  const CerrojoDeCarpeta cerrojo(o.carpeta);
  if (!cerrojo.tomado()) {
    errores << "Error de escritura de archivo\nOtro vortem-plan escribe en la carpeta " << o.carpeta
            << ": espere a que termine y vuelva a intentarlo." << std::endl;
    return 2;
  }
  const CarpetaDeSalida carpeta(o.carpeta);
  // The run stops if the folder holds a file vortem-plan did not write, before anything is written
  // there.
  if (!carpeta.ajeno().empty()) {
    errores << "Error de escritura de archivo\nLa carpeta " << o.carpeta << " tiene un " << carpeta.ajeno()
            << " que no escribiO vortem-plan, y vortem-plan no lo toca.\nElija otra carpeta con --carpeta, o "
               "quite ese archivo."
            << std::endl;
    return 2;
  }

  // The files: each course's page, then the programme's; never written
  // through a link, which another could have put there.
  std::vector<std::string> nombres;
  nombres.reserve(cursos.size());
  for (const Curso& curso : cursos) nombres.push_back(curso.nombre);
  // Returns one file name per course, in the same order as `cursos`.
  const std::vector<std::string> archivos = carpeta.nombrar(nombres);
  std::vector<ArchivoNuevo> nuevos;
  std::vector<std::size_t> curso_de;  // the course of each page
  std::vector<std::pair<std::string, std::string>> lista;
  for (std::size_t c = 0; c < cursos.size(); ++c) {
    // A course vortem would be given no argument for has no page.
    if (pedidos[c].ListaArgumentos.empty()) continue;
    nuevos.push_back({carpeta.ruta(archivos[c]), true, false});
    curso_de.push_back(c);
    lista.emplace_back(archivos[c], cursos[c].nombre);
  }
  // Course pages take indices 0 to paginas-1. index.htm, cobertura.csv, resumen.csv and the list
  // follow at paginas to paginas+3, and the writer callback below relies on that order.
  const std::size_t paginas = nuevos.size();
  nuevos.push_back({carpeta.ruta("index.htm"), true, false});
  nuevos.push_back({carpeta.ruta("cobertura.csv"), false, false});
  nuevos.push_back({carpeta.ruta("resumen.csv"), false, false});
  nuevos.push_back({carpeta.ruta(kLista), false, false});
  std::vector<std::string> enlaces(cursos.size());
  for (std::size_t i = 0; i < paginas; ++i) enlaces[curso_de[i]] = archivos[curso_de[i]];
  // `Programa` holds references to `cursos`, `enlaces` and `cobertura`, so these locals must
  // outlive its use inside GuardarArchivos.
  const Programa programa{o.plan, cursos, enlaces, cobertura, o.reglas, dichos, no_encontrados};

  // Progress lines are written only when standard output is a terminal.
  const bool progreso = standardOutputIsTerminal();
  // A stream with no buffer discards whatever is written to it.
  std::ostream nada(nullptr);  // vortem's console report of each page: not wanted here
  bool fallido = false;
  // The first callback writes file `i`. The second reports a save that failed and marks the run as
  // failed. The result records, for each file, whether it was saved.
  const std::vector<bool> guardados = GuardarArchivos(
      nuevos,
      [&](std::size_t i, std::ostream& out) {
        if (i < paginas) {
          const Pedido& pedido = pedidos[curso_de[i]];
          if (progreso)
            salida << "PAgina " << i + 1 << " de " << paginas << ": " << mostrar(nuevos[i].path) << std::endl;
          // Each page is written from the full filtered catalogue with that course's own arguments
          // and forms.
          EscribirPagina(pedido.ListaArgumentos, ListaTotal, out, nada, pedido.Formas, pedido.curso);
        } else if (i == paginas) {
          escribirPaginaDelPrograma(programa, out);
        } else if (i == paginas + 1) {
          escribirCobertura(cursos, cobertura, out);
        } else if (i == paginas + 2) {
          escribirResumen(cobertura, out);
        } else {
          escribirLista(lista, out);
        }
      },
      [&](std::size_t i) {
        const FileFailure fallo = failureOf(nuevos[i].path, true);
        errores << "Error de escritura de archivo\nNo se pudo guardar el archivo " << nuevos[i].path << std::endl;
        EscribirPorQue(fallo, nuevos[i].path, true, errores);
        fallido = true;
      });
  // Course pages in the folder that no current course name accounts for are removed. A removal
  // that fails also gives status 2.
  for (const std::string& sobrante : carpeta.sobrantes(archivos)) {
    forgetFailure();
    if (!carpeta.quitar(sobrante)) {
      const FileFailure fallo = failureOf(carpeta.ruta(sobrante), true);
      errores << "No se pudo quitar la pAgina " << carpeta.ruta(sobrante) << ", de un curso que ya no estA en el plan."
              << std::endl;
      EscribirPorQue(fallo, carpeta.ruta(sobrante), true, errores);
      fallido = true;
    }
  }

  // The report is written only now, after every save and removal.
  salida << informe.str() << "\n";
  resumir(cobertura, o.reglas, salida);
  // What stands saved: a file that failed is told above.
  std::string hechos;
  const char* const kOurs[] = {"index.htm", "cobertura.csv", "resumen.csv"};
  // Indices paginas to paginas+2 are the three fixed files. The list file is saved but not named
  // in this line.
  for (std::size_t i = 0; i < 3; ++i)
    if (guardados[paginas + i]) hechos += std::string(hechos.empty() ? "" : ", ") + kOurs[i];
  const std::size_t bien = static_cast<std::size_t>(
      std::count(guardados.begin(), guardados.begin() + static_cast<std::ptrdiff_t>(paginas), true));
  // With 5 pages of which 4 were saved, and all three fixed files saved, the line reads "...:
  // index.htm, cobertura.csv, resumen.csv y 4 de 5 pAginas de cursos."
  salida << "En " << mostrar(o.carpeta) << ": " << (hechos.empty() ? "" : hechos + " y ");
  if (bien != paginas) salida << bien << " de ";
  salida << paginas << (paginas == 1 ? " pAgina de curso.\n" : " pAginas de cursos.\n");

  salida.flush();
  // A failed console write, such as a closed pipe, gives status 2. The message says the files were
  // saved only when none failed.
  if (!salida) {
    errores << "Error de escritura\nNo se pudo escribir el informe" << (fallido ? "." : "; los archivos se guardaron.")
            << std::endl;
    return 2;
  }
  if (fallido) return 2;

  bool cumple = true;
  for (const std::size_t c : cobertura.caminosDeEstudiante()) cumple = cumple && cobertura.cumple(c, o.reglas.minimo);
  // Status 1 if any student path misses the minimum, anything was told, or any unit was not found.
  return cumple && dichos.empty() && no_encontrados.empty() ? 0 : 1;
}

}  // namespace

int VortemPlan(int argc, const char* const argv[], std::ostream& salida, std::ostream& errores) {
  const OpcionesDelPlan opciones = leerOpcionesDelPlan(argc, argv);
  // An option error prints the usage to `errores` and returns 2 without reading any file.
  if (!opciones.error.empty()) {
    errores << "vortem-plan: " << opciones.error << "\n";
    escribirUsoDelPlan(errores);
    return 2;
  }
  // Help wins when both help and version are asked for.
  if (opciones.ayuda || opciones.version) {
    if (opciones.ayuda)
      escribirUsoDelPlan(salida);
    else
      salida << "vortem-plan 1.2\n";
    salida.flush();
    return salida ? 0 : 2;
  }
  try {
    return planear(opciones, salida, errores);
  } catch (const std::bad_alloc&) {
    errores << "Error de lectura de archivo\nNo hay memoria suficiente para leer el plan y el archivo VorTem.csv"
            << std::endl;
    return 2;
  }
}
