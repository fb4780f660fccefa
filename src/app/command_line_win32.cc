// shellapi.h needs windows.h before it.
#include <windows.h>

#include <shellapi.h>

#include "app/command_line.h"

namespace {

// Writes `wide` in code page `page` into `out`; false when that fails.
bool narrow(const wchar_t* wide, UINT page, std::string& out) {
  const int size = WideCharToMultiByte(page, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return false;
  out.resize(static_cast<std::size_t>(size));
  if (WideCharToMultiByte(page, 0, wide, -1, &out[0], size, nullptr, nullptr) != size) return false;
  out.pop_back();  // the terminating NUL
  return true;
}

}  // namespace

std::vector<std::string> argumentsInUtf8(int argc, const char* const argv[]) {
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return {};
  // The run-time library cut argv out of the ANSI command line by rules of
  // its own: each argument must be argv's, in the code page, or the lists
  // are not used. The program's name is never looked at.
  bool lineUp = count == argc;
  std::vector<std::string> utf8;
  for (int i = 0; lineUp && i < count; ++i) {
    std::string ansi, text;
    lineUp = narrow(wide[i], CP_ACP, ansi) && (i == 0 || ansi == argv[i]) && narrow(wide[i], CP_UTF8, text);
    utf8.push_back(text);
  }
  LocalFree(wide);
  if (!lineUp) utf8.clear();
  return utf8;
}
