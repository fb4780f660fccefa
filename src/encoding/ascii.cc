/*
 * Lower-cases only A to Z, by offset; every other byte passes unchanged.
 */
#include "encoding/ascii.h"

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string asciiLower(std::string text) {
  for (char& c : text) c = asciiLower(c);
  return text;
}
