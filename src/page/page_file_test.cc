// Saving when the process has no descriptor left (RLIMIT_NOFILE): the save
// fails before anything is written, and the earlier page stays as it was,
// alone in its folder. Saving many files at once: each is saved as one file
// is, one that fails leaves the others saved, and nothing is left behind.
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
#include <vector>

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

std::string contents(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

TEST(PageFiles, EachIsSavedAndOneThatFailsLeavesTheOthers) {
  const fs::path folder = fs::temp_directory_path() / ("vortem_page_files_" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "a.htm");  // a folder where a file is to go
  std::ofstream(folder / "old.htm") << "old";
  // More than one batch of files that replace others.
  std::vector<ArchivoNuevo> files = {{(folder / "new.htm").string()},
                                     {(folder / "a.htm").string()},
                                     {(folder / "old.htm").string()},
                                     {(folder / "none" / "x.htm").string()}};
  for (int i = 0; i < 70; ++i) {
    const fs::path many = folder / ("many" + std::to_string(i) + ".htm");
    std::ofstream(many) << "before";
    files.push_back({many.string(), false});
  }
  std::vector<std::size_t> failed;
  const std::vector<bool> saved = GuardarArchivos(
      files, [&](std::size_t i, std::ostream& out) { out << "file " << i; },
      [&](std::size_t i) { failed.push_back(i); });
  ASSERT_EQ(saved.size(), files.size());
  EXPECT_EQ(failed, (std::vector<std::size_t>{1, 3}));
  for (std::size_t i = 0; i < files.size(); ++i) {
    EXPECT_EQ(saved[i], i != 1 && i != 3) << i;
    if (saved[i]) {
      EXPECT_EQ(contents(files[i].path), "file " + std::to_string(i)) << i;
    }
  }
  EXPECT_TRUE(fs::is_directory(folder / "a.htm"));
  std::size_t entries = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    ++entries;
    EXPECT_EQ(entry.path().string().find(".htm."), std::string::npos) << "left behind: " << entry.path();
  }
  EXPECT_EQ(entries, 3u + 70u);
  fs::remove_all(folder);
}

}  // namespace
