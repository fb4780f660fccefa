#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "page/fd_stream.h"
#include "page/page_file.h"

namespace {

// The temporary file that a signal must not leave behind. The handler may
// only use what it finds here: a fixed buffer, no allocation.
char pending_temporary[PATH_MAX + 1];
const int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGXFSZ};
const std::size_t kSignalCount = sizeof kSignals / sizeof kSignals[0];
struct sigaction saved_actions[kSignalCount];

extern "C" void removeTemporaryAndReraise(int signal_number) {
  unlink(pending_temporary);
  for (std::size_t i = 0; i < kSignalCount; ++i) sigaction(kSignals[i], &saved_actions[i], nullptr);
  (void)raise(signal_number);  // a handler has no one to tell
}

// Removes the temporary file on every way out of a save: an error, an
// exception, a signal.
class Temporary {
 public:
  explicit Temporary(const std::string& path) {
    std::memcpy(pending_temporary, path.c_str(), path.size() + 1);
    struct sigaction on_signal = {};
    on_signal.sa_handler = removeTemporaryAndReraise;
    sigemptyset(&on_signal.sa_mask);
    for (std::size_t i = 0; i < kSignalCount; ++i) {
      sigaction(kSignals[i], nullptr, &saved_actions[i]);
      // A signal the caller ignores stays ignored.
      if (saved_actions[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &on_signal, nullptr);
    }
  }
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;
  ~Temporary() {
    if (pending_temporary[0] != '\0') unlink(pending_temporary);
    for (std::size_t i = 0; i < kSignalCount; ++i) sigaction(kSignals[i], &saved_actions[i], nullptr);
    pending_temporary[0] = '\0';
  }
  // It has become the file: nothing to remove.
  void renamed() { pending_temporary[0] = '\0'; }
};

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a chain of symbolic links ends at, which need not exist. After
// too many links the last name is returned, and opening it fails.
std::string followLinks(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    char target[PATH_MAX];
    const ssize_t n = readlink(path.c_str(), target, sizeof target);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof target) break;
    const std::string link(target, static_cast<std::size_t>(n));
    path = link[0] == '/' ? link : folderOf(path) + "/" + link;
  }
  return path;
}

mode_t newFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Writes into the file itself, as a plain open for writing does.
bool writeInPlace(const std::string& path, const std::function<void(std::ostream&)>& write) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY, 0666);
  if (fd < 0) return false;
  return writeAndClose(fd, write);
}

enum class Replace { kYes, kNo, kRefused };

// Whether replacing `path` gives what writing into it would give.
Replace canReplace(const std::string& path, mode_t& mode) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) {
    if (errno != ENOENT) return Replace::kNo;
    mode = newFileMode();
    return Replace::kYes;
  }
  if (!S_ISREG(st.st_mode) || st.st_nlink != 1 || st.st_uid != geteuid()) return Replace::kNo;
  // Renaming would bypass the file's own permission: ask the system whether
  // it may be opened for writing, without touching it.
  const int probe = open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
  if (probe < 0) return errno == EACCES || errno == EPERM || errno == EROFS ? Replace::kRefused : Replace::kNo;
  close(probe);
  mode = st.st_mode & 07777;
  return Replace::kYes;
}

}  // namespace

bool GuardarArchivo(const std::string& path, const std::function<void(std::ostream&)>& write) {
  const std::string target = followLinks(path);
  mode_t mode = 0;
  switch (canReplace(target, mode)) {
    case Replace::kRefused: return false;
    case Replace::kNo: return writeInPlace(target, write);
    case Replace::kYes: break;
  }
  std::string temporary = target + ".XXXXXX";
  if (temporary.size() > PATH_MAX) return writeInPlace(target, write);
  // mkstemp creates a fresh name exclusively and never follows a link. No
  // signal may come between its creation and the guard that removes it.
  sigset_t block, previous;
  sigemptyset(&block);
  for (int signal_number : kSignals) sigaddset(&block, signal_number);
  sigprocmask(SIG_BLOCK, &block, &previous);
  const int fd = mkstemp(&temporary[0]);
  if (fd < 0) {
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    return writeInPlace(target, write);  // a folder the user cannot write
  }
  Temporary guard(temporary);
  sigprocmask(SIG_SETMASK, &previous, nullptr);
  if (fchmod(fd, mode) != 0) {
    close(fd);
    return false;
  }
  if (!writeAndClose(fd, write)) return false;
  if (rename(temporary.c_str(), target.c_str()) != 0) return false;
  guard.renamed();
  return true;
}
