/*
 * Reads the path's folder entry by entry and ranks each name with nearness, capitals counted. It
 * keeps the nearest regular file, and an unreadable folder gives the empty string.
 */
#include <dirent.h>
#include <sys/stat.h>

#include "system/near_name.h"

std::string nearName(const std::string& path) {
  std::string where, name;
  splitPath(path, where, name);
  DIR* folder = opendir(where.c_str());
  if (folder == nullptr) return "";
  std::string best;
  int best_nearness = 0;
  while (const dirent* entry = readdir(folder)) {
    const std::string found = entry->d_name;
    const int closeness = nearness(found, name, true);
    // A rank that is worse, or equal but greater by bytes, is skipped before any stat call.
    if (closeness == 0 ||
        (best_nearness != 0 && (closeness > best_nearness || (closeness == best_nearness && found > best))))
      continue;
    struct stat st;
    if (stat((where + "/" + found).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    best = found;
    best_nearness = closeness;
  }
  closedir(folder);
  return best;
}
