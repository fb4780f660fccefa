// Text in an 8-bit character set: UTF-8 written for a reader that has only
// some of its characters. Part of the text encodings: it converts, and
// never asks which character set a console or a locale uses.
#ifndef VORTEM_ENCODING_CHARSET_H_
#define VORTEM_ENCODING_CHARSET_H_

#include <cstddef>
#include <string>
#include <string_view>

enum class Charset {
  kUtf8,
  kLatin1,       // ISO-8859-1
  kLatin9,       // ISO-8859-15: Latin-1 with the euro sign and eight others
  kWindows1252,  // Latin-1 with letters and signs where Latin-1 has controls
  kAscii,
};

// Appends `utf8` to `out` in `charset`. A character the charset lacks is
// written as "<U+00F1>", never as bytes it would show as something else;
// so is a byte that is not well-formed UTF-8 ("<0xF1>").
void appendInCharset(std::string& out, std::string_view utf8, Charset charset);

// The length of the longest start of `utf8` that does not end inside a
// character: a converter keeps the rest for the bytes that complete it.
std::size_t wholeCharacters(std::string_view utf8);

#endif  // VORTEM_ENCODING_CHARSET_H_
