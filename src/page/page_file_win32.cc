#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdint>
#include <string>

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
// may be renamed while open.
int createFresh(const std::string& path, std::string& temporary) {
  const unsigned long seed = GetCurrentProcessId() ^ GetTickCount();
  for (unsigned long i = 0; i < 100; ++i) {
    temporary = path + "." + std::to_string(seed + i * 7919) + ".tmp";
    const HANDLE file = CreateFileA(temporary.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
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
bool fill(int fd, const std::function<void(std::ostream&)>& write) {
  FdBuffer buffer(fd);
  std::ostream out(&buffer);
  write(out);
  return buffer.flushAll();
}

// Windows replaces a read-only file or removes a folder only after the
// whole page was written, and Wine not at all: both are refused before.
bool mayReplace(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return true;  // none yet; creating tells the rest
  return (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) == 0;
}

}  // namespace

bool GuardarArchivo(const std::string& path, const std::function<void(std::ostream&)>& write) {
  if (!mayReplace(path)) return false;
  std::string temporary;
  const int fd = createFresh(path, temporary);
  if (fd < 0) return false;
  const HANDLE file = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  bool ok;
  try {
    ok = fill(fd, write);
  } catch (...) {
    _close(fd);
    throw;
  }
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
