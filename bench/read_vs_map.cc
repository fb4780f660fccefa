// Why the catalogue is read and not mapped: times reading a file through
// read() into a buffer of 128 KB, the loader's way, against mapping it in
// windows (with and without MAP_POPULATE), both counting its line feeds, and
// the cost of touching one byte per page of a window just mapped. Run it on
// a file in the page cache, a few times.
//
// usage: read_vs_map FILE
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::uint64_t lineFeeds(const char* p, std::size_t n) {
  std::uint64_t count = 0;
  for (const char* end = p + n; (p = static_cast<const char*>(std::memchr(p, '\n', end - p))) != nullptr; ++p) ++count;
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: read_vs_map FILE\n");
    return 2;
  }
  const int fd = open(argv[1], O_RDONLY);
  struct stat st;
  if (fd < 0 || fstat(fd, &st) != 0) {
    std::perror(argv[1]);
    return 2;
  }
  const std::size_t size = static_cast<std::size_t>(st.st_size);
  const std::size_t kWindow = 1 << 20;

  Clock::time_point start = Clock::now();
  std::vector<char> buffer(128 << 10);
  std::uint64_t count = 0;
  for (ssize_t n; (n = read(fd, buffer.data(), buffer.size())) > 0;) count += lineFeeds(buffer.data(), n);
  std::printf("read() into 128 KB:           %7.1f ms (%llu lines)\n", millisecondsSince(start),
              static_cast<unsigned long long>(count));

  for (const int populate : {0, MAP_POPULATE}) {
    start = Clock::now();
    count = 0;
    double touch = 0;
    for (std::size_t offset = 0; offset < size; offset += kWindow) {
      const std::size_t length = size - offset < kWindow ? size - offset : kWindow;
      void* window = mmap(nullptr, length, PROT_READ, MAP_PRIVATE | populate, fd, static_cast<off_t>(offset));
      if (window == MAP_FAILED) {
        std::perror("mmap");
        return 1;
      }
      const char* bytes = static_cast<const char*>(window);
      const Clock::time_point touched = Clock::now();
      for (std::size_t i = 0; i < length; i += 4096) count += bytes[i] == '\n';
      touch += millisecondsSince(touched);
      // The bytes touched above are counted again: take them off.
      for (std::size_t i = 0; i < length; i += 4096) count -= bytes[i] == '\n';
      count += lineFeeds(bytes, length);
      munmap(window, length);
    }
    std::printf("mmap, 1 MB windows%s %7.1f ms (%llu lines), of which one byte per page first: %.1f ms\n",
                populate != 0 ? ", populated:" : ":          ", millisecondsSince(start),
                static_cast<unsigned long long>(count), touch);
  }
  return 0;
}
