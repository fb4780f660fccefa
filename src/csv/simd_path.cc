/*
 * Chooses the vector path on first use and keeps it in two file-level variables, which setSimdPath
 * may overwrite at any time. simdPath takes the widest path that hasSimdPath allows, then lets
 * VORTEM_SIMD lower it. hasSimdPath combines the compile-time flags with a run-time CPU check for
 * AVX2.
 */
#include "csv/simd_path.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

#ifdef VORTEM_SIMD_SSE2
const bool kSse2Built = true;
#else
const bool kSse2Built = false;
#endif

// The program is one thread: set once, then only read.
bool chosen = false;
SimdPath current = SimdPath::kPlain;

SimdPath widest() {
  if (hasSimdPath(SimdPath::kAvx2)) return SimdPath::kAvx2;
  if (hasSimdPath(SimdPath::kSse2)) return SimdPath::kSse2;
  return SimdPath::kPlain;
}

}  // namespace

bool hasSimdPath(SimdPath path) {
  switch (path) {
    case SimdPath::kPlain: return true;
    case SimdPath::kSse2: return kSse2Built;
    case SimdPath::kAvx2:
#ifdef VORTEM_SIMD_AVX2
      __builtin_cpu_init();
      // The AVX2 path also counts bits, finds them and multiplies without
      // carries with the instructions made for it.
      return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("popcnt") &&
             __builtin_cpu_supports("pclmul");
#else
      return false;
#endif
  }
  // Reached only for a value outside the enumerators.
  return false;
}

SimdPath simdPath() {
  if (!chosen) {
    chosen = true;
    current = widest();
    if (const char* asked = std::getenv("VORTEM_SIMD")) {
      for (SimdPath path : {SimdPath::kPlain, SimdPath::kSse2}) {
        // `current > path` only lowers the choice, using the enum order kPlain < kSse2 < kAvx2.
        // With AVX2 found and VORTEM_SIMD=sse2, the path becomes kSse2. "avx2" is not in the list,
        // so it keeps the widest path.
        if (std::strcmp(asked, simdPathName(path)) == 0 && current > path) current = path;
      }
    }
  }
  return current;
}

bool setSimdPath(SimdPath path) {
  if (!hasSimdPath(path)) return false;
  // Setting `chosen` makes a later simdPath ignore the environment variable.
  chosen = true;
  current = path;
  return true;
}

const char* simdPathName(SimdPath path) {
  switch (path) {
    case SimdPath::kPlain: return "plain";
    case SimdPath::kSse2: return "sse2";
    case SimdPath::kAvx2: return "avx2";
  }
  return "";
}
