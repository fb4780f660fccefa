// The program's run: greeting, arguments, catalogue, page, closing.
#ifndef VORTEM_APP_RUN_H_
#define VORTEM_APP_RUN_H_

#include <ostream>
#include <string>
#include <vector>

#include "console/console.h"

// Runs the whole dialogue on `consola` with the files of the working folder
// and returns the exit status. `utf8`, when it holds `argc` texts, is `argv`
// in UTF-8 as the system keeps it (see argumentsInUtf8): a unit argument
// that differs there, and selects nothing as typed, is looked up in that form.
int Vortem(int argc, const char* const argv[], std::ostream& consola, Console& teclado,
           const std::vector<std::string>& utf8 = {});

#endif  // VORTEM_APP_RUN_H_
