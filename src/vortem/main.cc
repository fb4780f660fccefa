#include <ostream>

#include "console/console.h"
#include "console/console_writer.h"
#include "system/command_line.h"
#include "vortem/run.h"

int main(int argc, char* argv[]) {
  prepareStandardStreams();
  const TypedArguments typed = typedArguments(argc, argv);
  // A console that takes wide text shows the arguments as they were typed,
  // every character; files and pipes get argv's bytes.
  const bool utf8 = !typed.utf8.empty() && ConsoleWriter::toWideConsole();
  ConsoleWriter writer(utf8 ? ConsoleWriter::Text::kUtf8 : ConsoleWriter::Text::kBytes);
  std::ostream consola(&writer);
  return Vortem(argc, argv, consola, systemConsole(), typed, utf8);
}
