#include "page/replacement.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/random.h>
#include <time.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <utility>

namespace {

// The fresh name that a signal must not leave behind. The handler may only
// use what it finds here: a descriptor and a fixed buffer.
int pending_folder = AT_FDCWD;
char pending_name[NAME_MAX + 1];

void removePending() {
  if (pending_name[0] != '\0') unlinkat(pending_folder, pending_name, 0);
}

Replacement::Creation failure(int error) {
  return error == EACCES || error == EPERM || error == EROFS ? Replacement::kRefused : Replacement::kFailed;
}

// Where the kernel gives no random bits, the clock and a count stand in.
unsigned long long randomBits() {
  unsigned long long bits;
  if (getrandom(&bits, sizeof bits, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof bits)) return bits;
  static unsigned long long count = 0;
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (static_cast<unsigned long long>(now.tv_nsec) << 16) ^ static_cast<unsigned long long>(getpid()) ^
         ++count * 0x9E3779B97F4A7C15ull;
}

// `name` (shortened where it would not fit) and six random letters, as
// mkstemp makes them.
std::string freshName(const std::string& name) {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  const std::size_t kSuffix = 7;
  std::string fresh = name.substr(0, NAME_MAX - kSuffix) + ".";
  unsigned long long bits = randomBits();
  for (std::size_t i = 1; i < kSuffix; ++i, bits /= sizeof kLetters - 1)
    fresh += kLetters[bits % (sizeof kLetters - 1)];
  return fresh;
}

const int kAttempts = 100;

// The name /proc gives an open file; an unnamed file is linked through it.
std::string procName(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

}  // namespace

Replacement::Replacement(int folder, std::string name) : folder_(folder), name_(std::move(name)) {}

Replacement::~Replacement() {
  if (fd_ >= 0) close(fd_);
  if (!temporary_.empty()) {
    SignalHold hold;
    unlinkat(folder_, temporary_.c_str(), 0);
    pending_name[0] = '\0';
  }
}

Replacement::Creation Replacement::create() {
  Creation created;
  return createAnonymous(created) ? created : createNamed();
}

// A file with no name (O_TMPFILE) cannot be left behind by anything, SIGKILL
// and a crash included. It gets its name through /proc, so it is of no use
// where /proc is missing. Returns false where there is no such file to be
// had, and the named way must be taken.
bool Replacement::createAnonymous(Creation& created) {
  fd_ = openat(folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd_ < 0) {
    // What a file system or a kernel without unnamed files answers.
    if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) return false;
    created = failure(errno);
    return true;
  }
  if (access(procName(fd_).c_str(), F_OK) != 0) {
    close(fd_);
    fd_ = -1;
    return false;
  }
  anonymous_ = true;
  created = kCreated;
  return true;
}

Replacement::Creation Replacement::createNamed() {
  remove_on_signal_.emplace(removePending);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string fresh = freshName(name_);
    // The file and the record of it come into being together. O_EXCL never
    // follows a link planted at the name.
    SignalHold hold;
    fd_ = openat(folder_, fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      temporary_ = fresh;
      pending_folder = folder_;
      std::memcpy(pending_name, fresh.c_str(), fresh.size() + 1);
      return kCreated;
    }
    if (errno != EEXIST) return failure(errno);
  }
  return kFailed;
}

bool Replacement::putInPlace(bool durable) {
  // A rename may reach the disk before the data: a power cut would leave an
  // empty file where the old one was.
  if (durable && fsync(fd_) != 0) return false;
  // Nothing but SIGKILL can come between the fresh name and the rename.
  SignalHold hold;
  if (anonymous_) {
    const std::string proc = procName(fd_);
    for (int attempt = 0; attempt < kAttempts && temporary_.empty(); ++attempt) {
      const std::string fresh = freshName(name_);
      if (linkat(AT_FDCWD, proc.c_str(), folder_, fresh.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        temporary_ = fresh;
      } else if (errno != EEXIST) {
        return false;
      }
    }
    if (temporary_.empty()) return false;
  }
  const bool closed = close(std::exchange(fd_, -1)) == 0;
  const bool renamed = closed && renameat(folder_, temporary_.c_str(), folder_, name_.c_str()) == 0;
  if (!renamed) unlinkat(folder_, temporary_.c_str(), 0);
  temporary_.clear();
  pending_name[0] = '\0';
  return renamed;
}
