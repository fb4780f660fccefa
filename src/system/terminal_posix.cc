/*
 * Asks isatty whether the standard output descriptor is a terminal.
 */
#include <unistd.h>

#include "system/terminal.h"

bool standardOutputIsTerminal() { return isatty(STDOUT_FILENO) == 1; }
