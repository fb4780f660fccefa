// The loader's fast reading against the field automaton, on arbitrary bytes
// and on every path the machine has (plain, SSE2, AVX2):
// - the block cut ends each line where the loader's definition ends it,
//   gives every line it calls simple the columns
//   the automaton reads, passes over only lines that begin with the pass
//   bytes and have the columns asked, and tells the same on every path,
//   whether or not memory past the text may be read;
// - the fast line cut, over the lines as the loader cuts them, gives the
//   automaton's fields or gives up, and the working record built from either
//   is the same after every line.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "catalogue/loader.h"
#include "csv/block_lines.h"
#include "csv/fast_line.h"
#include "csv/line_scanner.h"
#include "csv/simd_path.h"

namespace {

std::size_t automatonColumns(const char* begin, const char* end) {
  std::string csv;
  std::size_t columns = 0;
  csv_core::scanLine(begin, end, csv, [&](std::size_t, const std::string&) { ++columns; });
  return columns;
}

struct Told {
  std::ptrdiff_t begin, end, passed_begin, passed_end;
  bool simple;
  std::uint64_t columns;
  bool operator==(const Told& o) const {
    return begin == o.begin && end == o.end && passed_begin == o.passed_begin && passed_end == o.passed_end &&
           simple == o.simple && (!simple || columns == o.columns);
  }
};

std::ptrdiff_t offset(const char* p, const char* base) { return p == nullptr ? -1 : p - base; }

// The block cut over `text`, checked line by line; what it told, for the
// paths to be compared.
std::vector<Told> checkBlockCut(const std::string& text, const PassOver& pass, bool slack) {
  std::vector<char> buffer(text.begin(), text.end());
  if (slack) buffer.resize(text.size() + 64, '"');
  const char* const base = buffer.data();
  const std::size_t end = text.size();
  LineBlocks lines(base, base + text.size(), base + buffer.size(), pass);
  std::vector<Told> told;
  std::size_t begin = 0;
  const char* passed_begin = nullptr;
  const char* passed_end = nullptr;
  // The definition's lines in order; each one is told or passed over.
  const auto nextLine = [&](const char*& line, const char*& line_end) {
    const std::size_t lf = text.find('\n', begin);
    if (lf >= end) return false;
    line = base + begin;
    line_end = lf != begin && text[lf - 1] == '\r' ? base + lf - 1 : base + lf;
    begin = lf + 1;
    return true;
  };
  LineFacts f;
  while (lines.next(f)) {
    const char *line, *line_end;
    for (;;) {
      if (!nextLine(line, line_end)) std::abort();  // a line the definition does not have
      if (line == f.begin) break;
      // Passed over: begins with the pass bytes and has the columns asked.
      if (pass.size == 0 || static_cast<std::size_t>(line_end - line) < pass.size ||
          std::memcmp(line, pass.bytes, pass.size) != 0 || automatonColumns(line, line_end) < pass.columns)
        std::abort();
      passed_begin = line;
      passed_end = line_end;
    }
    if (f.end != line_end || f.passed_begin != passed_begin || f.passed_end != passed_end) std::abort();
    if (f.simple && f.columns != automatonColumns(f.begin, f.end)) std::abort();
    told.push_back({offset(f.begin, base), offset(f.end, base), offset(f.passed_begin, base),
                    offset(f.passed_end, base), f.simple, f.columns});
    passed_begin = passed_end = nullptr;
  }
  const char *line, *line_end;
  while (nextLine(line, line_end)) {
    if (pass.size == 0 || static_cast<std::size_t>(line_end - line) < pass.size ||
        std::memcmp(line, pass.bytes, pass.size) != 0 || automatonColumns(line, line_end) < pass.columns)
      std::abort();
    passed_begin = line;
    passed_end = line_end;
  }
  if (lines.passedBegin() != passed_begin || lines.passedEnd() != passed_end) std::abort();
  if (lines.rest() != base + begin) std::abort();
  told.push_back({offset(lines.passedBegin(), base), -1, -1, -1, false, 0});
  return told;
}

// The fast line cut over the lines as the loader cuts them.
void checkFastLine(const std::uint8_t* data, std::size_t size) {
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
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // Pass over lines that begin as the first line does, up to the third
  // comma the automaton ends a field at (when there is one within reach),
  // and have as many columns as the input's last byte says.
  PassOver pass;
  pass.columns = size == 0 ? 1 : 1 + data[size - 1] % 12;
  std::size_t commas = 0;
  for (std::size_t i = 0; i < size && i < PassOver::kMax && data[i] != '\n'; ++i) {
    if (data[i] == ',' && ++commas == 3) {
      pass.size = static_cast<unsigned>(i + 1);
      std::memcpy(pass.bytes, data, pass.size);
      break;
    }
  }
  const SimdPath previous = simdPath();
  std::vector<Told> first;
  for (SimdPath path : {SimdPath::kPlain, SimdPath::kSse2, SimdPath::kAvx2}) {
    if (!setSimdPath(path)) continue;
    for (const bool slack : {false, true}) {
      for (const PassOver* p : {static_cast<const PassOver*>(nullptr), static_cast<const PassOver*>(&pass)}) {
        const PassOver none;
        std::vector<Told> told = checkBlockCut(text, p == nullptr ? none : *p, slack);
        if (p == nullptr) continue;
        if (first.empty()) {
          first = std::move(told);
        } else if (!(told == first)) {
          std::abort();  // the paths differ
        }
      }
    }
    checkFastLine(data, size);
  }
  setSimdPath(previous);
  return 0;
}
