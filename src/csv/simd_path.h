// Which of the processor's vector instructions the fast paths of the CSV
// reading use: the widest that both this build and the processor have, or a
// narrower one that a setting forces, so that tests and fuzz targets can run
// every path a machine has. Every path gives the same results.
#ifndef VORTEM_CSV_SIMD_PATH_H_
#define VORTEM_CSV_SIMD_PATH_H_

// AVX2 is compiled for x86-64 with GCC or Clang through target attributes,
// and chosen at run time. Not on Windows: GCC cannot align the stack there
// for the 32-byte values that AVX2 code spills.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && !defined(_WIN32)
#define VORTEM_SIMD_AVX2 1
#endif
// SSE2 wherever the compiler assumes it: every x86-64, and x86 built for it.
#if defined(__SSE2__) || defined(_M_X64)
#define VORTEM_SIMD_SSE2 1
#endif

enum class SimdPath { kPlain, kSse2, kAvx2 };

// The path in use. Unless setSimdPath chose one, it is the widest this build
// and processor have, or, when the environment variable VORTEM_SIMD says
// "plain", "sse2" or "avx2" the first time this is asked, the widest of them
// up to that one.
SimdPath simdPath();

// Whether this build and this processor have `path`.
bool hasSimdPath(SimdPath path);

// Uses `path` from now on. Returns false, and changes nothing, when this
// build or processor does not have it.
bool setSimdPath(SimdPath path);

// "plain", "sse2" or "avx2".
const char* simdPathName(SimdPath path);

#endif  // VORTEM_CSV_SIMD_PATH_H_
