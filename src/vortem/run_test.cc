/*
 * Tests vortem's dialogue in a temporary working folder, using a fake console. FlushRecorder notes
 * how much output has been flushed. FakeConsole reads that note: it fails any wait that comes
 * before the prompt is flushed, and it logs each wait, with the tail of what was shown, and each
 * clear. RunSequence moves into a fresh folder for each test and back out afterwards. run puts a
 * program name before the arguments.
 */
#include "vortem/run.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Remembers how much of the console text was flushed.
class FlushRecorder : public std::stringbuf {
 public:
  std::size_t flushed = 0;

 protected:
  int sync() override {
    // Each sync marks everything written so far as flushed.
    flushed = str().size();
    return 0;
  }
};

// Records each wait and clear, with what the console showed at that moment.
class FakeConsole : public Console {
 public:
  explicit FakeConsole(FlushRecorder& console) : console_(console) {}
  void waitForKey() override {
    EXPECT_EQ(console_.flushed, console_.str().size()) << "a prompt was not flushed before the wait";
    events.push_back("wait after [" + tail() + "]");
  }
  void clearScreen() override { events.push_back("clear"); }

  std::vector<std::string> events;

 private:
  std::string tail() const {
    const std::string text = console_.str();
    // The last 20 bytes, or the whole text when it is shorter.
    return text.substr(text.size() < 20 ? 0 : text.size() - 20);
  }
  FlushRecorder& console_;
};

class RunSequence : public testing::Test {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    // The process id keeps concurrent test processes from sharing a folder.
    dir_ = fs::temp_directory_path() / ("vortem_run_" + std::to_string(getpid()));
    // Cleared first, in case an earlier run left the folder behind.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(dir_);
  }

  int run(const std::vector<std::string>& args) {
    std::vector<const char*> argv{"vortem"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::ostream out(&console_);
    return Vortem(static_cast<int>(argv.size()), argv.data(), out, fake_);
  }

  FlushRecorder console_;
  FakeConsole fake_{console_};
  fs::path previous_, dir_;
};

TEST_F(RunSequence, WaitsAndClearsInOrderOnEveryPath) {
  struct Case {
    std::vector<std::string> args;
    bool catalogue;
    int status;
    std::string last_prompt;
  };
  // No arguments; a single argument holding "))", which vortem drops, so it reports none yet exits
  // 0; no catalogue; a catalogue holding the unit asked for.
  const Case cases[] = {
      {{}, true, 1, "No se recibieron argumentos...\nPresione una tecla para salir..."},
      {{"a))"}, true, 0, "No se recibieron argumentos...\nPresione una tecla para salir..."},
      {{"Curso"}, false, 1, "este archivo.\n\nPresione una tecla para salir...\n"},
      {{"Curso", "AL/U"}, true, 0, "HTML guardado.\nPresione una tecla para salir.\n"},
  };
  const auto last20 = [](const std::string& text) { return text.substr(text.size() - 20); };
  for (const Case& c : cases) {
    fs::remove("VorTem.csv");
    if (c.catalogue) std::ofstream("VorTem.csv") << "header\n1,AL,U,1,k,en,,,,Text\n";
    // Reset between cases, so each case expects exactly the greeting wait, the clear and its own
    // closing wait.
    console_.str("");
    console_.flushed = 0;
    fake_.events.clear();
    EXPECT_EQ(run(c.args), c.status);
    const std::vector<std::string> expected = {"wait after [" + last20("Pulse una tecla para empezar...") + "]",
                                               "clear", "wait after [" + last20(c.last_prompt) + "]"};
    EXPECT_EQ(fake_.events, expected) << c.args.size() << " arguments";
  }
}

TEST_F(RunSequence, TakesArgumentsOfAMegabyte) {
  // A megabyte each for course and unit name, both of which must appear whole on the page.
  const std::string course(1 << 20, 'c');
  const std::string unit = "AL/" + std::string(1 << 20, 'u');
  std::ofstream("VorTem.csv") << "header\n1,AL," << unit.substr(3) << ",1,k,en,,,,Text\n";
  EXPECT_EQ(run({course, unit}), 0);
  std::ifstream page("Vortem.htm");
  std::ostringstream text;
  text << page.rdbuf();
  EXPECT_NE(text.str().find("<h1>" + course + "</h1>"), std::string::npos);
  // The unit heading is followed by its row's text.
  EXPECT_NE(text.str().find("<h2>" + unit + "</h2>\n\nText\n\n"), std::string::npos);
}

}  // namespace
