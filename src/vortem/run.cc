#include "vortem/run.h"

#include <new>
#include <string>
#include <vector>

#include "catalogue/loader.h"
#include "catalogue/lookup.h"
#include "catalogue/selection.h"
#include "page/course_page.h"
#include "page/course_request.h"
#include "page/page_file.h"
#include "system/failure_reason.h"
#include "system/file_failure.h"
#include "system/near_name.h"

namespace {

const char kCatalogue[] = "VorTem.csv";
const char kPage[] = "Vortem.htm";

void saludar(std::ostream& consola) {
  consola << "=======================================\n"
             "            ___   ___  _____  ___\n"
             "\\        / /   \\ |   \\   |   |    |\\/|\n"
             " \\      /  |   | |   |   |   |    |  |\n"
             "  \\    /   |   | |___/   |   |__  |  |\n"
             "   \\  /    |   | |  \\    |   |    |  |\n"
             "    \\/     \\___/ |   \\   |   |___ |  |\n"
             "=======================================\n"
             "Este programa lee una lista de unidades de conocimiento\n"
             "y con base en ellas hace la descripciOn de un curso,\n"
             "el que contendrA estas partes:\n"
             " 1. Nombre del curso\n"
             " 2. TOpicos del curso (unidades de conocimiento)\n"
             " 3. Objetivos de aprendizaje del curso (aprendizaje esperado)\n"
             "\n"
             "Este programa recibe como parAmetros, en la lInea de comandos\n"
             "primero el nombre del curso y luego las Areas de conocimiento\n"
             "del curso (todos \"entre comillas\"). Ejemplo:\n"
             "\n"
             "C:\\Users\\Usuario\\Documents\\>Vortem.exe \"ProgramaciOn Loca\"\n"
             "\"AL/Basic Analysis\" \"IM/Database Systems\".\n"
             "\nv1.2"
             "\nPulse una tecla para empezar...";
}

// Every prompt must be on screen before the program waits for the key.
void esperarTecla(std::ostream& consola, Console& teclado) {
  consola.flush();
  teclado.waitForKey();
}

int salir(std::ostream& consola, Console& teclado, int status) {
  esperarTecla(consola, teclado);
  return status;
}

int sinArgumentos(std::ostream& consola, Console& teclado, int status) {
  consola << "No se recibieron argumentos..."
          << "\nPresione una tecla para salir...";
  return salir(consola, teclado, status);
}

}  // namespace

int Vortem(int argc, const char* const argv[], std::ostream& consola, Console& teclado, const TypedArguments& tecleados,
           bool consolaEnUtf8) {
  saludar(consola);
  esperarTecla(consola, teclado);
  teclado.clearScreen();

  // argc is 0 when not even the program name was passed: no argument either.
  if (argc <= 1) return sinArgumentos(consola, teclado, 1);
  consolaEnUtf8 = consolaEnUtf8 && tecleados.utf8.size() == static_cast<std::size_t>(argc);
  // The arguments as the console shows them, each with the forms it is
  // looked up in; the first is the course.
  const Pedido pedido = leerPedido(argc, argv, tecleados, consolaEnUtf8);
  if (pedido.ListaArgumentos.empty()) return sinArgumentos(consola, teclado, 0);

  // Only rows of the units asked for can reach the page: the others are
  // read (a short line takes their later columns) but not kept.
  Catalogue ListaTotal;
  bool cargado;
  try {
    forgetFailure();
    cargado = CargarCatalogo(kCatalogue, ListaTotal, FiltroTemas(pedido.temas()));
  } catch (const std::bad_alloc&) {
    // A line longer than the memory can hold: what it held is freed by now.
    ListaTotal = Catalogue();
    consola << "Error de lectura de archivo" << std::endl
            << "No hay memoria suficiente para leer el archivo VorTem.csv" << std::endl
            << "\nPresione una tecla para salir..." << std::endl;
    return salir(consola, teclado, 1);
  }
  if (!cargado) {
    const FileFailure fallo = failureOf(kCatalogue, false);
    consola << "Error de lectura de archivo" << std::endl
            << "Recuerda que el archivo debe nombrarse VorTem.csv" << std::endl
            << "y debe estar en la misma carpeta que este archivo." << std::endl;
    EscribirPorQue(fallo, false, consola);
    // Started from a shortcut, or by a double click in another folder, the
    // program reads the folder it was started in, not its own.
    std::string buscado, hallado;
    if (fallo.trouble == Trouble::kMissing && besideTheProgram(kCatalogue, consolaEnUtf8, buscado, hallado))
      consola << "Se buscO en " << buscado << ", pero estA en " << hallado << ", junto a este programa." << std::endl;
    // Saved by hand under a name near it.
    if (fallo.trouble == Trouble::kMissing) {
      const std::string parecido = nearName(kCatalogue);
      if (!parecido.empty()) EscribirNombreParecido(parecido, consola);
    }
    consola << "\nPresione una tecla para salir..." << std::endl;
    return salir(consola, teclado, 1);
  }

  Resumen resumen;
  bool guardado;
  FileFailure fallo;
  try {
    forgetFailure();
    guardado = GuardarArchivo(kPage, [&](std::ostream& pagina) {
      resumen = EscribirPagina(pedido.ListaArgumentos, ListaTotal, pagina, consola, pedido.Formas, pedido.curso);
    });
    if (!guardado) fallo = failureOf(kPage, true);
  } catch (const std::bad_alloc&) {
    guardado = false;  // the page was not saved, and nothing of it is left behind
  }
  if (!guardado) {
    consola << "Error de escritura de archivo" << std::endl << "No se pudo guardar el archivo Vortem.htm" << std::endl;
    EscribirPorQue(fallo, true, consola);
    consola << "\nPresione una tecla para salir..." << std::endl;
    return salir(consola, teclado, 1);
  }
  consola << "HTML guardado." << std::endl;
  EscribirResumen(resumen, consola);

  consola << "Presione una tecla para salir." << std::endl;
  return salir(consola, teclado, 0);
}
