#include "encoding/utf8.h"
#include "encoding/windows1252.h"
#include "system/code_page.h"

// Catalogues were written on Windows, whose Spanish code page is
// Windows-1252; spreadsheets here save either that or UTF-8.
const char* codePageCharset() { return "windows-1252"; }

const char* argumentCharset(std::string_view argument) { return isUtf8(argument) ? "utf-8" : codePageCharset(); }

bool appendInCodePage(std::string& out, char32_t code) {
  char byte;
  if (!windows1252Byte(code, byte)) return false;
  out += byte;
  return true;
}

void codePageToUtf8(std::string_view text, std::string& utf8) { decodeWindows1252(text, utf8); }
