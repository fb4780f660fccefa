// The fast path of the catalogue loader. It must give, field by field, what
// the field automaton gives when csv_core::scanLine reads the same line
// (src/csv/line_scanner.h); fuzz/fast_line_fuzzer.cc holds the two together.
//
// What it handles, and why it agrees with the automaton:
// - A field that does not begin with a quote ends at the next comma or at
//   the end of the line; quotes and carriage returns inside it are text.
//   (A field that begins with CR is plain text too: the automaton then only
//   sets a flag that an unquoted field never reads.)
// - A field that begins with a quote runs to the quote that is followed by a
//   comma or by the end of the line; on the way, two quotes in a row stand
//   for one. Its text is what lies between the outer quotes.
// It gives up, and returns 0, on a quoted field that is malformed (a closing
// quote followed by anything but a comma, a quote or the end of the line,
// CR included) or left open at the end of the line. Fields past `max` are
// not looked at: the automaton reads each field from a fresh state, so what
// follows cannot change the fields before it.
//
// Fields are short, so a library call per field costs more than the search:
// with SSE2 (every x86_64, and i686 built with -msse2) the search looks at 16
// bytes at a time, never reading past the line's end; elsewhere it is a plain
// loop.
#include "csv/fast_line.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define VORTEM_FAST_LINE_SSE2 1
#endif

namespace {

#ifdef VORTEM_FAST_LINE_SSE2
unsigned lowestBit(unsigned mask) {
#if defined(__GNUC__)
  return static_cast<unsigned>(__builtin_ctz(mask));
#else
  unsigned i = 0;
  while ((mask & 1u) == 0) mask >>= 1, ++i;
  return i;
#endif
}
#endif

// The first `ch` in [p, end), or `end`.
const char* find(const char* p, const char* end, char ch) {
#ifdef VORTEM_FAST_LINE_SSE2
  const __m128i wanted = _mm_set1_epi8(ch);
  for (; end - p >= 16; p += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, wanted)));
    if (mask != 0) return p + lowestBit(mask);
  }
#endif
  while (p != end && *p != ch) ++p;
  return p;
}

}  // namespace

std::size_t fastScanLine(const char* begin, const char* end, FieldSpan* fields, std::size_t max) {
  const char* p = begin;
  std::size_t n = 0;
  while (n < max) {
    FieldSpan& field = fields[n++];
    const char* stop;
    if (p != end && *p == '"') {
      const char* q = p + 1;
      field.doubled_quotes = false;
      for (;;) {
        q = find(q, end, '"');
        if (q == end) return 0;  // left open
        if (q + 1 != end && q[1] == '"') {
          field.doubled_quotes = true;
          q += 2;
          continue;
        }
        break;
      }
      stop = q + 1;
      if (stop != end && *stop != ',') return 0;  // text after the closing quote
      field.data = p + 1;
      field.size = static_cast<std::size_t>(q - (p + 1));
    } else {
      stop = find(p, end, ',');
      field.data = p;
      field.size = static_cast<std::size_t>(stop - p);
      field.doubled_quotes = false;
    }
    if (stop == end) break;
    p = stop + 1;
  }
  return n;
}

void appendFieldText(const FieldSpan& span, std::string& out) {
  if (!span.doubled_quotes) {
    out.append(span.data, span.size);
    return;
  }
  const char* p = span.data;
  const char* const end = p + span.size;
  while (p != end) {
    const char* q = find(p, end, '"');
    out.append(p, q);
    if (q == end) break;
    out.push_back('"');
    p = q + 2;  // the pair's second quote
  }
}
