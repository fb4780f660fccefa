#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <map>
#include <string>
#include <utility>

#include "page/fd_stream.h"
#include "page/page_file.h"
#include "page/replacement.h"

namespace {

// An open descriptor, closed when it goes; AT_FDCWD stands for the working
// folder and is never closed.
class Descriptor {
 public:
  explicit Descriptor(int fd = AT_FDCWD) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { reset(AT_FDCWD); }
  int get() const { return fd_; }
  void reset(int fd) {
    if (fd_ >= 0) close(fd_);
    fd_ = fd;
  }

 private:
  int fd_;
};

// Writes into the file itself, as a plain open for writing does.
bool writeInPlace(int folder, const std::string& name, const std::function<void(std::ostream&)>& write) {
  const int fd = openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY, 0666);
  if (fd < 0) return false;
  return writeAndClose(fd, write);
}

// Follows the symbolic links of `path` to the file they end at, which need
// not exist: `folder` becomes a descriptor of its folder and `name` its name
// there. Each target is taken relative to its link's folder through that
// folder's descriptor, as the kernel takes it, so a path the kernel accepts
// is never made too long by joining. False where the kernel's own walk
// would fail too, or where the chain ends at a folder.
bool followLinks(std::string path, Descriptor& folder, std::string& name) {
  for (int hops = 0; hops <= 40; ++hops) {  // the kernel's limit
    const std::size_t slash = path.rfind('/');
    if (slash != std::string::npos) {
      const int up =
          openat(folder.get(), slash == 0 ? "/" : path.substr(0, slash).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
      if (up < 0) return false;
      folder.reset(up);
      path.erase(0, slash + 1);
    }
    if (path.empty() || path == "." || path == "..") return false;
    char target[PATH_MAX + 1];
    const ssize_t n = readlinkat(folder.get(), path.c_str(), target, sizeof target);
    if (n < 0) {
      name = std::move(path);
      return errno == EINVAL || errno == ENOENT;  // not a link, or no file yet
    }
    if (static_cast<std::size_t>(n) >= sizeof target) return false;
    path.assign(target, static_cast<std::size_t>(n));
  }
  return false;
}

using Attributes = std::map<std::string, std::string>;

// A file's extended attributes by name, its ACL and security label among
// them; none where the file system keeps none.
bool readAttributes(int fd, Attributes& attributes) {
  attributes.clear();
  std::string names;
  for (;;) {  // again when one is added between the two calls (ERANGE)
    const ssize_t size = flistxattr(fd, nullptr, 0);
    if (size <= 0) return size == 0 || errno == ENOTSUP;
    names.resize(static_cast<std::size_t>(size));
    const ssize_t n = flistxattr(fd, &names[0], names.size());
    if (n >= 0) {
      names.resize(static_cast<std::size_t>(n));
      break;
    }
    if (errno != ERANGE) return false;
  }
  for (std::size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
    const char* name = names.c_str() + at;
    std::string& value = attributes[name];
    for (;;) {
      const ssize_t size = fgetxattr(fd, name, nullptr, 0);
      if (size < 0) return false;
      value.resize(static_cast<std::size_t>(size));
      const ssize_t n = fgetxattr(fd, name, &value[0], value.size());
      if (n >= 0) {
        value.resize(static_cast<std::size_t>(n));
        break;
      }
      if (errno != ERANGE) return false;
    }
  }
  return true;
}

// Gives the new file the old one's group and permission bits. False where
// it cannot have them, or would still differ from the old file in its
// extended attributes (the same label or inherited ACL is no difference):
// only writing into the old file keeps them then.
bool takeAttributes(int fd, const struct stat& old, const Attributes& old_attributes) {
  struct stat now;
  if (fstat(fd, &now) != 0) return false;
  // Before the permission bits: a change of group may clear the set-group-ID bit.
  if (now.st_gid != old.st_gid && fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) return false;
  if (fchmod(fd, old.st_mode & 07777) != 0) return false;
  Attributes attributes;
  return readAttributes(fd, attributes) && attributes == old_attributes;
}

}  // namespace

bool GuardarArchivo(const std::string& path, const std::function<void(std::ostream&)>& write) {
  // What the kernel reaches through the name. A device, a FIFO, a pipe or
  // socket behind /dev/stdout, or a name it will not follow, is opened as
  // a plain open would open it.
  struct stat followed;
  const bool exists = stat(path.c_str(), &followed) == 0;
  if (exists ? !S_ISREG(followed.st_mode) : errno != ENOENT) return writeInPlace(AT_FDCWD, path, write);

  Descriptor folder;
  std::string name;
  if (!followLinks(path, folder, name)) return false;
  struct stat old;
  const bool replacing = fstatat(folder.get(), name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
  if (!replacing && errno != ENOENT) return false;
  // A link whose text names another file than the one the kernel reaches
  // (/proc/self/fd/N of a file removed since): only the kernel can name it.
  if (replacing != exists || (exists && (old.st_dev != followed.st_dev || old.st_ino != followed.st_ino)))
    return writeInPlace(AT_FDCWD, path, write);

  // Replacing a file bypasses its own permission, and gives a file with one
  // name and owner: where that is not what writing into it gives, write
  // into it.
  Attributes old_attributes;
  if (replacing) {
    if (old.st_nlink != 1 || old.st_uid != geteuid()) return writeInPlace(folder.get(), name, write);
    // Ask the system whether the file may be opened for writing, without
    // touching it.
    const Descriptor probe(
        openat(folder.get(), name.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (probe.get() < 0)
      return errno == EACCES || errno == EPERM || errno == EROFS ? false : writeInPlace(folder.get(), name, write);
    if (!readAttributes(probe.get(), old_attributes)) return writeInPlace(folder.get(), name, write);
  }

  Replacement replacement(folder.get(), name);
  switch (replacement.create()) {
    case Replacement::kRefused: return writeInPlace(folder.get(), name, write);  // a folder the user cannot write
    case Replacement::kFailed: return false;
    case Replacement::kCreated: break;
  }
  if (replacing && !takeAttributes(replacement.fd(), old, old_attributes))
    return writeInPlace(folder.get(), name, write);
  return writeInto(replacement.fd(), write) && replacement.putInPlace(replacing);
}
