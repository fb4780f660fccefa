// Replacing a file only with complete contents.
#ifndef VORTEM_PAGE_PAGE_FILE_H_
#define VORTEM_PAGE_PAGE_FILE_H_

#include <functional>
#include <ostream>
#include <string>

// Has `write` fill a temporary file in the folder of `path` (text mode), then
// moves it over `path`. Returns false, leaving `path` as it was and no
// temporary file behind, when the file cannot be created, written whole or
// moved; `write` is not called when creation fails.
bool GuardarArchivo(const std::string& path, const std::function<void(std::ostream&)>& write);

#endif  // VORTEM_PAGE_PAGE_FILE_H_
