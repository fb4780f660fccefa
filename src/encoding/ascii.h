// ASCII's letters, which file names, commands and option words compare
// without regard to case: only A to Z change. It never touches a byte
// beyond ASCII, whose case depends on the encoding.
#ifndef VORTEM_ENCODING_ASCII_H_
#define VORTEM_ENCODING_ASCII_H_

#include <string>

// `c` in lower case where it is one of A to Z; otherwise `c`.
char asciiLower(char c);

// `text` with A to Z in lower case.
std::string asciiLower(std::string text);

#endif  // VORTEM_ENCODING_ASCII_H_
