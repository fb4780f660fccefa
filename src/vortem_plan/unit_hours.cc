/*
 * Observes each catalogue row as it loads: the row is added to `units_`, and its placement says
 * whether it opens a Core-Tier1 or Core-Tier2 group. The first such opening per unit and tier
 * supplies that tier's hours. Hours that do not parse are warned about with the row's line.
 */
#include "vortem_plan/unit_hours.h"

#include "diagnosis/checks.h"
#include "page/passes.h"

HorasDelCatalogo::HorasDelCatalogo() : units_([](std::string_view, std::string_view) { return false; }) {}

void HorasDelCatalogo::row(std::size_t Linea, std::size_t, const Fila& KA) {
  const Unit& unit = units_.add(Linea, KA);
  const Placement& placement = units_.lastPlacement();
  // Only a row that opens a tier's group shows hours, in its heading.
  if (!placement.opens || (placement.group != Group::kTier1 && placement.group != Group::kTier2)) return;
  Entry& entry = entries_[&unit];
  const bool tier1 = placement.group == Group::kTier1;
  bool& seen = tier1 ? entry.tier1 : entry.tier2;
  // The flag is set before parsing, so a first heading whose hours do not parse is not replaced by
  // a later heading's hours.
  if (seen) return;
  seen = true;
  const std::string_view text = tier1 ? KA.NUM_TIER_1 : KA.NUM_TIER_2;
  if (!leerHoras(text, tier1 ? entry.horas.tier1 : entry.horas.tier2))
    avisos_.push_back({Linea, std::string("horas ") + (tier1 ? "Core-Tier1 " : "Core-Tier2 ") + quoted(text) +
                                  " de \"" + unit.shownName() + "\", que no son un nUmero; cuentan 0"});
}

HorasDeTema HorasDelCatalogo::horas(const Unit& unit) const {
  const auto found = entries_.find(&unit);
  // A unit with no tier heading gets zero hours in both tiers.
  return found == entries_.end() ? HorasDeTema() : found->second.horas;
}
