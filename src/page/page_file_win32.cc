#include <errno.h>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <string>

#include "page/fd_stream.h"
#include "page/page_file.h"

namespace {

// Removes the temporary file on every way out but success.
class Temporary {
 public:
  explicit Temporary(const std::string& path) : path_(path) {}
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;
  ~Temporary() {
    if (!path_.empty()) DeleteFileA(path_.c_str());
  }
  void renamed() { path_.clear(); }

 private:
  std::string path_;
};

// Creates a file under a name no file has yet, in text mode.
int createFresh(const std::string& path, std::string& temporary) {
  const unsigned long seed = GetCurrentProcessId() ^ GetTickCount();
  for (unsigned long i = 0; i < 100; ++i) {
    temporary = path + "." + std::to_string(seed + i * 7919) + ".tmp";
    const int fd = _open(temporary.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_TEXT, _S_IREAD | _S_IWRITE);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

bool GuardarArchivo(const std::string& path, const std::function<void(std::ostream&)>& write) {
  std::string temporary;
  const int fd = createFresh(path, temporary);
  if (fd < 0) return false;
  Temporary guard(temporary);
  if (!writeAndClose(fd, write)) return false;
  if (!MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) return false;
  guard.renamed();
  return true;
}
