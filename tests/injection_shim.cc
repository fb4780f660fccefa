// Preloaded into the program (LD_PRELOAD) by the tests, to hold a narrow
// window open or to send a signal at one exact instant. Each fault is off
// unless its variable is set:
//   VORTEM_SHIM_HOLD_READLINKAT=FILE  the first readlinkat creates FILE and
//       waits, before it looks at the link, until the test removes FILE;
//   VORTEM_SHIM_TSTP_AFTER_RAW=1  the first tcsetattr that takes the terminal
//       out of line mode raises SIGTSTP as soon as it has returned;
//   VORTEM_SHIM_HOLD_PAGE_WRITE=FILE  the first write of a page (data that
//       begins with "<html>") creates FILE and waits, before it writes, until
//       the test removes FILE. The Wine test preloads it into Wine, whose
//       write(2) carries the Windows program's.
// The address sanitizer must come first in a program's libraries, so the
// tests that preload this run only in a build without it.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace {

template <typename Function>
Function next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Creates `marker` and waits up to a minute for it to go.
void holdUntilRemoved(const char* marker) {
  const int fd = open(marker, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd >= 0) close(fd);
  const timespec tick = {0, 1000000};
  for (int i = 0; i < 60000 && access(marker, F_OK) == 0; ++i) nanosleep(&tick, nullptr);
}

volatile sig_atomic_t readlinkat_held = 0;
volatile sig_atomic_t tstp_raised = 0;
volatile sig_atomic_t page_write_held = 0;

}  // namespace

extern "C" ssize_t readlinkat(int folder, const char* path, char* buffer, size_t size) {
  static const auto real = next<ssize_t (*)(int, const char*, char*, size_t)>("readlinkat");
  const char* marker = getenv("VORTEM_SHIM_HOLD_READLINKAT");
  if (marker != nullptr && !readlinkat_held) {
    readlinkat_held = 1;
    holdUntilRemoved(marker);
  }
  return real(folder, path, buffer, size);
}

extern "C" int tcsetattr(int fd, int when, const termios* settings) {
  static const auto real = next<int (*)(int, int, const termios*)>("tcsetattr");
  const int result = real(fd, when, settings);
  if (result == 0 && (settings->c_lflag & ICANON) == 0 && getenv("VORTEM_SHIM_TSTP_AFTER_RAW") != nullptr &&
      !tstp_raised) {
    tstp_raised = 1;
    (void)raise(SIGTSTP);  // as if Ctrl-Z came that instant
  }
  return result;
}

extern "C" ssize_t write(int fd, const void* data, size_t size) {
  static const auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
  const char* marker = getenv("VORTEM_SHIM_HOLD_PAGE_WRITE");
  if (marker != nullptr && !page_write_held && size >= 6 && memcmp(data, "<html>", 6) == 0) {
    page_write_held = 1;
    holdUntilRemoved(marker);
  }
  return real(fd, data, size);
}
