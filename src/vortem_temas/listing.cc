#include "vortem_temas/listing.h"

#include <cstddef>
#include <string>

namespace {

// A literal, whose length the compiler knows.
template <std::size_t N>
void put(std::string& line, const char (&text)[N]) {
  line.append(text, N - 1);
}

// Built whole and written at once: a unit per line, and there may be many.
void printUnit(const Unit& unit, std::string& line, std::ostream& out) {
  line.clear();
  unit.appendTypedForm(line);
  put(line, " (");
  appendPlaces(line, unit.places);
  put(line, "): ");
  if (!unit.reachesPage()) {
    put(line, "no llega a la pAgina\n");
  } else {
    const Count texts = unit.count(Group::kText) - unit.empty_texts;
    if (texts > 1) {
      appendNumber(line, texts);
      put(line, " textos");
    } else if (texts == 1) {
      put(line, "texto");
    } else if (unit.empty_texts != 0) {
      put(line, "texto vacIo");
    } else {
      put(line, "sin texto");
    }
    put(line, ", tOpicos Core-Tier1 ");
    appendNumber(line, unit.count(Group::kTier1));
    put(line, ", Core-Tier2 ");
    appendNumber(line, unit.count(Group::kTier2));
    put(line, ", Elective ");
    appendNumber(line, unit.count(Group::kElective));
    put(line, ", objetivos ");
    appendNumber(line, unit.count(Group::kOutcomes));
    put(line, "\n");
  }
  out.write(line.data(), static_cast<std::streamsize>(line.size()));
}

}  // namespace

void printUnits(const Units& units, bool searched, std::ostream& out) {
  // Units that only stray lines make (cut out of a cell, rows of empty
  // cells) are no units anyone wrote: the warnings tell of the lines.
  std::size_t shown = 0, rows = 0, all = 0;
  std::string line;
  for (const Unit& unit : units.all()) {
    if (unit.phantom()) continue;
    ++all;
    if (!unit.shown) continue;
    printUnit(unit, line, out);
    ++shown;
    rows += unit.rows;
  }
  out << "\n";
  if (searched) out << shown << " de ";
  out << all << (all == 1 ? " tema, " : " temas, ");
  if (searched) out << rows << " de ";
  out << units.rows() << (units.rows() == 1 ? " fila.\n" : " filas.\n");
}
