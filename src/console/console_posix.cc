#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <optional>

#include "console/console.h"
#include "process/fatal_signals.h"

namespace {

// The terminal's settings before the wait (`saved_settings`) and the wait's
// own. `taken`: the wait's settings are to be in force, and the saved ones
// are what to put back. They are captured only when the program has the
// terminal: from the background, the settings are those of whatever program
// the shell runs in the foreground, and must be neither taken as the
// program's own nor overwritten. Changed with every signal held, or in a
// handler (which holds every signal).
termios saved_settings;
termios wait_settings;
volatile sig_atomic_t waiting = 0;  // a key wait is under way
volatile sig_atomic_t taken = 0;
const int kJobControlSignals[] = {SIGTSTP, SIGCONT};
const size_t kJobControlCount = sizeof kJobControlSignals / sizeof kJobControlSignals[0];
struct sigaction saved_actions[kJobControlCount];
struct sigaction job_control_action;

// False when a shell has put the program in the background. A terminal
// that is not the controlling one has no foreground, and may be set.
bool inForeground() {
  const pid_t foreground = tcgetpgrp(STDIN_FILENO);
  return foreground == -1 || foreground == getpgrp();
}

// Captures the terminal's settings and makes the wait's from them, when the
// program has the terminal. They count as in force from here on: a handler
// that runs before they are puts back the same settings, and one that runs
// after a stop puts them in force again, with TCSANOW, so that nothing is
// lost. False in the background.
bool captureSettings() {
  if (!inForeground() || tcgetattr(STDIN_FILENO, &saved_settings) != 0) return false;
  wait_settings = saved_settings;
  wait_settings.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  wait_settings.c_cc[VMIN] = 1;
  wait_settings.c_cc[VTIME] = 0;
  taken = 1;
  return true;
}

// Puts the saved settings back, only while the program has the terminal:
// every signal is held here, SIGTTOU too, so a call from the background
// would set another program's terminal. A handler never waits for the
// terminal's output (TCSANOW): a terminal stopped with Ctrl-S must not keep
// a signal from acting.
void putSettingsBack() {
  if (taken && inForeground()) tcsetattr(STDIN_FILENO, TCSANOW, &saved_settings);
  taken = 0;
}

// Ctrl-Z stops the program with the terminal as it was; when it goes on in
// the foreground, the wait takes the terminal again, with the settings it
// has then; in the background (bg) the terminal is not its own, and the
// wait's read stops it until fg, which takes it. Every signal is held while
// this runs, SIGTTOU too: the shell takes the terminal back as soon as
// another process of the job has stopped, and from the background a
// terminal call would stop the program before it stops itself, so that fg
// would only finish that call. Only async-signal-safe calls here.
extern "C" void onJobControl(int signal_number) {
  const int saved_errno = errno;
  if (signal_number == SIGTSTP) {
    putSettingsBack();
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
  if (waiting) {
    if (!inForeground()) {
      taken = 0;  // whoever has the terminal now owns its settings
    } else if (taken || captureSettings()) {
      tcsetattr(STDIN_FILENO, TCSANOW, &wait_settings);  // a shell may have set its own when the program stopped
    }
  }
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

// How long after an ESC, or the first byte of a letter in UTF-8, or any
// byte that follows them, the next is taken for the same key, as
// terminals' escape timeouts take them: an arrow's bytes, or a letter's,
// may arrive apart over a slow link.
const auto kEscapeTimeout = std::chrono::milliseconds(50);

// Reads one key press: one byte, and after an ESC or a UTF-8 lead byte
// whatever arrives with no pause of kEscapeTimeout. Whatever else a key
// sends has arrived by the time this returns, and is discarded after it.
void readKey() {
  unsigned char key;
  if (readRetrying(&key, 1) != 1 || (key != 0x1b && (key < 0xc2 || key > 0xf4))) return;
  auto end = std::chrono::steady_clock::now() + kEscapeTimeout;
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
    if (left <= 0) return;
    pollfd input = {STDIN_FILENO, POLLIN, 0};
    const int ready = poll(&input, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return;
    char rest[64];
    if (readRetrying(rest, sizeof rest) == 0) return;
    end = std::chrono::steady_clock::now() + kEscapeTimeout;
  }
}

void waitOnTerminal() {
  // Declared first, so that it outlives the handlers: they are taken away
  // with every signal held, after the settings are back.
  std::optional<SignalHold> hold;
  FatalSignalGuard restore_on_death(putSettingsBack);
  JobControl job_control;
  bool foreground;
  termios settings;
  {
    SignalHold capturing;
    waiting = 1;
    foreground = captureSettings();
    settings = wait_settings;
  }
  // Waiting for the output to drain, the call can be interrupted (SIGCONT).
  // In the background nothing is set: the read below stops the program
  // until fg, and the handler then takes the terminal.
  if (foreground) {
    while (tcsetattr(STDIN_FILENO, TCSAFLUSH, &settings) != 0 && errno == EINTR) {
    }
  }
  readKey();
  hold.emplace();
  waiting = 0;
  const bool had_it = taken;
  putSettingsBack();
  // A key such as an arrow sends several bytes; they belong to the same
  // press and must not answer the next wait. They are discarded, not read,
  // so that nothing here can block; never another program's input.
  if (had_it && inForeground()) tcflush(STDIN_FILENO, TCIFLUSH);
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
    // From the background, or from a run detached from the terminal
    // (setsid), the screen is the shell's, or an editor's.
    if (tcgetpgrp(STDOUT_FILENO) != getpgrp()) return;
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
