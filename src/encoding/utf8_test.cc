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

}  // namespace
