/*
 * Decoding rests on nextUtf8, which reads one character and consumes it only when well-formed.
 * isUtf8 calls it after skipping ASCII runs in eight-byte words. Encoding rests on appendUtf8,
 * which utf16ToUtf8 uses for each UTF-16 unit or surrogate pair.
 */
#include "encoding/utf8.h"

#include <cstdint>
#include <cstring>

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
  // The OR of all bytes has a high bit set only if some byte is 0x80 or above. memcpy reads each
  // word without alignment.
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
  // text must not be empty.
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
  // A character cut off by the end of text is rejected before any continuation byte is read.
  if (text.size() < length) return false;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return false;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  // lowest rejects overlong forms: E0 80 80 decodes to 0, below 0x800. F4 90 80 80 decodes to
  // 0x110000, beyond the last code point.
  if (code < lowest || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
  // text is advanced only on success.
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
    // After the ASCII run, one multi-byte character must decode, or the whole text fails.
    if (!text.empty() && !nextUtf8(text, code)) return false;
  }
  return true;
}

void utf16ToUtf8(std::string_view bytes, bool big_endian, std::string& utf8) {
  utf8.clear();
  const auto unit = [&](std::size_t i) {
    const unsigned a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<char32_t>(big_endian ? (a << 8) | b : (b << 8) | a);
  };
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    char32_t code = unit(i);
    // A high surrogate followed by a low one joins into one code point: D83D DE00 gives 0x10000 +
    // 0xF400 + 0x200 = 0x1F600. A lone surrogate becomes U+FFFD.
    if (code >= 0xD800 && code <= 0xDBFF && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) <= 0xDFFF) {
      code = 0x10000 + ((code - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
      i += 2;
    } else if (code >= 0xD800 && code <= 0xDFFF) {
      code = 0xFFFD;
    }
    appendUtf8(utf8, code);
  }
  // An odd final byte cannot form a unit and becomes U+FFFD.
  if (i < bytes.size()) appendUtf8(utf8, 0xFFFD);
}
