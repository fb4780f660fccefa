// The catalogue when it is not a file that stays still while it is read: a
// FIFO, and a file that shrinks or grows (a preloaded shim changes it right
// after the program's first read of it). Each run ends as a run over a still
// file does: status 0, a complete page, nothing on standard error, and the
// units that lay in what was read before the change are found.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "program_runner.h"

namespace {

// Units AL/U0 to AL/U7999, five rows each: some 4 MB, more than one read.
std::string bigCatalogue() {
  std::string text = "ID_KU,STR_KA,STR_KU,NUM_SEC,COD_T,STR_LG,COD_LEVEL,T1,T2,DESCRIPTION\n";
  for (int unit = 0; unit < 8000; ++unit) {
    const std::string id = std::to_string(unit);
    text += id + ",AL,U" + id + ",1,k,en,,,,\"Unit " + id + ", its text\"\n";
    for (int topic = 2; topic <= 5; ++topic)
      text += id + ",AL,U" + id + "," + std::to_string(topic) + ",t,en,,1,0,Topic " + std::to_string(topic) +
              " of unit " + id + std::string(40, '.') + "\n";
  }
  return text;
}

const char kAppended[] = "9000,AL,Nuevo,1,k,en,,,,Added while read\n";
const std::string kPageEnd = "</body>\n\n</html>\n\n<!-- EOF: Vortem.htm -->\n";

struct ChangeCase {
  const char* name;
  std::vector<std::string> environment;  // for the shim; none runs without
  bool fifo;
  std::vector<std::string> found, missing;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class ChangingCatalogue : public ProgramTest, public testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangingCatalogue, EndsAsAStillFileDoes) {
  const ChangeCase& c = GetParam();
  const fs::path catalogue = work() / "VorTem.csv";
  const std::string text = bigCatalogue();
  writeFile(work().parent_path() / "appended", kAppended);
  std::thread writer;
  if (c.fifo) {
    ASSERT_EQ(mkfifo(catalogue.c_str(), 0644), 0);
    // Opening blocks until the program opens the other end.
    writer = std::thread([&] { std::ofstream(catalogue, std::ios::binary) << text; });
  } else {
    writeFile(catalogue, text);
  }
  RunOptions options;
  if (!c.environment.empty()) {
    options.wrapper = {"/usr/bin/env", "LD_PRELOAD=" VORTEM_SHIM,
                       // The shim comes before the address sanitizer's run-time, when there is one.
                       "ASAN_OPTIONS=verify_asan_link_order=0"};
    for (const std::string& variable : c.environment)
      options.wrapper.push_back(
          variable == "APPEND" ? "VORTEM_SHIM_APPEND=" + (work().parent_path() / "appended").string() : variable);
  }
  std::vector<std::string> args = {"Curso"};
  args.insert(args.end(), c.found.begin(), c.found.end());
  args.insert(args.end(), c.missing.begin(), c.missing.end());
  const Outcome o = run(args, options);
  if (writer.joinable()) writer.join();

  EXPECT_FALSE(o.signalled) << "status " << o.status;
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  const std::string page = readFile(work() / "Vortem.htm");
  ASSERT_GE(page.size(), kPageEnd.size());
  EXPECT_EQ(page.substr(page.size() - kPageEnd.size()), kPageEnd);
  for (const std::string& unit : c.found) EXPECT_NE(page.find("<h2>" + unit + "</h2>"), std::string::npos) << unit;
  for (const std::string& unit : c.missing) EXPECT_EQ(page.find("<h2>" + unit + "</h2>"), std::string::npos) << unit;
  if (!c.fifo && c.environment.size() == 1 && c.environment[0].rfind("VORTEM_SHIM_TRUNCATE=", 0) == 0) {
    // What the shim did happened: the file is now short.
    EXPECT_LT(fs::file_size(catalogue), 4096u);
  }
}

// A table laid out by hand.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Sources, ChangingCatalogue,
    testing::Values(
        ChangeCase{"still_file", {}, false, {"AL/U0", "AL/U7999"}, {"AL/Nuevo"}},
        ChangeCase{"shrinks_to_a_few_rows", {"VORTEM_SHIM_TRUNCATE=1000"}, false, {"AL/U0"}, {"AL/U7999"}},
        ChangeCase{"shrinks_to_nothing", {"VORTEM_SHIM_TRUNCATE=0"}, false, {"AL/U0"}, {"AL/U7999"}},
        ChangeCase{"grows", {"APPEND"}, false, {"AL/U0", "AL/U7999", "AL/Nuevo"}, {}},
        ChangeCase{"fifo", {}, true, {"AL/U0", "AL/U7999"}, {"AL/Nuevo"}}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });
// clang-format on

}  // namespace
