// Standard output as the user's console shows it. One writer serves every
// program: vortem hands it bytes in the system's 8-bit code page, which
// reach a file or a pipe as they are (or UTF-8, where it writes to a
// console that takes wide text); vortem-temas hands it UTF-8, which every
// destination gets in the character set it shows. It converts, and never
// changes a text otherwise.
#ifndef VORTEM_CONSOLE_CONSOLE_WRITER_H_
#define VORTEM_CONSOLE_CONSOLE_WRITER_H_

#include <streambuf>
#include <string>

class ConsoleWriter : public std::streambuf {
 public:
  enum class Text {
    // Bytes in the system's code page: as they are, except on a Windows
    // console, which is given them as wide text.
    kBytes,
    // UTF-8: on a Windows console as wide text; elsewhere in the character
    // set of the locale (Linux) or of the console's code page (Windows),
    // a character it lacks written as "<U+00F1>".
    kUtf8,
  };

  explicit ConsoleWriter(Text text);
  // Whether standard output is a console that is given wide text, which
  // shows every character: a Windows console. Never elsewhere.
  static bool toWideConsole();
  ConsoleWriter(const ConsoleWriter&) = delete;
  ConsoleWriter& operator=(const ConsoleWriter&) = delete;
  ~ConsoleWriter() override;

 protected:
  int_type overflow(int_type ch) override;
  int sync() override;

 private:
  // Writes out what is buffered, but for an unfinished character; false when
  // a write failed (and every later one fails too).
  bool flushBuffer();
  // Hands `bytes` to the destination, converted; false when that failed.
  bool put(const char* bytes, std::size_t size);

  Text text_;
  bool failed_ = false;
  char buffer_[1 << 14];
  std::string converted_;  // reused for every conversion
  struct Destination;
  Destination* destination_;  // what the platform knows of standard output
};

#endif  // VORTEM_CONSOLE_CONSOLE_WRITER_H_
