#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

#include "system/folder_lock.h"

// An advisory lock on the folder itself: nothing is added to it, and the
// lock goes with the process however it ends.
CerrojoDeCarpeta::CerrojoDeCarpeta(const std::string& carpeta) {
  const int fd = open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  handle_ = fd;
  for (int i = 0; i < 500; ++i) {  // ten seconds, 20 ms a try
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
      tomado_ = true;
      return;
    }
    // A file system without such locks: nothing to wait for.
    if (errno == ENOLCK || errno == EINVAL || errno == EOPNOTSUPP) {
      tomado_ = true;
      return;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) return;
    const timespec pause = {0, 20000000L};
    nanosleep(&pause, nullptr);
  }
}

CerrojoDeCarpeta::~CerrojoDeCarpeta() {
  if (handle_ >= 0) close(static_cast<int>(handle_));
}
