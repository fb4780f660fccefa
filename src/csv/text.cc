/*
 * Trimming, unquoting and quoting helpers built on isSpace and singleDQUOTE.
 */
#include "csv/text.h"

#include <cctype>

#include "csv/scanner.h"

namespace {

// isspace takes an unsigned char value; bytes above 0x7F are never space in
// the "C" locale.
bool isSpace(char ch) { return std::isspace(static_cast<unsigned char>(ch)) != 0; }

}  // namespace

void trim(std::string& str) {
  std::size_t first = 0;
  while (first < str.size() && isSpace(str[first])) ++first;
  std::size_t last = str.size();
  while (last > first && isSpace(str[last - 1])) --last;
  // On an all-blank string `first` reaches the size and `last` stops there, so the result is
  // empty.
  str = str.substr(first, last - first);
}

void trimCSV(std::string& str) {
  trim(str);
  // A lone quote left after trimming is both the front and the back, and singleDQUOTE turns it
  // into an empty string.
  if (!str.empty() && str.front() == '"' && str.back() == '"') singleDQUOTE(str);
}

void chop(std::string& str, char ch) {
  if (!str.empty() && str.back() == ch) str.pop_back();
}

void setQuotedCSV(std::string& res, const std::string& value) {
  res.clear();
  bool quote_surround = false;
  for (char ch : value) {
    // Space or a comma only asks for outer quotes. A quote is doubled and also asks for them, so
    // say "hi" gives "say ""hi""".
    if (isSpace(ch) || ch == ',') {
      quote_surround = true;
    } else if (ch == '"') {
      res.push_back('"');
      quote_surround = true;
    }
    res.push_back(ch);
  }
  if (quote_surround) res = '"' + res + '"';
}
