// The catalogue loader over an arbitrary file: it keeps exactly the rows the
// format defines (catalogue/loader_definition.h), keeping all of them or
// only those of some units, and texts hold no NUL byte. The input's last
// byte chooses the path (plain, SSE2, AVX2; the widest there is when the
// machine lacks the one chosen), so that every path is fuzzed and a crash
// replays on the path it happened on.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "catalogue/loader.h"
#include "catalogue/loader_definition.h"
#include "csv/simd_path.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = "/tmp/vortem-loader-fuzz-" + std::to_string(getpid()) + ".csv";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) std::abort();
  std::fwrite(data, 1, size, file);
  std::fclose(file);

  const SimdPath paths[] = {SimdPath::kPlain, SimdPath::kSse2, SimdPath::kAvx2};
  const SimdPath previous = simdPath();
  if (size != 0) setSimdPath(paths[data[size - 1] % 3]);
  // Units kept by a rule of their texts alone, as a selection's: so that a
  // run of one unit's rows is passed over, and some rows are kept.
  const std::uint8_t rule = size == 0 ? 0 : data[0];
  const Conservar some = [rule](std::string_view area, std::string_view name) {
    return (area.size() + 3 * name.size() + (name.empty() ? 0 : static_cast<unsigned char>(name[0]))) % 4 == rule % 4;
  };
  const Catalogue expected = loadByDefinition(std::string(reinterpret_cast<const char*>(data), size), Conservar());
  Catalogue all, kept;
  if (!CargarCatalogo(path, all) || !CargarCatalogo(path, kept, some)) std::abort();
  if (all.size() != expected.size()) std::abort();
  std::size_t k = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Fila row = expected[i];
    if (!(all[i] == row)) std::abort();
    if (some(row.STR_KA, row.STR_KU) && (k >= kept.size() || !(kept[k++] == row))) std::abort();
    for (const std::string_view t :
         {row.STR_KA, row.STR_KU, row.STR_LG, row.COD_LEVEL, row.NUM_TIER_1, row.NUM_TIER_2, row.STR_DESCRIPTION}) {
      if (t.find('\0') != std::string_view::npos) std::abort();
    }
  }
  if (k != kept.size()) std::abort();
  setSimdPath(previous);
  return 0;
}
