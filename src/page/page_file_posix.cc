#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

// Takes the file's advisory lock, waiting a while for another run that is
// writing into it: two runs writing into one file at once would leave a
// mix of both pages. One that holds it for longer (stopped, say) is taken
// for another program that holds the file: EWOULDBLOCK. A file system
// that has no such locks (ENOLCK, EINVAL, EOPNOTSUPP) is written without.
bool lockForWriting(int fd) {
  const int kTries = 500;  // ten seconds
  for (int i = 0; i < kTries; ++i) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK && errno != EINTR) return errno == ENOLCK || errno == EINVAL || errno == EOPNOTSUPP;
    // 20 ms a try.
    const timespec pause = {0, 20000000L};
    nanosleep(&pause, nullptr);
  }
  errno = EWOULDBLOCK;
  return false;
}

// Writes into the file itself, as a plain open for writing does; a file is
// emptied only once no other run is writing into it.
bool writeInPlace(int folder, const std::string& name, const std::function<void(std::ostream&)>& write,
                  bool follow = true) {
  const int fd =
      openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_NOCTTY | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW), 0666);
  if (fd < 0) return false;
  struct stat st;
  if (fstat(fd, &st) != 0 || (S_ISREG(st.st_mode) && !(lockForWriting(fd) && ftruncate(fd, 0) == 0))) {
    const int error = errno;
    close(fd);
    errno = error;
    return false;
  }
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
// them; none where the file system keeps none. `list` and `get` take the
// arguments of flistxattr and fgetxattr after the file.
template <typename List, typename Get>
bool readAttributes(List list, Get get, Attributes& attributes) {
  attributes.clear();
  std::string names;
  for (;;) {  // again when one is added between the two calls (ERANGE)
    const ssize_t size = list(nullptr, 0);
    if (size <= 0) return size == 0 || errno == ENOTSUP;
    names.resize(static_cast<std::size_t>(size));
    const ssize_t n = list(&names[0], names.size());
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
      const ssize_t size = get(name, nullptr, 0);
      if (size < 0) return false;
      value.resize(static_cast<std::size_t>(size));
      const ssize_t n = get(name, &value[0], value.size());
      if (n >= 0) {
        value.resize(static_cast<std::size_t>(n));
        break;
      }
      if (errno != ERANGE) return false;
    }
  }
  return true;
}

// The same through an open descriptor (not one opened with O_PATH).
bool readAttributes(int fd, Attributes& attributes) {
  return readAttributes(
      [fd](char* names, std::size_t size) { return flistxattr(fd, names, size); },
      [fd](const char* name, void* value, std::size_t size) { return fgetxattr(fd, name, value, size); }, attributes);
}

// The same by a name that leads to the file.
bool readAttributes(const std::string& path, Attributes& attributes) {
  return readAttributes(
      [&path](char* names, std::size_t size) { return listxattr(path.c_str(), names, size); },
      [&path](const char* name, void* value, std::size_t size) { return getxattr(path.c_str(), name, value, size); },
      attributes);
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether a failure tells what the file is (the user may not do that to
// it) rather than what the moment is (no descriptor or memory left, an I/O
// error): only the first may send the save to writing into the file, which
// loses the page where the write fails too.
bool refused(int error) { return error == EACCES || error == EPERM; }

// Whether a failed look at a name tells what the name is (a loop of links,
// a part that is no folder, one too long, a folder that may not be
// searched), which a plain open meets too; any other failure is of the
// moment: no memory, an I/O error, a network file system that is away.
bool describesName(int error) {
  return error == ELOOP || error == ENAMETOOLONG || error == ENOTDIR || error == EACCES || error == EPERM ||
         error == EOVERFLOW;
}

// The flags chattr sets that a user may give a file of theirs: a new file
// takes some from its folder and must be given the rest.
const long kUserFlags = FS_SECRM_FL | FS_UNRM_FL | FS_COMPR_FL | FS_SYNC_FL | FS_NODUMP_FL | FS_NOATIME_FL |
                        FS_JOURNAL_DATA_FL | FS_NOTAIL_FL | FS_NOCOW_FL | FS_PROJINHERIT_FL | FS_NOCOMP_FL;

// Whether the file system keeps no chattr flags, by the error asking gave.
bool noFlagsHere(int error) { return error == ENOTTY || error == EOPNOTSUPP || error == EINVAL || error == ENOSYS; }

// A file's chattr flags among those, none where the file system keeps none.
// False, with errno, where asking failed otherwise.
bool readUserFlags(int fd, long& flags) {
  int value = 0;  // the kernel writes an int here, whatever the name says
  flags = 0;
  if (ioctl(fd, FS_IOC_GETFLAGS, &value) != 0) return noFlagsHere(errno);
  flags = value & kUserFlags;
  return true;
}

// What a new file must take from the file it replaces.
struct OldFile {
  struct stat status;
  Attributes attributes;  // extended attributes, ACL and label among them
  long flags = 0;         // the chattr flags, as readUserFlags gives them, or:
};

const long kUnknownFlags = -1;  // a file that cannot be opened for reading

// Whether a file is mounted on `name` (a bind mount, as containers give):
// rename cannot replace it. Told by the mount it is on, where the kernel
// says (statx), otherwise by the file system.
bool mountedOver(int folder, const std::string& name, const struct stat& file) {
  struct statx here, there;
  const unsigned kMask = STATX_MNT_ID;
  if (statx(folder, ".", 0, kMask, &here) == 0 && (here.stx_mask & kMask) != 0 &&
      statx(folder, name.c_str(), AT_SYMLINK_NOFOLLOW, kMask, &there) == 0 && (there.stx_mask & kMask) != 0)
    return here.stx_mnt_id != there.stx_mnt_id;
  struct stat in;
  return fstatat(folder, ".", &in, 0) == 0 && in.st_dev != file.st_dev;
}

enum class Look { kRead, kChanged, kUnreadable, kFailed };

// Reads the extended attributes of `name` in `folder` if it is still the
// file `old`, without opening it for writing: that would tell whoever
// watches the file that it was written (inotify) and break a lease another
// process holds on it. A page its owner may write but not read, or one
// another process holds a write lease on (which even a read must wait for),
// is read by its name in /proc instead, which opens nothing.
Look readOldAttributes(int folder, const std::string& name, OldFile& old) {
  bool by_name = false;
  Descriptor file(openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) {
    if (errno == ENOENT || errno == ELOOP) return Look::kChanged;  // removed, or a link put in its place
    if (!refused(errno) && errno != EWOULDBLOCK) return Look::kFailed;
    file.reset(openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (file.get() < 0) return errno == ENOENT ? Look::kChanged : refused(errno) ? Look::kUnreadable : Look::kFailed;
    by_name = true;
  }
  struct stat now;
  if (fstat(file.get(), &now) != 0) return Look::kFailed;
  if (!sameFile(now, old.status)) return Look::kChanged;
  // Flags are read only through a descriptor opened for reading.
  old.flags = kUnknownFlags;
  if (!by_name && !readUserFlags(file.get(), old.flags)) return refused(errno) ? Look::kUnreadable : Look::kFailed;
  const bool read = by_name ? readAttributes("/proc/self/fd/" + std::to_string(file.get()), old.attributes)
                            : readAttributes(file.get(), old.attributes);
  if (read) return Look::kRead;
  return refused(errno) ? Look::kUnreadable : Look::kFailed;
}

enum class Taking { kTaken, kCannot, kFailed };

// Gives the new file the old one's group, permission bits and chattr
// flags. kCannot where it cannot have them, or would still differ from the
// old file in its extended attributes (the same label or inherited ACL is
// no difference): only writing into the old file keeps them then. kFailed
// where the system failed for the moment.
Taking takeAttributes(int fd, const OldFile& old) {
  const auto failed = [] { return refused(errno) ? Taking::kCannot : Taking::kFailed; };
  struct stat now;
  if (fstat(fd, &now) != 0) return Taking::kFailed;
  // Before the permission bits: a change of group may clear the set-group-ID bit.
  if (now.st_gid != old.status.st_gid && fchown(fd, static_cast<uid_t>(-1), old.status.st_gid) != 0) return failed();
  if (fchmod(fd, old.status.st_mode & 07777) != 0) return failed();
  if (old.flags != kUnknownFlags) {
    // The flags a new file has taken from its folder are kept but for ours.
    int value = 0;
    if (ioctl(fd, FS_IOC_GETFLAGS, &value) != 0 && !noFlagsHere(errno)) return failed();
    if ((value & kUserFlags) != old.flags) {
      value = static_cast<int>((value & ~kUserFlags) | old.flags);
      if (ioctl(fd, FS_IOC_SETFLAGS, &value) != 0) return noFlagsHere(errno) ? Taking::kCannot : failed();
      long flags;
      if (!readUserFlags(fd, flags)) return failed();
      if (flags != old.flags) return Taking::kCannot;
    }
  }
  Attributes attributes;
  if (!readAttributes(fd, attributes)) return failed();
  return attributes == old.attributes ? Taking::kTaken : Taking::kCannot;
}

// What a save finds at the name it is given.
enum class Found {
  kNoFile,       // nothing yet: a new file takes the name
  kFile,         // a file that a new one may replace whole: `old`, `old_attributes`
  kWriteInto,    // a file that only writing into keeps as it is
  kThroughPath,  // what only the kernel's walk of the path reaches: a device, a FIFO, a stale /proc link
  kRefused,      // a file the user may not write
  kFailed,       // links that cannot be followed, or a name that never held still
};

// Looks at what `path` reaches: the file the kernel reaches through it and
// the place its links end at, `name` in `folder`, with `old` the file found
// there. Another run or an editor may replace the file between two steps of
// the look; then the look starts again from the name, so that the save
// replaces what stands there now. A file is written into only for what it
// is, never because it changed.
Found findPage(const std::string& path, Descriptor& folder, std::string& name, OldFile& old_file) {
  struct stat& old = old_file.status;
  const int kLooks = 100;
  bool disagreed = false;  // the last look saw two different files
  bool last_reached = false, last_exists = false;
  struct stat last_followed = {}, last_old = {};
  for (int look = 0; look < kLooks; ++look) {
    // A device, a FIFO, a pipe or socket behind /dev/stdout, or a name the
    // kernel will not follow, is opened as a plain open would open it.
    struct stat followed;
    const bool reached = stat(path.c_str(), &followed) == 0;
    if (!reached && errno != ENOENT && !describesName(errno)) return Found::kFailed;
    if (reached ? !S_ISREG(followed.st_mode) : errno != ENOENT) return Found::kThroughPath;
    folder.reset(AT_FDCWD);
    if (!followLinks(path, folder, name)) return Found::kFailed;
    const bool exists = fstatat(folder.get(), name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT) return Found::kFailed;
    if (reached != exists || (exists && !sameFile(old, followed))) {
      // The same two files twice running: a link whose text names another
      // file than the one the kernel reaches (/proc/self/fd/N of a file
      // removed since), which only the kernel can name. Otherwise the name
      // changed under the look.
      const bool again = disagreed && reached == last_reached && exists == last_exists &&
                         (!reached || sameFile(followed, last_followed)) && (!exists || sameFile(old, last_old));
      if (again) return Found::kThroughPath;
      disagreed = true;
      last_reached = reached;
      last_exists = exists;
      last_followed = followed;
      last_old = old;
      continue;
    }
    disagreed = false;
    if (!exists) return Found::kNoFile;
    // Replacing a file bypasses its own permission, and gives a file with
    // one name and owner: where that is not what writing into it gives,
    // write into it.
    if (old.st_nlink != 1 || old.st_uid != geteuid()) return Found::kWriteInto;
    if (mountedOver(folder.get(), name, old)) return Found::kWriteInto;
    if (faccessat(folder.get(), name.c_str(), W_OK, AT_EACCESS) != 0) {
      if (errno == EACCES || errno == EPERM || errno == EROFS) return Found::kRefused;
      if (errno == ENOENT) continue;  // removed meanwhile
      return Found::kFailed;
    }
    switch (readOldAttributes(folder.get(), name, old_file)) {
      case Look::kRead: return Found::kFile;
      case Look::kChanged: continue;
      case Look::kUnreadable: return Found::kWriteInto;
      case Look::kFailed: return Found::kFailed;
    }
  }
  return Found::kFailed;
}

}  // namespace

namespace {

enum class Step {
  kSaved,
  kFailed,
  kWritten,  // complete, and left to be written through to the disk and put in place
};

// Saves `path` as GuardarArchivo says. Where `later` is given, a new file
// that replaces an old one and has no name yet is left there complete,
// unflushed: the caller writes it through to the disk and puts it in place.
// `folder` must outlive it. Unless `follow`, a symbolic link at `path` is
// refused (ELOOP), and replaced rather than followed should one be put there
// meanwhile.
Step save(const std::string& path, const std::function<void(std::ostream&)>& write, Descriptor& folder,
          std::unique_ptr<Replacement>* later, bool follow = true) {
  struct stat own;
  if (!follow && fstatat(AT_FDCWD, path.c_str(), &own, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(own.st_mode)) {
    errno = ELOOP;
    return Step::kFailed;
  }
  std::string name;
  OldFile old;
  const Found found = findPage(path, folder, name, old);
  const auto done = [](bool saved) { return saved ? Step::kSaved : Step::kFailed; };
  switch (found) {
    case Found::kThroughPath: return done(writeInPlace(AT_FDCWD, path, write, follow));
    case Found::kWriteInto: return done(writeInPlace(folder.get(), name, write, follow));
    case Found::kRefused:
    case Found::kFailed: return Step::kFailed;
    case Found::kNoFile:
    case Found::kFile: break;
  }
  const bool replacing = found == Found::kFile;
  auto replacement = std::make_unique<Replacement>(folder.get(), name);
  switch (replacement->create()) {
    case Replacement::kRefused:  // a folder the user cannot write
      return done(writeInPlace(folder.get(), name, write, follow));
    case Replacement::kFailed: return Step::kFailed;
    case Replacement::kCreated: break;
  }
  if (replacing) {
    switch (takeAttributes(replacement->fd(), old)) {
      case Taking::kTaken: break;
      case Taking::kCannot: return done(writeInPlace(folder.get(), name, write, follow));
      case Taking::kFailed: return Step::kFailed;
    }
  }
  if (!writeInto(replacement->fd(), write)) return Step::kFailed;
  // A file with a name of its own must be put in place before the next one
  // is made: a signal can remove only one (see replacement.h).
  if (later != nullptr && replacing && replacement->anonymous()) {
    *later = std::move(replacement);
    return Step::kWritten;
  }
  return done(replacement->putInPlace(replacing));
}

}  // namespace

// Text mode is Windows': here a file gets its bytes as they are.
bool GuardarArchivo(const std::string& path, const std::function<void(std::ostream&)>& write, bool) {
  Descriptor folder;
  return save(path, write, folder, nullptr) == Step::kSaved;
}

std::vector<bool> GuardarArchivos(const std::vector<ArchivoNuevo>& archivos,
                                  const std::function<void(std::size_t, std::ostream&)>& write,
                                  const std::function<void(std::size_t)>& failed) {
  std::vector<bool> saved(archivos.size(), false);
  // Each waiting file holds two descriptors open: a few dozen at a time.
  const std::size_t kBatch = 64;
  for (std::size_t first = 0; first < archivos.size(); first += kBatch) {
    const std::size_t end = std::min(archivos.size(), first + kBatch);
    struct Waiting {
      std::size_t index;
      std::unique_ptr<Descriptor> folder;
      std::unique_ptr<Replacement> file;
    };
    std::vector<Waiting> waiting;
    for (std::size_t i = first; i < end; ++i) {
      auto folder = std::make_unique<Descriptor>();
      std::unique_ptr<Replacement> file;
      const Step step = save(
          archivos[i].path, [&](std::ostream& out) { write(i, out); }, *folder, &file, archivos[i].enlaces);
      if (step == Step::kWritten)
        waiting.push_back({i, std::move(folder), std::move(file)});
      else if (step == Step::kSaved)
        saved[i] = true;
      else
        failed(i);
    }
    if (waiting.empty()) continue;
    // One flush for all, before any of them takes its name: a power cut
    // leaves each old file or its whole new one.
    const bool flushed = syncfs(waiting.front().file->fd()) == 0;
    for (Waiting& w : waiting) {
      if (flushed && w.file->putInPlace(false))
        saved[w.index] = true;
      else
        failed(w.index);
      w.file.reset();
    }
  }
  return saved;
}
