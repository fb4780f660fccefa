// A catalogue text as the diagnosis shows it. The catalogue may be in UTF-8
// or in Windows-1252, and a name may hold bytes that print as nothing or
// move the cursor: what is shown is UTF-8, which the console writer puts in
// the console's own character set, with every control character escaped.
// Shown only: a text is never changed for vortem's sake.
#ifndef VORTEM_DIAGNOSIS_DISPLAY_H_
#define VORTEM_DIAGNOSIS_DISPLAY_H_

#include <cstddef>
#include <string>
#include <string_view>

enum class Codificacion {
  kAscii,
  kUtf8,         // well-formed UTF-8 beyond ASCII
  kWindows1252,  // anything else beyond ASCII
};

// How a text's bytes are to be read: vortem itself tells the two encodings
// apart the same way.
Codificacion codificacionDe(std::string_view text);

// "UTF-8" or "Windows-1252".
const char* nombreDe(Codificacion codificacion);

// `text` in UTF-8, read in its own encoding, with each control character
// and each byte Windows-1252 leaves undefined escaped: "\r", "\n", "\t",
// "\x07"; and each character that prints as nothing or as a blank, which no
// reader could tell from its neighbours (a no-break space, a zero-width
// space, a soft hyphen, a mark of direction, a byte order mark), and each
// accent written apart from its letter, which looks like the letter with
// its accent, written as its code: "<U+00A0>", "<U+0301>". Typing what is
// shown gives the text, but for those.
std::string mostrar(std::string_view text);

// `text` shown whole between double quotes: "\"Redes\"".
std::string entreComillas(std::string_view text);

// The same for the first `most` characters of `text`, read in
// `codificacion`; `cut` tells whether there were more.
std::string mostrar(std::string_view text, Codificacion codificacion, std::size_t most, bool& cut);

// Whether `text` holds a character `mostrar` escapes.
bool tieneControl(std::string_view text);

// Whether `c` prints as nothing or as a blank (see mostrar).
bool esInvisible(char32_t c);

// What a name holds that a reader cannot see: a no-break space, an accent
// apart from its letter (as a Mac or a PDF writes "a" and then the accent),
// another invisible character (the first one, or 0).
struct Invisibles {
  bool no_break_space = false;
  bool combining = false;
  char32_t invisible = 0;
};
Invisibles invisiblesDe(std::string_view text);

// `text` as Unicode characters, read in its own encoding; a byte that
// Windows-1252 leaves undefined stands for itself.
std::u32string caracteres(std::string_view text);

#endif  // VORTEM_DIAGNOSIS_DISPLAY_H_
