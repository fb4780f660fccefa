#include <errno.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include "console/console.h"

namespace {

termios saved_settings;
const int kSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
struct sigaction saved_actions[sizeof kSignals / sizeof kSignals[0]];

// A signal during the wait must not leave the terminal without echo: put the
// settings back, then let the signal act as it would have.
extern "C" void restoreAndReraise(int signal_number) {
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_settings);
  for (size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i)
    sigaction(kSignals[i], &saved_actions[i], nullptr);
  raise(signal_number);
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
  struct sigaction on_signal = {};
  on_signal.sa_handler = restoreAndReraise;
  sigemptyset(&on_signal.sa_mask);
  for (size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i) {
    sigaction(kSignals[i], nullptr, &saved_actions[i]);
    // A signal the caller ignores (nohup, a shell's background job) stays
    // ignored.
    if (saved_actions[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &on_signal, nullptr);
  }

  termios raw = saved_settings;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw);

  char key[16];
  if (readRetrying(key, 1) == 1) {
    // A key such as an arrow sends several bytes at once; they belong to the
    // same press and must not answer the next wait.
    raw.c_cc[VMIN] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    while (readRetrying(key, sizeof key) > 0) {
    }
  }

  tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_settings);
  for (size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i)
    sigaction(kSignals[i], &saved_actions[i], nullptr);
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
