/*
 * Checks fastScanLine against csv_core::scanLine, the automaton's reading of one in-memory line,
 * for every SIMD path crossed with a table of lines. Each case runs three times: the line alone,
 * then the line with a 40-byte field after it, then with that field before it. Each run scans the
 * line twice: once with nothing readable past its end, and once inside a buffer that goes on after
 * it. Both scans must give the same count and spans. Lines the fast cut refuses must give 0, and
 * handled lines must give the automaton's first ten fields.
 */
#include "csv/fast_line.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "csv/line_scanner.h"
#include "csv/simd_path_testing.h"

namespace {

struct LineCase {
  const char* name;
  std::string line;
  bool handled;  // the fast cut takes it; otherwise it gives up
};

// Names a case by its name alone, so gtest prints that instead of the raw bytes of its line.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class FastLine : public testing::TestWithParam<std::tuple<SimdPath, LineCase>> {};

// Whatever the fast cut returns must be what the automaton reads, up to ten
// fields, on every path. A long field before or after the line runs the
// 16-byte search over it too.
TEST_P(FastLine, AgreesWithTheAutomatonOrGivesUp) {
  const SimdPath path = std::get<0>(GetParam());
  SimdPathScope scope(path);
  // On a skip the scope has still been built, so its destructor puts back the earlier path.
  VORTEM_SKIP_WITHOUT(scope, path);
  const LineCase& c = std::get<1>(GetParam());
  const std::string pad(40, 'x');
  // For "a,b" the runs read "a,b", then "a,b," followed by 40 x's, then 40 x's followed by ",a,b".
  for (const std::string& line : {c.line, c.line + "," + pad, pad + "," + c.line}) {
    std::vector<std::string> expected;
    std::string csv;
    csv_core::scanLine(line.data(), line.data() + line.size(), csv,
                       [&](std::size_t, const std::string& field) { expected.push_back(field); });
    // fastScanLine gives at most `max` fields. In more_than_ten_fields the open quote lies past
    // the tenth field, so a cut that stops at ten can still take the line.
    if (expected.size() > 10) expected.resize(10);
    // The line alone, and the line in a buffer that goes on after it.
    FieldSpan spans[10];
    // The commas and the final quote after the line would change the fields if the scan counted
    // bytes past `end`. They may only be read, never used.
    const std::string buffer = line + std::string(64, ',') + "\"";
    bool nul, nul_in_buffer;
    const std::size_t n =
        fastScanLine(line.data(), line.data() + line.size(), line.data() + line.size(), spans, 10, nul);
    FieldSpan in_buffer[10];
    const std::size_t m = fastScanLine(buffer.data(), buffer.data() + line.size(), buffer.data() + buffer.size(),
                                       in_buffer, 10, nul_in_buffer);
    // Both scans must agree on the count, including 0.
    ASSERT_EQ(m, n);
    // A NUL in a field must be told; a line without one should not pay for
    // a search.
    const bool has_nul = line.find('\0') != std::string::npos;
    // The header defines `nul` only when fields were found, so a zero result leaves it unchecked.
    if (!has_nul && n != 0) {
      EXPECT_FALSE(nul || nul_in_buffer) << "line [" << line << "]";
    }
    for (std::size_t i = 0; i < n; ++i) {
      // Each buffer span is moved to the same offset in `line`, so its bytes compare with the span
      // from the line alone.
      EXPECT_EQ(std::string(in_buffer[i].data - buffer.data() + line.data(), in_buffer[i].size),
                std::string(spans[i].data, spans[i].size));
    }
    if (!c.handled) {
      EXPECT_EQ(n, 0u);
      continue;
    }
    std::vector<std::string> got;
    for (std::size_t i = 0; i < n; ++i) {
      got.emplace_back();
      appendFieldText(spans[i], got.back());
      // A field whose collapsed text holds a NUL must have set `nul` in both scans.
      if (got.back().find('\0') != std::string::npos) {
        EXPECT_TRUE(nul && nul_in_buffer) << "field " << i;
      }
    }
    EXPECT_EQ(got, expected) << "line [" << line << "]";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FastLine,
    testing::Combine(
        testing::ValuesIn(kSimdPaths),
        testing::Values(LineCase{"plain", "1,AL,Basic Analysis,2,t,en,,1,0,Big O", true},
                        LineCase{"empty_fields_and_final_comma", ",,a,,", true},
                        LineCase{"all_quoted", "\"1\",\"AL\",\"x, y\",\"\",\"t\"", true},
                        LineCase{"doubled_quotes", "\"say \"\"hi\"\"\",\"\"\"\"\"\",\"\"\"\"", true},
                        LineCase{"quote_inside_plain_field", "a\"b,c\"", true},
                        LineCase{"carriage_returns_as_text", "\ra,b\rc,\"d\re\"", true},
                        LineCase{"nul_bytes", std::string("a\0b,\"c\0\",d", 10), true},
                        LineCase{"nul_in_the_last_field_of_a_long_line",
                                 std::string(70, 'a') + "," + std::string(60, 'b') + std::string(1, '\0'), true},
                        LineCase{"more_than_ten_fields", "1,2,3,4,5,6,7,8,9,10,11,\"open", true},
                        LineCase{"text_after_closing_quote", "1,\"a\"b,c", false},
                        LineCase{"carriage_return_after_closing_quote", "\"a\"\r,b", false},
                        LineCase{"carriage_return_ending_a_quoted_field", "x,\"a\"\r", false},
                        LineCase{"left_open", "1,\"open, still", false}, LineCase{"only_a_quote", "\"", false})),
    [](const testing::TestParamInfo<FastLine::ParamType>& info) {
      // Gives instance names such as sse2_plain or avx2_nul_bytes.
      return std::string(simdPathName(std::get<0>(info.param))) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
