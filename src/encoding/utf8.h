// Text encodings, the bottom of the tree: UTF-8's pieces, through which the
// other encodings here are read and written. This part knows bytes and
// characters only; it never knows catalogues, pages or consoles.
#ifndef VORTEM_ENCODING_UTF8_H_
#define VORTEM_ENCODING_UTF8_H_

#include <string>
#include <string_view>

// Whether every byte of `text` is ASCII.
bool isAscii(std::string_view text);
// Whether `text` is well-formed UTF-8.
bool isUtf8(std::string_view text);
// Reads one character of well-formed UTF-8 from the front of `text`, which
// must not be empty, and moves past it; false, with `text` unchanged, when
// the bytes there are not well-formed UTF-8.
bool nextUtf8(std::string_view& text, char32_t& code);
// Appends `code` in UTF-8.
void appendUtf8(std::string& out, char32_t code);
// Writes UTF-16 `bytes` (little-endian, or big-endian where `big_endian`)
// into `utf8`; a lone surrogate, or a last odd byte, becomes U+FFFD.
void utf16ToUtf8(std::string_view bytes, bool big_endian, std::string& utf8);

#endif  // VORTEM_ENCODING_UTF8_H_
