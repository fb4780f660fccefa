/*
 * Turns the command line into Opciones in one pass: up to --vortem each argument is an option, a
 * search word or a unit argument, and after it the rest is vortem's own command line, course
 * first. Unit arguments keep both the bytes typed and their UTF-8 text for lookups.
 */
#include "vortem_temas/options.h"

#include <cstddef>

#include "diagnosis/command_word.h"
#include "system/command_line.h"

namespace {

bool isOption(const std::string& word) { return word.size() > 1 && word[0] == '-'; }

Argumento argumento(const std::string& tecleado, const std::string& utf8) {
  return {temaBuscado(tecleado, utf8, changedByCodePage(tecleado, utf8)), utf8};
}

}  // namespace

Opciones leerOpciones(int argc, const char* const argv[], const std::vector<std::string>& utf8) {
  Opciones opciones;
  // The UTF-8 list is used only when it holds exactly one text per argv entry, program name
  // included; otherwise each argument's own bytes stand for its UTF-8 text.
  const bool con_utf8 = utf8.size() == static_cast<std::size_t>(argc);
  const auto utf8Of = [&](int i) { return con_utf8 ? utf8[static_cast<std::size_t>(i)] : std::string(argv[i]); };
  bool words_only = false;
  int i = 1;
  // The loop ends right after --vortem with i on the next argument, so anything after it, options
  // included, is read as vortem's arguments.
  for (; i < argc && !opciones.vortem; ++i) {
    const std::string word = argv[i];
    if (!words_only && isOption(word)) {
      if (word == "--") {
        words_only = true;
      } else if (word == "-h" || word == "--help") {
        opciones.ayuda = true;
      } else if (word == "--version") {
        opciones.version = true;
      } else if (word == "--todos") {
        opciones.todos = true;
      } else if (word == "--vortem") {
        opciones.vortem = true;
      } else if (opciones.error.empty()) {
        opciones.error = "opciOn desconocida \"" + word + "\"";
      }
    } else if (word.find('/') != std::string::npos) {
      opciones.temas.push_back(argumento(word, utf8Of(i)));
    } else {
      opciones.palabras.push_back(utf8Of(i));
    }
  }
  if (!opciones.vortem) return opciones;
  // vortem's own command line: its name, if pasted with it, then the
  // course, then the units; an argument holding "))" is dropped before the
  // course is taken, as vortem drops it.
  if (i < argc && esVortem(argv[i])) ++i;
  // course: the course has been taken; dropped: an argument holding "))" came before it.
  bool course = false, dropped = false;
  for (; i < argc; ++i) {
    const std::string word = argv[i];
    // Example: --vortem "x))" Curso AL/U puts "x))" in temas, takes Curso as the course and
    // records it in curso_tomado; after the course every argument, even one with "))", goes to
    // temas.
    if (word.find("))") == std::string::npos && !course) {
      course = true;
      opciones.curso = argumento(word, utf8Of(i));
      if (dropped) opciones.curso_tomado = utf8Of(i);
      const std::string typed = utf8Of(i);
      // Without the UTF-8 list the page's course name gets an empty UTF-8 text and a false
      // code-page flag.
      opciones.curso_de_la_pagina = {word, con_utf8 ? typed : "", con_utf8 && changedByCodePage(word, typed)};
      continue;
    }
    dropped = dropped || !course;
    opciones.temas.push_back(argumento(word, utf8Of(i)));
  }
  // An unknown option met before --vortem keeps its message over this one.
  if (!course && opciones.error.empty()) opciones.error = "--vortem sin el nombre del curso";
  return opciones;
}

void escribirUso(std::ostream& out) {
  out << "Uso: vortem-temas [--todos] [PALABRA | AREA/Nombre]...\n"
         "     vortem-temas [--todos] --vortem [vortem] CURSO [AREA/Nombre]...\n"
         "Lee VorTem.csv de esta carpeta como lo lee vortem: lista sus temas, con sus\n"
         "lIneas y lo que la pAgina tendrA de cada uno, y avisa de lo que cambiarIa la\n"
         "pAgina sin que vortem lo diga.\n"
         "\n"
         "  PALABRA      lista los temas que la contienen, sin mirar mayUsculas, acentos\n"
         "               ni blancos; si no hay ninguno, los mAs parecidos\n"
         "  AREA/Nombre  dice si vortem encuentra el tema escrito exactamente asI y, si\n"
         "               no, quE tema quiso decir y en quE difiere\n"
         "  --vortem     lo que sigue es una lInea de comandos de vortem (el curso\n"
         "               primero, luego los temas): responde por cada tema\n"
         "  --todos      todos los avisos, los de cada lInea al leerla\n"
         "  -h, --help   esta ayuda\n"
         "  --version    la versiOn\n"
         "  --           lo que sigue son palabras, aunque empiecen con \"-\"\n"
         "\n"
         "Estado de salida: 0 si vortem encuentra todo y no hay avisos, 1 si hay algo\n"
         "que mirar, 2 si no se pudo leer VorTem.csv o escribir la lista.\n";
}
