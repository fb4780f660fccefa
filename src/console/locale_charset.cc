/*
 * Maps a locale's codeset name to a Charset by matching it against known spellings, with case,
 * hyphens and underscores ignored. Names for ASCII map to UTF-8, and any unlisted name maps to
 * ASCII.
 */
#include "console/locale_charset.h"

#include <cstddef>

namespace {

// `b` must be lower case; for example, "ISO_8859-15" matches "iso885915".
bool same(std::string_view a, const char* b) {
  std::size_t j = 0;
  for (const char c : a) {
    if (c == '-' || c == '_') continue;  // "UTF-8", "utf8", "ISO_8859-1"
    const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    if (b[j] == '\0' || b[j] != lower) return false;
    ++j;
  }
  return b[j] == '\0';
}

}  // namespace

Charset charsetOfCodeset(std::string_view codeset) {
  if (same(codeset, "utf8")) return Charset::kUtf8;
  if (same(codeset, "iso88591")) return Charset::kLatin1;
  if (same(codeset, "iso885915")) return Charset::kLatin9;
  if (same(codeset, "cp1252") || same(codeset, "windows1252")) return Charset::kWindows1252;
  if (same(codeset, "ansix3.41968") || same(codeset, "ascii") || same(codeset, "usascii")) return Charset::kUtf8;
  return Charset::kAscii;
}
