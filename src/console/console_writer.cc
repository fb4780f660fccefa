#include "console/console_writer.h"

#include <cstring>

#include "encoding/charset.h"

// The buffering, the same on every platform; each platform's file makes
// the destination and puts the bytes there.

ConsoleWriter::int_type ConsoleWriter::overflow(int_type ch) {
  if (!flushBuffer()) return traits_type::eof();
  if (!traits_type::eq_int_type(ch, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
  }
  return traits_type::not_eof(ch);
}

int ConsoleWriter::sync() { return flushBuffer() ? 0 : -1; }

bool ConsoleWriter::flushBuffer() {
  const std::size_t size = static_cast<std::size_t>(pptr() - pbase());
  // A character cut by the end of the buffer is converted once it is whole.
  const std::size_t whole = text_ == Text::kUtf8 ? wholeCharacters({buffer_, size}) : size;
  if (!failed_ && whole > 0 && !put(buffer_, whole)) failed_ = true;
  std::memmove(buffer_, buffer_ + whole, size - whole);
  setp(buffer_, buffer_ + sizeof buffer_);
  pbump(static_cast<int>(size - whole));
  return !failed_;
}
