#include "process/fatal_signals.h"

#include <errno.h>
#include <stdlib.h>

#include <cstddef>

namespace {

// Every signal whose default action ends the process. SIGKILL cannot be
// caught; SIGPOLL ends the process only on Linux (elsewhere SIGIO is
// ignored by default).
const int kEndingSignals[] = {
    SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,  SIGUSR1, SIGSEGV,
    SIGUSR2, SIGPIPE, SIGALRM,   SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS,
#ifdef __linux__
    SIGPOLL, SIGPWR,  SIGSTKFLT,
#endif
};

// Changed only with every signal held, read by the handler.
const std::size_t kMaxGuards = 4;
void (*cleanups[kMaxGuards])();
std::size_t guard_count = 0;
struct sigaction saved_actions[NSIG];
bool replaced[NSIG];

// The handler's own stack: a stack overflow leaves none to run it on. Far
// more than the largest signal frame and the cleanups need.
alignas(16) char handler_stack[64 * 1024];
stack_t saved_stack;

template <typename Visit>
void forEachEndingSignal(Visit visit) {
  for (int signal_number : kEndingSignals) visit(signal_number);
#ifdef SIGRTMIN
  // The real-time signals, which end the process by default too.
  for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number) visit(signal_number);
#endif
}

void restoreActions() {
  forEachEndingSignal([](int signal_number) {
    if (replaced[signal_number]) sigaction(signal_number, &saved_actions[signal_number], nullptr);
    replaced[signal_number] = false;
  });
}

// Only async-signal-safe calls here. Every signal is held while it runs, so
// the raised signal acts once it returns, with the disposition it had.
extern "C" void onEndingSignal(int signal_number) {
  const int saved_errno = errno;
  for (std::size_t i = guard_count; i-- > 0;) cleanups[i]();
  restoreActions();
  (void)raise(signal_number);  // a handler has no one to tell
  errno = saved_errno;
}

void installActions() {
  stack_t own = {};
  own.ss_sp = handler_stack;
  own.ss_size = sizeof handler_stack;
  sigaltstack(&own, &saved_stack);
  struct sigaction on_signal = {};
  on_signal.sa_handler = onEndingSignal;
  on_signal.sa_flags = SA_ONSTACK;
  sigfillset(&on_signal.sa_mask);
  forEachEndingSignal([&](int signal_number) {
    sigaction(signal_number, nullptr, &saved_actions[signal_number]);
    // A signal the caller ignores (nohup, a shell's background job) stays
    // ignored.
    replaced[signal_number] = saved_actions[signal_number].sa_handler != SIG_IGN;
    if (replaced[signal_number]) sigaction(signal_number, &on_signal, nullptr);
  });
}

}  // namespace

FatalSignalGuard::FatalSignalGuard(void (*cleanup)()) {
  SignalHold hold;
  if (guard_count == kMaxGuards) abort();  // a guard nested deeper than any caller needs
  if (guard_count == 0) installActions();
  cleanups[guard_count++] = cleanup;
}

FatalSignalGuard::~FatalSignalGuard() {
  SignalHold hold;
  if (--guard_count == 0) {
    restoreActions();
    sigaltstack(&saved_stack, nullptr);  // the caller's, or none
  }
}

SignalHold::SignalHold() {
  sigset_t all;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &previous_);
}

SignalHold::~SignalHold() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
