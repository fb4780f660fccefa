// Cutting a buffer of catalogue text into lines 64 bytes at a time, and
// telling of each line, without cutting it into fields, what the loader needs
// to pass over a row it does not keep. Part of the CSV reading, the bottom
// of the tree: it knows fields and lines, never what a catalogue holds.
#ifndef VORTEM_CSV_BLOCK_LINES_H_
#define VORTEM_CSV_BLOCK_LINES_H_

#include <cstddef>
#include <cstdint>

// One line that a line feed ends, and, when `simple`, its shape as the field
// automaton reads it (csv_core::scanLine over [begin, end)).
struct LineFacts {
  const char* begin;
  const char* end;  // at its line feed, or at the CR of a CR LF
  // Only when `simple`: every quoted field of the line is well formed, and
  // no field holds a quote that does not open, double or close a quoted one.
  bool simple;
  std::uint64_t columns;  // how many fields the automaton reads, when simple
  // The last line passed over (see PassOver) between the line told before
  // and this one, or null.
  const char* passed_begin;
  const char* passed_end;
};

// The first bytes of a line, up to and including the comma that ends its
// third field (so that they hold no line feed); a line that begins with the
// same bytes, is simple and has `columns` fields or more is passed over, not
// told. At most kMax bytes; `size` 0 passes over nothing.
struct PassOver {
  static const unsigned kMax = 64;
  char bytes[kMax] = {};
  unsigned size = 0;
  std::uint64_t columns = 0;
};

// Where the cut stands; LineBlocks' own.
struct LineBlocksState {
  const char* base;  // the block being read
  const char* end;
  const char* readable_end;  // bytes before it may be read
  const PassOver* pass;
  const char* line;  // the start of the line not yet ended
  const char* passed_begin;
  const char* passed_lf;
  bool loaded;  // the masks below are `base`'s
  // The block's bits from `line` on: line feeds, commas that end fields,
  // bytes that break their line.
  std::uint64_t lfs, separators, bad;
  // Of the line not yet ended, before `base`: commas that end fields, and
  // whether a byte breaks it.
  std::uint64_t line_separators, line_bad;
  std::uint64_t inside;  // all ones when the block starts in a quoted section
  // 1 when the block's first byte starts a field or follows a closing
  // quote: a quote may open there.
  std::uint64_t start_carry;
};

// The lines of [begin, end), which begins a line, in order, through the path
// simdPath() chose when it was made. Bytes before `readable_end` (at or
// after `end`) may be read, which is faster; they never count.
class LineBlocks {
 public:
  // `pass`, read at every line, may change between calls of next.
  LineBlocks(const char* begin, const char* end, const char* readable_end, const PassOver& pass);

  // The next line that a line feed ends and that is not passed over; false
  // when no such line is left.
  bool next(LineFacts& line);

  // Once next has returned false: where the text that no line feed ends
  // begins, and the last line passed over since the last one told, or null.
  const char* rest() const { return state_.line; }
  const char* passedBegin() const { return state_.passed_begin; }
  const char* passedEnd() const;

 private:
  LineBlocksState state_;
  bool (*scan_)(LineBlocksState&, LineFacts&);
};

// The paths' own scans, one per file.
bool scanLineBlocksPlain(LineBlocksState& state, LineFacts& line);
bool scanLineBlocksSse2(LineBlocksState& state, LineFacts& line);
bool scanLineBlocksAvx2(LineBlocksState& state, LineFacts& line);

#endif  // VORTEM_CSV_BLOCK_LINES_H_
