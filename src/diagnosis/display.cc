#include "diagnosis/display.h"

#include "encoding/utf8.h"
#include "encoding/windows1252.h"

namespace {

bool isControl(char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0); }

// Characters that print as nothing, or as a blank: a no-break space, a soft
// hyphen, zero-width spaces and joiners, marks of direction, a byte order
// mark. Copied from a web page or a PDF, they make two names that look the
// same differ.
bool isInvisible(char32_t c) {
  return c == 0xA0 || c == 0xAD || c == 0x34F || c == 0x61C || c == 0x180E || (c >= 0x2000 && c <= 0x200F) ||
         (c >= 0x2028 && c <= 0x202F) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF || c == 0x3000;
}

void appendHex(std::string& out, char32_t c, int digits) {
  static const char kHex[] = "0123456789ABCDEF";
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kHex[(c >> shift) & 0xF];
}

// An accent written apart from its letter looks like the letter with its
// accent, which is another name.
bool isCombining(char32_t c) { return c >= 0x300 && c <= 0x36F; }

void appendShown(std::string& out, char32_t c) {
  if (isInvisible(c) || isCombining(c)) {
    out += "<U+";
    appendHex(out, c, c > 0xFFFF ? 6 : 4);
    out += '>';
    return;
  }
  if (!isControl(c)) {
    appendUtf8(out, c);
    return;
  }
  switch (c) {
    case '\r': out += "\\r"; break;
    case '\n': out += "\\n"; break;
    case '\t': out += "\\t"; break;
    default: out += "\\x"; appendHex(out, c, 2);
  }
}

}  // namespace

Codificacion codificacionDe(std::string_view text) {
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
    if (n == most) return true;
    char32_t c;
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
  if (plain(text)) return std::string(text);
  bool cut;
  return mostrar(text, codificacionDe(text), text.size(), cut);
}

std::string entreComillas(std::string_view text) { return "\"" + mostrar(text) + "\""; }

std::string mostrar(std::string_view text, Codificacion codificacion, std::size_t most, bool& cut) {
  std::string out;
  out.reserve(text.size() < most ? text.size() : most);
  cut = forEachCharacter(text, codificacion, most, [&](char32_t c) { appendShown(out, c); });
  return out;
}

bool esInvisible(char32_t c) { return isInvisible(c); }

bool tieneControl(std::string_view text) {
  if (plain(text)) return false;
  bool control = false;
  forEachCharacter(text, codificacionDe(text), text.size(), [&](char32_t c) { control = control || isControl(c); });
  return control;
}

Invisibles invisiblesDe(std::string_view text) {
  Invisibles found;
  if (plain(text)) return found;
  forEachCharacter(text, codificacionDe(text), text.size(), [&](char32_t c) {
    if (c == 0xA0) {
      found.no_break_space = true;
    } else if (c >= 0x300 && c <= 0x36F) {
      found.combining = true;
    } else if (isInvisible(c) && found.invisible == 0) {
      found.invisible = c;
    }
  });
  return found;
}
