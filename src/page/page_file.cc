/*
 * Saves through a sibling ".tmp" file that is renamed over path only after write filled it and
 * close reported no failure; otherwise the temporary is removed.
 */
#include "page/page_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

bool GuardarArchivo(const std::string& path, const std::function<void(std::ostream&)>& write) {
  const std::string temporary = path + ".tmp";
  bool complete = false;
  {
    std::ofstream file(temporary, std::ios::out | std::ios::trunc);
    if (!file.is_open()) return false;
    write(file);
    file.close();
    complete = !file.fail();
  }
  std::error_code error;
  if (complete) std::filesystem::rename(temporary, path, error);
  if (!complete || error) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}
