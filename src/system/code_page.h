// The 8-bit code page of text that is not UTF-8: a catalogue saved in it,
// and the arguments where the system hands them over in it. On Windows it
// is the ANSI code page (1252 on a Spanish Windows); elsewhere it is
// Windows-1252, in which such catalogues were written. It converts single
// texts; it never decides which encoding a page or a console uses.
#ifndef VORTEM_SYSTEM_CODE_PAGE_H_
#define VORTEM_SYSTEM_CODE_PAGE_H_

#include <string>
#include <string_view>

// The code page's name as a web page declares it: "windows-1252",
// "windows-1250", "shift_jis", "gbk"; nullptr for one that has no name a
// browser knows.
const char* codePageCharset();

// The charset of an argument as argv holds it, or nullptr: on Windows the
// code page's; elsewhere "utf-8" where it is well-formed UTF-8 (a terminal
// in UTF-8) and the code page's otherwise (a terminal in Latin-1).
const char* argumentCharset(std::string_view argument);

// Appends the character `code` in the code page and returns true; false,
// with `out` unchanged, where the code page lacks it.
bool appendInCodePage(std::string& out, char32_t code);

// Writes `text`, in the code page, into `utf8` as UTF-8, every byte kept:
// those the code page leaves undefined as browsers read them.
void codePageToUtf8(std::string_view text, std::string& utf8);

#endif  // VORTEM_SYSTEM_CODE_PAGE_H_
