#include "encoding/windows1252.h"

#include <cstdint>

#include "encoding/utf8.h"

namespace {

// Bytes 0x80 to 0x9F; 0 marks the five that Windows-1252 leaves undefined.
// From 0xA0 on a byte is the code point of the same number (Latin-1).
const char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98
};

}  // namespace

bool windows1252Byte(char32_t code, char& out) {
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
    out = static_cast<char>(code);
    return true;
  }
  for (int i = 0; i < 32; ++i) {
    if (kHigh[i] != 0 && kHigh[i] == code) {
      out = static_cast<char>(0x80 + i);
      return true;
    }
  }
  return false;
}

char32_t windows1252Character(unsigned char b) { return b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : b; }

bool windows1252ToUtf8(std::string_view text, std::string& utf8) {
  utf8.clear();
  for (const char c : text) {
    const std::uint8_t b = static_cast<std::uint8_t>(c);
    if (b >= 0x80 && b < 0xA0) {
      if (kHigh[b - 0x80] == 0) return false;
      appendUtf8(utf8, kHigh[b - 0x80]);
    } else {
      appendUtf8(utf8, b);
    }
  }
  return true;
}

void decodeWindows1252(std::string_view text, std::string& utf8) {
  utf8.clear();
  for (const char c : text) {
    const std::uint8_t b = static_cast<std::uint8_t>(c);
    const char32_t code = b >= 0x80 && b < 0xA0 && kHigh[b - 0x80] != 0 ? kHigh[b - 0x80] : b;
    appendUtf8(utf8, code);
  }
}

bool utf8ToWindows1252(std::string_view text, std::string& windows1252) {
  windows1252.clear();
  while (!text.empty()) {
    char32_t code;
    char out;
    if (!nextUtf8(text, code) || !windows1252Byte(code, out)) return false;
    windows1252 += out;
  }
  return true;
}

bool otherEncoding(std::string_view text, std::string& other) {
  // Well-formed UTF-8 past ASCII is seldom meant as Windows-1252: a lead
  // byte there is a capital letter with an accent, followed by symbols.
  const bool converted =
      !isAscii(text) && (isUtf8(text) ? utf8ToWindows1252(text, other) : windows1252ToUtf8(text, other));
  if (!converted) other.clear();
  return converted;
}
