/*
 * Runs vortem-plan with standard output through a UTF-8 ConsoleWriter and errors to std::cerr.
 */
#include <iostream>
#include <ostream>

#include "console/console_writer.h"
#include "vortem_plan/run.h"

int main(int argc, char* argv[]) {
  ConsoleWriter writer(ConsoleWriter::Text::kUtf8);
  std::ostream salida(&writer);
  return VortemPlan(argc, argv, salida, std::cerr);
}
