/*
 * Turns catalogue text into UTF-8 for the console, with control characters escaped. codificacionDe
 * picks one encoding for the whole text: ASCII, well-formed UTF-8, or else Windows-1252.
 * forEachCharacter decodes characters in that encoding, falling back to a single Windows-1252 byte
 * where UTF-8 fails. mostrar, tieneControl and caracteres each pass it a different callback: one
 * appends escaped output, one looks for controls, one collects code points. Printable ASCII skips
 * decoding altogether.
 */
#include "temas/display.h"

#include "catalogue/windows1252.h"

namespace {

// C0 controls, DEL and the C1 range 0x80-0x9F count as controls; C1 values arise when a byte
// Windows-1252 leaves undefined stands for itself.
bool isControl(char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0); }

void appendShown(std::string& out, char32_t c) {
  if (!isControl(c)) {
    appendUtf8(out, c);
    return;
  }
  switch (c) {
    case '\r': out += "\\r"; break;
    case '\n': out += "\\n"; break;
    case '\t': out += "\\t"; break;
    // Controls never exceed 0x9F, so two hex digits are enough: 0x07 gives \x07 and 0x81 gives
    // \x81.
    default: {
      static const char kHex[] = "0123456789ABCDEF";
      out += "\\x";
      out += kHex[(c >> 4) & 0xF];
      out += kHex[c & 0xF];
    }
  }
}

}  // namespace

Codificacion codificacionDe(std::string_view text) {
  // ASCII is tested first because pure ASCII is also valid UTF-8.
  if (isAscii(text)) return Codificacion::kAscii;
  return isUtf8(text) ? Codificacion::kUtf8 : Codificacion::kWindows1252;
}

const char* nombreDe(Codificacion codificacion) {
  return codificacion == Codificacion::kWindows1252 ? "Windows-1252" : "UTF-8";
}

namespace {

// Calls `each(c)` for the characters of `text` read in `codificacion`, at
// most `most`; returns whether it stopped short of the end.
template <class Each>
bool forEachCharacter(std::string_view text, Codificacion codificacion, std::size_t most, Each each) {
  for (std::size_t n = 0; !text.empty(); ++n) {
    // Tested before decoding: with most 3 and a longer text, three characters are passed and true
    // is returned while bytes remain.
    if (n == most) return true;
    char32_t c;
    // A sequence that is not valid UTF-8, even inside a UTF-8 text, is read as one Windows-1252
    // byte, and that byte is consumed here.
    if (codificacion == Codificacion::kWindows1252 || !nextUtf8(text, c)) {
      const unsigned char b = static_cast<unsigned char>(text[0]);
      c = windows1252Character(b);
      if (c == 0) c = b;  // undefined: the byte itself, a C1 control
      text.remove_prefix(1);
    }
    each(c);
  }
  return false;
}

}  // namespace

std::u32string caracteres(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  // The byte count is never below the character count, so the limit never cuts the text.
  forEachCharacter(text, codificacionDe(text), text.size(), [&](char32_t c) { out += c; });
  return out;
}

namespace {

// Printable ASCII: shown as it is.
bool plain(std::string_view text) {
  for (const char c : text) {
    const unsigned char b = static_cast<unsigned char>(c);
    if (b < 0x20 || b >= 0x7F) return false;
  }
  return true;
}

}  // namespace

std::string mostrar(std::string_view text) {
  // Printable ASCII needs neither decoding nor escaping.
  if (plain(text)) return std::string(text);
  bool cut;
  return mostrar(text, codificacionDe(text), text.size(), cut);
}

std::string mostrar(std::string_view text, Codificacion codificacion, std::size_t most, bool& cut) {
  std::string out;
  out.reserve(text.size() < most ? text.size() : most);
  cut = forEachCharacter(text, codificacion, most, [&](char32_t c) { appendShown(out, c); });
  return out;
}

bool tieneControl(std::string_view text) {
  if (plain(text)) return false;
  bool control = false;
  forEachCharacter(text, codificacionDe(text), text.size(), [&](char32_t c) { control = control || isControl(c); });
  return control;
}
