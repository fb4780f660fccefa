// A catalogue that cannot be read, or a page that cannot be saved, is
// reported with the lines it always had and one more that says why: the
// program run as users meet it, one row for each reason, every console text
// and exit status compared byte for byte.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "program_runner.h"

namespace {

const char kFirstPrompt[] = "Pulse una tecla para empezar...";
const char kCatalogue[] = "h\n1,AL,U,1,k,en,,,,text\n";
const char kEarlier[] = "earlier page";
const uid_t kNobody = 65534;

std::string noCatalogue(const std::string& why) {
  return "Error de lectura de archivo\n"
         "Recuerda que el archivo debe nombrarse VorTem.csv\n"
         "y debe estar en la misma carpeta que este archivo.\n" +
         why + "\nPresione una tecla para salir...\n";
}

// `searched`: the page was opened, and the search told, before it failed;
// a page refused at once is never written.
std::string noPage(const std::string& why, bool searched) {
  return (searched ? "Buscando si existe el Tema \"AL/U\"\nEncontrado: \"AL/U\"\nCreando HTML...\n" : "") +
         std::string("Error de escritura de archivo\nNo se pudo guardar el archivo Vortem.htm\n") + why +
         "\nPresione una tecla para salir...\n";
}

// Who runs the program. Root may read and write every file, so a case
// about permission runs as nobody where the tests run as root.
enum class Who { kSelf, kNobodyIfRoot, kNobodyAsRoot };

// Runs, as root, the program in a file system of its own mounted on its
// folder (a private mount namespace), read-only once it holds the files.
const std::vector<std::string> kReadOnlyDisk = {
    "/usr/bin/unshare", "-m", "/bin/sh", "-c",
    "mount -t tmpfs -o size=1m vortem \"$PWD\" && cd \"$PWD\" && cp ../prepared/* . && "
    "mount -o remount,ro \"$PWD\" || exit 125\nexec \"$0\" \"$@\""};

struct ReasonCase {
  const char* name;
  Who who;
  // Prepares the program's folder `w` (and, beside it, `b`) and the run,
  // and returns what the run must say after its greeting.
  std::function<std::string(const fs::path& w, const fs::path& b, RunOptions& options)> prepare;
  int status;
};

void PrintTo(const ReasonCase& c, std::ostream* os) { *os << c.name; }

class FailureReasons : public ProgramTest, public testing::WithParamInterface<ReasonCase> {};

TEST_P(FailureReasons, SaysWhy) {
  const ReasonCase& c = GetParam();
  const bool root = geteuid() == 0;
  if (c.who == Who::kNobodyAsRoot && !root) GTEST_SKIP() << "needs root to give files away and run as nobody";
  const fs::path beside = work().parent_path();
  RunOptions options;
  const std::string expected = c.prepare(work(), beside, options);
  if (root && c.who != Who::kSelf) {
    EXPECT_EQ(chown(work().c_str(), kNobody, kNobody), 0);
    options.wrapper.insert(options.wrapper.begin(),
                           {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
  }
  if (options.wrapper == kReadOnlyDisk) {
    if (!root) GTEST_SKIP() << "needs root for a file system of its own (unshare -m and mount)";
    fs::create_directories(beside / "prepared");
    for (const auto& entry : fs::directory_iterator(work())) fs::copy(entry.path(), beside / "prepared");
  }
  const Outcome o = run({"C", "AL/U"}, options);
  if (options.wrapper == kReadOnlyDisk && o.status == 125) GTEST_SKIP() << "no private tmpfs here: " << o.err;
  EXPECT_FALSE(o.signalled);
  EXPECT_EQ(o.err, "");
  const std::size_t greeting = o.out.find(kFirstPrompt);
  ASSERT_NE(greeting, std::string::npos) << o.out;
  EXPECT_EQ(o.out.substr(greeting + sizeof kFirstPrompt - 1), expected);
  EXPECT_EQ(o.status, c.status);
}

// A copy of the program in a folder of its own beside `w`, which it runs.
fs::path copyOfTheProgram(const fs::path& b, RunOptions& options) {
  const fs::path folder = b / "program";
  fs::create_directories(folder);
  fs::copy_file(VORTEM_BINARY, folder / "vortem");
  options.program = (folder / "vortem").string();
  return folder;
}

std::string page(const fs::path& w, const std::string& contents = kEarlier) {
  writeFile(w / "VorTem.csv", kCatalogue);
  writeFile(w / "Vortem.htm", contents);
  return "";
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, FailureReasons,
    testing::Values(
        // Missing: the lines of old, and no more.
        ReasonCase{"catalogue_missing", Who::kSelf,
                   [](const fs::path&, const fs::path&, RunOptions&) { return noCatalogue(""); }, 1},
        ReasonCase{"catalogue_is_a_folder", Who::kSelf,
                   [](const fs::path& w, const fs::path&, RunOptions&) {
                     fs::create_directory(w / "VorTem.csv");
                     return noCatalogue("VorTem.csv es una carpeta, no un archivo.\n");
                   },
                   1},
        ReasonCase{"catalogue_unreadable", Who::kNobodyIfRoot,
                   [](const fs::path& w, const fs::path&, RunOptions&) {
                     writeFile(w / "VorTem.csv", kCatalogue);
                     chmod((w / "VorTem.csv").c_str(), 0);
                     return noCatalogue("No tiene permiso para leer el archivo VorTem.csv.\n");
                   },
                   1},
        // Started in one folder, with the catalogue beside the program in another.
        ReasonCase{"catalogue_beside_the_program", Who::kSelf,
                   [](const fs::path& w, const fs::path& b, RunOptions& options) {
                     const fs::path folder = copyOfTheProgram(b, options);
                     writeFile(folder / "VorTem.csv", kCatalogue);
                     return noCatalogue("Se buscO en " + fs::canonical(w).string() + ", pero estA en " +
                                        fs::canonical(folder).string() + ", junto a este programa.\n");
                   },
                   1},
        // Saved by hand under a name near it: the file is named, and the
        // name to give it.
        ReasonCase{"catalogue_in_other_capitals", Who::kSelf,
                   [](const fs::path& w, const fs::path&, RunOptions&) {
                     writeFile(w / "vortem.csv", kCatalogue);
                     return noCatalogue(
                         "En esta carpeta hay un archivo vortem.csv: cAmbiele el nombre a VorTem.csv, con esas "
                         "mayUsculas.\n");
                   },
                   1},
        ReasonCase{"catalogue_with_an_extension_windows_hides", Who::kSelf,
                   [](const fs::path& w, const fs::path&, RunOptions&) {
                     writeFile(w / "VorTem.csv.csv", kCatalogue);
                     return noCatalogue(
                         "En esta carpeta hay un archivo VorTem.csv.csv, que Windows muestra como VorTem.csv si oculta "
                         "las extensiones: cAmbiele el nombre a VorTem.csv.\n");
                   },
                   1},
        ReasonCase{"only_the_spreadsheet", Who::kSelf,
                   [](const fs::path& w, const fs::path&, RunOptions&) {
                     writeFile(w / "VorTem.xlsx", kCatalogue);
                     return noCatalogue(
                         "En esta carpeta hay un archivo VorTem.xlsx, que Windows muestra como VorTem si oculta las "
                         "extensiones: es una hoja de cAlculo, no un CSV; guArdela como \"CSV UTF-8 (delimitado por "
                         "comas)\" con el nombre VorTem.csv.\n");
                   },
                   1},
        ReasonCase{"catalogue_beside_the_program_and_by_a_near_name_here", Who::kSelf,
                   [](const fs::path& w, const fs::path& b, RunOptions& options) {
                     const fs::path folder = copyOfTheProgram(b, options);
                     writeFile(folder / "VorTem.csv", kCatalogue);
                     writeFile(w / "VorTem.csv.txt", kCatalogue);
                     return noCatalogue("Se buscO en " + fs::canonical(w).string() + ", pero estA en " +
                                        fs::canonical(folder).string() + ", junto a este programa.\n" +
                                        "En esta carpeta hay un archivo VorTem.csv.txt, que Windows muestra como "
                                        "VorTem.csv si oculta las extensiones: cAmbiele el nombre a VorTem.csv.\n");
                   },
                   1},
        ReasonCase{"catalogue_beside_neither", Who::kSelf,
                   [](const fs::path&, const fs::path& b, RunOptions& options) {
                     copyOfTheProgram(b, options);
                     return noCatalogue("");
                   },
                   1},
        ReasonCase{"page_is_a_folder", Who::kSelf,
                   [](const fs::path& w, const fs::path&, RunOptions&) {
                     writeFile(w / "VorTem.csv", kCatalogue);
                     fs::create_directory(w / "Vortem.htm");
                     return noPage("Vortem.htm es una carpeta, no un archivo.\n", false);
                   },
                   1},
        ReasonCase{"page_read_only", Who::kNobodyIfRoot,
                   [](const fs::path& w, const fs::path&, RunOptions&) {
                     page(w);
                     if (geteuid() == 0) {
                       EXPECT_EQ(chown((w / "Vortem.htm").c_str(), kNobody, kNobody), 0);
                     }
                     chmod((w / "Vortem.htm").c_str(), 0444);
                     return noPage("El archivo Vortem.htm es de solo lectura.\n", false);
                   },
                   1},
        ReasonCase{"page_of_another_user", Who::kNobodyAsRoot,
                   [](const fs::path& w, const fs::path&, RunOptions&) {
                     page(w);
                     return noPage("No tiene permiso para escribir el archivo Vortem.htm en esta carpeta.\n", false);
                   },
                   1},
        ReasonCase{"page_on_a_full_disk", Who::kSelf,
                   [](const fs::path& w, const fs::path&, RunOptions&) {
                     writeFile(w / "VorTem.csv", kCatalogue);
                     fs::create_symlink("/dev/full", w / "Vortem.htm");
                     return noPage("El disco estA lleno.\n", true);
                   },
                   1},
        ReasonCase{"page_past_the_file_size_limit", Who::kSelf,
                   [](const fs::path& w, const fs::path&, RunOptions& options) {
                     writeFile(w / "VorTem.csv", "h\n1,AL,U,1,k,en,,,," + std::string(200000, 'p') + "\n");
                     // Standard output, a file here, stays below it.
                     options.file_size_limit = 65536;
                     return noPage("El archivo Vortem.htm es mAs grande de lo que el sistema permite.\n", true);
                   },
                   1},
        ReasonCase{"page_on_a_read_only_disk", Who::kSelf,
                   [](const fs::path& w, const fs::path&, RunOptions& options) {
                     page(w);
                     options.wrapper = kReadOnlyDisk;
                     return noPage("El disco es de solo lectura.\n", false);
                   },
                   1}),
    [](const testing::TestParamInfo<ReasonCase>& info) { return info.param.name; });

}  // namespace
