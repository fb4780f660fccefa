/*
 * Counts warnings per kind but keeps the texts of only the first kFirst of each; add hands callers
 * the slot to write into, and print replays the kept texts kind by kind.
 */
#include "temas/warnings.h"

std::string* Warnings::add(Aviso kind) {
  const std::size_t k = static_cast<std::size_t>(kind);
  // The count grows even when the text is dropped: the sixth warning of a kind is counted and gets
  // nullptr.
  if (counts_[k]++ >= kFirst) return nullptr;
  texts_[k].emplace_back();
  return &texts_[k].back();
}

std::size_t Warnings::total() const {
  std::size_t total = 0;
  for (const std::size_t count : counts_) total += count;
  return total;
}

void Warnings::print(std::ostream& out) const {
  const std::size_t all = total();
  if (all == 0) return;
  out << "\nAvisos: " << all << "\n";
  for (std::size_t k = 0; k < kAvisos; ++k) {
    for (const std::string& text : texts_[k]) out << text << "\n";
    if (counts_[k] > kFirst) out << "  ... y " << counts_[k] - kFirst << " mAs como estos.\n";
  }
}
