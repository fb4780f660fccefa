#include "encoding/utf8.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace {

// Texts are looked at eight bytes at a time: a byte past ASCII is seen
// wherever it stands, in a whole word or in the bytes after the last.
TEST(IsAscii, SeesAByteBeyondAsciiAnywhere) {
  for (std::size_t size = 0; size <= 20; ++size) {
    const std::string ascii(size, '\x7F');
    EXPECT_TRUE(isAscii(ascii)) << size;
    for (std::size_t at = 0; at < size; ++at) {
      std::string text = ascii;
      text[at] = '\x80';
      EXPECT_FALSE(isAscii(text)) << "size " << size << ", at " << at;
      // Not where the view ends: the byte after it is not the text's.
      EXPECT_TRUE(isAscii(std::string_view(text).substr(0, at))) << "size " << size << ", at " << at;
    }
  }
}

TEST(Utf16, ReadIntoUtf8EitherWay) {
  std::string out;
  utf16ToUtf8(std::string("A\0\xF1\0=\xD8\x00\xDE", 8), false, out);  // A, n tilde, U+1F600
  EXPECT_EQ(out, "A\xC3\xB1\xF0\x9F\x98\x80");
  utf16ToUtf8(std::string("\0A\0\xF1\xD8=\xDE\x00", 8), true, out);
  EXPECT_EQ(out, "A\xC3\xB1\xF0\x9F\x98\x80");
  utf16ToUtf8(std::string("\x00\xD8"
                          "A",
                          3),
              false, out);  // a lone surrogate, an odd byte
  EXPECT_EQ(out, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
