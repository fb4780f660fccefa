// Runs the built program in a folder of its own, as a user or a script
// would, and collects what it says, writes and returns.
#ifndef VORTEM_TESTS_PROGRAM_RUNNER_H_
#define VORTEM_TESTS_PROGRAM_RUNNER_H_

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

struct Outcome {
  int status;       // exit status, or 128 + signal number
  bool signalled;   // ended by a signal: a crash, or the watchdog
  std::string out;  // standard output, byte for byte
  std::string err;  // standard error
};

struct RunOptions {
  std::string input;                     // fed through a pipe, then closed
  long long file_size_limit = -1;        // RLIMIT_FSIZE in bytes, SIGXFSZ ignored
  unsigned timeout_seconds = 60;         // a run that takes longer is killed
  std::vector<std::string> wrapper;      // a command the program runs under, such as setpriv
  bool file_size_signal = false;         // with the limit, leave SIGXFSZ to kill the run
  long long memory_limit = -1;           // RLIMIT_AS in bytes
  bool stdout_reader_gone = false;       // standard output: a pipe whose reader has left
  bool standard_streams_closed = false;  // run with descriptors 0, 1 and 2 closed
  std::string program;                   // the program to run; vortem when empty
  bool no_unnamed_files = false;         // O_TMPFILE refused, as on a file system without it
  std::vector<std::string> environment;  // NAME=value pairs added to the program's environment
};

// Whether no_unnamed_files can be had on this machine (a seccomp filter).
bool canRefuseUnnamedFiles();

// Whether the program, built as the tests are, runs under the address
// sanitizer, which reports a crash signal (SEGV, BUS, FPE) itself and exits
// with status 1 instead of ending by the signal.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// Options for a run that only gives it `text` on standard input.
inline RunOptions withInput(std::string text) {
  RunOptions options;
  options.input = std::move(text);
  return options;
}

// A run that has started and not yet been waited for.
struct Started {
  int pid;
  std::string out_path, err_path;
};

std::string readFile(const fs::path& path);
void writeFile(const fs::path& path, const std::string& contents);

class ProgramTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The program's working folder.
  fs::path work() const { return base_ / "work"; }
  Outcome run(const std::vector<std::string>& args, const RunOptions& options = {});
  // The same in two steps, so that runs can overlap.
  Started start(const std::vector<std::string>& args, const RunOptions& options = {});
  Outcome finish(const Started& started);

 private:
  fs::path base_;
  int runs_ = 0;
};

#endif  // VORTEM_TESTS_PROGRAM_RUNNER_H_
