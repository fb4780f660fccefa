#include "diagnosis/names.h"

#include <vector>

#include "diagnosis/display.h"
#include "encoding/utf8.h"

namespace {

// The base letters of Latin-1's letters from U+00C0, lower case; '*' where
// the character is not a letter with an accent, '2' where it is two
// letters (Æ, æ, ß).
const char kLatin1[] = "aaaaaa2ceeeeiiiidnooooo*ouuuuy*2aaaaaa2ceeeeiiiidnooooo*ouuuuy*y";
// The same for Latin Extended-A, from U+0100: Œ and œ are two letters.
const char kExtendedA[] =
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii**jjkkkllllllllllnnnnnnnnnoooooo22rrrrrrssssssss"
    "ttttttuuuuuuuuuuuuwwyyyzzzzzzs";

// A blank: a space or a tab, or any of the spaces Unicode has besides.
bool isBlank(char32_t c) {
  return c == ' ' || c == '\t' || c == 0xA0 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// The lower case of `c`, where it is a Latin letter that has one.
char32_t lower(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + ('a' - 'A');
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c >= 0x100 && c <= 0x137) return c | 1;
  if (c >= 0x139 && c <= 0x148) return c % 2 == 1 ? c + 1 : c;
  if (c >= 0x14A && c <= 0x177) return c | 1;
  if (c == 0x178) return 0xFF;
  if (c >= 0x179 && c <= 0x17E) return c % 2 == 1 ? c + 1 : c;
  return c;
}

// Appends `c` without its accent, in its own case.
void appendBase(std::u32string& out, char32_t c) {
  char base = '*';
  if (c >= 0xC0 && c <= 0xFF) base = kLatin1[c - 0xC0];
  if (c >= 0x100 && c < 0x100 + sizeof kExtendedA - 1) base = kExtendedA[c - 0x100];
  if (base == '*') {
    out += c;
    return;
  }
  const bool upper = lower(c) != c;
  const auto put = [&](char letter) { out += static_cast<char32_t>(upper ? letter - 'a' + 'A' : letter); };
  if (base != '2') {
    put(base);
  } else if (c == 0xDF) {
    out += U"ss";
  } else if (c == 0xC6 || c == 0xE6) {
    put('a'), put('e');
  } else {
    put('o'), put('e');
  }
}

struct Fold {
  bool case_ = true;
  bool accents = true;
  bool invisibles = true;  // characters that print as nothing are dropped
};

// `text` with its blanks made one space and none at the ends, and then
// folded as `fold` says.
std::u32string folded(const std::u32string& text, Fold fold) {
  std::u32string out;
  bool blank = false;
  for (const char32_t c : text) {
    if (isBlank(c)) {
      blank = !out.empty();
      continue;
    }
    if (fold.invisibles && esInvisible(c)) continue;
    if (blank) out += ' ';
    blank = false;
    const char32_t cased = fold.case_ ? lower(c) : c;
    if (!fold.accents)
      out += cased;
    else if (c < 0x300 || c > 0x36F)  // an accent written apart from its letter goes with the others
      appendBase(out, cased);
  }
  return out;
}

std::string utf8Of(const std::u32string& text) {
  std::string out;
  for (const char32_t c : text) appendUtf8(out, c);
  return out;
}

std::size_t leadingBlanks(const std::u32string& text) {
  std::size_t n = 0;
  while (n < text.size() && isBlank(text[n])) ++n;
  return n;
}

std::size_t trailingBlanks(const std::u32string& text) {
  std::size_t n = 0;
  while (n < text.size() && isBlank(text[text.size() - 1 - n])) ++n;
  return n;
}

// The blanks between the words, run by run.
std::vector<std::u32string> innerBlanks(const std::u32string& text) {
  std::vector<std::u32string> runs;
  const std::size_t end = text.size() - trailingBlanks(text);
  for (std::size_t i = leadingBlanks(text); i < end;) {
    if (!isBlank(text[i])) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < end && isBlank(text[j])) ++j;
    runs.push_back(text.substr(i, j - i));
    i = j;
  }
  return runs;
}

// "al principio y al final del nombre": where the blanks of one part differ.
void blanksOf(const std::u32string& a, const std::u32string& b, const char* part, std::vector<std::string>& where) {
  std::vector<std::string> at;
  if (leadingBlanks(a) != leadingBlanks(b)) at.push_back("al principio");
  if (innerBlanks(a) != innerBlanks(b)) at.push_back("entre las palabras");
  if (trailingBlanks(a) != trailingBlanks(b)) at.push_back("al final");
  if (at.empty()) return;
  std::string text;
  for (std::size_t i = 0; i < at.size(); ++i) text += (i == 0 ? "" : i + 1 == at.size() ? " y " : ", ") + at[i];
  where.push_back(text + " del " + part);
}

std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i != 0) out += i + 1 == parts.size() ? " y " : ", ";
    out += parts[i];
  }
  return out;
}

bool mixed(std::string_view a, std::string_view b) {
  const Codificacion x = codificacionDe(a), y = codificacionDe(b);
  return x != Codificacion::kAscii && y != Codificacion::kAscii && x != y;
}

// Calls `put(c)` for each byte of an ASCII text folded: lower case, blanks
// at the ends dropped and each run inside made one space.
template <class Put>
void foldAscii(std::string_view text, Put put) {
  bool any = false, blank = false;
  for (const char c : text) {
    if (c == ' ' || c == '\t') {
      blank = any;
      continue;
    }
    if (blank) put(' ');
    blank = false;
    any = true;
    put(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  }
}

}  // namespace

std::string sinAcentos(std::string_view text) {
  Fold fold;
  fold.case_ = false;
  return utf8Of(folded(caracteres(text), fold));
}

std::string plegado(std::string_view text) {
  if (!isAscii(text)) return utf8Of(folded(caracteres(text), Fold{}));
  // Most names are ASCII: folded a byte at a time.
  std::string out;
  out.reserve(text.size());
  foldAscii(text, [&](char c) { out += c; });
  return out;
}

std::uint64_t plegadoHash(std::string_view area, std::string_view name) {
  // FNV-1a, over the bytes plegado(area, name) would hold.
  std::uint64_t hash = 0xCBF29CE484222325ull;
  const auto put = [&](char c) { hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull; };
  if (isAscii(area) && isAscii(name)) {
    foldAscii(area, put);
    put('/');
    foldAscii(name, put);
  } else {
    for (const char c : plegado(area, name)) put(c);
  }
  return hash;
}

std::string plegado(std::string_view area, std::string_view name) { return plegado(area) + "/" + plegado(name); }

std::string diferencias(std::string_view area_a, std::string_view name_a, std::string_view area_b,
                        std::string_view name_b, bool codificacion) {
  std::vector<std::string> parts;
  const std::u32string a[2] = {caracteres(area_a), caracteres(name_a)};
  const std::u32string b[2] = {caracteres(area_b), caracteres(name_b)};
  const bool other_area = folded(a[0], Fold{}) != folded(b[0], Fold{});
  std::vector<std::string> blanks;
  if (!other_area) blanksOf(a[0], b[0], "Area", blanks);
  blanksOf(a[1], b[1], "nombre", blanks);
  if (!blanks.empty()) {
    std::string where;
    for (std::size_t i = 0; i < blanks.size(); ++i) where += (i == 0 ? "" : "; ") + blanks[i];
    parts.push_back("los blancos (" + where + ")");
  }
  // Case, accents and invisible characters, each where the others are set
  // aside; the area only where it is the same area otherwise.
  bool case_differs = false, accents_differ = false, invisibles_differ = false;
  for (int i = other_area ? 1 : 0; i < 2; ++i) {
    case_differs = case_differs || folded(a[i], Fold{false, true}) != folded(b[i], Fold{false, true});
    accents_differ = accents_differ || folded(a[i], Fold{true, false}) != folded(b[i], Fold{true, false});
    invisibles_differ =
        invisibles_differ || folded(a[i], Fold{true, true, false}) != folded(b[i], Fold{true, true, false});
  }
  if (case_differs) parts.push_back("las mayUsculas");
  if (accents_differ) parts.push_back("los acentos");
  if (invisibles_differ) parts.push_back("caracteres que no se ven");
  if (codificacion && (mixed(area_a, area_b) || mixed(name_a, name_b)))
    parts.push_back("la codificaciOn (UTF-8 y Windows-1252)");
  if (other_area) parts.push_back("el Area");
  return joined(parts);
}
