// shellapi.h needs windows.h before it.
#include <windows.h>

#include <shellapi.h>

#include "system/command_line.h"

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

// `text` in code page `page` as wide text; false when it cannot be read so.
bool widen(const std::string& text, UINT page, std::wstring& wide) {
  wide.clear();
  if (text.empty()) return true;
  const DWORD flags = page == CP_UTF8 ? MB_ERR_INVALID_CHARS : 0;
  const int size = static_cast<int>(text.size());
  const int n = MultiByteToWideChar(page, flags, text.data(), size, nullptr, 0);
  if (n <= 0) return false;
  wide.resize(static_cast<std::size_t>(n));
  return MultiByteToWideChar(page, flags, text.data(), size, &wide[0], n) == n;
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

bool changedByCodePage(const std::string& ansi, const std::string& utf8) {
  if (ansi == utf8) return false;
  std::wstring read, typed;
  return widen(ansi, CP_ACP, read) && widen(utf8, CP_UTF8, typed) && read != typed;
}

TypedArguments typedArguments(int argc, const char* const argv[]) {
  TypedArguments typed;
  typed.utf8 = argumentsInUtf8(argc, argv);
  for (std::size_t i = 0; i < typed.utf8.size(); ++i)
    typed.changed.push_back(changedByCodePage(argv[i], typed.utf8[i]));
  return typed;
}

TypedArguments typedAs(const std::vector<std::string>& utf8, std::vector<std::string>& argv) {
  TypedArguments typed;
  argv.clear();
  for (const std::string& text : utf8) {
    // As Windows makes the ANSI command line of the wide one: best fit,
    // and '?' for a letter with none.
    std::wstring wide;
    std::string ansi;
    if (!widen(text, CP_UTF8, wide) || (!wide.empty() && !narrow(wide.c_str(), CP_ACP, ansi))) ansi = text;
    argv.push_back(ansi);
    typed.utf8.push_back(text);
    typed.changed.push_back(changedByCodePage(ansi, text));
  }
  return typed;
}
