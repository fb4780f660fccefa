// A crash by stack overflow: the signal layer's cleanups must still run,
// as they do for every other signal that ends the run.
#include <signal.h>

#include <gtest/gtest.h>

#include <string>

#include "program_runner.h"

namespace {

using StackOverflow = ProgramTest;

TEST_F(StackOverflow, StillRunsTheCleanups) {
  const fs::path half_written = work() / "Vortem.htm.half";
  writeFile(half_written, "half a page");
  RunOptions options;
  options.program = VORTEM_STACK_OVERFLOW_PROGRAM;
  options.wrapper = {"/bin/sh", "-c", "ulimit -c 0; exec \"$0\" \"$@\""};  // no core file
  const Outcome o = run({half_written.string()}, options);
  if (kAddressSanitizer) {
    EXPECT_NE(o.status, 0);  // the sanitizer reports the overflow itself
  } else {
    EXPECT_TRUE(o.signalled);
    EXPECT_EQ(o.status, 128 + SIGSEGV);
  }
  EXPECT_FALSE(fs::exists(half_written)) << "the cleanup did not run";
}

}  // namespace
