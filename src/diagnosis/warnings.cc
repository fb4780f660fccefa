/*
 * Totals warnings and writes the report: the count, a note when line warnings went out as they
 * came, then each kind's kept texts in enum order.
 */
#include "diagnosis/warnings.h"

bool deLinea(Aviso kind) { return kind >= Aviso::kCellBreak && kind <= Aviso::kEmptyItem; }

std::size_t Warnings::total() const {
  std::size_t total = 0;
  for (const std::size_t count : counts_) total += count;
  return total;
}

void Warnings::print(std::ostream& out) const {
  const std::size_t all = total();
  if (all == 0) return;
  out << "\nAvisos: " << all;
  std::size_t above = 0;
  for (std::size_t k = 0; k < kAvisos; ++k)
    if (every_ != nullptr && deLinea(static_cast<Aviso>(k))) above += counts_[k];
  if (above != 0) out << "; " << (above == 1 ? "el de una lInea estA" : "los de las lIneas estAn") << " arriba";
  out << "\n";
  for (std::size_t k = 0; k < kAvisos; ++k) {
    for (const std::string& text : texts_[k]) out << text << "\n";
    // Line kinds written to the every stream kept no texts, so they get no "y N mAs" line.
    if (counts_[k] > texts_[k].size() && !(every_ != nullptr && deLinea(static_cast<Aviso>(k))))
      out << "  ... y " << counts_[k] - texts_[k].size() << " mAs como estos.\n";
  }
}
