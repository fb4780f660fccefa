#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include "console/console.h"

namespace {

// The terminal's settings before the wait, and the wait's own.
termios saved_settings;
termios wait_settings;
const int kEndingSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
const int kSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGCONT};
const size_t kSignalCount = sizeof kSignals / sizeof kSignals[0];
struct sigaction saved_actions[kSignalCount];
struct sigaction wait_action;

void restoreActions() {
  for (size_t i = 0; i < kSignalCount; ++i) sigaction(kSignals[i], &saved_actions[i], nullptr);
}

// A signal during the wait must not leave the terminal without echo: put the
// settings back, then let the signal act as it would have. Ctrl-Z stops the
// program with the terminal as it was; when it goes on, the wait takes the
// terminal again. Only async-signal-safe calls here.
extern "C" void onSignal(int signal_number) {
  const int saved_errno = errno;
  if (signal_number == SIGCONT) {
    tcsetattr(STDIN_FILENO, TCSANOW, &wait_settings);
  } else if (signal_number == SIGTSTP) {
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_settings);
    struct sigaction stop = {};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGTSTP, &stop, nullptr);
    sigset_t tstp;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
    (void)raise(SIGTSTP);  // stops here until SIGCONT
    sigaction(SIGTSTP, &wait_action, nullptr);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &wait_settings);
  } else {
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_settings);
    restoreActions();
    (void)raise(signal_number);  // a handler has no one to tell
  }
  errno = saved_errno;
}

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

  wait_action = {};
  wait_action.sa_handler = onSignal;
  sigemptyset(&wait_action.sa_mask);
  for (int signal_number : kEndingSignals) sigaddset(&wait_action.sa_mask, signal_number);
  for (size_t i = 0; i < kSignalCount; ++i) {
    sigaction(kSignals[i], nullptr, &saved_actions[i]);
    // A signal the caller ignores (nohup, a shell's background job) stays
    // ignored.
    if (saved_actions[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &wait_action, nullptr);
  }
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &wait_settings);

  char key[16];
  if (readRetrying(key, 1) == 1) {
    // A key such as an arrow sends several bytes at once; they belong to the
    // same press and must not answer the next wait.
    termios drain = wait_settings;
    drain.c_cc[VMIN] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &drain);
    while (readRetrying(key, sizeof key) > 0) {
    }
  }

  tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_settings);
  restoreActions();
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
