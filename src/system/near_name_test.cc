// Which file beside the catalogue's place is the catalogue by a near name:
// one row per folder, what it holds and what is found.
#include "system/near_name.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One folder's row: its gtest name, the entries made in it (a trailing '/' marks a folder), and
// the name expected, empty for none.
struct NearCase {
  const char* name;
  std::vector<std::string> files;
  std::string found;
};

// gtest prints a failing row by its name alone.
void PrintTo(const NearCase& c, std::ostream* os) { *os << c.name; }

class NearName : public testing::TestWithParam<NearCase> {};

TEST_P(NearName, IsFoundBesideThePath) {
  // Named by the process id so that side-by-side runs keep apart, and emptied first of anything an
  // earlier run left.
  const fs::path folder = fs::temp_directory_path() / ("vortem_near_" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const std::string& file : GetParam().files) {
    if (file.back() == '/')
      fs::create_directory(folder / file.substr(0, file.size() - 1));
    else
      std::ofstream(folder / file) << "h\n";
  }
  // The wanted "VorTem.csv" is never created, so any name found is a near one.
  EXPECT_EQ(nearName((folder / "VorTem.csv").string()), GetParam().found);
  fs::remove_all(folder);
}

// CapitalsBeforeExtensions shows rank 1 beating ranks 2 and 3. LeastByBytes picks "Vortem.csv"
// because 'V' sorts before 'v'. In the last row each name misses every rule: "VorTem(1).csv" has
// no blank before '(', and " .csv" is blanks alone.
INSTANTIATE_TEST_SUITE_P(
    Folders, NearName,
    testing::Values(
        NearCase{"None", {"Vortem.htm", "notas.csv"}, ""}, NearCase{"OtherCapitals", {"vortem.csv"}, "vortem.csv"},
        NearCase{"AnExtensionMore", {"VorTem.csv.txt"}, "VorTem.csv.txt"},
        NearCase{"ACsvMoreInOtherCapitals", {"vortem.CSV.csv"}, "vortem.CSV.csv"},
        NearCase{"CapitalsBeforeExtensions", {"VorTem.csv.txt", "VORTEM.CSV", "VorTem.csv.csv"}, "VORTEM.CSV"},
        NearCase{"CsvBeforeTxt", {"VorTem.csv.txt", "VorTem.csv.csv"}, "VorTem.csv.csv"},
        NearCase{"LeastByBytes", {"vortem.csv", "Vortem.csv"}, "Vortem.csv"},
        NearCase{"AFolderIsNoFile", {"vortem.csv/"}, ""},
        NearCase{"ACopysNumber", {"VorTem (1).csv"}, "VorTem (1).csv"},
        NearCase{"ABlankBeforeTheExtension", {"VorTem .csv"}, "VorTem .csv"},
        NearCase{"TxtInPlaceOfCsv", {"vortem.TXT"}, "vortem.TXT"},
        NearCase{"TheSpreadsheetAlone", {"VorTem.xlsx"}, "VorTem.xlsx"},
        NearCase{"ACsvBeforeTheSpreadsheet", {"VorTem.ods", "VorTem (2).csv", "VorTem.txt"}, "VorTem (2).csv"},
        NearCase{"OtherExtensionsAreNot",
                 {"VorTem.csv.bak", "VorTem.csvx", "VorTem.bak", "VorTem (x).csv", "VorTem(1).csv", "Otro (1).csv",
                  "VorTem2.csv", " .csv"},
                 ""}),
    [](const testing::TestParamInfo<NearCase>& info) { return std::string(info.param.name); });

}  // namespace
