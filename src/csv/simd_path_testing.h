// For tests that run on every path of the fast CSV reading: the path a test
// asks for, set for its run and put back after it, or a skip that says why.
#ifndef VORTEM_CSV_SIMD_PATH_TESTING_H_
#define VORTEM_CSV_SIMD_PATH_TESTING_H_

#include <gtest/gtest.h>

#include "csv/simd_path.h"

inline const SimdPath kSimdPaths[] = {SimdPath::kPlain, SimdPath::kSse2, SimdPath::kAvx2};

inline void PrintTo(SimdPath path, std::ostream* os) { *os << simdPathName(path); }

// Sets `path` while it lives. Test code calls GTEST_SKIP when available()
// is false.
class SimdPathScope {
 public:
  explicit SimdPathScope(SimdPath path) : previous_(simdPath()), available_(setSimdPath(path)) {}
  SimdPathScope(const SimdPathScope&) = delete;
  SimdPathScope& operator=(const SimdPathScope&) = delete;
  ~SimdPathScope() { setSimdPath(previous_); }
  bool available() const { return available_; }

 private:
  SimdPath previous_;
  bool available_;
};

#define VORTEM_SKIP_WITHOUT(scope, path) \
  if (!(scope).available()) GTEST_SKIP() << "this build or processor has no " << simdPathName(path) << " path"

#endif  // VORTEM_CSV_SIMD_PATH_TESTING_H_
