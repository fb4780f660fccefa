#include "temas/listing.h"

#include <cstddef>

namespace {

void printUnit(const Unit& unit, std::ostream& out) {
  out << "\"" << unit.shownName() << "\" (" << describe(unit.places) << "): ";
  if (!unit.reachesPage()) {
    out << "no llega a la pAgina\n";
    return;
  }
  const std::size_t texts = unit.count(Group::kText) - unit.empty_texts;
  if (texts > 1)
    out << texts << " textos";
  else if (texts == 1)
    out << "texto";
  else
    out << (unit.empty_texts != 0 ? "texto vacIo" : "sin texto");
  out << ", tOpicos Core-Tier1 " << unit.count(Group::kTier1) << ", Core-Tier2 " << unit.count(Group::kTier2)
      << ", Elective " << unit.count(Group::kElective) << ", objetivos " << unit.count(Group::kOutcomes) << "\n";
}

}  // namespace

void printUnits(const Units& units, bool searched, std::ostream& out) {
  std::size_t shown = 0, rows = 0;
  for (const Unit& unit : units.all()) {
    if (!unit.shown) continue;
    printUnit(unit, out);
    ++shown;
    rows += unit.rows;
  }
  out << "\n";
  if (searched) out << shown << " de ";
  out << units.all().size() << (units.all().size() == 1 ? " tema, " : " temas, ");
  if (searched) out << rows << " de ";
  out << units.rows() << (units.rows() == 1 ? " fila.\n" : " filas.\n");
}
