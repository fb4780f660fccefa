/*
 * Runs vortem-temas with its listing going to a UTF-8 console writer and its errors to standard
 * error.
 */
#include <iostream>
#include <ostream>

#include "app/command_line.h"
#include "console/console_writer.h"
#include "temas/run.h"

int main(int argc, char* argv[]) {
  ConsoleWriter writer(ConsoleWriter::Text::kUtf8);
  std::ostream salida(&writer);
  return VortemTemas(argc, argv, salida, std::cerr, argumentsInUtf8(argc, argv));
}
