#include "catalogue/catalogue.h"

#include <algorithm>
#include <utility>

namespace {

// Most blocks hold thousands of rows; a longer row gets a block of its size.
const std::size_t kBlockSize = 1 << 20;

// A row's texts lie one after the other, each its length then its bytes.
// A length is stored in 7-bit groups, lowest first, the high bit set on all
// but the last: one byte for a text under 128 bytes, and any length fits.
std::size_t textSize(std::string_view text) {
  std::size_t bytes = 1;
  for (std::size_t n = text.size(); n >= 0x80; n >>= 7) ++bytes;
  return bytes + text.size();
}

char* putText(char* p, std::string_view text) {
  std::size_t n = text.size();
  for (; n >= 0x80; n >>= 7) *p++ = static_cast<char>((n & 0x7f) | 0x80);
  *p++ = static_cast<char>(n);
  return std::copy(text.begin(), text.end(), p);
}

const char* getText(const char* p, std::string_view& text) {
  std::size_t n = 0;
  for (unsigned shift = 0;; shift += 7) {
    const unsigned char byte = static_cast<unsigned char>(*p++);
    n |= static_cast<std::size_t>(byte & 0x7f) << shift;
    if (byte < 0x80) break;
  }
  text = std::string_view(p, n);
  return p + n;
}

}  // namespace

Catalogue::Catalogue(std::initializer_list<KNOWLEDGE_AREA> rows) {
  for (const KNOWLEDGE_AREA& row : rows) push_back(row);
}

Catalogue::Catalogue(const Catalogue& other) {
  for (std::size_t i = 0; i < other.size(); ++i) push_back(other[i]);
}

Catalogue& Catalogue::operator=(const Catalogue& other) {
  if (this != &other) *this = Catalogue(other);
  return *this;
}

// Not noexcept: an empty std::deque allocates in libstdc++.
// NOLINTNEXTLINE(performance-noexcept-move-constructor)
Catalogue::Catalogue(Catalogue&& other) { *this = std::move(other); }

Catalogue& Catalogue::operator=(Catalogue&& other) noexcept {
  if (this == &other) return *this;
  rows_ = std::move(other.rows_);
  blocks_ = std::move(other.blocks_);
  runs_ = std::move(other.runs_);
  free_ = other.free_;
  left_ = other.left_;
  // Left as it was, other would go on writing into blocks it no longer has.
  other.rows_.clear();
  other.blocks_.clear();
  other.runs_.clear();
  other.free_ = nullptr;
  other.left_ = 0;
  return *this;
}

void Catalogue::push_back(const Fila& row) {
  const std::size_t size = textSize(row.STR_KA) + textSize(row.STR_KU) + textSize(row.STR_LG) +
                           textSize(row.COD_LEVEL) + textSize(row.NUM_TIER_1) + textSize(row.NUM_TIER_2) +
                           textSize(row.STR_DESCRIPTION);
  bool new_run = rows_.empty();
  if (!new_run) {
    std::string_view area, name;
    getText(getText(rows_.back().texts, area), name);
    new_run = area != row.STR_KA || name != row.STR_KU;
  }
  char* p = reserve(size);
  if (new_run) runs_.push_back(rows_.size());
  try {
    rows_.push_back({row.ID_KU, row.NUM_SEC, row.COD_T, p});
  } catch (...) {
    if (new_run) runs_.pop_back();  // no run may start at a row that is not there
    throw;
  }
  p = putText(p, row.STR_KA);
  p = putText(p, row.STR_KU);
  p = putText(p, row.STR_LG);
  p = putText(p, row.COD_LEVEL);
  p = putText(p, row.NUM_TIER_1);
  p = putText(p, row.NUM_TIER_2);
  p = putText(p, row.STR_DESCRIPTION);
  free_ = p;
  left_ -= size;
}

const Fila Catalogue::operator[](std::size_t i) const {
  const Row& row = rows_[i];
  Fila fila;
  fila.ID_KU = row.ID_KU;
  fila.NUM_SEC = row.NUM_SEC;
  fila.COD_T = row.COD_T;
  const char* p = row.texts;
  p = getText(p, fila.STR_KA);
  p = getText(p, fila.STR_KU);
  p = getText(p, fila.STR_LG);
  p = getText(p, fila.COD_LEVEL);
  p = getText(p, fila.NUM_TIER_1);
  p = getText(p, fila.NUM_TIER_2);
  getText(p, fila.STR_DESCRIPTION);
  return fila;
}

// Room for `size` bytes at free_. A row that does not fit starts a new block;
// what was left of the last one stays unused.
char* Catalogue::reserve(std::size_t size) {
  if (free_ == nullptr || size > left_) {
    const std::size_t block_size = std::max(kBlockSize, size);
    std::unique_ptr<char[]> block(new char[block_size]);
    blocks_.push_back(std::move(block));
    free_ = blocks_.back().get();
    left_ = block_size;
  }
  return free_;
}
