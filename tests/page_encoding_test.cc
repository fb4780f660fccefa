// A page holds one encoding: that of the catalogue's texts that reach it,
// with the course name written in it where it converts, and names it in its
// head where it has a byte beyond ASCII. One table, catalogue encoding by
// course name by platform, each page compared byte for byte:
// run in-process through the run sequence (Windows as its command line comes:
// argv in code page 1252, the wide command line in UTF-8) and, for Linux, on
// the built program.
#include <unistd.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "program_runner.h"
#include "vortem/run.h"

namespace {

// Each name as Linux passes it (UTF-8), as Windows' wide command line keeps
// it (UTF-8 too) and as Windows' code page 1252 hands it to argv, with the
// best fit or '?' where 1252 lacks a letter.
struct Name {
  std::string utf8;
  std::string windows1252;  // what argv holds on Windows
  bool changed;             // 1252 lacks one of its letters
};

const Name kAscii = {"Curso", "Curso", false};
// "Programacion Basica" with its accents.
const Name kSpanish = {"Programaci\xC3\xB3n B\xC3\xA1sica", "Programaci\xF3n B\xE1sica", false};
// "Curso", two Chinese characters and s with a circumflex: "?? s" in 1252.
const Name kBeyond1252 = {"Curso \xE4\xB8\xAD\xE6\x96\x87 \xC5\x9D", "Curso ?? s", true};
// "Calculo lambda y Programacion Funcional", with its accents and a lambda,
// which Windows-1252 lacks: "?" in argv on Windows.
const Name kLambda = {"C\xC3\xA1lculo \xCE\xBB y Programaci\xC3\xB3n Funcional",
                      "C\xE1lculo ? y Programaci\xF3n Funcional", true};
const Name kDiseno = {"AL/Dise\xC3\xB1o", "AL/Dise\xF1o", false};
const Name kBasic = {"AL/Basic", "AL/Basic", false};

// The same catalogue in either encoding: a unit with accents, and one whose
// texts are all ASCII.
const std::string kUtf8Catalogue =
    "h\n1,AL,Dise\xC3\xB1o,1,k,es,,,,Dise\xC3\xB1o de programas\n"
    "1,AL,Dise\xC3\xB1o,2,o,es,Uso,,,Dise\xC3\xB1\x61r un m\xC3\xB3\x64ulo\n"
    "2,AL,Basic,1,k,en,,,,Basic text\n";
const std::string k1252Catalogue =
    "h\n1,AL,Dise\xF1o,1,k,es,,,,Dise\xF1o de programas\n"
    "1,AL,Dise\xF1o,2,o,es,Uso,,,Dise\xF1\x61r un m\xF3\x64ulo\n"
    "2,AL,Basic,1,k,en,,,,Basic text\n";
// UTF-8 names, and one text the catalogue's editor saved in Windows-1252:
// the page is UTF-8, that text converted.
const std::string kMixedCatalogue =
    "h\n1,AL,Dise\xC3\xB1o,1,k,es,,,,Dise\xC3\xB1o de programas\n"
    "1,AL,Dise\xC3\xB1o,2,o,es,Uso,,,Dise\xF1\x61r un m\xF3\x64ulo\n";
// The same with the five bytes Windows-1252 leaves undefined in that text:
// converted as browsers read them, so nothing is lost.
const std::string kUndefinedMixedCatalogue =
    "h\n1,AL,Dise\xC3\xB1o,1,k,es,,,,Dise\xC3\xB1o de programas\n"
    "1,AL,Dise\xC3\xB1o,2,o,es,Uso,,,Dise\xF1o \x81\x8D\x8F\x90\x9D\n";
// Those bytes in a catalogue all in Windows-1252: kept as they are.
const std::string kUndefined1252Catalogue =
    "h\n1,AL,Dise\xF1o,1,k,es,,,,Dise\xF1o de programas\n"
    "1,AL,Dise\xF1o,2,o,es,Uso,,,Dise\xF1o \x81\x8D\x8F\x90\x9D\n";
// A unit whose only text beyond ASCII is in a row of unknown kind, which
// never reaches the page; and rows of a unit nobody asked for.
const std::string kUnseenCatalogue =
    "h\n2,AL,Basic,1,k,en,,,,Basic text\n2,AL,Basic,2,x,es,,,,Dise\xF1o\n3,AL,Otro,1,k,es,,,,Dise\xC3\xB1o\n";

// Linux in a UTF-8 locale, Linux in a Latin-1 one (argv in Windows-1252
// bytes, as typed there), Windows.
enum class Platform { kLinux, kLinuxLatin1, kWindows };

struct EncodingCase {
  const char* name;
  Platform platform;
  const std::string* catalogue;
  const Name* course;
  const Name* unit;
  std::string title;      // the course as the page writes it
  std::string unit_html;  // from the unit heading on
  const char* charset;    // the encoding the head names; none for a page all ASCII
};

void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.name; }

const std::string kDisenoUtf8Html =
    "<h2>AL/Dise\xC3\xB1o</h2>\n\nDise\xC3\xB1o de programas\n\n<p>Learning Outcomes:</p>\n<ol>"
    "<li> [Uso] Dise\xC3\xB1\x61r un m\xC3\xB3\x64ulo\n</ol>\n";
const std::string kDiseno1252Html =
    "<h2>AL/Dise\xF1o</h2>\n\nDise\xF1o de programas\n\n<p>Learning Outcomes:</p>\n<ol>"
    "<li> [Uso] Dise\xF1\x61r un m\xF3\x64ulo\n</ol>\n";
const std::string kUndefinedUtf8Html =
    "<h2>AL/Dise\xC3\xB1o</h2>\n\nDise\xC3\xB1o de programas\n\n<p>Learning Outcomes:</p>\n<ol>"
    "<li> [Uso] Dise\xC3\xB1o \xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D\n</ol>\n";
const std::string kUndefined1252Html =
    "<h2>AL/Dise\xF1o</h2>\n\nDise\xF1o de programas\n\n<p>Learning Outcomes:</p>\n<ol>"
    "<li> [Uso] Dise\xF1o \x81\x8D\x8F\x90\x9D\n</ol>\n";
const std::string kBasicHtml = "<h2>AL/Basic</h2>\n\nBasic text\n\n";

// The course name in a page in Windows-1252: each letter it lacks as a
// character reference.
const std::string kBeyond1252InPage = "Curso &#20013;&#25991; &#349;";
const std::string kLambdaInPage = "C\xE1lculo &#955; y Programaci\xF3n Funcional";

const char kUtf8[] = "utf-8";
const char k1252[] = "windows-1252";

const EncodingCase kCases[] = {
    // A UTF-8 catalogue: the course in UTF-8, from the wide command line on
    // Windows, whatever its code page made of it.
    {"linux_utf8_ascii", Platform::kLinux, &kUtf8Catalogue, &kAscii, &kDiseno, "Curso", kDisenoUtf8Html, kUtf8},
    {"linux_utf8_spanish", Platform::kLinux, &kUtf8Catalogue, &kSpanish, &kDiseno, kSpanish.utf8, kDisenoUtf8Html,
     kUtf8},
    {"linux_utf8_beyond_1252", Platform::kLinux, &kUtf8Catalogue, &kBeyond1252, &kDiseno, kBeyond1252.utf8,
     kDisenoUtf8Html, kUtf8},
    {"linux_utf8_lambda", Platform::kLinux, &kUtf8Catalogue, &kLambda, &kDiseno, kLambda.utf8, kDisenoUtf8Html, kUtf8},
    {"windows_utf8_ascii", Platform::kWindows, &kUtf8Catalogue, &kAscii, &kDiseno, "Curso", kDisenoUtf8Html, kUtf8},
    {"windows_utf8_spanish", Platform::kWindows, &kUtf8Catalogue, &kSpanish, &kDiseno, kSpanish.utf8, kDisenoUtf8Html,
     kUtf8},
    {"windows_utf8_beyond_1252", Platform::kWindows, &kUtf8Catalogue, &kBeyond1252, &kDiseno, kBeyond1252.utf8,
     kDisenoUtf8Html, kUtf8},
    // A Windows-1252 catalogue: the course in Windows-1252, a letter it
    // lacks as a character reference.
    {"linux_1252_ascii", Platform::kLinux, &k1252Catalogue, &kAscii, &kDiseno, "Curso", kDiseno1252Html, k1252},
    {"linux_1252_spanish", Platform::kLinux, &k1252Catalogue, &kSpanish, &kDiseno, kSpanish.windows1252,
     kDiseno1252Html, k1252},
    {"linux_1252_beyond_1252", Platform::kLinux, &k1252Catalogue, &kBeyond1252, &kDiseno, kBeyond1252InPage,
     kDiseno1252Html, k1252},
    {"linux_1252_lambda", Platform::kLinux, &k1252Catalogue, &kLambda, &kDiseno, kLambdaInPage, kDiseno1252Html, k1252},
    {"windows_1252_ascii", Platform::kWindows, &k1252Catalogue, &kAscii, &kDiseno, "Curso", kDiseno1252Html, k1252},
    {"windows_1252_spanish", Platform::kWindows, &k1252Catalogue, &kSpanish, &kDiseno, kSpanish.windows1252,
     kDiseno1252Html, k1252},
    {"windows_1252_beyond_1252", Platform::kWindows, &k1252Catalogue, &kBeyond1252, &kDiseno, kBeyond1252InPage,
     kDiseno1252Html, k1252},
    {"windows_1252_lambda", Platform::kWindows, &k1252Catalogue, &kLambda, &kDiseno, kLambdaInPage, kDiseno1252Html,
     k1252},
    // Rows with no text beyond ASCII: the command line's encoding, the
    // whole name where the code page lost some of it.
    {"linux_ascii_rows_spanish", Platform::kLinux, &kUtf8Catalogue, &kSpanish, &kBasic, kSpanish.utf8, kBasicHtml,
     kUtf8},
    {"windows_ascii_rows_spanish", Platform::kWindows, &kUtf8Catalogue, &kSpanish, &kBasic, kSpanish.windows1252,
     kBasicHtml, k1252},
    {"windows_ascii_rows_beyond_1252", Platform::kWindows, &k1252Catalogue, &kBeyond1252, &kBasic, kBeyond1252.utf8,
     kBasicHtml, kUtf8},
    // Typed in a Latin-1 terminal: the name's bytes are not UTF-8.
    {"latin1_ascii_rows_spanish", Platform::kLinuxLatin1, &kUtf8Catalogue, &kSpanish, &kBasic, kSpanish.windows1252,
     kBasicHtml, k1252},
    // A page all ASCII declares nothing: the bytes it always had.
    {"linux_ascii_page", Platform::kLinux, &kUtf8Catalogue, &kAscii, &kBasic, "Curso", kBasicHtml, nullptr},
    {"windows_ascii_page", Platform::kWindows, &k1252Catalogue, &kAscii, &kBasic, "Curso", kBasicHtml, nullptr},
    // One text in Windows-1252 among UTF-8 ones: UTF-8, that text converted.
    {"linux_mixed_spanish", Platform::kLinux, &kMixedCatalogue, &kSpanish, &kDiseno, kSpanish.utf8, kDisenoUtf8Html,
     kUtf8},
    {"windows_mixed_spanish", Platform::kWindows, &kMixedCatalogue, &kSpanish, &kDiseno, kSpanish.utf8, kDisenoUtf8Html,
     kUtf8},
    {"latin1_mixed_spanish", Platform::kLinuxLatin1, &kMixedCatalogue, &kSpanish, &kDiseno, kSpanish.utf8,
     kDisenoUtf8Html, kUtf8},
    {"linux_mixed_undefined_bytes", Platform::kLinux, &kUndefinedMixedCatalogue, &kAscii, &kDiseno, "Curso",
     kUndefinedUtf8Html, kUtf8},
    {"linux_1252_undefined_bytes", Platform::kLinux, &kUndefined1252Catalogue, &kAscii, &kDiseno, "Curso",
     kUndefined1252Html, k1252},
    // Typed in Latin-1 on Linux: the course converted the other way.
    {"latin1_utf8_spanish", Platform::kLinuxLatin1, &kUtf8Catalogue, &kSpanish, &kDiseno, kSpanish.utf8,
     kDisenoUtf8Html, kUtf8},
    {"latin1_1252_spanish", Platform::kLinuxLatin1, &k1252Catalogue, &kSpanish, &kDiseno, kSpanish.windows1252,
     kDiseno1252Html, k1252},
    // Texts that do not reach the page do not count.
    {"linux_unseen_rows_spanish", Platform::kLinux, &kUnseenCatalogue, &kSpanish, &kBasic, kSpanish.utf8, kBasicHtml,
     kUtf8},
};

std::string expectedPage(const EncodingCase& c) {
  const std::string meta = c.charset == nullptr ? std::string()
                                                : std::string(
                                                      "<meta http-equiv=\"Content-Type\" content=\"text/html; "
                                                      "charset=") +
                                                      c.charset + "\">\n";
  return "<html>\n\n<head>\n" + meta + "<title>Course " + c.title +
         "</title>\n<meta name=\"GENERATOR\" CONTENT=\"Vortem\">\n"
         "<meta name=\"AUTHOR\" CONTENT=\"Quillon Drax\">\n<meta name=\"COPYRIGHT\" CONTENT=\"Ninguno\">\n\n"
         "</head>\n\n<body>\n\n<h1>" +
         c.title + "</h1>\n\n" + c.unit_html +
         "Generated by Vortem v1.2 from the knowledge units of VorTem.csv\n"
         "</body>\n\n</html>\n\n<!-- EOF: Vortem.htm -->\n";
}

// A console with no keys to wait for and no screen to clear.
class NoConsole : public Console {
 public:
  void waitForKey() override {}
  void clearScreen() override {}
};

class PageEncodingInProcess : public testing::TestWithParam<EncodingCase> {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("vortem_page_encoding_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(dir_);
  }
  fs::path previous_, dir_;
};

TEST_P(PageEncodingInProcess, WritesOneEncoding) {
  const EncodingCase& c = GetParam();
  writeFile("VorTem.csv", *c.catalogue);
  const bool windows = c.platform == Platform::kWindows;
  const bool in1252 = c.platform != Platform::kLinux;
  const std::string course = in1252 ? c.course->windows1252 : c.course->utf8;
  const std::string unit = in1252 ? c.unit->windows1252 : c.unit->utf8;
  const std::vector<const char*> argv = {"vortem", course.c_str(), unit.c_str()};
  TypedArguments typed;
  if (windows) {
    typed.utf8 = {"vortem.exe", c.course->utf8, c.unit->utf8};
    typed.changed = {false, c.course->changed, c.unit->changed};
  }
  std::ostringstream console;
  NoConsole keys;
  EXPECT_EQ(Vortem(static_cast<int>(argv.size()), argv.data(), console, keys, typed), 0);
  EXPECT_EQ(readFile("Vortem.htm"), expectedPage(c));
}

std::string caseName(const testing::TestParamInfo<EncodingCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Table, PageEncodingInProcess, testing::ValuesIn(kCases), caseName);

class PageEncodingOfTheProgram : public ProgramTest, public testing::WithParamInterface<EncodingCase> {};

TEST_P(PageEncodingOfTheProgram, WritesOneEncoding) {
  const EncodingCase& c = GetParam();
  writeFile(work() / "VorTem.csv", *c.catalogue);
  const bool latin1 = c.platform == Platform::kLinuxLatin1;
  const Outcome o = run({latin1 ? c.course->windows1252 : c.course->utf8, latin1 ? c.unit->windows1252 : c.unit->utf8});
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(readFile(work() / "Vortem.htm"), expectedPage(c));
}

// Windows' command line is the Wine test's (tests/windows/wine_test.sh).
std::vector<EncodingCase> linuxCases() {
  std::vector<EncodingCase> cases;
  for (const EncodingCase& c : kCases)
    if (c.platform != Platform::kWindows) cases.push_back(c);
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, PageEncodingOfTheProgram, testing::ValuesIn(linuxCases()), caseName);

}  // namespace
