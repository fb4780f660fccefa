// A catalogue text as vortem-temas shows it. The catalogue may be in UTF-8
// or in Windows-1252, and a name may hold bytes that print as nothing or
// move the cursor: what is shown is UTF-8, which the console writer puts in
// the console's own character set, with every control character escaped.
#ifndef VORTEM_TEMAS_DISPLAY_H_
#define VORTEM_TEMAS_DISPLAY_H_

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
// "\x07". Typing what is shown gives the text, but for those.
std::string mostrar(std::string_view text);

// The same for the first `most` characters of `text`, read in
// `codificacion`; `cut` tells whether there were more.
std::string mostrar(std::string_view text, Codificacion codificacion, std::size_t most, bool& cut);

// Whether `text` holds a character `mostrar` escapes.
bool tieneControl(std::string_view text);

// `text` as Unicode characters, read in its own encoding; a byte that
// Windows-1252 leaves undefined stands for itself.
std::u32string caracteres(std::string_view text);

#endif  // VORTEM_TEMAS_DISPLAY_H_
