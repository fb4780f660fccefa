#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <optional>

#include "console/console.h"
#include "process/fatal_signals.h"

namespace {

// The terminal's settings before the wait, and the wait's own, which a
// handler puts back only once the wait itself has put them in force: a key
// pressed after that must not be discarded.
termios saved_settings;
termios wait_settings;
volatile sig_atomic_t wait_taken = 0;
const int kJobControlSignals[] = {SIGTSTP, SIGCONT};
const size_t kJobControlCount = sizeof kJobControlSignals / sizeof kJobControlSignals[0];
struct sigaction saved_actions[kJobControlCount];
struct sigaction job_control_action;

// A handler never waits for the terminal's output (TCSANOW): a terminal
// stopped with Ctrl-S must not keep a signal from acting.
void restoreSettings() { tcsetattr(STDIN_FILENO, TCSANOW, &saved_settings); }

// False when a shell has put the program in the background. A terminal
// that is not the controlling one has no foreground, and may be set.
bool inForeground() {
  const pid_t foreground = tcgetpgrp(STDIN_FILENO);
  return foreground == -1 || foreground == getpgrp();
}

// Ctrl-Z stops the program with the terminal as it was; when it goes on in
// the foreground, the wait takes the terminal again (in the background the
// read stops it until fg). Every signal is held while this runs, SIGTTOU
// too: the shell takes the terminal back as soon as another process of the
// job has stopped, and from the background a terminal call would stop the
// program before it stops itself, so that fg would only finish that call.
// Only async-signal-safe calls here.
extern "C" void onJobControl(int signal_number) {
  const int saved_errno = errno;
  if (signal_number == SIGTSTP) {
    restoreSettings();
    struct sigaction stop = {};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGTSTP, &stop, nullptr);
    sigset_t tstp;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
    (void)raise(SIGTSTP);  // stops here until SIGCONT
    sigprocmask(SIG_BLOCK, &tstp, nullptr);
    sigaction(SIGTSTP, &job_control_action, nullptr);
  }
  if (wait_taken && inForeground()) tcsetattr(STDIN_FILENO, TCSANOW, &wait_settings);
  errno = saved_errno;
}

// Ctrl-Z and fg during the wait, and the caller's handling back after it.
class JobControl {
 public:
  JobControl() {
    job_control_action = {};
    job_control_action.sa_handler = onJobControl;
    sigfillset(&job_control_action.sa_mask);
    for (size_t i = 0; i < kJobControlCount; ++i) {
      sigaction(kJobControlSignals[i], nullptr, &saved_actions[i]);
      // A signal the caller ignores stays ignored.
      if (saved_actions[i].sa_handler != SIG_IGN) sigaction(kJobControlSignals[i], &job_control_action, nullptr);
    }
  }
  JobControl(const JobControl&) = delete;
  JobControl& operator=(const JobControl&) = delete;
  ~JobControl() {
    for (size_t i = 0; i < kJobControlCount; ++i) sigaction(kJobControlSignals[i], &saved_actions[i], nullptr);
  }
};

// Returns the number of bytes read: 0 at end of input or on an error.
ssize_t readRetrying(void* buffer, size_t size) {
  ssize_t n;
  do {
    n = read(STDIN_FILENO, buffer, size);
  } while (n < 0 && errno == EINTR);
  return n < 0 ? 0 : n;
}

void waitOnTerminal() {
  if (tcgetattr(STDIN_FILENO, &saved_settings) != 0) {
    char byte;
    readRetrying(&byte, 1);
    return;
  }
  wait_settings = saved_settings;
  wait_settings.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  wait_settings.c_cc[VMIN] = 1;
  wait_settings.c_cc[VTIME] = 0;

  // Declared first, so that it outlives the handlers: they are taken away
  // with every signal held, after the settings are back.
  std::optional<SignalHold> hold;
  FatalSignalGuard restore_on_death(restoreSettings);
  JobControl job_control;
  // Waiting for the output to drain, the call can be interrupted (SIGCONT).
  while (tcsetattr(STDIN_FILENO, TCSAFLUSH, &wait_settings) != 0 && errno == EINTR) {
  }
  wait_taken = 1;
  char key;
  readRetrying(&key, 1);
  hold.emplace();
  wait_taken = 0;
  restoreSettings();
  // A key such as an arrow sends several bytes at once; they belong to the
  // same press and must not answer the next wait. They are discarded, not
  // read, so that nothing here can block.
  tcflush(STDIN_FILENO, TCIFLUSH);
}

class PosixConsole : public Console {
 public:
  void waitForKey() override {
    if (isatty(STDIN_FILENO)) {
      waitOnTerminal();
    } else {
      char byte;
      readRetrying(&byte, 1);
    }
  }

  void clearScreen() override {
    if (!isatty(STDOUT_FILENO)) return;
    // Home, clear the screen, clear the scroll-back: what `clear` sends,
    // without depending on a shell, a PATH or a TERM setting.
    static const char kClear[] = "\x1b[H\x1b[2J\x1b[3J";
    ssize_t ignored = write(STDOUT_FILENO, kClear, sizeof kClear - 1);
    (void)ignored;
  }
};

}  // namespace

Console& systemConsole() {
  static PosixConsole console;
  return console;
}

void prepareStandardStreams() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int null = open("/dev/null", O_RDWR);
    if (null >= 0 && null != fd) {
      dup2(null, fd);
      close(null);
    }
  }
  // The console is the run's report, not its product: a write to a pipe
  // nobody reads fails, and the run goes on to save the page.
  (void)signal(SIGPIPE, SIG_IGN);  // cannot fail for a valid signal
}
