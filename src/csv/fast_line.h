// A fast cut of one line into fields, for the loader's common case. Part of
// the CSV reading: fields only, never what they mean.
#ifndef VORTEM_CSV_FAST_LINE_H_
#define VORTEM_CSV_FAST_LINE_H_

#include <cstddef>
#include <string>

// A field as it stands in the line: plain text, or the inside of a quoted
// field whose doubled quotes still stand for one quote each.
struct FieldSpan {
  const char* data;
  std::size_t size;
  bool doubled_quotes;  // collapse "" into " to get the field's text
};

// Cuts the line [begin, end), which holds no line feed, into its first
// `max` fields (at least 1), giving what csv_core::scanLine gives. Returns
// the number of fields found (at most `max`), or 0 when the line holds a
// field it does not handle; the caller then scans the line the slow way.
// When it finds fields, it sets `nul` false only if none of them holds a NUL
// byte. The bytes from `end` to `readable_end` may be read, which is faster;
// they do not count.
std::size_t fastScanLine(const char* begin, const char* end, const char* readable_end, FieldSpan* fields,
                         std::size_t max, bool& nul);

// Appends `span`'s text to `out`, doubled quotes collapsed.
void appendFieldText(const FieldSpan& span, std::string& out);

#endif  // VORTEM_CSV_FAST_LINE_H_
