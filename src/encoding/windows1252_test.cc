/*
 * Checks the Windows-1252 and UTF-8 conversions against known byte pairs and against each other.
 * Every byte the code page defines from 0x80 to 0x9F, and the edges of the Latin-1 range, must
 * convert both ways. Each defined byte must map to its own character and back. The five undefined
 * bytes are refused by the strict conversion but kept by decodeWindows1252. UTF-8 that is
 * malformed, or that names a character the code page lacks, is refused. otherEncoding must choose
 * its direction by whether the whole text is well-formed UTF-8.
 */
#include "encoding/windows1252.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// One character both ways: the Windows-1252 byte and its UTF-8 bytes, as the
// code page's published table gives them.
struct Character {
  // Used only to name the test instance, through PrintTo and the name generator, so it must hold
  // only letters, digits and underscores and be unique within the suite.
  const char* name;
  std::string windows1252;
  std::string utf8;
};

// Makes gtest show a failing parameter by its name instead of dumping its raw bytes.
void PrintTo(const Character& c, std::ostream* os) { *os << c.name; }

class BothWays : public testing::TestWithParam<Character> {};

TEST_P(BothWays, ConvertsToTheOtherAndBack) {
  const Character& c = GetParam();
  // Starting from "stale" proves that each converter replaces its output instead of appending to
  // it.
  std::string out = "stale";
  // ASSERT rather than EXPECT: the output is unspecified after a false return, so comparing it
  // would only add noise.
  ASSERT_TRUE(windows1252ToUtf8(c.windows1252, out));
  EXPECT_EQ(out, c.utf8);
  out = "stale";
  ASSERT_TRUE(utf8ToWindows1252(c.utf8, out));
  EXPECT_EQ(out, c.windows1252);
}

// The whole range that differs from Latin-1, and the edges of the rest.
INSTANTIATE_TEST_SUITE_P(
    Characters, BothWays,
    testing::Values(
        Character{"euro_80", "\x80", "\xE2\x82\xAC"}, Character{"low_quote_82", "\x82", "\xE2\x80\x9A"},
        Character{"f_hook_83", "\x83", "\xC6\x92"}, Character{"low_double_quote_84", "\x84", "\xE2\x80\x9E"},
        Character{"ellipsis_85", "\x85", "\xE2\x80\xA6"}, Character{"dagger_86", "\x86", "\xE2\x80\xA0"},
        Character{"double_dagger_87", "\x87", "\xE2\x80\xA1"}, Character{"circumflex_88", "\x88", "\xCB\x86"},
        Character{"per_mille_89", "\x89", "\xE2\x80\xB0"}, Character{"S_caron_8A", "\x8A", "\xC5\xA0"},
        Character{"left_angle_8B", "\x8B", "\xE2\x80\xB9"}, Character{"OE_8C", "\x8C", "\xC5\x92"},
        Character{"Z_caron_8E", "\x8E", "\xC5\xBD"}, Character{"left_quote_91", "\x91", "\xE2\x80\x98"},
        Character{"right_quote_92", "\x92", "\xE2\x80\x99"}, Character{"left_double_93", "\x93", "\xE2\x80\x9C"},
        Character{"right_double_94", "\x94", "\xE2\x80\x9D"}, Character{"bullet_95", "\x95", "\xE2\x80\xA2"},
        Character{"en_dash_96", "\x96", "\xE2\x80\x93"}, Character{"em_dash_97", "\x97", "\xE2\x80\x94"},
        Character{"small_tilde_98", "\x98", "\xCB\x9C"}, Character{"trade_mark_99", "\x99", "\xE2\x84\xA2"},
        Character{"s_caron_9A", "\x9A", "\xC5\xA1"}, Character{"right_angle_9B", "\x9B", "\xE2\x80\xBA"},
        Character{"oe_9C", "\x9C", "\xC5\x93"}, Character{"z_caron_9E", "\x9E", "\xC5\xBE"},
        Character{"Y_diaeresis_9F", "\x9F", "\xC5\xB8"}, Character{"no_break_space_A0", "\xA0", "\xC2\xA0"},
        Character{"inverted_question_BF", "\xBF", "\xC2\xBF"}, Character{"A_grave_C0", "\xC0", "\xC3\x80"},
        Character{"n_tilde_F1", "\xF1", "\xC3\xB1"}, Character{"y_diaeresis_FF", "\xFF", "\xC3\xBF"},
        Character{"ascii_unchanged", "AL/Basic Analysis", "AL/Basic Analysis"},
        Character{"unit_name", "AL/Dise\xF1o de \x80 \x93x\x94",
                  "AL/Dise\xC3\xB1o de \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D"}),
    [](const testing::TestParamInfo<Character>& info) { return info.param.name; });

// Each byte from 1 to 255 alone: the five undefined ones must fail, and the other 250 must each
// give UTF-8 no other byte gives and convert back to themselves, so the mapping is one-to-one over
// the defined bytes.
TEST(Windows1252, EveryDefinedByteHasItsOwnCharacter) {
  std::set<std::string> seen;
  for (int b = 1; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    std::string utf8, back;
    const bool undefined = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
    EXPECT_EQ(windows1252ToUtf8(byte, utf8), !undefined) << "byte " << b;
    if (undefined) continue;
    // `second` is false when an earlier byte already produced this UTF-8, as would happen if an
    // entry for 0x80 to 0x9F repeated a code point that another byte also gives.
    EXPECT_TRUE(seen.insert(utf8).second) << "byte " << b << " shares its character";
    // Stops at the first byte with no way back, since `back` would then be meaningless.
    ASSERT_TRUE(utf8ToWindows1252(utf8, back)) << "byte " << b;
    EXPECT_EQ(back, byte);
  }
}

TEST(Windows1252, UndefinedBytesHaveNoUtf8Form) {
  // Each undefined byte is placed alone, after a letter, between letters and after a byte above
  // 0x9F, so the refusal does not depend on where it stands.
  std::string out;
  for (const char* text : {"\x81", "a\x8D", "\x8F", "x\x90y", "Dise\xF1o\x9D"})
    EXPECT_FALSE(windows1252ToUtf8(text, out)) << text;
  // Nor do the characters of the same numbers come back to those bytes.
  for (const char* text : {"\xC2\x81", "\xC2\x8D", "\xC2\x8F", "\xC2\x90", "\xC2\x9D"})
    EXPECT_FALSE(utf8ToWindows1252(text, out)) << text;
}

// As a browser reads a page declared windows-1252: the defined bytes as the
// strict conversion gives them, the five undefined ones as the controls of
// their numbers, so that every byte survives.
TEST(Windows1252, DecodesAsBrowsersDoKeepingEveryByte) {
  std::string out;
  // All five undefined bytes in one text, each expected as the two-byte form of the control of its
  // own number, next to a defined high byte that decodes as usual.
  decodeWindows1252("Dise\xF1o \x80 \x81\x8D\x8F\x90\x9D.", out);
  EXPECT_EQ(out, "Dise\xC3\xB1o \xE2\x82\xAC \xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D.");
  for (int b = 1; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    std::string strict;
    decodeWindows1252(byte, out);
    // Only bytes the strict conversion accepts are compared, so both ways must agree on all 250
    // defined bytes. The five it refuses are covered by the text above.
    if (windows1252ToUtf8(byte, strict)) {
      EXPECT_EQ(out, strict) << "byte " << b;
    }
  }
}

struct Refused {
  const char* name;
  std::string utf8;
};

void PrintTo(const Refused& r, std::ostream* os) { *os << r.name; }

class NoWindows1252Form : public testing::TestWithParam<Refused> {};

TEST_P(NoWindows1252Form, IsRefused) {
  std::string out;
  EXPECT_FALSE(utf8ToWindows1252(GetParam().utf8, out));
}

// The first group is well-formed UTF-8 for characters outside the code page, including the
// controls U+0080 and U+009F, whose numbers the code page gives to other characters. A lacking
// character after convertible ones still fails the whole text. The second group is malformed
// UTF-8.
INSTANTIATE_TEST_SUITE_P(Texts, NoWindows1252Form,
                         testing::Values(
                             // Characters the code page lacks.
                             Refused{"L_stroke", "\xC5\x81"}, Refused{"A_macron", "\xC4\x80"},
                             Refused{"arrow", "\xE2\x86\x92"}, Refused{"c1_control_80", "\xC2\x80"},
                             Refused{"c1_control_9F", "\xC2\x9F"}, Refused{"next_to_euro", "\xE2\x82\xAD"},
                             Refused{"emoji", "\xF0\x9F\x98\x80"},
                             Refused{"lacking_after_good", "Dise\xC3\xB1o \xC5\x81\xC3\xB3\x64\xC5\xBA"},
                             // Bytes that are not UTF-8.
                             Refused{"lone_continuation", "a\x80"}, Refused{"truncated_two", "Dise\xC3"},
                             Refused{"truncated_three", "\xE2\x82"}, Refused{"continuation_missing", "\xC3\x41"},
                             Refused{"overlong_C0", "\xC0\x80"}, Refused{"overlong_C1", "\xC1\xA9"},
                             Refused{"overlong_three", "\xE0\x80\xA9"}, Refused{"overlong_four", "\xF0\x80\x82\xAC"},
                             Refused{"surrogate", "\xED\xA0\x80"}, Refused{"past_10FFFF", "\xF4\x90\x80\x80"},
                             Refused{"lead_F5", "\xF5\x80\x80\x80"}, Refused{"byte_FF", "\xFF"},
                             Refused{"windows1252_text", "Dise\xF1o"}),
                         [](const testing::TestParamInfo<Refused>& info) { return info.param.name; });

// `other` is the expected output, which is empty whenever `has_other` is false, because
// otherEncoding clears it then.
struct OtherForm {
  const char* name;
  std::string text;
  bool has_other;
  std::string other;
};

void PrintTo(const OtherForm& f, std::ostream* os) { *os << f.name; }

class OtherEncoding : public testing::TestWithParam<OtherForm> {};

TEST_P(OtherEncoding, GivesTheTextInTheOtherEncoding) {
  const OtherForm& f = GetParam();
  // "stale" shows that otherEncoding both clears `other` on false and replaces it on true.
  std::string other = "stale";
  EXPECT_EQ(otherEncoding(f.text, other), f.has_other);
  EXPECT_EQ(other, f.other);
}

// Well-formed UTF-8 goes to Windows-1252 or nowhere; it is never reread as Windows-1252 when a
// character is lacking. Text that is not UTF-8 as a whole is read byte by byte. In the last case,
// for example, the final lone byte makes the whole text fail as UTF-8, so the valid two-byte pair
// in front of it also becomes two characters, and three input bytes give six.
INSTANTIATE_TEST_SUITE_P(
    Texts, OtherEncoding,
    testing::Values(OtherForm{"ascii_has_none", "AL/Basic Analysis", false, ""},
                    OtherForm{"empty_has_none", "", false, ""},
                    OtherForm{"utf8_to_windows1252", "AL/Dise\xC3\xB1o", true, "AL/Dise\xF1o"},
                    OtherForm{"windows1252_to_utf8", "AL/Dise\xF1o", true, "AL/Dise\xC3\xB1o"},
                    OtherForm{"euro_sign_utf8", "\xE2\x82\xAC", true, "\x80"},
                    OtherForm{"euro_sign_windows1252", "\x80", true, "\xE2\x82\xAC"},
                    // Valid UTF-8 for a character the code page lacks is still UTF-8.
                    OtherForm{"lacking_character", "AL/\xC5\x81\xC3\xB3\x64\xC5\xBA", false, ""},
                    OtherForm{"undefined_byte", "AL/\x81", false, ""},
                    // Not UTF-8: read as Windows-1252, where C3 is A with a tilde.
                    OtherForm{"truncated_utf8_read_as_windows1252", "Dise\xC3", true, "Dise\xC3\x83"},
                    OtherForm{"utf8_then_windows1252", "\xC3\xB1\xF1", true, "\xC3\x83\xC2\xB1\xC3\xB1"}),
    [](const testing::TestParamInfo<OtherForm>& info) { return info.param.name; });

}  // namespace
