#include <errno.h>
#include <io.h>
#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

#include <string>
#include <string_view>

#include "console/console_writer.h"

struct ConsoleWriter::Destination {
  HANDLE handle = INVALID_HANDLE_VALUE;
  bool console = false;  // a console, which takes wide text
  UINT code_page = CP_ACP;
  std::wstring wide;  // reused for every conversion
};

namespace {

// `text` in code page `from` as wide text; false when it cannot be read so.
bool widen(std::string_view text, UINT from, std::wstring& wide) {
  wide.clear();
  if (text.empty()) return true;
  const int size = static_cast<int>(text.size());
  const int n = MultiByteToWideChar(from, 0, text.data(), size, nullptr, 0);
  if (n <= 0) return false;
  wide.resize(static_cast<std::size_t>(n));
  return MultiByteToWideChar(from, 0, text.data(), size, &wide[0], n) == n;
}

// Appends the UTF-16 unit(s) at wide[i] in code page `page`, or "<U+XXXX>"
// when the code page lacks the character; returns how many units it took.
std::size_t narrowOne(const std::wstring& wide, std::size_t i, UINT page, std::string& out) {
  const bool pair =
      wide[i] >= 0xD800 && wide[i] <= 0xDBFF && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 && wide[i + 1] <= 0xDFFF;
  const int units = pair ? 2 : 1;
  char bytes[8];
  BOOL defaulted = FALSE;
  // UTF-8 has every character, and Windows refuses the question for it.
  const bool utf8 = page == CP_UTF8;
  const int n = WideCharToMultiByte(page, utf8 ? 0 : WC_NO_BEST_FIT_CHARS, &wide[i], units, bytes, sizeof bytes,
                                    nullptr, utf8 ? nullptr : &defaulted);
  if (n > 0 && !defaulted) {
    out.append(bytes, static_cast<std::size_t>(n));
  } else {
    const unsigned long code = pair ? 0x10000ul + ((wide[i] - 0xD800ul) << 10) + (wide[i + 1] - 0xDC00ul)
                                    : static_cast<unsigned long>(wide[i]);
    char escape[16];
    snprintf(escape, sizeof escape, "<U+%04lX>", code);
    out += escape;
  }
  return static_cast<std::size_t>(units);
}

// Writes to standard output through the run-time library, whose text mode
// ends each line with CR LF as the rest of the program's output does.
bool writeAll(const char* data, std::size_t size) {
  while (size > 0) {
    const unsigned chunk = size > (1u << 30) ? 1u << 30 : static_cast<unsigned>(size);
    const int n = _write(_fileno(stdout), data, chunk);
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

ConsoleWriter::ConsoleWriter(Text text) : text_(text), destination_(new Destination) {
  destination_->handle = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode;
  // _isatty says yes for the NUL device too; only a console has a mode.
  destination_->console = GetConsoleMode(destination_->handle, &mode) != 0;
  // A program started from a console writes files and pipes in its code
  // page, as the console's own commands do; one with no console, in the
  // system's.
  const UINT console_page = GetConsoleOutputCP();
  destination_->code_page = console_page != 0 ? console_page : GetACP();
  setp(buffer_, buffer_ + sizeof buffer_);
}

bool ConsoleWriter::toWideConsole() {
  DWORD mode;
  return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}

ConsoleWriter::~ConsoleWriter() {
  flushBuffer();
  delete destination_;
}

bool ConsoleWriter::put(const char* bytes, std::size_t size) {
  Destination& d = *destination_;
  const std::string_view text(bytes, size);
  if (d.console) {
    if (!widen(text, text_ == Text::kUtf8 ? CP_UTF8 : CP_ACP, d.wide)) return writeAll(bytes, size);
    const wchar_t* p = d.wide.data();
    std::size_t left = d.wide.size();
    while (left > 0) {
      DWORD written = 0;
      const DWORD chunk = left > 8192 ? 8192 : static_cast<DWORD>(left);
      if (!WriteConsoleW(d.handle, p, chunk, &written, nullptr) || written == 0) return false;
      p += written;
      left -= written;
    }
    return true;
  }
  if (text_ == Text::kBytes) return writeAll(bytes, size);
  converted_.clear();
  if (!widen(text, CP_UTF8, d.wide)) return writeAll(bytes, size);
  for (std::size_t i = 0; i < d.wide.size();) i += narrowOne(d.wide, i, d.code_page, converted_);
  if (writeAll(converted_.data(), converted_.size())) return true;
  // A pipe whose reader has gone (`| more`, `| findstr /m`): the list is of
  // no more use to anyone, and the program ends quietly, as SIGPIPE ends it
  // elsewhere.
  if (errno == EPIPE || errno == EINVAL) _exit(2);
  return false;
}
