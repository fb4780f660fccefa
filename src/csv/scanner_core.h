// The field automaton, written once for any character source: the public
// istream functions and the catalogue loader's in-memory lines share it.
#ifndef VORTEM_CSV_SCANNER_CORE_H_
#define VORTEM_CSV_SCANNER_CORE_H_

#include <string>

#include "csv/scanner.h"

namespace csv_core {

struct RawField {
  bool well_formed;  // what automataCSV returns
  bool open_quote;   // input ended inside a quoted section
};

// Source needs `bool readable()` (neither failed nor ended), `bool get(char&)`
// (false when the read failed or reached the end) and
// `void copyUntil(std::string&, char, char)`, which may append the characters
// before the next of two stop characters at once, or do nothing: the
// automaton would only have stayed in its state for each of them.
template <class Source>
RawField scan(std::string& csv, Source& in) {
  csv.clear();
  if (!in.readable()) return {false, false};
  int state = 0;
  bool trailing_CR = false;
  bool ret_val = true;
  char ch;
  while (in.get(ch)) {
    csv.push_back(ch);
    switch (state) {
      case 0:
        if (ch == ',' || ch == '\n') return {ret_val, false};
        if (ch == '\r') {
          trailing_CR = true;
          state = 3;
        } else {
          state = ch == '"' ? 1 : 3;
        }
        break;
      case 1:
        if (ch == '"') state = 2;
        break;
      case 2:
        if (ch == ',' || ch == '\n') return {ret_val, false};
        if (ch == '\r' || ch == '"') {
          if (trailing_CR) {
            trailing_CR = false;
            ret_val = false;
            state = 3;
          } else if (ch == '\r') {
            trailing_CR = true;
          } else {
            state = 1;
          }
        } else {
          trailing_CR = false;
          ret_val = false;
          state = 3;
        }
        break;
      default:
        if (ch == ',' || ch == '\n') return {ret_val, false};
        break;
    }
    if (state == 1) in.copyUntil(csv, '"', '"');
    if (state == 3) in.copyUntil(csv, ',', '\n');
  }
  return {ret_val, state == 1};
}

// Drops one final `ch`, and returns whether it did.
inline bool dropLast(std::string& s, char ch) {
  if (s.empty() || s.back() != ch) return false;
  s.pop_back();
  return true;
}

// Collapses doubled quotes in `str` from index 1 on, dropping the opening
// quote: a quoted section that the input left open keeps all its text.
inline void unquoteOpen(std::string& str) {
  std::string tmp;
  for (std::size_t i = 1; i < str.size(); ++i) {
    tmp.push_back(str[i]);
    if (str[i] == '"' && i + 1 < str.size() && str[i + 1] == '"') ++i;
  }
  str.swap(tmp);
}

// getNextCSV's reading of the next field; `raw` tells how the automaton
// found it (malformed, or left open at the end of the input).
template <class Source>
bool next(std::string& csv, Source& in, RawField& raw) {
  raw = scan(csv, in);
  if (raw.well_formed && csv.empty()) return false;
  bool ended_record = false;
  if (!dropLast(csv, ',') && dropLast(csv, '\n')) {
    ended_record = true;
    dropLast(csv, '\r');
  }
  if (raw.well_formed && !csv.empty() && csv.front() == '"') {
    if (raw.open_quote)
      unquoteOpen(csv);
    else
      singleDQUOTE(csv);
  }
  return ended_record;
}

template <class Source>
bool next(std::string& csv, Source& in) {
  RawField raw;
  return next(csv, in, raw);
}

}  // namespace csv_core

#endif  // VORTEM_CSV_SCANNER_CORE_H_
