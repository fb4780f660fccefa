// A file that is the catalogue by another name: saved by hand in other
// capitals, or with an extension more that Windows' Explorer hides. It
// looks in the working folder, and never renames or opens a file.
#ifndef VORTEM_SYSTEM_NEAR_NAME_H_
#define VORTEM_SYSTEM_NEAR_NAME_H_

#include <string>

// The name of a regular file beside the file `path` (in the working folder
// where it names no folder) that is near its name: the same in other
// capitals ("vortem.csv" for "VorTem.csv"), where the file system tells
// capitals apart; the name with ".csv" or ".txt" after it ("VorTem.csv.txt");
// a copy's number before its extension ("VorTem (1).csv"); blanks about
// the name ("VorTem .csv"); another extension, ".txt" ("VorTem.txt"), or a
// spreadsheet's, ".xlsx", ".xls" or ".ods" ("VorTem.xlsx"), all in any
// capitals. The first in that order, the least by bytes among equals;
// empty where there is none.
std::string nearName(const std::string& path);

// Whether `found` is `name` in other capitals (otherwise it is `name` and
// an extension more).
bool otherCapitals(const std::string& found, const std::string& name);

// For the platforms' look: `path` cut into its folder ("." for none) and
// its name.
void splitPath(const std::string& path, std::string& folder, std::string& name);

// For the platforms' look, and to say what to do: how near `found` is to
// `name`, 1 other capitals (only where `capitals`), 2 ".csv" more, 3 ".txt"
// more, 4 a copy's number, 5 blanks about the name, 6 ".txt" in place of
// the extension, 7 a spreadsheet's extension; 0 not near.
int nearness(const std::string& found, const std::string& name, bool capitals);

#endif  // VORTEM_SYSTEM_NEAR_NAME_H_
