/*
 * Table tests for the text helpers, plus a round trip: setQuotedCSV's output passed through
 * trimCSV must give back the value.
 */
#include "csv/text.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using Case = std::pair<std::string, std::string>;

TEST(Trim, StripsWhiteSpaceAtBothEnds) {
  // The 0xA0 bytes stay because isSpace treats bytes above 0x7F as non-space in the "C" locale.
  const Case cases[] = {{"  ab  ", "ab"},          {" ", ""}, {"a", "a"}, {"", ""}, {"\t\r\n\v\fa b\n", "a b"},
                        {"\xA0x\xA0", "\xA0x\xA0"}};
  for (const auto& [input, expected] : cases) {
    std::string str = input;
    trim(str);
    EXPECT_EQ(str, expected) << "input [" << input << "]";
  }
}

TEST(TrimCSV, TrimsThenUnquotesWrappedFields) {
  // " \" " trims to a lone quote, which unquotes to empty. "\"abc" has no closing quote, so it
  // stays as it is.
  const Case cases[] = {{"  \"x, y\"  ", "x, y"}, {"\"a\"\"b\"", "a\"b"}, {"\"abc", "\"abc"}, {" \" ", ""}, {"   ", ""},
                        {" plain ", "plain"}};
  for (const auto& [input, expected] : cases) {
    std::string str = input;
    trimCSV(str);
    EXPECT_EQ(str, expected) << "input [" << input << "]";
  }
}

TEST(Chop, RemovesOneMatchingFinalCharacter) {
  // "a,," loses only one comma, because chop removes a single matching character.
  const Case cases[] = {{"abc,", "abc"}, {"abc", "abc"}, {"a,,", "a,"}, {"", ""}, {",", ""}};
  for (const auto& [input, expected] : cases) {
    std::string str = input;
    chop(str, ',');
    EXPECT_EQ(str, expected) << "input [" << input << "]";
  }
}

TEST(SetQuotedCSV, QuotesOnlyWhatNeedsIt) {
  const Case cases[] = {{"abc", "abc"}, {"a b", "\"a b\""},   {"a,b", "\"a,b\""}, {"say \"hi\"", "\"say \"\"hi\"\"\""},
                        {"", ""},       {"a\nb", "\"a\nb\""}, {"\"", "\"\"\"\""}};
  for (const auto& [value, expected] : cases) {
    std::string res = "stale";
    setQuotedCSV(res, value);
    EXPECT_EQ(res, expected) << "value [" << value << "]";
  }
}

TEST(SetQuotedCSV, ItsOutputReadsBackAsTheValue) {
  // The value made of two quotes is written as six quotes, and unquoting those six gives the two
  // back.
  for (const std::string value : {"plain", "a, b", "say \"hi\"", "x\ny", "\"\""}) {
    std::string res;
    setQuotedCSV(res, value);
    trimCSV(res);
    EXPECT_EQ(res, value);
  }
}

}  // namespace
