// The scanner over arbitrary bytes: every call consumes input until the
// stream fails, and no field holds more bytes than its call read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "csv/scanner.h"
#include "csv/text.h"

namespace {

std::streamoff position(std::istringstream& in, std::size_t size) {
  return in.fail() ? static_cast<std::streamoff>(size) : static_cast<std::streamoff>(in.tellg());
}

void check(bool condition) {
  if (!condition) std::abort();
}

template <class Read>
void readAll(const std::string& text, Read read) {
  std::istringstream in(text);
  std::string csv;
  for (std::size_t calls = 0; !in.fail(); ++calls) {
    check(calls <= text.size() + 1);
    const std::streamoff before = position(in, text.size());
    read(csv, in);
    const std::streamoff after = position(in, text.size());
    check(after > before || in.fail());
    check(static_cast<std::streamoff>(csv.size()) <= after - before);
  }
  read(csv, in);  // a failed stream gives an empty field
  check(csv.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  readAll(text, [](std::string& csv, std::istream& in) { getNextCSV(csv, in); });
  readAll(text, [](std::string& csv, std::istream& in) { automataCSV(csv, in); });

  std::string str = text;
  trimCSV(str);
  check(str.size() <= text.size());
  std::string quoted;
  setQuotedCSV(quoted, text);
  trimCSV(quoted);
  if (text.find('"') == std::string::npos) {
    std::string trimmed = text;
    trim(trimmed);
    // Quoting then reading back gives the value, trimmed unless quoted.
    check(quoted == text || quoted == trimmed);
  }
  return 0;
}
