// Saving when the process has no descriptor left (RLIMIT_NOFILE): the save
// fails before anything is written, and the earlier page stays as it was,
// alone in its folder.
#include "page/page_file.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(PageFile, NoDescriptorLeftLeavesTheEarlierPage) {
  const fs::path folder = fs::temp_directory_path() / "vortem_page_file_no_descriptor";
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::ofstream(folder / "Vortem.htm") << "earlier page";

  // In a child: the limit and the working folder belong to the whole process.
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(folder.c_str()) != 0) _exit(100);
    const int lowest_free = open("/dev/null", O_RDONLY);
    if (lowest_free < 0) _exit(101);
    close(lowest_free);
    const rlimit none_left{static_cast<rlim_t>(lowest_free), static_cast<rlim_t>(lowest_free)};
    if (setrlimit(RLIMIT_NOFILE, &none_left) != 0) _exit(102);
    bool written = false;
    const bool saved = GuardarArchivo("Vortem.htm", [&](std::ostream& page) {
      written = true;
      page << "new page";
    });
    _exit((saved ? 1 : 0) | (written ? 2 : 0));
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: reported saved; 2: written; 100 and more: no such limit here";

  std::ostringstream page;
  page << std::ifstream(folder / "Vortem.htm").rdbuf();
  EXPECT_EQ(page.str(), "earlier page");
  for (const auto& entry : fs::directory_iterator(folder))
    EXPECT_EQ(entry.path().filename(), "Vortem.htm") << "left behind";
  fs::remove_all(folder);
}

}  // namespace
