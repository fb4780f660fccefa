/*
 * Parses vortem-plan's command line into an OpcionesDelPlan and prints its usage text.
 * leerOpcionesDelPlan walks argv once. A word that is no option is the plan, "--" makes every
 * later word one, and the options that take a value read it after "=" or from the next word. Only
 * the first error is kept, and parsing goes on after it, so later flags still take effect.
 */
#include "vortem_plan/options.h"

OpcionesDelPlan leerOpcionesDelPlan(int argc, const char* const argv[]) {
  OpcionesDelPlan opciones;
  const auto fail = [&](const std::string& error) {
    if (opciones.error.empty()) opciones.error = error;
  };
  bool plan_given = false, options_ended = false;
  for (int i = 1; i < argc; ++i) {
    std::string word = argv[i];
    // A lone "-" is shorter than two characters, so it is taken as a plan name, not an option.
    if (options_ended || word.size() < 2 || word[0] != '-') {
      // A second plan, or a plan after --ordenes, is an error, but the later word still replaces
      // opciones.plan.
      if (plan_given || opciones.ordenes) fail("sobra \"" + word + "\": se toma un solo plan");
      opciones.plan = word;
      plan_given = true;
      continue;
    }
    if (word == "--") {
      options_ended = true;
      continue;
    }
    if (word == "-h" || word == "--help") {
      opciones.ayuda = true;
      continue;
    }
    if (word == "--version") {
      opciones.version = true;
      continue;
    }
    // The options that take a value: "--carpeta X" or "--carpeta=X".
    std::string value;
    bool has_value = false;
    // The name is cut at the first "=", so "--carpeta=a=b" gives the value "a=b". The flags with
    // no value are matched before this, so "--help=1" is reported as unknown.
    const std::size_t equals = word.find('=');
    if (equals != std::string::npos) {
      value = word.substr(equals + 1);
      word.erase(equals);
      has_value = true;
    }
    if (word != "--ordenes" && word != "--carpeta" && word != "--minimo-tier2" && word != "--meta-tier2") {
      // The message quotes argv[i], the word as typed, including any "=value".
      fail("opciOn desconocida \"" + std::string(argv[i]) + "\"");
      continue;
    }
    if (!has_value) {
      if (i + 1 >= argc) {
        fail(word + " necesita un valor");
        continue;
      }
      // The next word is taken whatever it looks like, so "--carpeta --help" names a folder
      // "--help".
      value = argv[++i];
    }
    if (word == "--ordenes") {
      // --ordenes after a plan, or given twice, is an error, yet its file still becomes the plan.
      if (plan_given || opciones.ordenes) fail("--ordenes toma el lugar del plan: se toma uno solo");
      opciones.ordenes = true;
      opciones.plan = value;
    } else if (word == "--carpeta") {
      if (value.empty()) fail("--carpeta necesita el nombre de una carpeta");
      opciones.carpeta = value;
    } else if (!leerPorcentaje(value, word == "--minimo-tier2" ? opciones.reglas.minimo : opciones.reglas.meta)) {
      fail(word + " toma un porcentaje de 0 a 100, no \"" + value + "\"");
    }
  }
  return opciones;
}

void escribirUsoDelPlan(std::ostream& out) {
  out << "Uso: vortem-plan [OPCIONES] [PLAN]\n"
         "     vortem-plan [OPCIONES] --ordenes ARCHIVO\n"
         "Lee VorTem.csv de esta carpeta y el plan de estudios PLAN (Plan.csv si no se\n"
         "da): una fila por curso y tema, CURSO,TEMA,RUTA,HORAS. Escribe en una carpeta\n"
         "la pAgina de cada curso, como vortem la escribe, y la cobertura del cuerpo de\n"
         "conocimiento: index.htm, cobertura.csv y resumen.csv.\n"
         "\n"
         "  --ordenes ARCHIVO     los cursos de un archivo de Ordenes de vortem (.bat o\n"
         "                        .sh): cada lInea que corre vortem es un curso\n"
         "  --carpeta CARPETA     dOnde escribir (Plan si no se da)\n"
         "  --minimo-tier2 N      el porcentaje de horas Core-Tier2 que todo camino de\n"
         "                        estudiante debe cubrir (80 si no se da)\n"
         "  --meta-tier2 N        el porcentaje al que aspirar (90 si no se da)\n"
         "  -h, --help            esta ayuda\n"
         "  --version             la versiOn\n"
         "  --                    lo que sigue es el plan, aunque empiece con \"-\"\n"
         "\n"
         "Estado de salida: 0 si todo camino de estudiante cumple las reglas, vortem\n"
         "encuentra todos los temas y no hay avisos; 1 si hay algo que mirar; 2 si no\n"
         "se pudo leer el catAlogo o el plan, o escribir un archivo, o una opciOn es\n"
         "errOnea.\n";
}
