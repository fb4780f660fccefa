// The command line of vortem-temas.
#ifndef VORTEM_VORTEM_TEMAS_OPTIONS_H_
#define VORTEM_VORTEM_TEMAS_OPTIONS_H_

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "diagnosis/answers.h"
#include "page/page_encoding.h"

struct Opciones {
  bool ayuda = false;    // -h, --help
  bool version = false;  // --version
  bool todos = false;    // --todos: every warning, a line's as it is read
  bool vortem = false;   // --vortem: the words are vortem's command line
  std::string error;     // an unknown option, or --vortem with no course
  // The search words, those without a slash.
  std::vector<std::string> palabras;
  // The unit arguments to answer: words with a slash, or with --vortem
  // every argument after the course.
  std::vector<Argumento> temas;
  // With --vortem, where the course typed holds "))": the argument vortem
  // takes for the course instead, which is then no unit of the page.
  std::string curso_tomado;
  // With --vortem, the argument vortem takes for the course, if any.
  std::optional<Argumento> curso;
  // The same as the page has it.
  NombreDelCurso curso_de_la_pagina;
};

// Reads `argv[1]`...; `utf8`, when it holds `argc` texts, is the same in
// UTF-8 as the system keeps it (Windows' wide command line).
Opciones leerOpciones(int argc, const char* const argv[], const std::vector<std::string>& utf8 = {});

// The usage text, in the program's Spanish.
void escribirUso(std::ostream& out);

#endif  // VORTEM_VORTEM_TEMAS_OPTIONS_H_
