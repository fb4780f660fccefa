// The AVX2 path of the line cut: the masks of 64 bytes from two 32-byte
// comparisons each, the quotes' parity from one carry-less multiplication,
// bits counted by the processor; equal to the plain path's (block_lines.cc)
// bit for bit. The algorithm is in block_lines_core.h. The functions carry
// the target attribute, so the rest of the build needs no -mavx2, and
// simdPath() runs them only where the processor has AVX2; elsewhere the
// plain path serves.
#include "csv/block_lines.h"
#include "csv/simd_path.h"

#ifdef VORTEM_SIMD_AVX2
#include <immintrin.h>

#define VORTEM_BLOCK_TARGET __attribute__((target("avx2,bmi,popcnt,pclmul")))
#include "csv/block_lines_core.h"

namespace {

VORTEM_BLOCK_TARGET inline std::uint64_t bits(__m256i low_match, __m256i high_match) {
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(low_match))) |
         static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(high_match))) << 32;
}

struct Avx2Classify {
  // Made once for a scan. The compiler may not know their values: it would
  // make them again for every block.
  VORTEM_BLOCK_TARGET Avx2Classify()
      : lf(_mm256_set1_epi8('\n')),
        comma(_mm256_set1_epi8(',')),
        quote(_mm256_set1_epi8('"')),
        cr(_mm256_set1_epi8('\r')) {
    __asm__("" : "+x"(lf), "+x"(comma), "+x"(quote), "+x"(cr));
  }
  __m256i lf, comma, quote, cr;

  VORTEM_BLOCK_TARGET BlockMasks masks(const char* p) const {
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
    BlockMasks m;
    m.lf = bits(_mm256_cmpeq_epi8(low, lf), _mm256_cmpeq_epi8(high, lf));
    m.comma = bits(_mm256_cmpeq_epi8(low, comma), _mm256_cmpeq_epi8(high, comma));
    m.quote = bits(_mm256_cmpeq_epi8(low, quote), _mm256_cmpeq_epi8(high, quote));
    return m;
  }
  VORTEM_BLOCK_TARGET std::uint64_t crs(const char* p) const {
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
    return bits(_mm256_cmpeq_epi8(low, cr), _mm256_cmpeq_epi8(high, cr));
  }
  VORTEM_BLOCK_TARGET std::uint64_t equal(const char* a, const char* b) const {
    const __m256i a_low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a));
    const __m256i a_high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + 32));
    const __m256i b_low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b));
    const __m256i b_high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + 32));
    return bits(_mm256_cmpeq_epi8(a_low, b_low), _mm256_cmpeq_epi8(a_high, b_high));
  }
  VORTEM_BLOCK_TARGET static std::uint64_t prefixXor(std::uint64_t x) {
    // Multiplying by all ones without carries XORs every bit into those above.
    const __m128i product =
        _mm_clmulepi64_si128(_mm_set_epi64x(0, static_cast<long long>(x)), _mm_set1_epi8(static_cast<char>(0xff)), 0);
    return static_cast<std::uint64_t>(_mm_cvtsi128_si64(product));
  }
  VORTEM_BLOCK_TARGET static unsigned popcount(std::uint64_t x) {
    return static_cast<unsigned>(__builtin_popcountll(x));
  }
};

}  // namespace

bool scanLineBlocksAvx2(LineBlocksState& state, LineFacts& line) { return scanBlocks<Avx2Classify>(state, line); }

#else

bool scanLineBlocksAvx2(LineBlocksState& state, LineFacts& line) { return scanLineBlocksPlain(state, line); }

#endif
