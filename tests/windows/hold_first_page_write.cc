// Preloaded into Wine's processes by the Wine test: the first write(2) of a
// page (data that begins with "<html>") creates the file named by
// VORTEM_HOLD_PAGE_WRITE and waits, at most a minute, until the test removes
// it, so that another run can act while this one is half way through.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

extern "C" ssize_t write(int fd, const void* data, size_t size) {
  using Write = ssize_t (*)(int, const void*, size_t);
  static const Write real = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
  static bool held = false;
  const char* marker = std::getenv("VORTEM_HOLD_PAGE_WRITE");
  if (!held && marker != nullptr && size >= 6 && std::memcmp(data, "<html>", 6) == 0) {
    held = true;
    const int made = open(marker, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (made >= 0) close(made);
    struct stat st;
    for (int i = 0; i < 600 && stat(marker, &st) == 0; ++i) usleep(100 * 1000);
  }
  return real(fd, data, size);
}
