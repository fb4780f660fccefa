// Whether standard output is a terminal a person watches, rather than a
// file or a pipe: progress is shown only there. It asks; it never writes.
#ifndef VORTEM_SYSTEM_TERMINAL_H_
#define VORTEM_SYSTEM_TERMINAL_H_

bool standardOutputIsTerminal();

#endif  // VORTEM_SYSTEM_TERMINAL_H_
