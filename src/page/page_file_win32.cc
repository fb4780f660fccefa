#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

// aclapi.h needs windows.h before it.
#include <windows.h>

#include <aclapi.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "page/fd_stream.h"
#include "page/page_file.h"

namespace {

// Marks the file to be deleted when its last handle closes, or clears the
// mark. The system honours the mark however the process ends: Ctrl-C, whose
// default handler exits without unwinding, and TerminateProcess included.
bool markForDeletion(HANDLE file, bool mark) {
  FILE_DISPOSITION_INFO disposition = {};
  disposition.DeleteFile = mark ? TRUE : FALSE;
  return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition) != 0;
}

// Creates a file under a name no file has yet, marked for deletion, and
// returns a text-mode descriptor for it (-1 on failure, nothing left). It
// may be renamed while open, and its access list read and set through it
// where the folder lets its owner do that.
int createFresh(const std::string& path, std::string& temporary) {
  const unsigned long seed = GetCurrentProcessId() ^ GetTickCount();
  const DWORD kWriting = GENERIC_WRITE | DELETE;
  DWORD access = kWriting | READ_CONTROL | WRITE_DAC;
  for (unsigned long i = 0; i < 100; ++i) {
    temporary = path + "." + std::to_string(seed + i * 7919) + ".tmp";
    auto create = [&] {
      return CreateFileA(temporary.c_str(), access, FILE_SHARE_DELETE, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                         nullptr);
    };
    HANDLE file = create();
    if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED && access != kWriting) {
      access = kWriting;  // an "owner rights" entry may withhold the rights to the list
      file = create();
    }
    if (file == INVALID_HANDLE_VALUE) {
      if (GetLastError() == ERROR_FILE_EXISTS) continue;
      return -1;
    }
    if (!markForDeletion(file, true)) {
      CloseHandle(file);
      DeleteFileA(temporary.c_str());
      return -1;
    }
    const int fd = _open_osfhandle(reinterpret_cast<std::intptr_t>(file), _O_WRONLY | _O_TEXT);
    if (fd < 0) CloseHandle(file);  // the mark deletes it
    return fd;
  }
  return -1;
}

// Has `write` fill `fd` without closing it; false when a byte was lost.
bool fill(int fd, const std::function<void(std::ostream&)>& write, bool texto) {
  FdBuffer buffer(fd, texto);
  std::ostream out(&buffer);
  write(out);
  return buffer.flushAll();
}

// Writes into the file itself, as a plain open for writing does; `create`
// where there is none yet. No other program may write it meanwhile: two
// runs writing into one page at once would leave a mix of both, so one
// waits a while for the other, and the file is emptied only once it is
// held. One that holds it for longer is another program that holds it.
bool writeInPlace(const std::string& path, bool create, const std::function<void(std::ostream&)>& write, bool texto) {
  HANDLE file = INVALID_HANDLE_VALUE;
  for (int tries = 0; tries < 500 && file == INVALID_HANDLE_VALUE; ++tries) {  // ten seconds
    file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                       create ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      if (GetLastError() != ERROR_SHARING_VIOLATION) return false;
      Sleep(20);
    }
  }
  if (file == INVALID_HANDLE_VALUE) return false;  // the last error says it is held
  if (!SetEndOfFile(file)) {
    const DWORD error = GetLastError();
    CloseHandle(file);
    SetLastError(error);
    return false;
  }
  const int fd = _open_osfhandle(reinterpret_cast<std::intptr_t>(file), _O_WRONLY | _O_TEXT);
  if (fd < 0) {
    CloseHandle(file);
    return false;
  }
  return writeAndClose(fd, write, texto);
}

// Whether two names of files stand in the same folder, however each names
// it (a drive letter given by subst, a junction on the way).
bool sameFolder(const std::string& a, const std::string& b) {
  BY_HANDLE_FILE_INFORMATION info[2];
  const std::string* names[] = {&a, &b};
  for (int i = 0; i < 2; ++i) {
    const std::string& name = *names[i];
    const std::size_t cut = name.find_last_of("\\/:");
    const std::string folder = (cut == std::string::npos ? std::string() : name.substr(0, cut + 1)) + ".";
    const HANDLE handle = CreateFileA(folder.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    const bool read = GetFileInformationByHandle(handle, &info[i]) != 0;
    CloseHandle(handle);
    if (!read) return false;
  }
  return info[0].dwVolumeSerialNumber == info[1].dwVolumeSerialNumber &&
         info[0].nFileIndexHigh == info[1].nFileIndexHigh && info[0].nFileIndexLow == info[1].nFileIndexLow;
}

std::string fileName(const std::string& path) { return path.substr(path.find_last_of("\\/:") + 1); }

// The file that `path` reaches, as Windows follows symbolic links, so that a
// link stays a link and the file it ends at gets the page, as on Linux:
// `path` itself where it is no link or does not exist. A link is told by
// its attribute, or by where the file it reaches stands (Wine shows Unix
// links as the files they reach); a file reached by another name of its own
// folder (subst, a junction) keeps the name as given, which may be the
// shorter. `dangling`: a link that leads to no file.
std::string reachedFile(const std::string& path, bool& dangling) {
  dangling = false;
  const DWORD attributes = GetFileAttributesA(path.c_str());  // the link's own
  if (attributes == INVALID_FILE_ATTRIBUTES) return path;
  const HANDLE file = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    dangling = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
               (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND);
    return path;
  }
  std::string reached(MAX_PATH, '\0');
  DWORD size = GetFinalPathNameByHandleA(file, &reached[0], static_cast<DWORD>(reached.size()), VOLUME_NAME_DOS);
  if (size >= reached.size()) {
    reached.resize(size);
    size = GetFinalPathNameByHandleA(file, &reached[0], static_cast<DWORD>(reached.size()), VOLUME_NAME_DOS);
  }
  CloseHandle(file);
  if (size == 0 || size >= reached.size()) return path;
  reached.resize(size);
  // \\?\C:\folder\file, or \\?\UNC\server\share\file: the plain forms.
  if (reached.compare(0, 8, "\\\\?\\UNC\\") == 0) {
    reached = "\\" + reached.substr(7);
  } else if (reached.compare(0, 4, "\\\\?\\") == 0) {
    reached.erase(0, 4);
  }
  const bool link = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ||
                    lstrcmpiA(fileName(reached).c_str(), fileName(path).c_str()) != 0 || !sameFolder(reached, path);
  return link ? reached : path;
}

// Gives the new file the attributes of the old page that a file keeps for
// itself (hidden, system, not indexed) and its creation time. The archive
// mark is set: the contents are new, and a backup must see them.
bool takeAttributes(HANDLE file, const WIN32_FILE_ATTRIBUTE_DATA& old) {
  FILE_BASIC_INFO basic = {};
  basic.CreationTime.LowPart = old.ftCreationTime.dwLowDateTime;
  basic.CreationTime.HighPart = static_cast<LONG>(old.ftCreationTime.dwHighDateTime);
  const DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  basic.FileAttributes = (old.dwFileAttributes & kept) | FILE_ATTRIBUTE_ARCHIVE;
  return SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic) != 0;
}

// The access list (ACL) of a file, by name or through a handle.
class AccessList {
 public:
  explicit AccessList(const std::string& path)
      : read_(GetNamedSecurityInfoA(path.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &list_,
                                    nullptr, &security_) == ERROR_SUCCESS) {}
  explicit AccessList(HANDLE file)
      : read_(GetSecurityInfo(file, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &list_, nullptr,
                              &security_) == ERROR_SUCCESS) {}
  AccessList(const AccessList&) = delete;
  AccessList& operator=(const AccessList&) = delete;
  ~AccessList() {
    if (security_ != nullptr) LocalFree(security_);
  }

  bool read() const { return read_; }
  // Whether the list does not inherit the folder's entries.
  bool isProtected() const {
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision;
    return GetSecurityDescriptorControl(security_, &control, &revision) && (control & SE_DACL_PROTECTED) != 0;
  }
  bool operator==(const AccessList& other) const {
    if (isProtected() != other.isProtected()) return false;
    if (list_ == nullptr || other.list_ == nullptr) return list_ == other.list_;
    return list_->AclSize == other.list_->AclSize && std::memcmp(list_, other.list_, list_->AclSize) == 0;
  }
  // Gives `file` this list: its own entries, and the folder's where it
  // inherits them.
  bool giveTo(HANDLE file) const {
    const SECURITY_INFORMATION what =
        DACL_SECURITY_INFORMATION |
        (isProtected() ? PROTECTED_DACL_SECURITY_INFORMATION : UNPROTECTED_DACL_SECURITY_INFORMATION);
    return SetSecurityInfo(file, SE_FILE_OBJECT, what, nullptr, nullptr, list_, nullptr) == ERROR_SUCCESS;
  }

 private:
  PACL list_ = nullptr;
  PSECURITY_DESCRIPTOR security_ = nullptr;
  bool read_;
};

// Gives the new file the old page's access list where they differ: a new
// file takes the folder's inheritable entries only, and would lose those
// given to the page itself. False where the new file cannot have the same
// list as the system reports it (Wine keeps a list as Unix permission bits,
// which cannot hold every list).
bool takeSecurity(HANDLE file, const std::string& page) {
  const AccessList old(page);
  if (!old.read()) return false;
  {
    const AccessList now(file);
    if (!now.read()) return false;
    if (now == old) return true;
  }
  if (!old.giveTo(file)) return false;
  const AccessList given(file);
  return given.read() && given == old;
}

// Windows replaces a read-only file or removes a folder only after the
// whole page was written, and Wine not at all: both are refused before.
bool mayReplace(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return true;  // none yet; creating tells the rest
  return (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) == 0;
}

// How many names the file has: a page with other names (hard links) keeps
// them only when written into, as on Linux. 0 where it cannot be told.
DWORD linkCount(const std::string& path) {
  const HANDLE file = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  BY_HANDLE_FILE_INFORMATION info;
  const bool read = GetFileInformationByHandle(file, &info) != 0;
  CloseHandle(file);
  return read ? info.nNumberOfLinks : 0;
}

}  // namespace

bool GuardarArchivo(const std::string& name, const std::function<void(std::ostream&)>& write, bool texto) {
  bool dangling;
  const std::string path = reachedFile(name, dangling);
  if (dangling) return writeInPlace(name, true, write, texto);  // the link's file is created through it
  if (!mayReplace(path)) return false;
  if (linkCount(path) > 1) return writeInPlace(path, false, write, texto);
  WIN32_FILE_ATTRIBUTE_DATA old;
  const bool replacing = GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &old) != 0;
  std::string temporary;
  const int fd = createFresh(path, temporary);
  if (fd < 0) return false;
  const HANDLE file = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  // Where the new file cannot be made to look as the old page did, only
  // writing into the page keeps that.
  if (replacing && !(takeAttributes(file, old) && takeSecurity(file, path))) {
    _close(fd);  // the mark deletes it
    return writeInPlace(path, false, write, texto);
  }
  bool ok;
  try {
    ok = fill(fd, write, texto);
  } catch (...) {
    _close(fd);
    throw;
  }
  // Written through to the disk before it replaces the page, so that a
  // power cut cannot leave an empty page where the old one was.
  ok = ok && FlushFileBuffers(file) != 0;
  // The mark comes off only for the move, and back on when the move fails.
  ok = ok && markForDeletion(file, false);
  if (ok && !MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    ok = false;
    if (!markForDeletion(file, true)) {
      _close(fd);
      DeleteFileA(temporary.c_str());
      return false;
    }
  }
  _close(fd);
  return ok;
}

std::vector<bool> GuardarArchivos(const std::vector<ArchivoNuevo>& archivos,
                                  const std::function<void(std::size_t, std::ostream&)>& write,
                                  const std::function<void(std::size_t)>& failed) {
  // Each file is flushed as it is put in place: Windows has no flush of a
  // whole file system that a program may ask for.
  std::vector<bool> saved(archivos.size(), false);
  for (std::size_t i = 0; i < archivos.size(); ++i) {
    // A link not to be followed is refused: a reparse point at the name.
    const DWORD attributes = GetFileAttributesA(archivos[i].path.c_str());
    if (!archivos[i].enlaces && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
      SetLastError(ERROR_CANT_ACCESS_FILE);
      failed(i);
      continue;
    }
    saved[i] = GuardarArchivo(
        archivos[i].path, [&](std::ostream& out) { write(i, out); }, archivos[i].texto);
    if (!saved[i]) failed(i);
  }
  return saved;
}
