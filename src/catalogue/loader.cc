#include "catalogue/loader.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>

#include "csv/scanner_core.h"

namespace {

// One line held in memory, read as the scanner reads a stream: a read past
// the end fails, and a failed source stays failed.
struct LineSource {
  const char* p;
  const char* end;
  bool failed = false;
  bool readable() const { return !failed; }
  bool get(char& ch) {
    if (p == end) {
      failed = true;
      return false;
    }
    ch = *p++;
    return true;
  }
  void copyUntil(std::string& csv, char stop1, char stop2) {
    const char* q = p;
    while (q != end && *q != stop1 && *q != stop2) ++q;
    csv.append(p, q);
    p = q;
  }
};

// atol's reading of a column: blanks, an optional sign, decimal digits up to
// the first other character. Out-of-range values saturate instead of
// overflowing.
std::int32_t parseNumber(const char* text, std::size_t size) {
  std::size_t i = 0;
  while (i < size && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < size && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::int64_t limit = negative ? -std::int64_t{std::numeric_limits<std::int32_t>::min()}
                                      : std::numeric_limits<std::int32_t>::max();
  std::int64_t value = 0;
  for (; i < size && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > limit) value = limit;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

// Feeds the loader line by line; one working record serves the whole file,
// so a short line keeps the previous line's later columns.
class CatalogueBuilder {
 public:
  CatalogueBuilder(Catalogue& out, const Conservar& keep) : out_(out), keep_(keep) {}

  void line(const char* begin, const char* end) {
    if (end != begin && end[-1] == '\r') --end;  // CR LF reads as LF
    if (begin != end && Linea_ != 0) {
      LineSource ist{begin, end};
      bool eol_CIN = false;
      for (std::size_t Indice = 1; !eol_CIN && ist.readable(); ++Indice) {
        eol_CIN = csv_core::next(csv_, ist);
        GuardarCampo(KA_, Indice, csv_);
      }
      if (!keep_ || keep_(KA_)) out_.push_back(KA_);
    }
    ++Linea_;
  }

 private:
  Catalogue& out_;
  const Conservar& keep_;
  KNOWLEDGE_AREA KA_;
  std::string csv_;
  long long Linea_ = 0;
};

}  // namespace

void GuardarCampo(KNOWLEDGE_AREA& KA, std::size_t Indice, const std::string& csv) {
  // Texts end at a NUL byte, as they would in a C string.
  const std::size_t length = std::min(csv.find('\0'), csv.size());
  const auto text = [&](std::string& field) { field.assign(csv, 0, length); };
  switch (Indice) {
    case 1: KA.ID_KU = parseNumber(csv.data(), length); break;
    case 2: text(KA.STR_KA); break;
    case 3: text(KA.STR_KU); break;
    case 4: KA.NUM_SEC = parseNumber(csv.data(), length); break;
    case 5: KA.COD_T = length == 0 ? '\0' : csv[0]; break;
    case 6: text(KA.STR_LG); break;
    case 7: text(KA.COD_LEVEL); break;
    case 8: text(KA.NUM_TIER_1); break;
    case 9: text(KA.NUM_TIER_2); break;
    case 10: text(KA.STR_DESCRIPTION); break;
    default: break;
  }
}

bool CargarCatalogo(const std::string& path, Catalogue& ListaTotal, const Conservar& conservar) {
  // Binary mode on every platform: the CR of a CR LF pair is dropped by the
  // builder, which is what text mode does on Windows.
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  CatalogueBuilder builder(ListaTotal, conservar);
  const std::size_t kChunk = 1 << 20;
  const std::unique_ptr<char[]> chunk(new char[kChunk]);  // not zeroed: fread fills it
  std::string pending;  // a line split across chunks
  std::size_t n;
  while ((n = std::fread(chunk.get(), 1, kChunk, file)) > 0) {
    const char* p = chunk.get();
    const char* const end = p + n;
    while (const void* found = std::memchr(p, '\n', static_cast<std::size_t>(end - p))) {
      const char* lf = static_cast<const char*>(found);
      if (pending.empty()) {
        builder.line(p, lf);
      } else {
        pending.append(p, lf);
        builder.line(pending.data(), pending.data() + pending.size());
        pending.clear();
      }
      p = lf + 1;
    }
    pending.append(p, end);
  }
  // A catalogue that could not be read whole is not reported as loaded.
  const bool read_failed = std::ferror(file) != 0;
  std::fclose(file);
  if (read_failed) return false;
  if (!pending.empty()) builder.line(pending.data(), pending.data() + pending.size());
  return true;
}
