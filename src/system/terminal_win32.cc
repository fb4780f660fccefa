#include <windows.h>

#include "system/terminal.h"

// _isatty says yes for the NUL device too; only a console has a mode.
bool standardOutputIsTerminal() {
  DWORD mode;
  return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}
