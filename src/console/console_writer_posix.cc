#include <errno.h>
#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

#include <string>
#include <string_view>

#include "console/console_writer.h"
#include "console/locale_charset.h"
#include "encoding/charset.h"
#include "encoding/utf8.h"

struct ConsoleWriter::Destination {
  Charset charset = Charset::kUtf8;
};

namespace {

// The locale's character set, asked without changing the program's own
// locale: the rest of it reads bytes as the "C" locale does.
Charset localeCharset() {
  const char* current = setlocale(LC_CTYPE, nullptr);
  const std::string saved = current != nullptr ? current : "C";
  if (setlocale(LC_CTYPE, "") == nullptr) return Charset::kUtf8;  // a locale that is not installed
  const Charset charset = charsetOfCodeset(nl_langinfo(CODESET));
  (void)setlocale(LC_CTYPE, saved.c_str());  // the locale that was in force: it exists
  return charset;
}

bool writeAll(const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = write(STDOUT_FILENO, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

ConsoleWriter::ConsoleWriter(Text text) : text_(text), destination_(new Destination) {
  if (text_ == Text::kUtf8) destination_->charset = localeCharset();
  setp(buffer_, buffer_ + sizeof buffer_);
}

bool ConsoleWriter::toWideConsole() { return false; }

ConsoleWriter::~ConsoleWriter() {
  flushBuffer();
  delete destination_;
}

bool ConsoleWriter::put(const char* bytes, std::size_t size) {
  const std::string_view text(bytes, size);
  if (text_ == Text::kBytes || (destination_->charset == Charset::kUtf8 && isUtf8(text))) return writeAll(bytes, size);
  converted_.clear();
  appendInCharset(converted_, text, destination_->charset);
  return writeAll(converted_.data(), converted_.size());
}
