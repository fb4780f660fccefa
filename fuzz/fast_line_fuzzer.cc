// The loader's fast line cut against the field automaton: cut into lines as
// the loader cuts a file, every line must give the same fields, or the fast
// cut must give up; and the working record built from either must be the same
// after every line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalogue/loader.h"
#include "csv/fast_line.h"
#include "csv/line_scanner.h"

namespace {

bool sameRecord(const KNOWLEDGE_AREA& a, const KNOWLEDGE_AREA& b) {
  return a.ID_KU == b.ID_KU && a.STR_KA == b.STR_KA && a.STR_KU == b.STR_KU && a.NUM_SEC == b.NUM_SEC &&
         a.COD_T == b.COD_T && a.STR_LG == b.STR_LG && a.COD_LEVEL == b.COD_LEVEL &&
         a.NUM_TIER_1 == b.NUM_TIER_1 && a.NUM_TIER_2 == b.NUM_TIER_2 && a.STR_DESCRIPTION == b.STR_DESCRIPTION;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const char* p = reinterpret_cast<const char*>(data);
  const char* const end = p + size;
  KNOWLEDGE_AREA slow_record, fast_record;
  std::string csv, text;
  while (p != end) {
    const char* lf = p;
    while (lf != end && *lf != '\n') ++lf;
    const char* line_end = lf != end && lf != p && lf[-1] == '\r' ? lf - 1 : lf;

    std::vector<std::string> slow;
    csv_core::scanLine(p, line_end, csv, [&](std::size_t, const std::string& field) { slow.push_back(field); });
    FieldSpan spans[10];
    // The rest of the input may be read, as the loader's buffer may.
    const std::size_t n = fastScanLine(p, line_end, end, spans, 10);
    for (std::size_t i = 0; i < slow.size() && i < 10; ++i) GuardarCampo(slow_record, i + 1, slow[i]);
    if (n == 0) {
      for (std::size_t i = 0; i < slow.size() && i < 10; ++i) GuardarCampo(fast_record, i + 1, slow[i]);
    } else {
      if (n != (slow.size() < 10 ? slow.size() : 10)) std::abort();
      for (std::size_t i = 0; i < n; ++i) {
        text.clear();
        appendFieldText(spans[i], text);
        if (text != slow[i]) std::abort();
        GuardarCampo(fast_record, i + 1, text);
      }
    }
    if (!sameRecord(slow_record, fast_record)) std::abort();
    p = lf == end ? end : lf + 1;
  }
  return 0;
}
