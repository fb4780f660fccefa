#include <windows.h>

#include "system/near_name.h"

// The file system sets capitals aside: "vortem.csv" opens as "VorTem.csv",
// so only an extension more is looked for.
std::string nearName(const std::string& path) {
  std::string where, name;
  splitPath(path, where, name);
  WIN32_FIND_DATAA data;
  const HANDLE search = FindFirstFileA((where + "\\*").c_str(), &data);
  if (search == INVALID_HANDLE_VALUE) return "";
  std::string best;
  int best_nearness = 0;
  do {
    if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) continue;
    // A near name is ASCII: any other character sets a name apart.
    std::string found;
    bool ascii = true;
    for (const char* c = data.cFileName; *c != '\0' && ascii; ++c) {
      ascii = static_cast<unsigned char>(*c) < 0x80;
      found += *c;
    }
    const int closeness = ascii ? nearness(found, name, false) : 0;
    if (closeness == 0 ||
        (best_nearness != 0 && (closeness > best_nearness || (closeness == best_nearness && found > best))))
      continue;
    best = found;
    best_nearness = closeness;
  } while (FindNextFileA(search, &data));
  FindClose(search);
  return best;
}
