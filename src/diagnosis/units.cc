/*
 * Builds each unit's summary as rows are added. add finds a row's area code and name in an
 * open-addressing table of indices into a chunked list, and makes the unit the first time it is
 * seen. It then updates the unit's places and counts. Keys are copied once into blocks that never
 * move, so a unit's key pointer stays valid. A row of the same unit as the row before skips the
 * table and extends that unit's current place. Places, numbers and a unit's typed forms are also
 * written here for warning texts.
 */
#include "diagnosis/units.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>

#include "diagnosis/typed_form.h"

void Places::start(std::size_t line) {
  // Only the first kKept runs are stored, each starting as one line. A fourth run just raises
  // count from 3 to 4.
  if (count < kKept) first[count] = {line, line};
  ++count;
}

void Places::extend(std::size_t line) {
  // Called after start, so count is at least 1. The current run is stored only while count is at
  // most kKept; past that, its end is not kept.
  if (count <= kKept) first[count - 1].second = line;
}

std::string describe(const Places& places) {
  std::string text;
  appendPlaces(text, places);
  return text;
}

void appendNumber(std::string& out, std::uint64_t number) {
  // 24 bytes hold the 20 digits of the largest 64-bit value. Digits are written backwards from the
  // end, and the do-while writes "0" for zero.
  char digits[24];
  char* p = digits + sizeof digits;
  do {
    *--p = static_cast<char>('0' + number % 10);
    number /= 10;
  } while (number != 0);
  out.append(p, static_cast<std::size_t>(digits + sizeof digits - p));
}

void appendPlaces(std::string& out, const Places& places) {
  const std::size_t kept = std::min(places.count, Places::kKept);
  const bool one = places.count == 1 && places.first[0].first == places.first[0].second;
  out.append(one ? "lInea " : "lIneas ", one ? 6 : 7);
  for (std::size_t i = 0; i < kept; ++i) {
    if (i != 0) out.append(", ", 2);
    appendNumber(out, places.first[i].first);
    if (places.first[i].second != places.first[i].first) {
      out += '-';
      appendNumber(out, places.first[i].second);
    }
  }
  // With 5 places, 3 kept: "lIneas 2, 5-6, 9 y 2 lugares mAs".
  if (places.count > kept) {
    out.append(" y ", 3);
    appendNumber(out, places.count - kept);
    out.append(" lugares mAs", 12);
  }
}

std::string Unit::typed() const {
  std::string text(area());
  text += '/';
  text += name();
  return text;
}

namespace {

// FNV-1a: long hours are told apart by it.
std::uint32_t hoursHash(std::string_view hours) {
  std::uint32_t hash = 2166136261u;
  for (const char c : hours) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

}  // namespace

bool Unit::sameHours(std::string_view hours) const {
  // Hours that fit are kept whole and match only unclipped kept hours. Longer ones match by their
  // first kHoursKept bytes plus the FNV-1a hash of all of them.
  if (hours.size() <= kHoursKept) return !heading_cut && hours == headingHours();
  return heading_cut && hours.substr(0, kHoursKept) == headingHours() && hoursHash(hours) == heading_hash;
}

void Unit::setHeadingHours(std::string_view hours) {
  // heading_size fits a byte because kHoursKept is 14.
  heading_cut = hours.size() > kHoursKept;
  heading_size = static_cast<std::uint8_t>(heading_cut ? kHoursKept : hours.size());
  std::memcpy(heading_hours, hours.data(), heading_size);
  heading_hash = heading_cut ? hoursHash(hours) : 0;
}

std::string Unit::shownName() const { return mostrar(typed()); }

std::string Unit::typedForm() const {
  std::string out;
  appendTypedForm(out);
  return out;
}

void Unit::appendTypedForm(std::string& out) const {
  // Printable ASCII that no shell reads apart, the common case, is shown as
  // it is.
  const auto plain = [](std::string_view text) {
    for (const char c : text)
      if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F || c == '"' || c == '\\' ||
          c == '$' || c == '`')
        return false;
    return true;
  };
  // One byte outside printable ASCII, or a quote, backslash, dollar or backtick, sends the whole
  // form through appendTecleable.
  if (!plain(area()) || !plain(name())) {
    appendTecleable(out, typed());
    return;
  }
  out += '"';
  out += area();
  out += '/';
  out += name();
  out += '"';
}

namespace {

// Area code and unit name as one key; a NUL byte, which neither can hold
// (the loader cuts texts at one), keeps "A/B"+"C" apart from "A"+"B/C".
std::size_t hashOf(std::string_view area, std::string_view name) {
  const std::size_t h = std::hash<std::string_view>()(area);
  return h ^ (std::hash<std::string_view>()(name) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2));
}

}  // namespace

// Probes linearly from hash & mask, which works because the size is a power of two. Returns the
// slot holding the key or the first empty one; the half-full rule ensures an empty slot exists.
// slots_ must not be empty.
std::size_t Units::slotOf(std::string_view area, std::string_view name, std::size_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const std::uint32_t at = slots_[slot];
    if (at == 0) return slot;
    const Unit& unit = units_[at - 1];
    if (unit.hash == hash && unit.name() == name && unit.area() == area) return slot;
  }
}

// Half full at most, so that a search ends soon.
void Units::grow() {
  // The table becomes 64 slots or twice its size. Units are re-placed from their stored hash, with
  // no key rehashed.
  std::vector<std::uint32_t> old(std::max<std::size_t>(64, slots_.size() * 2), 0);
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = 0; i < units_.size(); ++i) {
    std::size_t slot = units_[i].hash & mask;
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = static_cast<std::uint32_t>(i + 1);
  }
}

// Area code and name end to end, in blocks that never move; a unit keeps
// four-byte sizes.
const char* Units::keep(std::string_view area, std::string_view name) {
  // Sizes are kept in four bytes, so a longer text fails like an allocation.
  if (area.size() > UINT32_MAX || name.size() > UINT32_MAX) throw std::bad_alloc();
  const std::size_t size = area.size() + name.size();
  if (size == 0) return "";
  const std::size_t kBlock = 64 << 10;
  // A key larger than 64 KiB gets a block of its own size, and the old block's remainder is left
  // unused. With 100 bytes left and a 200-byte key, a 65536-byte block starts and 65336 remain.
  if (size > left_) {
    const std::size_t block = std::max(kBlock, size);
    blocks_.emplace_back(new char[block]);
    free_ = blocks_.back().get();
    left_ = block;
  }
  char* kept = free_;
  // A text no column reached has no bytes at all, not even an address.
  if (!area.empty()) std::memcpy(kept, area.data(), area.size());
  if (!name.empty()) std::memcpy(kept + area.size(), name.data(), name.size());
  free_ += size;
  left_ -= size;
  return kept;
}

const Unit* Units::find(std::string_view area, std::string_view name) const {
  // Before the first add there is no table, and a mask of size minus one would wrap.
  if (slots_.empty()) return nullptr;
  const std::uint32_t at = slots_[slotOf(area, name, hashOf(area, name))];
  return at == 0 ? nullptr : &units_[at - 1];
}

Unit& Units::add(std::size_t line, const Fila& row) {
  Unit* unit = last_;
  // Rows of the same unit in a row lengthen its current place. Any other row goes through the
  // table.
  if (unit != nullptr && row.STR_KU == unit->name() && row.STR_KA == unit->area()) {
    unit->places.extend(line);
  } else {
    // Growing before inserting keeps the table at most half full: with 64 slots, the 33rd unit
    // grows it to 128.
    if ((units_.size() + 1) * 2 > slots_.size()) grow();
    const std::size_t hash = hashOf(row.STR_KA, row.STR_KU);
    const std::size_t slot = slotOf(row.STR_KA, row.STR_KU, hash);
    if (slots_[slot] == 0) {
      unit = &units_.add();
      // After add, size is the new unit's index plus one, the slot encoding.
      slots_[slot] = static_cast<std::uint32_t>(units_.size());
      unit->hash = hash;
      unit->key_ = keep(row.STR_KA, row.STR_KU);
      unit->area_size_ = static_cast<std::uint32_t>(row.STR_KA.size());
      unit->name_size_ = static_cast<std::uint32_t>(row.STR_KU.size());
      unit->shown = shown_(unit->area(), unit->name());
    } else {
      unit = &units_[slots_[slot] - 1];
    }
    // A unit found in the table was interrupted by another unit's row, so it opens a new place.
    unit->places.start(line);
    last_ = unit;
  }
  ++rows_;
  bump(unit->rows);
  // The grouper is copied before placing the row, so grouperBefore and lastPlacement describe the
  // latest row only.
  before_ = unit->grouper;
  placement_ = unit->grouper.place(row);
  if (placement_.new_pass) {
    bump(unit->passes);
    // Only the line where the second pass starts is recorded.
    if (unit->passes == 2) unit->second_pass = line;
  }
  bump(unit->placed[static_cast<int>(placement_.group)]);
  if (placement_.group == Group::kText && row.STR_DESCRIPTION.empty()) {
    if (unit->empty_texts == 0) unit->first_empty_text = line;
    bump(unit->empty_texts);
  }
  return *unit;
}
