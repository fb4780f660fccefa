#include "encoding/charset.h"

#include "encoding/utf8.h"
#include "encoding/windows1252.h"

namespace {

// Latin-9 differs from Latin-1 in eight places.
const struct {
  char32_t code;
  unsigned char byte;
} kLatin9[] = {{0x20AC, 0xA4}, {0x0160, 0xA6}, {0x0161, 0xA8}, {0x017D, 0xB4},
               {0x017E, 0xB8}, {0x0152, 0xBC}, {0x0153, 0xBD}, {0x0178, 0xBE}};

bool latin9Byte(char32_t code, unsigned char& byte) {
  for (const auto& c : kLatin9) {
    if (c.code == code) {
      byte = c.byte;
      return true;
    }
    if (c.byte == code) return false;  // a Latin-1 character Latin-9 gave up
  }
  if (code >= 0xA0 && code <= 0xFF) {
    byte = static_cast<unsigned char>(code);
    return true;
  }
  return false;
}

// The byte of `code` in an 8-bit charset; false when it lacks the character.
bool byteOf(char32_t code, Charset charset, unsigned char& byte) {
  if (code < 0x80) {
    byte = static_cast<unsigned char>(code);
    return true;
  }
  switch (charset) {
    case Charset::kLatin1: byte = static_cast<unsigned char>(code); return code <= 0xFF;
    case Charset::kLatin9: return latin9Byte(code, byte);
    case Charset::kWindows1252: {
      char c;
      if (!windows1252Byte(code, c)) return false;
      byte = static_cast<unsigned char>(c);
      return true;
    }
    default: return false;
  }
}

// "<0xF1>", "<U+00F1>": `value` in upper-case hex, at least `digits` long.
void appendEscape(std::string& out, const char* prefix, unsigned long value, int digits) {
  static const char kHex[] = "0123456789ABCDEF";
  char text[16];
  int n = 0;
  do {
    text[n++] = kHex[value % 16];
    value /= 16;
  } while (value != 0 || n < digits);
  out += prefix;
  while (n > 0) out += text[--n];
  out += '>';
}

}  // namespace

void appendInCharset(std::string& out, std::string_view utf8, Charset charset) {
  while (!utf8.empty()) {
    char32_t code;
    if (!nextUtf8(utf8, code)) {
      appendEscape(out, "<0x", static_cast<unsigned char>(utf8[0]), 2);
      utf8.remove_prefix(1);
      continue;
    }
    unsigned char byte;
    if (charset == Charset::kUtf8) {
      appendUtf8(out, code);
    } else if (byteOf(code, charset, byte)) {
      out += static_cast<char>(byte);
    } else {
      appendEscape(out, "<U+", code, 4);
    }
  }
}

std::size_t wholeCharacters(std::string_view utf8) {
  // A character is at most four bytes: look back at most three for its lead.
  const std::size_t size = utf8.size();
  for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
    const unsigned char b = static_cast<unsigned char>(utf8[size - back]);
    if ((b & 0xC0) == 0x80) continue;  // a continuation byte: its lead is further back
    const std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    return length > back ? size - back : size;
  }
  return size;
}
