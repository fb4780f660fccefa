/*
 * Decides whether a command word names vortem, ignoring its path and letter case.
 */
#include "diagnosis/command_word.h"

#include "encoding/ascii.h"

bool esVortem(const std::string& word) {
  const std::size_t slash = word.find_last_of("/\\");
  // With no slash of either kind, the whole word is the name.
  const std::string name = asciiLower(word.substr(slash == std::string::npos ? 0 : slash + 1));
  return name == "vortem" || name == "vortem.exe";
}
