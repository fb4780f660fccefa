#include "system/near_name.h"

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameLetters(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

}  // namespace

bool otherCapitals(const std::string& found, const std::string& name) {
  return found != name && sameLetters(found, name);
}

int nearness(const std::string& found, const std::string& name, bool capitals) {
  if (capitals && otherCapitals(found, name)) return 1;
  if (found.size() != name.size() + 4 || !sameLetters(found.substr(0, name.size()), name)) return 0;
  const std::string extension = found.substr(name.size());
  if (sameLetters(extension, ".csv")) return 2;
  if (sameLetters(extension, ".txt")) return 3;
  return 0;
}

void splitPath(const std::string& path, std::string& folder, std::string& name) {
  const std::size_t slash = path.find_last_of("/\\");
  folder = slash == std::string::npos ? "." : slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
  name = slash == std::string::npos ? path : path.substr(slash + 1);
}
