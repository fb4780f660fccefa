// The catalogue loader over an arbitrary file: it ends, keeps at most one
// record per line, and texts hold no NUL byte.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "catalogue/loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = "/tmp/vortem-loader-fuzz-" + std::to_string(getpid()) + ".csv";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) std::abort();
  std::fwrite(data, 1, size, file);
  std::fclose(file);

  Catalogue catalogue;
  if (!CargarCatalogo(path, catalogue)) std::abort();
  std::size_t lines = 0;
  for (std::size_t i = 0; i < size; ++i) lines += data[i] == '\n';
  if (catalogue.size() > lines) std::abort();  // the first line is a header
  for (const Fila& row : catalogue) {
    for (const std::string_view text :
         {row.STR_KA, row.STR_KU, row.STR_LG, row.COD_LEVEL, row.NUM_TIER_1, row.NUM_TIER_2, row.STR_DESCRIPTION}) {
      if (text.find('\0') != std::string_view::npos) std::abort();
    }
  }
  return 0;
}
