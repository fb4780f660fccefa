// Small in-place string operations for CSV work; no reading or writing.
#ifndef VORTEM_CSV_TEXT_H_
#define VORTEM_CSV_TEXT_H_

#include <string>

// Removes leading and trailing white space (as isspace sees it).
void trim(std::string& str);

// Trims, then unquotes when the rest begins and ends with a double quote.
void trimCSV(std::string& str);

// Removes the last character of `str` when it equals `ch`.
void chop(std::string& str, char ch);

// Writes into `res` the CSV field form of `value`. `res` and `value` must be
// different strings.
void setQuotedCSV(std::string& res, const std::string& value);

#endif  // VORTEM_CSV_TEXT_H_
