#include <iostream>

#include "app/run.h"
#include "console/console.h"

int main(int argc, char* argv[]) {
  prepareStandardStreams();
  return Vortem(argc, argv, std::cout, systemConsole());
}
