// The plain path of the line cut: masks built a byte at a time, which every
// processor runs and the other paths must equal. The algorithm, and why it
// agrees with the field automaton, is in block_lines_core.h.
#include "csv/block_lines.h"

#include "csv/simd_path.h"

#define VORTEM_BLOCK_TARGET
#include "csv/block_lines_core.h"

namespace {

struct PlainClassify {
  BlockMasks masks(const char* p) const {
    BlockMasks m{0, 0, 0};
    for (unsigned i = 0; i < 64; ++i) {
      const std::uint64_t bit = std::uint64_t{1} << i;
      switch (p[i]) {
        case '\n': m.lf |= bit; break;
        case ',': m.comma |= bit; break;
        case '"': m.quote |= bit; break;
        default: break;
      }
    }
    return m;
  }
  std::uint64_t crs(const char* p) const {
    std::uint64_t crs = 0;
    for (unsigned i = 0; i < 64; ++i) crs |= static_cast<std::uint64_t>(p[i] == '\r') << i;
    return crs;
  }
  std::uint64_t equal(const char* a, const char* b) const { return equalByBytes(a, b); }
  static std::uint64_t prefixXor(std::uint64_t x) { return prefixXorByShifts(x); }
  static unsigned popcount(std::uint64_t x) { return popcountBySums(x); }
};

}  // namespace

bool scanLineBlocksPlain(LineBlocksState& state, LineFacts& line) { return scanBlocks<PlainClassify>(state, line); }

LineBlocks::LineBlocks(const char* begin, const char* end, const char* readable_end, const PassOver& pass) {
  state_ = LineBlocksState{};
  state_.base = state_.line = begin;
  state_.end = end;
  state_.readable_end = readable_end;
  state_.pass = &pass;
  state_.start_carry = 1;  // the text starts a line, so a field
  switch (simdPath()) {
    case SimdPath::kAvx2: scan_ = scanLineBlocksAvx2; break;
    case SimdPath::kSse2: scan_ = scanLineBlocksSse2; break;
    default: scan_ = scanLineBlocksPlain; break;
  }
}

bool LineBlocks::next(LineFacts& line) { return scan_(state_, line); }

const char* LineBlocks::passedEnd() const {
  return state_.passed_begin != nullptr ? lineEnd(state_.passed_begin, state_.passed_lf) : nullptr;
}
