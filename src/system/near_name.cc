/*
 * Ranks how near a found file name is to a wanted one, comparing bytes through asciiLower so
 * capitals do not count. copyNumber and trimBlanks strip a found stem before nearness compares it,
 * and splitPath gives the platforms' searches the folder to list and the name to rank against.
 */
#include "system/near_name.h"

#include "encoding/ascii.h"

namespace {

bool sameLetters(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (asciiLower(a[i]) != asciiLower(b[i])) return false;
  return true;
}

}  // namespace

bool otherCapitals(const std::string& found, const std::string& name) {
  // The same bytes are not other capitals, so the wanted file itself is never rank 1.
  return found != name && sameLetters(found, name);
}

namespace {

// `stem` less a copy's number at its end, " (1)" as browsers and Windows
// add it; whether there was one.
bool copyNumber(std::string& stem) {
  if (stem.size() < 4 || stem.back() != ')') return false;
  // Walks back over digits from the byte before ')': "VorTem (12)" stops at the '(' at index 7 and
  // is resized to 6 bytes, "VorTem".
  std::size_t open = stem.size() - 2;
  while (open > 0 && stem[open] >= '0' && stem[open] <= '9') --open;
  if (open == stem.size() - 2 || stem[open] != '(' || open == 0 || stem[open - 1] != ' ') return false;
  stem.resize(open - 1);
  return true;
}

bool trimBlanks(std::string& stem) {
  const std::size_t begin = stem.find_first_not_of(' '), end = stem.find_last_not_of(' ');
  // An all-blank or empty stem is left as it is and reports false.
  if (begin == std::string::npos) return false;
  const bool blanks = begin != 0 || end + 1 != stem.size();
  stem = stem.substr(begin, end + 1 - begin);
  return blanks;
}

}  // namespace

int nearness(const std::string& found, const std::string& name, bool capitals) {
  if (capitals && otherCapitals(found, name)) return 1;
  if (found.size() == name.size() + 4 && sameLetters(found.substr(0, name.size()), name)) {
    const std::string extension = found.substr(name.size());
    if (sameLetters(extension, ".csv")) return 2;
    if (sameLetters(extension, ".txt")) return 3;
  }
  // The last dot splits each name, so "VorTem.csv.bak" has the stem "VorTem.csv".
  const std::size_t dot = name.rfind('.'), found_dot = found.rfind('.');
  if (dot == std::string::npos || found_dot == std::string::npos) return 0;
  const std::string stem = name.substr(0, dot), extension = name.substr(dot);
  std::string found_stem = found.substr(0, found_dot);
  const std::string found_extension = found.substr(found_dot);
  if (sameLetters(found_extension, extension)) {
    // Only a copy's number or blanks may set the stems apart. The number is cut first, and rank 4
    // wins even where blanks were cut too.
    const bool copy = copyNumber(found_stem);
    const bool blanks = trimBlanks(found_stem);
    if ((copy || blanks) && sameLetters(found_stem, stem)) return copy ? 4 : 5;
    return 0;
  }
  if (!sameLetters(found_stem, stem)) return 0;
  if (sameLetters(found_extension, ".txt")) return 6;
  for (const char* sheet : {".xlsx", ".xls", ".ods"})
    if (sameLetters(found_extension, sheet)) return 7;
  return 0;
}

void splitPath(const std::string& path, std::string& folder, std::string& name) {
  const std::size_t slash = path.find_last_of("/\\");
  // A leading separator stays as the folder: "/x.csv" gives "/" and "x.csv".
  folder = slash == std::string::npos ? "." : slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
  name = slash == std::string::npos ? path : path.substr(slash + 1);
}
