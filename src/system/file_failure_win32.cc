#include <errno.h>
#include <windows.h>

#include <string>

#include "system/file_failure.h"

namespace {

// Whether another program has `path` open in a way that keeps it from
// being replaced or removed: a program that holds a file without sharing
// it refuses every other opening with a sharing violation.
bool heldByAnother(const std::string& path) {
  const HANDLE file = CreateFileA(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file != INVALID_HANDLE_VALUE) {
    CloseHandle(file);
    return false;
  }
  const DWORD error = GetLastError();
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

// `wide` in UTF-8, or in the ANSI code page.
std::string narrow(const std::wstring& wide, bool utf8) {
  const UINT page = utf8 ? CP_UTF8 : CP_ACP;
  const int size = static_cast<int>(wide.size());
  const int n = WideCharToMultiByte(page, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return std::string();
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(page, 0, wide.data(), size, &out[0], n, nullptr, nullptr);
  return out;
}

// The volume and the index of the folder `path`; false when it cannot be
// opened.
bool identify(const std::wstring& path, BY_HANDLE_FILE_INFORMATION& info) {
  const HANDLE folder = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (folder == INVALID_HANDLE_VALUE) return false;
  const bool ok = GetFileInformationByHandle(folder, &info) != 0;
  CloseHandle(folder);
  return ok;
}

}  // namespace

void forgetFailure() {
  SetLastError(ERROR_SUCCESS);
  errno = 0;
}

FileFailure failureOf(const std::string& path, bool writing) {
  const DWORD error = GetLastError();
  const int library_error = errno;
  const DWORD attributes = GetFileAttributesA(path.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  // The save refuses these two before it tries anything.
  if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return {Trouble::kFolder};
  if (writing && exists && (attributes & FILE_ATTRIBUTE_READONLY) != 0) return {Trouble::kReadOnly};
  switch (error) {
    case ERROR_SUCCESS: break;  // the run-time library's own failure: errno tells
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return {Trouble::kMissing};
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return {Trouble::kHeld};
    // Replacing a file another program holds is refused as access denied.
    case ERROR_ACCESS_DENIED: return {exists && heldByAnother(path) ? Trouble::kHeld : Trouble::kDenied};
    case ERROR_WRITE_PROTECT: return {Trouble::kReadOnlyDisk};
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return {Trouble::kDiskFull};
    case ERROR_FILE_TOO_LARGE: return {Trouble::kTooLarge};
    default: return {Trouble::kOther, error};
  }
  switch (library_error) {
    case 0: return {Trouble::kUnknown};
    case ENOENT: return {Trouble::kMissing};
    case EACCES: return {Trouble::kDenied};
    case ENOSPC: return {Trouble::kDiskFull};
    case EFBIG: return {Trouble::kTooLarge};
    default: return {Trouble::kOther, static_cast<unsigned long>(library_error)};
  }
}

bool besideTheProgram(const std::string& name, bool utf8, std::string& working, std::string& program) {
  std::wstring exe(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, &exe[0], static_cast<DWORD>(exe.size()));
    if (n == 0) return false;
    if (n < exe.size()) {
      exe.resize(n);
      break;
    }
    exe.resize(exe.size() * 2);
  }
  const std::size_t slash = exe.find_last_of(L"\\/");
  if (slash == std::wstring::npos) return false;
  std::wstring there = exe.substr(0, slash);
  if (there.empty() || there.back() == L':') there += L'\\';  // a drive's root folder
  const DWORD size = GetCurrentDirectoryW(0, nullptr);
  if (size == 0) return false;
  std::wstring here(size, L'\0');
  const DWORD n = GetCurrentDirectoryW(size, &here[0]);
  if (n == 0 || n >= size) return false;
  here.resize(n);

  BY_HANDLE_FILE_INFORMATION a, b;
  if (!identify(here, a) || !identify(there, b)) return false;
  if (a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
      a.nFileIndexLow == b.nFileIndexLow)
    return false;
  const std::wstring file = there + (there.back() == L'\\' ? L"" : L"\\") + std::wstring(name.begin(), name.end());
  const DWORD attributes = GetFileAttributesW(file.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return false;
  working = narrow(here, utf8);
  program = narrow(there, utf8);
  return true;
}
