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
// Fields are short, so finding each one's end with a library call costs more
// than the search itself. Instead the line is read in blocks of 64 bytes,
// each turned into two bit masks, its commas and its quotes; a field's end is
// then the lowest bit of a mask. A third mask, of NUL bytes, spares the
// caller a search of every field for one: the blocks read hold every byte
// of the fields found (the only bytes a step can pass over are a comma or a
// quote just past a block), so no NUL in them means none in the fields. A
// NUL just past the line may count as one in it: the caller then searches.
// With SSE2 (every x86_64, and x86 built for it) a mask takes a few
// instructions per 16 bytes; elsewhere, when simdPath() says plain, and for
// the last bytes of the memory it may read, a plain loop builds it. Bytes
// past the line's end are read only up to `readable_end`, and never count.
#include "csv/fast_line.h"

#include <cstdint>

#include "csv/simd_path.h"

#ifdef VORTEM_SIMD_SSE2
#include <emmintrin.h>
#endif

namespace {

unsigned lowestBit(std::uint64_t mask) {
#if defined(__GNUC__)
  return static_cast<unsigned>(__builtin_ctzll(mask));
#else
  unsigned i = 0;
  while ((mask & 1u) == 0) mask >>= 1, ++i;
  return i;
#endif
}

// The commas and quotes of the block of up to 64 bytes at `base`, and
// whether any block read held a NUL.
class Blocks {
 public:
  Blocks(const char* begin, const char* end, const char* readable_end)
      : end_(end), readable_end_(readable_end), vectors_(simdPath() != SimdPath::kPlain) {
    load(begin);
  }

  // Whether a block read so far holds a NUL byte.
  bool nul() const { return nul_; }

  // The first `ch` (a comma or a quote) at or after `p`, or the line's end.
  // Each call's `p` is at or after the previous call's.
  const char* find(const char* p, char ch) {
    if (p >= end_) return end_;
    if (p - base_ >= 64) load(p);
    for (;;) {
      const std::uint64_t mask = (ch == ',' ? commas_ : quotes_) >> (p - base_);
      if (mask != 0) return p + lowestBit(mask);
      if (end_ - base_ <= 64) return end_;
      p = base_ + 64;
      load(p);
    }
  }

 private:
  void load(const char* base) {
    base_ = base;
    commas_ = quotes_ = 0;
    const std::size_t size = end_ - base < 64 ? static_cast<std::size_t>(end_ - base) : 64;
    std::size_t i = 0;
#ifdef VORTEM_SIMD_SSE2
    const std::size_t readable = vectors_ ? static_cast<std::size_t>(readable_end_ - base) : 0;
    const __m128i comma = _mm_set1_epi8(','), quote = _mm_set1_epi8('"'), zero = _mm_setzero_si128();
    __m128i nuls = zero;
    for (; i < size && i + 16 <= readable; i += 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + i));
      commas_ |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, comma))))
                 << i;
      quotes_ |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, quote))))
                 << i;
      // Bytes past the line may count too: a NUL there only costs a search.
      nuls = _mm_or_si128(nuls, _mm_cmpeq_epi8(bytes, zero));
    }
    nul_ = nul_ || _mm_movemask_epi8(nuls) != 0;
    if (size < 64) {
      const std::uint64_t line = (std::uint64_t{1} << size) - 1;  // what follows is not ours
      commas_ &= line;
      quotes_ &= line;
    }
#endif
    for (; i < size; ++i) {
      commas_ |= static_cast<std::uint64_t>(base[i] == ',') << i;
      quotes_ |= static_cast<std::uint64_t>(base[i] == '"') << i;
      nul_ = nul_ || base[i] == '\0';
    }
  }

  const char* const end_;
  const char* const readable_end_;
  const bool vectors_;
  const char* base_;
  std::uint64_t commas_, quotes_;
  bool nul_ = false;
};

}  // namespace

std::size_t fastScanLine(const char* begin, const char* end, const char* readable_end, FieldSpan* fields,
                         std::size_t max, bool& nul) {
  Blocks blocks(begin, end, readable_end);
  const char* p = begin;
  std::size_t n = 0;
  while (n < max) {
    FieldSpan& field = fields[n++];
    const char* stop;
    if (p != end && *p == '"') {
      const char* q = p + 1;
      field.doubled_quotes = false;
      for (;;) {
        q = blocks.find(q, '"');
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
      stop = blocks.find(p, ',');
      field.data = p;
      field.size = static_cast<std::size_t>(stop - p);
      field.doubled_quotes = false;
    }
    if (stop == end) break;
    p = stop + 1;
  }
  nul = blocks.nul();
  return n;
}

void appendFieldText(const FieldSpan& span, std::string& out) {
  const char* p = span.data;
  const char* const end = p + span.size;
  if (!span.doubled_quotes) {
    out.append(p, end);
    return;
  }
  while (p != end) {
    const char* q = p;
    while (q != end && *q != '"') ++q;
    out.append(p, q);
    if (q == end) break;
    out.push_back('"');
    p = q + 2;  // the pair's second quote
  }
}
