// Text for readers whose character set is not UTF-8.
#include "encoding/charset.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Converted {
  const char* name;
  Charset charset;
  std::string expected;
};

void PrintTo(const Converted& c, std::ostream* os) { *os << c.name; }

class InCharset : public testing::TestWithParam<Converted> {};

// n with a tilde, the euro sign, a macron a, a byte that is not UTF-8.
TEST_P(InCharset, WritesWhatTheCharsetHasAndTheCodeOfTheRest) {
  std::string out;
  appendInCharset(out, "\xC3\xB1 \xE2\x82\xAC \xC4\x81 \xFF", GetParam().charset);
  EXPECT_EQ(out, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(EachCharset, InCharset,
                         testing::Values(Converted{"Utf8", Charset::kUtf8, "\xC3\xB1 \xE2\x82\xAC \xC4\x81 <0xFF>"},
                                         Converted{"Latin1", Charset::kLatin1, "\xF1 <U+20AC> <U+0101> <0xFF>"},
                                         Converted{"Latin9", Charset::kLatin9, "\xF1 \xA4 <U+0101> <0xFF>"},
                                         Converted{"Windows1252", Charset::kWindows1252, "\xF1 \x80 <U+0101> <0xFF>"},
                                         Converted{"Ascii", Charset::kAscii, "<U+00F1> <U+20AC> <U+0101> <0xFF>"}),
                         [](const testing::TestParamInfo<Converted>& info) { return std::string(info.param.name); });

TEST(ConsoleText, Latin9LacksTheCurrencySignLatin1Has) {
  std::string out;
  appendInCharset(out, "\xC2\xA4", Charset::kLatin9);
  EXPECT_EQ(out, "<U+00A4>");
}

TEST(ConsoleText, WholeCharactersStopBeforeOneThatIsCut) {
  EXPECT_EQ(wholeCharacters(""), 0u);
  EXPECT_EQ(wholeCharacters("ab"), 2u);
  EXPECT_EQ(wholeCharacters("a\xC3"), 1u);
  EXPECT_EQ(wholeCharacters("a\xC3\xB1"), 3u);
  EXPECT_EQ(wholeCharacters("a\xE2\x82"), 1u);
  EXPECT_EQ(wholeCharacters("a\xF0\x9F\x98"), 1u);
  EXPECT_EQ(wholeCharacters("a\xF0\x9F\x98\x80"), 5u);
  // A stray continuation byte cannot be completed: it goes as it is.
  EXPECT_EQ(wholeCharacters("a\x80\x80\x80"), 4u);
}

}  // namespace
