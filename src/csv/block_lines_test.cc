#include "csv/block_lines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "csv/line_scanner.h"
#include "csv/simd_path_testing.h"

namespace {

// A line as the loader's definition reads it: cut at its line feed, less
// the CR of a CR LF, and the fields the automaton finds in it.
struct Line {
  std::size_t begin, end;
  std::size_t columns;
};

struct Reading {
  std::vector<Line> lines;  // only those a line feed ends
  std::size_t rest;         // where the text that none ends begins
};

Reading readByDefinition(const std::string& text) {
  Reading r;
  std::size_t begin = 0;
  std::string csv;
  for (std::size_t lf; (lf = text.find('\n', begin)) != std::string::npos; begin = lf + 1) {
    const std::size_t end = lf != begin && text[lf - 1] == '\r' ? lf - 1 : lf;
    std::size_t columns = 0;
    csv_core::scanLine(text.data() + begin, text.data() + end, csv,
                       [&](std::size_t, const std::string&) { ++columns; });
    r.lines.push_back({begin, end, columns});
  }
  r.rest = begin;
  return r;
}

struct TextCase {
  const char* name;
  std::string text;
  std::string simple;  // per line ended by a line feed: 's' simple, 'n' not
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class BlockLines : public testing::TestWithParam<std::tuple<SimdPath, TextCase>> {};

// Every line where the definition ends it, every simple line with the
// automaton's columns, and simple exactly where the case says: wherever the
// blocks' edges fall (a line of padding before the text moves them), and
// whether or not memory past the text may be read.
TEST_P(BlockLines, AgreeWithTheDefinition) {
  const SimdPath path = std::get<0>(GetParam());
  const TextCase& c = std::get<1>(GetParam());
  SimdPathScope scope(path);
  VORTEM_SKIP_WITHOUT(scope, path);
  const PassOver none;
  for (std::size_t pad = 0; pad < 64; ++pad) {
    const std::string text = std::string(pad, 'p') + "\n" + c.text;
    const Reading expected = readByDefinition(text);
    for (const bool slack : {false, true}) {
      SCOPED_TRACE(testing::Message() << "pad " << pad << (slack ? ", slack" : ", no slack"));
      // Exactly the text's bytes, on the heap, so that reading past them is
      // caught by the address sanitizer.
      std::vector<char> buffer(text.begin(), text.end());
      if (slack) buffer.resize(text.size() + 64, '\n');
      const char* const base = buffer.data();
      LineBlocks lines(base, base + text.size(), base + buffer.size(), none);
      LineFacts f;
      std::string simple;
      std::size_t i = 0;
      while (lines.next(f)) {
        ASSERT_LT(i, expected.lines.size());
        const Line& want = expected.lines[i++];
        EXPECT_EQ(f.begin - base, static_cast<std::ptrdiff_t>(want.begin)) << "line " << i;
        EXPECT_EQ(f.end - base, static_cast<std::ptrdiff_t>(want.end)) << "line " << i;
        EXPECT_EQ(f.passed_begin, nullptr);
        if (f.simple) {
          EXPECT_EQ(f.columns, want.columns) << "line " << i;
        }
        if (i > 1) simple.push_back(f.simple ? 's' : 'n');  // not the padding
      }
      EXPECT_EQ(i, expected.lines.size());
      EXPECT_EQ(simple, c.simple);
      EXPECT_EQ(lines.rest() - base, static_cast<std::ptrdiff_t>(expected.rest));
      EXPECT_EQ(lines.passedBegin(), nullptr);
    }
  }
}

const std::string kLong(150, 'x');

INSTANTIATE_TEST_SUITE_P(
    Texts, BlockLines,
    testing::Combine(
        testing::ValuesIn(kSimdPaths),
        testing::Values(TextCase{"plain_lines", "1,AL,U,2,t,en,,1,0,Big O\n3,AL,U\n\n,,\n", "ssss"},
                        TextCase{"crlf_and_lone_cr", "a,b\r\n\r\nc\r,d\r\r\nlast\r", "sss"},
                        TextCase{"quoted_fields", "\"1\",\"A,L\",\"say \"\"hi\"\"\",\"\"\n\"\"\"\",x\r\n\"a\"\"\"\n",
                                 "sss"},
                        TextCase{"quote_inside_plain_field", "a\"b,c\nx,\"y\"\n", "ns"},
                        TextCase{"text_after_closing_quote", "1,\"a\"b,c\n\"a\" ,b\nok,\"fine\"\n", "nns"},
                        TextCase{"carriage_return_after_closing_quote", "\"a\"\r,b\n\"a\"\r\r\n\"a\"\r\n", "nns"},
                        TextCase{"left_open_then_a_plain_line", "1,\"open, still\n2,\"x\",y\n\"\n", "nsn"},
                        TextCase{"quote_after_carriage_return_at_a_field_start", "\r\"a\",b\nc\n", "ns"},
                        TextCase{"nul_bytes", std::string("a\0b,c\n\"d\0\",e\n", 13), "ss"},
                        TextCase{"ctrl_z_is_text_here", "a,b\nc,\"d\x1a\"\n\x1a\n", "sss"},
                        TextCase{"long_fields",
                                 kLong + "," + kLong + ",\"" + kLong + "\"\"" + kLong + "\"," + kLong + "\n" + "\"" +
                                     kLong + "\n" + kLong + "\n",
                                 "sns"},
                        TextCase{"no_line_feed", "a,\"b\",c", ""},
                        TextCase{"only_quotes", std::string(200, '"') + "\n" + std::string(201, '"') + "\nx\n", "sns"},
                        TextCase{"only_commas", std::string(300, ',') + "\n", "s"})),
    [](const testing::TestParamInfo<BlockLines::ParamType>& info) {
      return std::string(simdPathName(std::get<0>(info.param))) + "_" + std::get<1>(info.param).name;
    });

class PassingOver : public testing::TestWithParam<SimdPath> {};

// Lines that begin as the pass bytes say, are simple and have enough
// columns are not told; the line told next names the last of them.
TEST_P(PassingOver, SkipsExactlyTheLinesThatBeginAlike) {
  SimdPathScope scope(GetParam());
  VORTEM_SKIP_WITHOUT(scope, GetParam());
  const std::string same = "7,AL,\"Unit, one\",";
  std::string text;
  std::vector<bool> passes;
  for (int i = 0; i < 40; ++i) {
    std::string line;
    switch (i % 8) {
      case 0: line = same + std::to_string(i) + ",t,en,,1,0,Text " + kLong.substr(0, i); break;
      case 1: line = same + "x,t,en,,1,0"; break;                            // nine columns
      case 2: line = same + std::to_string(i) + ",t,en,,1,0,\"a\"b"; break;  // not simple
      case 3: line = "7,AL,\"Unit, two\"," + std::to_string(i) + ",t,en,,1,0,T"; break;
      case 4: line = same + "1,t,en,,1,0,\"q\"\"q\",11,12\r"; break;
      case 5: line = "7,AL,\"Unit, one\""; break;  // the prefix less its comma
      default:
        line = same + std::to_string(i) + ",o,en,L,,,\"" + kLong.substr(0, 3 * static_cast<std::size_t>(i)) + "\"";
        break;
    }
    passes.push_back(i % 8 == 0 || i % 8 == 4 || i % 8 >= 6);
    text += line + "\n";
  }
  PassOver pass;
  pass.columns = 10;
  pass.size = static_cast<unsigned>(same.size());
  std::memcpy(pass.bytes, same.data(), same.size());
  const Reading expected = readByDefinition(text);
  ASSERT_EQ(expected.lines.size(), passes.size());
  for (const bool slack : {false, true}) {
    std::vector<char> buffer(text.begin(), text.end());
    if (slack) buffer.resize(text.size() + 64);
    const char* const base = buffer.data();
    LineBlocks lines(base, base + text.size(), base + buffer.size(), pass);
    LineFacts f;
    const Line* last_passed = nullptr;
    std::size_t i = 0;
    while (lines.next(f)) {
      for (; i < passes.size() && passes[i]; ++i) last_passed = &expected.lines[i];
      ASSERT_LT(i, passes.size());
      EXPECT_EQ(f.begin - base, static_cast<std::ptrdiff_t>(expected.lines[i].begin));
      if (last_passed == nullptr) {
        EXPECT_EQ(f.passed_begin, nullptr) << "line " << i;
      } else {
        EXPECT_EQ(f.passed_begin - base, static_cast<std::ptrdiff_t>(last_passed->begin)) << "line " << i;
        EXPECT_EQ(f.passed_end - base, static_cast<std::ptrdiff_t>(last_passed->end)) << "line " << i;
      }
      last_passed = nullptr;
      ++i;
    }
    for (; i < passes.size() && passes[i]; ++i) last_passed = &expected.lines[i];
    EXPECT_EQ(i, passes.size());
    ASSERT_NE(last_passed, nullptr);
    EXPECT_EQ(lines.passedBegin() - base, static_cast<std::ptrdiff_t>(last_passed->begin));
    EXPECT_EQ(lines.passedEnd() - base, static_cast<std::ptrdiff_t>(last_passed->end));
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, PassingOver, testing::ValuesIn(kSimdPaths),
                         [](const testing::TestParamInfo<SimdPath>& info) { return simdPathName(info.param); });

}  // namespace
