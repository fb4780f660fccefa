#include <errno.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "system/file_failure.h"

void forgetFailure() { errno = 0; }

FileFailure failureOf(const std::string& path, bool writing) {
  const int error = errno;
  struct stat st;
  const bool exists = stat(path.c_str(), &st) == 0;
  // A folder opens for reading and fails at the first read.
  if (error == EISDIR || (exists && S_ISDIR(st.st_mode))) return {Trouble::kFolder};
  switch (error) {
    case 0: return {Trouble::kUnknown};
    case ENOENT: return {Trouble::kMissing};
    case EACCES:
    case EPERM:
      // A page of the user's own whose write permission is off is what a
      // user calls read-only.
      if (writing && exists && S_ISREG(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & S_IWUSR) == 0)
        return {Trouble::kReadOnly};
      return {Trouble::kDenied};
    case EROFS: return {Trouble::kReadOnlyDisk};
    case ENOSPC:
    case EDQUOT: return {Trouble::kDiskFull};
    case EFBIG: return {Trouble::kTooLarge};
    case ETXTBSY:
    case EWOULDBLOCK:  // another run kept writing into the page
      return {Trouble::kHeld};
    default: return {Trouble::kOther, static_cast<unsigned long>(error)};
  }
}

namespace {

// The folder that holds `path`: all before its last slash.
std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool besideTheProgram(const std::string& name, bool, std::string& working, std::string& program) {
  char buffer[PATH_MAX + 1];
  const ssize_t n = readlink("/proc/self/exe", buffer, PATH_MAX);
  if (n <= 0) return false;
  program = folderOf(std::string(buffer, static_cast<std::size_t>(n)));
  if (getcwd(buffer, sizeof buffer) == nullptr) return false;
  working = buffer;
  struct stat here, there, file;
  if (stat(working.c_str(), &here) != 0 || stat(program.c_str(), &there) != 0) return false;
  if (here.st_dev == there.st_dev && here.st_ino == there.st_ino) return false;
  return stat((program + "/" + name).c_str(), &file) == 0 && S_ISREG(file.st_mode);
}
