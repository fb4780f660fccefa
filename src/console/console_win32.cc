#include <conio.h>
#include <io.h>
#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

#include "console/console.h"

namespace {

class WindowsConsole : public Console {
 public:
  void waitForKey() override {
    // _isatty says yes for the NUL device too; only a console has a mode.
    DWORD mode;
    if (GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode)) {
      // Extended keys come as two codes; the second belongs to the same press.
      const int key = _getch();
      if (key == 0 || key == 0xE0) _getch();
    } else {
      // _getch reads the console, not a pipe or a file: it would wait for
      // ever in a script. Take one byte of standard input instead.
      char byte;
      (void)_read(_fileno(stdin), &byte, 1);
    }
  }

  void clearScreen() override {
    // As for the key wait: NUL passes for a terminal with _isatty.
    DWORD mode;
    if (GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode)) (void)system("cls");
  }
};

}  // namespace

Console& systemConsole() {
  static WindowsConsole console;
  return console;
}

// Windows gives a program its standard handles, and a closed pipe never
// ended it.
void prepareStandardStreams() {}
