// What a command line asks vortem's page for: the course, then the unit
// arguments, each as the console names it and in the forms it is looked up
// in. Every program that writes vortem's page reads its arguments here, so
// that the same words give the same page.
#ifndef VORTEM_PAGE_COURSE_REQUEST_H_
#define VORTEM_PAGE_COURSE_REQUEST_H_

#include <string>
#include <vector>

#include "catalogue/lookup.h"
#include "page/page_encoding.h"
#include "system/command_line.h"

struct Pedido {
  // As the console names them, the course first; empty where every
  // argument was dropped.
  std::vector<std::string> ListaArgumentos;
  // The forms each of them is looked up in, in the same order.
  std::vector<TemaBuscado> Formas;
  NombreDelCurso curso;

  // Every form of every unit argument: the units whose rows can reach the
  // page.
  std::vector<std::string> temas() const;
};

// Reads `argv[1]`...: an argument that holds "))" is dropped, and the first
// that remains is the course. `tecleados`, where it holds `argc` texts, is
// argv as the system keeps it (see typedArguments): a unit is looked up in
// that form too, and the course written in it where the code page changed
// it. `consolaEnUtf8`: the console names the arguments in that UTF-8 rather
// than in argv's bytes.
Pedido leerPedido(int argc, const char* const argv[], const TypedArguments& tecleados, bool consolaEnUtf8);

#endif  // VORTEM_PAGE_COURSE_REQUEST_H_
