// The program's run: greeting, arguments, catalogue, page, closing.
#ifndef VORTEM_APP_RUN_H_
#define VORTEM_APP_RUN_H_

#include <ostream>

#include "console/console.h"

// Runs the whole dialogue on `consola` with the files of the working folder
// and returns the exit status.
int Vortem(int argc, const char* const argv[], std::ostream& consola, Console& teclado);

#endif  // VORTEM_APP_RUN_H_
