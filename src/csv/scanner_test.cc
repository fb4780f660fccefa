/*
 * Tests getNextCSV and automataCSV on istringstreams, and singleDQUOTE on a table of inputs.
 * readFields calls getNextCSV a fixed number of times, sometimes once more than there are fields.
 * Those cases also show what a call past the end gives: an empty field and false. A field counts
 * as ending its record only when a line feed follows it, so the last field of input without a
 * final line feed gives false.
 */
#include "csv/scanner.h"

#include <gtest/gtest.h>

#include <sstream>
#include <utility>
#include <vector>

namespace {

using Fields = std::vector<std::pair<std::string, bool>>;

// Calls getNextCSV once per expected field and collects what it gives.
Fields readFields(const std::string& input, std::size_t calls) {
  std::istringstream in(input);
  Fields got;
  // Starting from "stale" shows that every call clears `csv`, even a call on an ended stream.
  std::string csv = "stale";
  for (std::size_t i = 0; i < calls; ++i) {
    const bool ended = getNextCSV(csv, in);
    got.emplace_back(csv, ended);
  }
  return got;
}

struct FieldCase {
  const char* name;
  std::string input;
  Fields expected;
};

class GetNextCSV : public testing::TestWithParam<FieldCase> {};

TEST_P(GetNextCSV, GivesFieldsAndRecordEnds) {
  const FieldCase& c = GetParam();
  EXPECT_EQ(readFields(c.input, c.expected.size()), c.expected);
}

// In "plain", "b" is read until get fails at the end of the stream, giving "b" and false. The next
// call finds the stream ended, so scan gives an empty malformed field and next returns false
// without a line feed.
INSTANTIATE_TEST_SUITE_P(
    Cases, GetNextCSV,
    testing::Values(FieldCase{"plain", "a,b", {{"a", false}, {"b", false}, {"", false}}},
                    FieldCase{"final_comma", "a,", {{"a", false}, {"", false}}},
                    FieldCase{"lone_comma", ",", {{"", false}, {"", false}}},
                    FieldCase{"quoted_comma", "\"x,y\",z", {{"x,y", false}, {"z", false}}},
                    FieldCase{"doubled_quotes", "\"say \"\"hi\"\"\",2", {{"say \"hi\"", false}, {"2", false}}},
                    FieldCase{"malformed_kept_raw", "\"a\"b,c", {{"\"a\"b", false}, {"c", false}}},
                    FieldCase{"malformed_ends_record", "\"a\"b\nc", {{"\"a\"b", true}, {"c", false}}},
                    FieldCase{"crlf_records", "a\r\nb\n", {{"a", true}, {"b", true}, {"", false}}},
                    FieldCase{"quoted_crlf", "\"a\"\r\n", {{"a", true}}},
                    FieldCase{"cr_then_text_is_malformed", "\"a\"\rX,", {{"\"a\"\rX", false}}},
                    FieldCase{"quoted_line_feed", "\"one\ntwo\",x", {{"one\ntwo", false}, {"x", false}}},
                    FieldCase{"empty_stream", "", {{"", false}, {"", false}}},
                    FieldCase{"quotes_inside_unquoted", "ab\"c\"d,e", {{"ab\"c\"d", false}, {"e", false}}},
                    FieldCase{"empty_quoted", "\"\",\"\"\n", {{"", false}, {"", true}}},
                    FieldCase{"leading_cr_is_text", "\rab,c", {{"\rab", false}, {"c", false}}},
                    FieldCase{"empty_records", "\n\n", {{"", true}, {"", true}, {"", false}}},
                    // Input that ends inside a quoted section keeps all of its text.
                    FieldCase{"open_quote_at_end", "\"abc", {{"abc", false}}},
                    FieldCase{"open_quote_doubled", "x,\"a\"\"b\"\"", {{"x", false}, {"a\"b\"", false}}},
                    FieldCase{"open_quote_across_lines", "\"a\nb", {{"a\nb", false}}}),
    [](const testing::TestParamInfo<FieldCase>& info) { return info.param.name; });

// "\"a\"," keeps its comma and is well formed. "\"b\"c\n" has text after its closing quote, so it
// is malformed. Reading "d" runs into the end of the stream, which sets fail.
TEST(AutomataCSV, KeepsDelimiterAndTellsMalformedFields) {
  std::istringstream in("\"a\",\"b\"c\nd");
  std::string csv;
  EXPECT_TRUE(automataCSV(csv, in));
  EXPECT_EQ(csv, "\"a\",");
  EXPECT_FALSE(automataCSV(csv, in));
  EXPECT_EQ(csv, "\"b\"c\n");
  EXPECT_TRUE(automataCSV(csv, in));
  EXPECT_EQ(csv, "d");
  EXPECT_TRUE(in.fail());
  // A failed stream gives an empty field and false, and stays failed.
  EXPECT_FALSE(automataCSV(csv, in));
  EXPECT_EQ(csv, "");
  EXPECT_TRUE(in.fail());
}

// After 'x' is read the stream has no flags yet, so scan is entered and its first get fails. That
// gives an empty well-formed field, and the failed get sets the flags that make the next call
// return false.
TEST(AutomataCSV, StreamAtItsEndWithClearFlagsGivesOneEmptyWellFormedField) {
  std::istringstream in("x");
  char ch;
  in.get(ch);
  ASSERT_FALSE(in.fail());
  std::string csv = "stale";
  EXPECT_TRUE(automataCSV(csv, in));
  EXPECT_EQ(csv, "");
  EXPECT_FALSE(automataCSV(csv, in));
}

// Trace for the four-quote input: the opening quote is kept, and index 1 pairs with index 2, which
// is skipped. Index 3 is last, so tmp holds three quotes, and the middle one remains.
TEST(SingleDQUOTE, Unquotes) {
  // A table laid out by hand.
  // clang-format off
  const std::pair<std::string, std::string> cases[] = {
      {"\"abc\"", "abc"},     {"\"a\"\"b\"", "a\"b"}, {"\"\"", ""},
      {"\"\"\"abc\"", "\"abc"}, {"\"x,y\"", "x,y"},   {"\"", ""},
      // Fields made only of doubled quotes keep every one of them.
      {"\"\"\"\"", "\""},    {"\"\"\"\"\"\"", "\"\""},
  };
  // clang-format on
  for (const auto& [input, expected] : cases) {
    std::string str = input;
    singleDQUOTE(str);
    EXPECT_EQ(str, expected) << "input " << input;
  }
}

}  // namespace
