// Windows-1252, the code page the catalogue was first written in on Windows,
// and UTF-8, in which spreadsheets now save it and Linux passes arguments:
// the same text in either. Part of the text encodings: bytes and characters
// only, never a catalogue, a page or a console.
#ifndef VORTEM_ENCODING_WINDOWS1252_H_
#define VORTEM_ENCODING_WINDOWS1252_H_

#include <string>
#include <string_view>

// Writes `text`, read as Windows-1252, into `utf8` as UTF-8 and returns true.
// Returns false, with `utf8` unspecified, when `text` holds one of the five
// bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D):
// such text is not Windows-1252.
bool windows1252ToUtf8(std::string_view text, std::string& utf8);

// Writes `text`, read as Windows-1252, into `utf8` as UTF-8 the way a web
// browser decodes a page declared in it: every byte stands for a character,
// the five the code page leaves undefined for the control characters of the
// same numbers (U+0081, U+008D, U+008F, U+0090, U+009D), so nothing is lost.
void decodeWindows1252(std::string_view text, std::string& utf8);

// Writes `text`, well-formed UTF-8, into `windows1252` and returns true.
// Returns false, with `windows1252` unspecified, when `text` is not
// well-formed UTF-8 (a stray or missing continuation byte, an overlong form,
// a surrogate, past U+10FFFF) or holds a character that Windows-1252 lacks.
bool utf8ToWindows1252(std::string_view text, std::string& windows1252);

// The other way `text` may be written when it holds bytes past ASCII:
// well-formed UTF-8 in Windows-1252, anything else (read as Windows-1252) in
// UTF-8. Returns false, with `other` empty, when `text` is ASCII or has no
// other form.
bool otherEncoding(std::string_view text, std::string& other);

// The character byte `b` stands for in Windows-1252; 0 for the five bytes
// it leaves undefined.
char32_t windows1252Character(unsigned char b);
// The Windows-1252 byte of `code`; false when the code page lacks it.
bool windows1252Byte(char32_t code, char& byte);

#endif  // VORTEM_ENCODING_WINDOWS1252_H_
