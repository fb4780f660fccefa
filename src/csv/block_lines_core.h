// The loader's cut of a buffer into lines, and the shape of each line, read
// from bit masks of 64 bytes at a time. Each path (block_lines.cc,
// block_lines_sse2.cc, block_lines_avx2.cc) includes this file once, after
// defining VORTEM_BLOCK_TARGET (the target attribute its functions need),
// and gives a `Classify` that turns 64 bytes into masks; the algorithm is
// this one. It must agree with csv_core::scanLine (src/csv/line_scanner.h)
// on every line it calls simple; fuzz/fast_line_fuzzer.cc holds them
// together, on every path.
//
// What it assumes, and why it agrees with the automaton: a bit per byte says
// whether the byte lies in a quoted section, the running parity of the
// quotes since the line began (bit i counts the quote at i). On a line
// whose quotes all open a field, double a quote or close a field, that
// parity is the automaton's: a quote at a field's start moves state 0 to 1,
// the next one moves 1 to 2, a quote right after it goes back to 1 (a
// doubled quote) and anything else must end the field. So on such a line,
// the commas outside quoted sections are exactly the commas that end fields,
// and the line has one field more than it has of them. The line is simple
// when it also holds:
// - every quote that opens (odd parity) stands at a field's start (after a
//   comma that ends a field, or at the line's start) or right after a quote
//   that closes (a doubled quote);
// - every quote that closes is followed by a comma, a quote, the line feed,
//   or a CR and the line feed (which the loader takes off the line);
// - the parity is even at the line feed (no quoted section left open).
// It gives up, and calls the line not simple, on anything else: a quote
// inside an unquoted field (also after a CR that starts one), text after a
// closing quote, a line left open. (A NUL is text to the automaton; that
// texts end at one is the loader's business.) The parity of a line left open
// is set back to even at its line feed, so the next line starts outside.
//
// Each block is read once: its line feeds end lines in order, and the commas
// that end fields are counted as they pass (a line's columns are those of
// its own, plus one). A line that starts in one block and ends in another
// carries its count and its breaks across. A simple line with the columns a
// PassOver asks for that begins with its bytes is passed over: the same
// bytes up to the comma that ends the third field are the same first three
// fields, as the automaton reads each field from the line's start, so the
// loader's answer for the row it turned down holds for this one.
#ifndef VORTEM_BLOCK_TARGET
#error "define VORTEM_BLOCK_TARGET before including block_lines_core.h"
#endif

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "csv/block_lines.h"

namespace {

struct BlockMasks {
  std::uint64_t lf, comma, quote;
};

// The bits of the bytes at which two blocks of 64 bytes are equal, for a
// path without vectors.
inline std::uint64_t equalByBytes(const char* a, const char* b) {
  std::uint64_t equal = 0;
  for (unsigned i = 0; i < 64; ++i) equal |= static_cast<std::uint64_t>(a[i] == b[i]) << i;
  return equal;
}

// Bit i: the parity of the bits up to i, for a path without a carry-less
// multiplication.
inline std::uint64_t prefixXorByShifts(std::uint64_t x) {
  for (unsigned shift = 1; shift < 64; shift *= 2) x ^= x << shift;
  return x;
}

// For a path whose processor may lack a bit count.
inline unsigned popcountBySums(std::uint64_t x) {
  x -= (x >> 1) & 0x5555555555555555u;
  x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
  x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fu;
  return static_cast<unsigned>((x * 0x0101010101010101u) >> 56);
}

// A line's end: its line feed, or the CR of a CR LF.
inline const char* lineEnd(const char* begin, const char* lf) { return lf != begin && lf[-1] == '\r' ? lf - 1 : lf; }

// Whether the line [line, lf) begins with the `size` bytes of `pass`, where
// fewer than 64 bytes may be read from the line's start.
inline bool samePrefix(const char* line, const char* lf, const PassOver& pass) {
  return static_cast<std::size_t>(lf - line) >= pass.size && std::memcmp(line, pass.bytes, pass.size) == 0;
}

// The masks of the block at `base`, less what lies at or past `end`.
template <class Classify>
VORTEM_BLOCK_TARGET inline BlockMasks blockMasks(const Classify& classify, const char* base, const char* end,
                                                 const char* readable_end) {
  if (end - base >= 64) return classify.masks(base);
  const std::size_t avail = static_cast<std::size_t>(end - base);
  BlockMasks m;
  if (readable_end - base >= 64) {
    m = classify.masks(base);
  } else {
    char copy[64] = {};  // the last bytes of the memory that may be read
    std::memcpy(copy, base, avail);
    m = classify.masks(copy);
  }
  const std::uint64_t valid = (std::uint64_t{1} << avail) - 1;
  m.lf &= valid;
  m.comma &= valid;
  m.quote &= valid;
  return m;
}

template <class Classify>
VORTEM_BLOCK_TARGET bool scanBlocks(LineBlocksState& state, LineFacts& out) {
  // Locals, which the compiler may keep in registers.
  const Classify classify;
  const char* base = state.base;
  const char* const end = state.end;
  const char* const readable_end = state.readable_end;
  const char* line = state.line;
  const char* passed_begin = state.passed_begin;
  const char* passed_lf = state.passed_lf;
  bool loaded = state.loaded;
  // The bits of the block from `line` on: its line feeds, its commas that
  // end fields, its bytes that break their line.
  std::uint64_t lfs = state.lfs, separators = state.separators, bad = state.bad;
  std::uint64_t line_separators = state.line_separators, line_bad = state.line_bad;
  std::uint64_t inside_carry = state.inside, start_carry = state.start_carry;
  // A line is passed over when it has more than `pass_separators`
  // separators and begins with the `pass.size` bytes of `pass`: the bits of
  // `pass_prefix`, read whole where 64 bytes from the line's start may be.
  const PassOver& pass = *state.pass;
  const std::uint64_t pass_separators = pass.size != 0 ? pass.columns - 1 : ~std::uint64_t{0};
  const std::uint64_t pass_prefix = pass.size >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << pass.size) - 1;
  for (;;) {
    if (!loaded) {
      if (base >= end) break;
      const BlockMasks m = blockMasks(classify, base, end, readable_end);
      if ((m.quote | inside_carry) == 0) {
        // No quote, none open: every comma ends a field.
        separators = m.comma;
        bad = 0;
        start_carry = (m.comma | m.lf) >> 63;
      } else {
        std::uint64_t inside = Classify::prefixXor(m.quote) ^ inside_carry;
        bad = 0;
        // A line left open inside quotes: the next one starts outside.
        for (std::uint64_t open = m.lf & inside; open != 0; open = m.lf & inside) {
          const std::uint64_t lf = open & (~open + 1);
          bad |= lf;
          inside ^= ~(lf - 1);
        }
        inside_carry = (inside >> 63) != 0 ? ~std::uint64_t{0} : 0;
        separators = m.comma & ~inside;
        const std::uint64_t opening = m.quote & inside, closing = m.quote & ~inside;
        // What may stand before a quote that opens.
        const std::uint64_t before = separators | m.lf | closing;
        bad |= opening & ~((before << 1) | start_carry);
        start_carry = before >> 63;
        // A closing quote not followed, in this block, by a comma, a quote or
        // a line feed: only a CR and a line feed (or, past the block, any of
        // them) may follow it.
        std::uint64_t odd = closing & ~((m.comma | m.quote | m.lf) >> 1);
        if (odd != 0 && end - base >= 64) odd &= ~((classify.crs(base) & (m.lf >> 1)) >> 1);
        for (; odd != 0; odd &= odd - 1) {
          const char* q = base + __builtin_ctzll(odd);
          const bool ends = q + 1 < end && (q[1] == ',' || q[1] == '"' || q[1] == '\n' ||
                                            (q[1] == '\r' && q + 2 < end && q[2] == '\n'));
          if (!ends) bad |= odd & (~odd + 1);
        }
      }
      lfs = m.lf;
      loaded = true;
    }
    while (lfs != 0) {
      // The bits up to the line feed, which are the line's; they are taken
      // off the masks once read.
      const std::uint64_t upto = lfs ^ (lfs - 1);
      const char* const begin = line;
      const char* const lf = base + __builtin_ctzll(lfs);
      lfs &= lfs - 1;
      const std::uint64_t columns = line_separators + Classify::popcount(separators & upto) + 1;
      const bool simple = (line_bad | (bad & upto)) == 0;
      separators &= ~upto;
      bad &= ~upto;
      line = lf + 1;
      line_separators = 0;
      line_bad = 0;
      if (simple && columns > pass_separators &&
          (readable_end - begin >= 64 ? (~classify.equal(begin, pass.bytes) & pass_prefix) == 0
                                      : samePrefix(begin, lf, pass))) {
        passed_begin = begin;
        passed_lf = lf;
        continue;
      }
      out.begin = begin;
      out.end = lineEnd(begin, lf);
      out.simple = simple;
      out.columns = columns;
      out.passed_begin = passed_begin;
      out.passed_end = passed_begin != nullptr ? lineEnd(passed_begin, passed_lf) : nullptr;
      passed_begin = passed_lf = nullptr;
      state.base = base;
      state.line = line;
      state.passed_begin = state.passed_lf = nullptr;
      state.loaded = true;
      state.lfs = lfs;
      state.separators = separators;
      state.bad = bad;
      state.line_separators = 0;
      state.line_bad = 0;
      state.inside = inside_carry;
      state.start_carry = start_carry;
      return true;
    }
    // What is left of the masks belongs to the line not yet ended.
    line_separators += Classify::popcount(separators);
    line_bad |= bad;
    base += 64;
    loaded = false;
  }
  state.base = base;
  state.line = line;
  state.passed_begin = passed_begin;
  state.passed_lf = passed_lf;
  state.loaded = false;
  state.line_separators = line_separators;
  state.line_bad = line_bad;
  state.inside = inside_carry;
  state.start_carry = start_carry;
  return false;
}

}  // namespace
