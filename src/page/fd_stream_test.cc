#include "page/fd_stream.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <string>

namespace {

// What the page writer writes between a failed write and the end (the
// console, say) may leave another error: the failure reported is still the
// page's own, so that the run can say why it was not saved.
TEST(FdBuffer, FailureKeepsTheErrorOfTheWriteThatFailed) {
  const int fd = open("/dev/full", O_WRONLY | O_CLOEXEC);
  if (fd < 0) GTEST_SKIP() << "no /dev/full here";
  const bool written = writeInto(fd, [](std::ostream& out) {
    out << std::string(1 << 17, 'x');  // past the buffer: a write fails here
    errno = EPIPE;                     // as a console whose reader left would leave it
    out << "more";
  });
  EXPECT_FALSE(written);
  EXPECT_EQ(errno, ENOSPC);
  close(fd);
}

}  // namespace
