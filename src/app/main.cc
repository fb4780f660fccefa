/*
 * Prepares the standard streams, then returns Vortem's status for a dialogue on std::cout.
 */
#include <iostream>

#include "app/command_line.h"
#include "app/run.h"
#include "console/console.h"

int main(int argc, char* argv[]) {
  prepareStandardStreams();
  return Vortem(argc, argv, std::cout, systemConsole(), typedArguments(argc, argv));
}
