/*
 * Checks charsetOfCodeset on codeset names that differ in case and punctuation, and that an
 * unlisted one such as KOI8-R falls back to ASCII.
 */
#include "console/locale_charset.h"

#include <gtest/gtest.h>

namespace {

TEST(ConsoleText, KnowsTheCodesetsLocalesName) {
  EXPECT_EQ(charsetOfCodeset("UTF-8"), Charset::kUtf8);
  EXPECT_EQ(charsetOfCodeset("utf8"), Charset::kUtf8);
  EXPECT_EQ(charsetOfCodeset("ISO-8859-1"), Charset::kLatin1);
  EXPECT_EQ(charsetOfCodeset("ISO-8859-15"), Charset::kLatin9);
  EXPECT_EQ(charsetOfCodeset("CP1252"), Charset::kWindows1252);
  // The "C" locale's terminals show UTF-8.
  EXPECT_EQ(charsetOfCodeset("ANSI_X3.4-1968"), Charset::kUtf8);
  EXPECT_EQ(charsetOfCodeset("KOI8-R"), Charset::kAscii);
}

}  // namespace
