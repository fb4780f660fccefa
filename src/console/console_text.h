// Text in the character set a console shows: UTF-8 written for a terminal
// or a code page that has only some of its characters.
#ifndef VORTEM_CONSOLE_CONSOLE_TEXT_H_
#define VORTEM_CONSOLE_CONSOLE_TEXT_H_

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

// The character set a locale's codeset name ("UTF-8", "ISO-8859-15", as
// nl_langinfo gives it) stands for. The "C" locale's ASCII is taken for
// UTF-8, which is what the terminals it runs in show: its bytes past ASCII
// would otherwise have no meaning at all. A codeset of another kind is
// shown in ASCII.
Charset charsetOfCodeset(std::string_view codeset);

// Appends `utf8` to `out` in `charset`. A character the charset lacks is
// written as "<U+00F1>", never as bytes it would show as something else;
// so is a byte that is not well-formed UTF-8 ("<0xF1>").
void appendInCharset(std::string& out, std::string_view utf8, Charset charset);

// The length of the longest start of `utf8` that does not end inside a
// character: a converter keeps the rest for the bytes that complete it.
std::size_t wholeCharacters(std::string_view utf8);

#endif  // VORTEM_CONSOLE_CONSOLE_TEXT_H_
