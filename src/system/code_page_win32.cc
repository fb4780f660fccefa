/*
 * Converts text between Unicode and the ANSI code page that GetACP reports, always passing through
 * UTF-16 wide text. codePageCharset turns that code page into a browser label, and argumentCharset
 * defers to it because argv arrives in that page. appendInCodePage encodes a single character with
 * WideCharToMultiByte. codePageToUtf8 decodes a whole text with MultiByteToWideChar, then
 * re-encodes each code point as UTF-8.
 */
#include <windows.h>

#include "encoding/utf8.h"
#include "system/code_page.h"

const char* codePageCharset() {
  // The names browsers know (the WHATWG encoding labels) of the code pages
  // Windows uses as its ANSI code page.
  switch (GetACP()) {
    case 874: return "windows-874";
    case 932: return "shift_jis";
    case 936: return "gbk";
    case 949: return "euc-kr";
    case 950: return "big5";
    case 1250: return "windows-1250";
    case 1251: return "windows-1251";
    case 1252: return "windows-1252";
    case 1253: return "windows-1253";
    case 1254: return "windows-1254";
    case 1255: return "windows-1255";
    case 1256: return "windows-1256";
    case 1257: return "windows-1257";
    case 1258: return "windows-1258";
    case 65001: return "utf-8";
    default: return nullptr;
  }
}

const char* argumentCharset(std::string_view) { return codePageCharset(); }

bool appendInCodePage(std::string& out, char32_t code) {
  wchar_t wide[2];
  int units = 1;
  // A code point above U+FFFF needs a surrogate pair. For example, U+1F600 minus 0x10000 is
  // 0xF600, which gives 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
  if (code >= 0x10000) {
    wide[0] = static_cast<wchar_t>(0xD800 + ((code - 0x10000) >> 10));
    wide[1] = static_cast<wchar_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    units = 2;
  } else {
    wide[0] = static_cast<wchar_t>(code);
  }
  char bytes[8];
  BOOL defaulted = FALSE;
  // UTF-8 has every character, and Windows refuses the question for it.
  const bool utf8 = GetACP() == CP_UTF8;
  const int n = WideCharToMultiByte(CP_ACP, utf8 ? 0 : WC_NO_BEST_FIT_CHARS, wide, units, bytes, sizeof bytes, nullptr,
                                    utf8 ? nullptr : &defaulted);
  // WC_NO_BEST_FIT_CHARS stops a near letter from passing for the character, so only an exact
  // mapping counts. `defaulted` is set when Windows had to put in its default character.
  if (n <= 0 || defaulted) return false;
  out.append(bytes, static_cast<std::size_t>(n));
  return true;
}

void codePageToUtf8(std::string_view text, std::string& utf8) {
  utf8.clear();
  if (text.empty()) return;
  const int size = static_cast<int>(text.size());
  // The first call, with no buffer, only counts the wide units; the second call fills them in and
  // must return that same count.
  const int n = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
  std::wstring wide(n > 0 ? static_cast<std::size_t>(n) : 0, L'\0');
  if (n <= 0 || MultiByteToWideChar(CP_ACP, 0, text.data(), size, &wide[0], n) != n) {
    utf8.assign(text);  // cannot be read in the code page: kept as it is
    return;
  }
  for (std::size_t i = 0; i < wide.size(); ++i) {
    char32_t code = wide[i];
    // A high surrogate followed by a low one becomes a single code point; a surrogate without its
    // partner goes to appendUtf8 unpaired.
    if (code >= 0xD800 && code <= 0xDBFF && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 && wide[i + 1] <= 0xDFFF)
      code = 0x10000 + ((code - 0xD800) << 10) + (wide[++i] - 0xDC00);
    appendUtf8(utf8, code);
  }
}
