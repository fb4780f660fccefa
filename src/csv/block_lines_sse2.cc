// The SSE2 path of the line cut: the masks of 64 bytes from four 16-byte
// comparisons each, equal to the plain path's (block_lines.cc) bit for bit.
// The algorithm is in block_lines_core.h. Where the build has no SSE2, the
// plain path serves.
#include "csv/block_lines.h"
#include "csv/simd_path.h"

#ifdef VORTEM_SIMD_SSE2
#include <emmintrin.h>

#define VORTEM_BLOCK_TARGET
#include "csv/block_lines_core.h"

namespace {

struct Sse2Classify {
  // Made once for a scan. The compiler may not know their values: it would
  // make them again for every block.
  Sse2Classify()
      : lf(_mm_set1_epi8('\n')), comma(_mm_set1_epi8(',')), quote(_mm_set1_epi8('"')), cr(_mm_set1_epi8('\r')) {
#ifdef __GNUC__
    __asm__("" : "+x"(lf), "+x"(comma), "+x"(quote), "+x"(cr));
#endif
  }
  __m128i lf, comma, quote, cr;

  BlockMasks masks(const char* p) const {
    BlockMasks m{0, 0, 0};
    for (unsigned i = 0; i < 64; i += 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      const auto bits = [&](__m128i match) {
        return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(match))) << i;
      };
      m.lf |= bits(_mm_cmpeq_epi8(bytes, lf));
      m.comma |= bits(_mm_cmpeq_epi8(bytes, comma));
      m.quote |= bits(_mm_cmpeq_epi8(bytes, quote));
    }
    return m;
  }
  std::uint64_t crs(const char* p) const {
    std::uint64_t crs = 0;
    for (unsigned i = 0; i < 64; i += 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      crs |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, cr)))) << i;
    }
    return crs;
  }
  std::uint64_t equal(const char* a, const char* b) const {
    std::uint64_t equal = 0;
    for (unsigned i = 0; i < 64; i += 16) {
      const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
      const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
      equal |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y)))) << i;
    }
    return equal;
  }
  static std::uint64_t prefixXor(std::uint64_t x) { return prefixXorByShifts(x); }
  static unsigned popcount(std::uint64_t x) { return popcountBySums(x); }
};

}  // namespace

bool scanLineBlocksSse2(LineBlocksState& state, LineFacts& line) { return scanBlocks<Sse2Classify>(state, line); }

#else

bool scanLineBlocksSse2(LineBlocksState& state, LineFacts& line) { return scanLineBlocksPlain(state, line); }

#endif
