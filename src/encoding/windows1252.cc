#include "encoding/windows1252.h"

#include <cstdint>
#include <cstring>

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

bool isAscii(std::string_view text) {
  // Eight bytes at a time: a page's worth of texts is looked at whole.
  std::size_t i = 0;
  std::uint64_t high = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    high |= word;
  }
  for (; i < text.size(); ++i) high |= static_cast<unsigned char>(text[i]);
  return (high & 0x8080808080808080ull) == 0;
}

void appendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The ranges of RFC 3629.
bool nextUtf8(std::string_view& text, char32_t& code) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t first = byte(0);
  std::size_t length;
  char32_t lowest;
  if (first < 0x80) {
    length = 1, lowest = 0, code = first;
  } else if (first >= 0xC2 && first <= 0xDF) {
    length = 2, lowest = 0x80, code = first & 0x1F;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3, lowest = 0x800, code = first & 0x0F;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4, lowest = 0x10000, code = first & 0x07;
  } else {
    return false;  // a continuation byte, or a lead byte no character uses
  }
  if (text.size() < length) return false;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return false;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  if (code < lowest || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
  text.remove_prefix(length);
  return true;
}

bool isUtf8(std::string_view text) {
  char32_t code;
  while (!text.empty()) {
    // ASCII, most of any text, eight bytes at a time where it can.
    std::size_t ascii = 0;
    for (std::uint64_t word; ascii + 8 <= text.size(); ascii += 8) {
      std::memcpy(&word, text.data() + ascii, 8);
      if ((word & 0x8080808080808080ull) != 0) break;
    }
    while (ascii < text.size() && static_cast<unsigned char>(text[ascii]) < 0x80) ++ascii;
    text.remove_prefix(ascii);
    if (!text.empty() && !nextUtf8(text, code)) return false;
  }
  return true;
}

namespace {

// The Windows-1252 byte of `code`; false when the code page lacks it.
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

}  // namespace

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
