/*
 * Builds the unit summaries as catalogue rows arrive. Units::add finds a row's unit by area and
 * name, first through last_ for consecutive rows and then through index_. It records the unit's
 * places, row counts, page groups, passes and empty texts. Places stores the first three runs of
 * lines exactly and only counts the rest.
 */
#include "temas/units.h"

#include <algorithm>

void Places::start(std::size_t line) {
  // Runs past kKept are only counted.
  if (count < kKept) first[count] = {line, line};
  ++count;
}

void Places::extend(std::size_t line) {
  // Requires a prior start; once count exceeds kKept, the current run is not stored and is left
  // alone.
  if (count <= kKept) first[count - 1].second = line;
}

std::string describe(const Places& places) {
  const std::size_t kept = std::min(places.count, Places::kKept);
  // Singular only for a single run that is a single line.
  const bool one = places.count == 1 && places.first[0].first == places.first[0].second;
  std::string text = one ? "lInea " : "lIneas ";
  for (std::size_t i = 0; i < kept; ++i) {
    if (i != 0) text += ", ";
    text += std::to_string(places.first[i].first);
    if (places.first[i].second != places.first[i].first) text += "-" + std::to_string(places.first[i].second);
  }
  // E.g. five runs give "lIneas 2-10, 40-42, 50 y 2 lugares mAs".
  if (places.count > kept) text += " y " + std::to_string(places.count - kept) + " lugares mAs";
  return text;
}

Unit& Units::add(std::size_t line, const Fila& row) {
  Unit* unit = last_;
  // A row of the previous row's unit extends the current run without a lookup.
  if (unit != nullptr && row.STR_KU == unit->name && row.STR_KA == unit->area) {
    unit->places.extend(line);
  } else {
    // Area code and unit name joined by a NUL byte, which neither holds.
    key_.assign(row.STR_KA);
    key_.push_back('\0');
    key_.append(row.STR_KU);
    // emplace leaves an existing key untouched and returns its stored position.
    const auto found = index_.emplace(key_, units_.size());
    if (found.second) {
      units_.emplace_back();
      unit = &units_.back();
      unit->area.assign(row.STR_KA);
      unit->name.assign(row.STR_KU);
      unit->typed = unit->area + "/" + unit->name;
      unit->shown = shown_(unit->typed);
    } else {
      unit = &units_[found.first->second];
    }
    unit->places.start(line);
    last_ = unit;
  }
  ++rows_;
  ++unit->rows;
  const Placement placement = unit->grouper.place(row);
  // second_pass takes the line where the second pass starts, only once.
  if (placement.new_pass && ++unit->passes == 2) unit->second_pass = line;
  ++unit->placed[static_cast<int>(placement.group)];
  // The post-increment compares the old count, so only the first empty text sets the line.
  if (placement.group == Group::kText && row.STR_DESCRIPTION.empty() && unit->empty_texts++ == 0)
    unit->first_empty_text = line;
  return *unit;
}
