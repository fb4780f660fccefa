// vortem's run: greeting, arguments, catalogue, page, closing. This folder
// is the program vortem and nothing else: no other program includes it.
#ifndef VORTEM_VORTEM_RUN_H_
#define VORTEM_VORTEM_RUN_H_

#include <ostream>
#include <string>
#include <vector>

#include "console/console.h"
#include "system/command_line.h"

// Runs the whole dialogue on `consola` with the files of the working folder
// and returns the exit status. `tecleados`, where it holds `argc` texts, is
// `argv` as the system keeps it (see typedArguments): a unit argument is
// looked up in that form too, first where the code page changed it, and
// the course name is written in it on a page in UTF-8. `consolaEnUtf8`:
// the console takes UTF-8 (a Windows console, which shows every
// character), and names the units as typed there; otherwise it is given
// argv's bytes.
int Vortem(int argc, const char* const argv[], std::ostream& consola, Console& teclado,
           const TypedArguments& tecleados = {}, bool consolaEnUtf8 = false);

#endif  // VORTEM_VORTEM_RUN_H_
