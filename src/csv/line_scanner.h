// Reading the fields of one line held in memory with the field automaton,
// as getNextCSV reads them from a stream that holds only that line. This is
// the definition that the fast line scan must agree with.
#ifndef VORTEM_CSV_LINE_SCANNER_H_
#define VORTEM_CSV_LINE_SCANNER_H_

#include <cstddef>
#include <string>

#include "csv/scanner_core.h"

namespace csv_core {

// One line in memory, read as the scanner reads a stream: a read past the
// end fails, and a failed source stays failed.
struct LineSource {
  const char* p;
  const char* end;
  bool failed = false;
  bool readable() const { return !failed; }
  bool get(char& ch) {
    if (p == end) {
      failed = true;
      return false;
    }
    ch = *p++;
    return true;
  }
  void copyUntil(std::string& csv, char stop1, char stop2) {
    const char* q = p;
    while (q != end && *q != stop1 && *q != stop2) ++q;
    csv.append(p, q);
    p = q;
  }
};

// Calls `field(Indice, csv, raw)` for each field of the line [begin, end),
// which holds no line feed, with Indice counted from 1 and `raw` telling how
// the automaton found the field; `csv` is reused.
template <class OnField>
void scanLineRaw(const char* begin, const char* end, std::string& csv, OnField field) {
  LineSource ist{begin, end};
  bool eol_CIN = false;
  RawField raw;
  for (std::size_t Indice = 1; !eol_CIN && ist.readable(); ++Indice) {
    eol_CIN = next(csv, ist, raw);
    field(Indice, csv, raw);
  }
}

// The same, calling `field(Indice, csv)`.
template <class OnField>
void scanLine(const char* begin, const char* end, std::string& csv, OnField field) {
  scanLineRaw(begin, end, csv,
              [&](std::size_t Indice, const std::string& text, const RawField&) { field(Indice, text); });
}

}  // namespace csv_core

#endif  // VORTEM_CSV_LINE_SCANNER_H_
