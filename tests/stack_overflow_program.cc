// A program for the tests: it installs a guard whose cleanup removes the
// file named by its argument, then recurses without end. When the stack
// runs out, the guard's handler must still run, on a stack of its own, and
// remove the file.
#include <string.h>
#include <unistd.h>

#include "process/fatal_signals.h"

namespace {

char path[4096];

void removeFile() { unlink(path); }

volatile bool forever = true;  // the compiler cannot see that it never ends

// Each call keeps a frame that the compiler cannot drop.
int deeper(volatile char* above) {
  volatile char frame[256];
  frame[0] = static_cast<char>(above[0] + 1);
  if (!forever) return frame[0];
  return deeper(frame) + frame[1];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || strlen(argv[1]) >= sizeof path) return 2;
  strcpy(path, argv[1]);
  const FatalSignalGuard guard(removeFile);
  volatile char start = 0;
  return deeper(&start);
}
