// What must still happen when a signal ends the run (POSIX): a terminal put
// back, a half-written file removed. For a single-threaded program: the
// guards are the process's, and the handlers' own stack (for a stack
// overflow) is given to the thread that installs the first guard.
#ifndef VORTEM_PROCESS_FATAL_SIGNALS_H_
#define VORTEM_PROCESS_FATAL_SIGNALS_H_

#include <signal.h>

// While it lives, a signal whose default action ends the process (Ctrl-C,
// kill, a lost terminal, a CPU or file-size limit, a timer, a crash, a
// stack overflow among them) first runs `cleanup`, then acts as it would
// have: the earlier dispositions come back and the signal is raised again,
// so the run ends with that signal's status. A signal the process ignores
// stays ignored. Guards nest, up to four deep, the latest cleanup running
// first. `cleanup` may only make async-signal-safe calls and must do no
// harm at any moment of the guard's life.
class FatalSignalGuard {
 public:
  explicit FatalSignalGuard(void (*cleanup)());
  FatalSignalGuard(const FatalSignalGuard&) = delete;
  FatalSignalGuard& operator=(const FatalSignalGuard&) = delete;
  ~FatalSignalGuard();
};

// Holds back every signal that can be held back while it lives, so that a
// step and the record of it happen as one; what arrives meanwhile acts when
// it ends. SIGTTOU is held too, so that a terminal call from the background
// completes instead of stopping the process.
class SignalHold {
 public:
  SignalHold();
  SignalHold(const SignalHold&) = delete;
  SignalHold& operator=(const SignalHold&) = delete;
  ~SignalHold();

 private:
  sigset_t previous_;
};

#endif  // VORTEM_PROCESS_FATAL_SIGNALS_H_
