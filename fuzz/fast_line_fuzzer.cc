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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const char* p = reinterpret_cast<const char*>(data);
  const char* const end = p + size;
  // The working records' columns: a short line keeps the later ones.
  std::string slow_columns[10], fast_columns[10];
  std::string csv, text;
  while (p != end) {
    const char* lf = p;
    while (lf != end && *lf != '\n') ++lf;
    const char* line_end = lf != end && lf != p && lf[-1] == '\r' ? lf - 1 : lf;

    std::vector<std::string> slow;
    csv_core::scanLine(p, line_end, csv, [&](std::size_t, const std::string& field) { slow.push_back(field); });
    FieldSpan spans[10];
    // The rest of the input may be read, as the loader's buffer may.
    bool nul;
    const std::size_t n = fastScanLine(p, line_end, end, spans, 10, nul);
    for (std::size_t i = 0; i < slow.size() && i < 10; ++i) slow_columns[i] = slow[i];
    if (n == 0) {
      for (std::size_t i = 0; i < slow.size() && i < 10; ++i) fast_columns[i] = slow[i];
    } else {
      if (n != (slow.size() < 10 ? slow.size() : 10)) std::abort();
      for (std::size_t i = 0; i < n; ++i) {
        text.clear();
        appendFieldText(spans[i], text);
        if (text != slow[i]) std::abort();
        if (!nul && text.find('\0') != std::string::npos) std::abort();  // a NUL not told
        fast_columns[i] = text;
      }
    }
    Fila slow_record, fast_record;
    for (std::size_t i = 0; i < 10; ++i) {
      GuardarCampo(slow_record, i + 1, slow_columns[i]);
      GuardarCampo(fast_record, i + 1, fast_columns[i]);
    }
    if (!(slow_record == fast_record)) std::abort();
    p = lf == end ? end : lf + 1;
  }
  return 0;
}
