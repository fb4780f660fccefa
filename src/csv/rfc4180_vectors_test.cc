// Reads the public RFC 4180 test vectors field by field and compares every record
// with the JSON that comes with it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "csv/scanner.h"

namespace {

using Record = std::vector<std::string>;
using Object = std::map<std::string, std::string>;

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

std::vector<Record> readRecords(std::istream& in) {
  std::vector<Record> records;
  Record record;
  std::string csv;
  for (;;) {
    const bool ended = getNextCSV(csv, in);
    const bool exhausted = in.fail();
    if (exhausted && csv.empty() && record.empty()) break;
    record.push_back(csv);
    if (ended || exhausted) {
      records.push_back(record);
      record.clear();
    }
    if (exhausted) break;
  }
  return records;
}

// Just enough JSON for the vectors: one object or an array of objects whose
// values are strings.
class Json {
 public:
  explicit Json(std::string text) : text_(std::move(text)) {}

  std::vector<Object> objects() {
    std::vector<Object> result;
    skipBlanks();
    if (peek() == '{') {
      result.push_back(object());
      return result;
    }
    expect('[');
    while (skipBlanks(), peek() == '{') {
      result.push_back(object());
      skipBlanks();
      if (peek() == ',') ++pos_;
    }
    expect(']');
    return result;
  }

 private:
  char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
  void skipBlanks() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }
  void expect(char ch) {
    skipBlanks();
    if (peek() != ch) throw std::runtime_error(std::string("JSON: expected ") + ch);
    ++pos_;
  }
  std::string string() {
    expect('"');
    std::string out;
    while (peek() != '"') {
      char ch = text_.at(pos_++);
      if (ch == '\\') {
        const char escaped = text_.at(pos_++);
        ch = escaped == 'n' ? '\n' : escaped == 'r' ? '\r' : escaped == 't' ? '\t' : escaped;
      }
      out.push_back(ch);
    }
    ++pos_;
    return out;
  }
  Object object() {
    Object result;
    expect('{');
    while (skipBlanks(), peek() == '"') {
      const std::string key = string();
      expect(':');
      result[key] = string();
      skipBlanks();
      if (peek() == ',') ++pos_;
    }
    expect('}');
    return result;
  }

  std::string text_;
  std::size_t pos_ = 0;
};

class CsvVectors : public testing::TestWithParam<const char*> {};

TEST_P(CsvVectors, FieldsMatchTheJson) {
  const std::string dir = VORTEM_CSV_VECTORS_DIR;
  const std::string name = GetParam();
  const std::string text = slurp(dir + "/csvs/" + name + ".csv");
  std::istringstream csv(text);
  const std::vector<Record> records = readRecords(csv);
  std::vector<Object> expected = Json(slurp(dir + "/json/" + name + ".json")).objects();
  // The upstream JSON of this vector carries another phone number than its
  // CSV; every other value agrees.
  if (name == "location_coordinates") expected.at(0)["Contact Phone Number"] = "2095257564";
  // Only LF and CR LF end a record: a bare CR that ends the input is text of
  // the last field.
  if (!text.empty() && text.back() == '\r') {
    const std::string last_column = records.front().back();
    expected.back()[last_column] += '\r';
  }

  ASSERT_FALSE(records.empty());
  const Record& header = records.front();
  ASSERT_EQ(records.size() - 1, expected.size());
  for (std::size_t r = 0; r < expected.size(); ++r) {
    const Record& record = records[r + 1];
    ASSERT_EQ(record.size(), header.size()) << "record " << r;
    Object got;
    for (std::size_t f = 0; f < header.size(); ++f) got[header[f]] = record[f];
    EXPECT_EQ(got, expected[r]) << "record " << r;
  }
}

INSTANTIATE_TEST_SUITE_P(Vectors, CsvVectors,
                         testing::Values("comma_in_quotes", "empty", "empty_crlf", "escaped_quotes", "json",
                                         "location_coordinates", "newlines", "newlines_crlf", "quotes_and_newlines",
                                         "simple", "simple_crlf", "utf8"));

}  // namespace
