// Preloaded into the program (LD_PRELOAD): right after its first fread from
// VorTem.csv, truncates that file to VORTEM_SHIM_TRUNCATE bytes, or appends
// to it the bytes of the file that VORTEM_SHIM_APPEND names. A catalogue
// that changes while it is read, at a moment that does not depend on luck.
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace {

bool isCatalogue(FILE* stream, char* path) {
  char link[64];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fileno(stream));
  const ssize_t n = readlink(link, path, PATH_MAX - 1);
  if (n <= 0) return false;
  path[n] = '\0';
  const char* const name = "/VorTem.csv";
  return static_cast<size_t>(n) >= strlen(name) && strcmp(path + n - strlen(name), name) == 0;
}

void change(const char* path) {
  if (const char* size = getenv("VORTEM_SHIM_TRUNCATE")) {
    if (truncate(path, strtoll(size, nullptr, 10)) != 0) abort();
  }
  if (const char* more = getenv("VORTEM_SHIM_APPEND")) {
    const int from = open(more, O_RDONLY);
    const int to = open(path, O_WRONLY | O_APPEND);
    if (from < 0 || to < 0) abort();
    char bytes[4096];
    for (ssize_t n; (n = read(from, bytes, sizeof bytes)) > 0;) {
      if (write(to, bytes, static_cast<size_t>(n)) != n) abort();
    }
    close(from);
    close(to);
  }
}

}  // namespace

extern "C" size_t fread(void* ptr, size_t size, size_t count, FILE* stream) {
  using Fread = size_t (*)(void*, size_t, size_t, FILE*);
  static const Fread real = reinterpret_cast<Fread>(dlsym(RTLD_NEXT, "fread"));
  static bool changed = false;
  const size_t got = real(ptr, size, count, stream);
  char path[PATH_MAX];
  if (!changed && isCatalogue(stream, path)) {
    changed = true;
    change(path);
  }
  return got;
}
