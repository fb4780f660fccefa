// The program against catalogues, folders and arguments that no one should
// give it: each run ends with a clear outcome, no crash, no hang, nothing on
// standard error, and a failed run leaves an earlier page as it was.
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "program_runner.h"

namespace {

// Header row of the catalogue, with ten columns; unitRow fills the same ten fields, so a row built
// from it lines up with this header.
const char kHeader[] = "ID_KU,STR_KA,STR_KU,NUM_SEC,COD_T,STR_LG,COD_LEVEL,T1,T2,DESCRIPTION\n";
const char kEarlierPage[] = "earlier page";
// A saved page must end with exactly these bytes; the check further down compares the page's tail
// to them.
const char kPageEnd[] = "</body>\n\n</html>\n\n<!-- EOF: Vortem.htm -->\n";

// The generator is seeded with the fixed value 7, so every run writes the same bytes, and each
// byte keeps the low eight bits of one draw.
std::string randomBytes(std::size_t size) {
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
  return bytes;
}

// A row whose second and third fields are AL and U, matching the argument "AL/U"; the description
// goes in the tenth field, which the expected pages show under the unit's heading.
std::string unitRow(const std::string& description) { return "1,AL,U,1,k,en,,,," + description + "\n"; }

struct HostileCase {
  const char* name;
  std::function<void(const fs::path& work)> prepare;
  std::vector<std::string> args;
  // Passed to the run's options as it stands; -1 in every case except
  // page_over_the_file_size_limit, which sets 65536.
  long long file_size_limit;
  bool saved;                 // status 0, "HTML guardado." and a complete page
  std::string page_contains;  // when saved
  // An empty string always matches, since find("") returns 0, so cases that leave it empty check
  // nothing about standard output.
  std::string out_contains;
};

// Lets the test framework print a case by its name rather than as raw bytes.
void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

// The catalogue is VorTem.csv, while the page is Vortem.htm; the two names differ in case.
void catalogue(const fs::path& work, const std::string& contents) { writeFile(work / "VorTem.csv", contents); }

const std::vector<std::string> kArgs = {"Curso", "AL/U"};

// Ten thousand unit arguments after the course name. The numbers i with i % 3 == 0, from 0 to
// 9999, are 3334, and each of these adds AL/U again. The other 6666 add AL/U1, AL/U2 and so on,
// which unitRow never provides.
std::vector<std::string> manyUnits() {
  std::vector<std::string> args = {"Curso"};
  for (int i = 0; i < 10000; ++i) args.push_back(i % 3 == 0 ? "AL/U" : "AL/U" + std::to_string(i));
  return args;
}

class Hostile : public ProgramTest, public testing::WithParamInterface<HostileCase> {};

TEST_P(Hostile, EndsCleanly) {
  const HostileCase& c = GetParam();
  c.prepare(work());
  // When prepare has put a link at the page's place, it is left as it is instead of being written
  // through.
  const bool link = fs::is_symlink(work() / "Vortem.htm");
  if (!link) writeFile(work() / "Vortem.htm", kEarlierPage);

  RunOptions options;
  options.file_size_limit = c.file_size_limit;
  // A case with no arguments runs with kArgs.
  const Outcome o = run(c.args.empty() ? kArgs : c.args, options);

  EXPECT_FALSE(o.signalled) << "status " << o.status;
  EXPECT_EQ(o.err, "");
  EXPECT_NE(o.out.find(c.out_contains), std::string::npos) << c.out_contains;
  // No temporary page may remain, whether the run saved or failed.
  EXPECT_FALSE(fs::exists(work() / "Vortem.htm.tmp"));
  if (c.saved) {
    EXPECT_EQ(o.status, 0);
    EXPECT_NE(o.out.find("HTML guardado.\n"), std::string::npos);
    // symlink_status does not follow links, so a link left at the page's place fails this check.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(work() / "Vortem.htm")));
    const std::string page = readFile(work() / "Vortem.htm");
    // Guards the substr below: a page shorter than the ending would make its start position wrap
    // around. The -1 drops the array's terminating NUL.
    ASSERT_GE(page.size(), sizeof kPageEnd - 1);
    EXPECT_EQ(page.substr(page.size() - (sizeof kPageEnd - 1)), kPageEnd);
    EXPECT_NE(page.find(c.page_contains), std::string::npos);
  } else {
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out.find("HTML guardado."), std::string::npos);
    // A failed run must leave the earlier page exactly as it was written before the run.
    EXPECT_EQ(readFile(work() / "Vortem.htm"), kEarlierPage);
  }
}

// A table laid out by hand.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Inputs, Hostile,
    testing::Values(
        HostileCase{"binary_catalogue", [](const fs::path& w) { catalogue(w, randomBytes(1 << 20)); },
                    {}, -1, true, "<h1>Curso</h1>", ""},
        HostileCase{"nul_bytes_end_fields",
                    [](const fs::path& w) {
                      // An explicit length is needed because the literal holds NUL bytes, and a
                      // plain C string would stop at the first one. The length 33 counts every
                      // byte but the final newline, so this row also ends the file without one.
                      catalogue(w, kHeader + std::string("1,AL,U\0tail,1,k,en,,,,seen\0unseen\n", 33));
                    },
                    {}, -1, true, "<h2>AL/U</h2>\n\nseen\n\n", ""},
        HostileCase{"line_of_50_megabytes",
                    [](const fs::path& w) { catalogue(w, kHeader + unitRow(std::string(50 << 20, 'x'))); },
                    {}, -1, true, "<h2>AL/U</h2>\n\nxxxxxxxx", ""},
        HostileCase{"only_carriage_returns", [](const fs::path& w) { catalogue(w, std::string(1 << 20, '\r')); },
                    {}, -1, true, "<h1>Curso</h1>", "No encontrado"},
        HostileCase{"only_commas",
                    [](const fs::path& w) { catalogue(w, kHeader + std::string(1 << 20, ',') + "\n"); },
                    {}, -1, true, "<h1>Curso</h1>", "No encontrado"},
        HostileCase{"only_quotes",
                    [](const fs::path& w) { catalogue(w, kHeader + std::string(1 << 20, '"') + "\n"); },
                    {}, -1, true, "<h1>Curso</h1>", "No encontrado"},
        HostileCase{"invalid_utf8",
                    [](const fs::path& w) { catalogue(w, kHeader + unitRow("\xff\xfe\xc3(\xa0\xa1\xed\xa0\x80")); },
                    {}, -1, true, "\xff\xfe\xc3(\xa0\xa1\xed\xa0\x80\n\n", ""},
        HostileCase{"hundred_thousand_columns",
                    [](const fs::path& w) {
                      // The first ten fields form a full unit row with "ten" as its tenth field,
                      // and 100000 extra fields follow; the page must show "ten" alone.
                      std::string line = "1,AL,U,1,k,en,,,,ten";
                      for (int i = 0; i < 100000; ++i) line += ",x";
                      catalogue(w, kHeader + line + "\n");
                    },
                    {}, -1, true, "<h2>AL/U</h2>\n\nten\n\n", ""},
        HostileCase{"catalogue_is_a_folder", [](const fs::path& w) { fs::create_directory(w / "VorTem.csv"); },
                    {}, -1, false, "", "Error de lectura de archivo\n"},
        HostileCase{"page_over_the_file_size_limit",
                    [](const fs::path& w) { catalogue(w, kHeader + unitRow(std::string(200000, 'p'))); },
                    {}, 65536, false, "", "Error de escritura de archivo\n"},
        HostileCase{"longest_argument_linux_allows",
                    [](const fs::path& w) { catalogue(w, kHeader + unitRow("text")); },
                    {std::string(131071, 'c'), "AL/" + std::string(131068, 'u')}, -1, true,
                    std::string(1000, 'c'), "Temas NO Encontrados: 1\n"},
        HostileCase{"ten_thousand_units", [](const fs::path& w) { catalogue(w, kHeader + unitRow("text")); },
                    manyUnits(), -1, true, "<h2>AL/U</h2>", "Temas Encontrados: 3334\nTemas NO Encontrados: 6666\n"}),
    [](const testing::TestParamInfo<HostileCase>& info) { return info.param.name; });
// clang-format on

}  // namespace
