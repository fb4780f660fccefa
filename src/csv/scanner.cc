#include "csv/scanner.h"

#include "csv/scanner_core.h"

namespace {

// A read counts only when it succeeded and left the stream short of its end.
struct StreamSource {
  std::istream& in;
  bool readable() const { return !in.fail() && !in.eof(); }
  bool get(char& ch) { return in.get(ch) && !in.eof(); }
  void copyUntil(std::string&, char, char) {}
};

}  // namespace

bool automataCSV(std::string& csv, std::istream& CIN) {
  StreamSource source{CIN};
  return csv_core::scan(csv, source).well_formed;
}

bool getNextCSV(std::string& csv, std::istream& CIN) {
  StreamSource source{CIN};
  return csv_core::next(csv, source);
}

void singleDQUOTE(std::string& str) {
  // The opening quote is never the first of a doubled pair: taking it as one
  // would swallow the closing quote of a field such as """" (one quote).
  std::string tmp = str.substr(0, 1);
  for (std::size_t i = 1; i < str.size(); ++i) {
    tmp.push_back(str[i]);
    if (str[i] != '"') continue;
    if (i + 1 == str.size()) break;
    if (str[i + 1] == '"') ++i;
  }
  str = tmp.size() < 2 ? std::string() : tmp.substr(1, tmp.size() - 2);
}
