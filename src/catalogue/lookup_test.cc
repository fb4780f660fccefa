/*
 * Checks how temaBuscado builds a unit argument's forms, and how BuscarTema tries them. The
 * parameterized test compares each case's whole forms list, order included, with the list
 * temaBuscado returns. The second test records each form the callback is asked about, to show
 * where BuscarTema stops.
 */
#include "catalogue/lookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A name with a letter Windows-1252 lacks, the letter Windows' best fit
// gives for it, and a name in either encoding.
const std::string kBasicMacron = "AL/B\xC4\x81sic";
// This name has no Windows-1252 form, so temaBuscado lists it alone; with cambiado set, it comes
// before the code page's question marks.
const std::string kZhongwen = "AL/\xE4\xB8\xAD\xE6\x96\x87";
const std::string kDisenoUtf8 = "AL/Dise\xC3\xB1o";
const std::string kDiseno1252 = "AL/Dise\xF1o";

struct FormsCase {
  const char* name;
  std::string tecleado, utf8;
  bool cambiado;
  std::vector<std::string> formas;
};

// Lets gtest show a failing case by its name rather than by its raw bytes.
void PrintTo(const FormsCase& c, std::ostream* os) { *os << c.name; }

class Forms : public testing::TestWithParam<FormsCase> {};

TEST_P(Forms, InTheOrderTheyAreTried) {
  const FormsCase& c = GetParam();
  const TemaBuscado tema = temaBuscado(c.tecleado, c.utf8, c.cambiado);
  EXPECT_EQ(tema.tecleado, c.tecleado);
  EXPECT_EQ(tema.formas, c.formas);
}

// Each case's name becomes its test name, so the names must be unique and usable by gtest as
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Arguments, Forms,
    testing::Values(
        FormsCase{"ascii", "AL/Basic", "AL/Basic", false, {"AL/Basic"}},
        FormsCase{"utf8_bytes_then_windows_1252", kDisenoUtf8, kDisenoUtf8, false, {kDisenoUtf8, kDiseno1252}},
        FormsCase{"windows_1252_bytes_then_utf8", kDiseno1252, kDiseno1252, false, {kDiseno1252, kDisenoUtf8}},
        FormsCase{"utf8_without_a_windows_1252_form", kZhongwen, kZhongwen, false, {kZhongwen}},
        // Windows' code page held every letter: argv first, as before.
        FormsCase{"code_page_kept_every_letter", kDiseno1252, kDisenoUtf8, false, {kDiseno1252, kDisenoUtf8}},
        // The code page turned a letter into another: what was typed first.
        FormsCase{"best_fit", "AL/Basic", kBasicMacron, true, {kBasicMacron, "AL/Basic"}},
        FormsCase{"question_marks", "AL/??", kZhongwen, true, {kZhongwen, "AL/??"}},
        FormsCase{"changed_yet_the_same_bytes", "AL/Basic", "AL/Basic", true, {"AL/Basic"}}),
    [](const testing::TestParamInfo<FormsCase>& info) { return info.param.name; });

TEST(BuscarTema, TakesTheFirstFormFoundAndSaysWhich) {
  // Here cambiado is true and the two forms differ, so formas is {kBasicMacron, "AL/Basic"}. The
  // callback that accepts everything therefore sees only the first form.
  const TemaBuscado tema = temaBuscado("AL/Basic", kBasicMacron, true);
  std::vector<std::string> tried;
  const std::string* found = BuscarTema(tema, [&](const std::string& forma) {
    tried.push_back(forma);
    return true;
  });
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(*found, kBasicMacron);
  EXPECT_EQ(tried, std::vector<std::string>{kBasicMacron});

  tried.clear();
  EXPECT_EQ(BuscarTema(tema,
                       [&](const std::string& forma) {
                         tried.push_back(forma);
                         return false;
                       }),
            nullptr);
  // When no form is found, every form is tried, in the order of formas.
  EXPECT_EQ(tried, tema.formas);
}

}  // namespace
