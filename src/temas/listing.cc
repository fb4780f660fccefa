#include "temas/listing.h"

#include <cstddef>
#include <string>

namespace {

void appendCount(std::string& line, const char* label, Count count) {
  line += label;
  line += std::to_string(count);
}

// Built whole and written at once: a unit per line, and there may be many.
void printUnit(const Unit& unit, std::string& line, std::ostream& out) {
  line = "\"";
  unit.appendShownName(line);
  line += "\" (";
  appendPlaces(line, unit.places);
  line += "): ";
  if (!unit.reachesPage()) {
    line += "no llega a la pAgina\n";
  } else {
    const Count texts = unit.count(Group::kText) - unit.empty_texts;
    if (texts > 1)
      appendCount(line, "", texts), line += " textos";
    else if (texts == 1)
      line += "texto";
    else
      line += unit.empty_texts != 0 ? "texto vacIo" : "sin texto";
    appendCount(line, ", tOpicos Core-Tier1 ", unit.count(Group::kTier1));
    appendCount(line, ", Core-Tier2 ", unit.count(Group::kTier2));
    appendCount(line, ", Elective ", unit.count(Group::kElective));
    appendCount(line, ", objetivos ", unit.count(Group::kOutcomes));
    line += '\n';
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
