/*
 * Runs vortem-temas on the real command line, listing through a UTF-8 console writer and errors to
 * standard error.
 */
#include <iostream>
#include <ostream>

#include "console/console_writer.h"
#include "system/command_line.h"
#include "vortem_temas/run.h"

int main(int argc, char* argv[]) {
  ConsoleWriter writer(ConsoleWriter::Text::kUtf8);
  std::ostream salida(&writer);
  return VortemTemas(argc, argv, salida, std::cerr, argumentsInUtf8(argc, argv));
}
