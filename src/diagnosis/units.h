// What the catalogue's diagnosis keeps of each knowledge unit while the
// catalogue is read: a summary of a fixed size, however many rows the unit
// has, never the rows themselves.
#ifndef VORTEM_DIAGNOSIS_UNITS_H_
#define VORTEM_DIAGNOSIS_UNITS_H_

#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/knowledge_area.h"
#include "diagnosis/display.h"
#include "page/passes.h"

// The places a unit's rows stand on: runs of rows that no other unit's row
// interrupts (empty lines do not), each from its first line to its last.
// Only the first kKept are remembered; all are counted.
struct Places {
  static constexpr std::size_t kKept = 3;
  std::pair<std::size_t, std::size_t> first[kKept] = {};
  std::size_t count = 0;

  void start(std::size_t line);
  void extend(std::size_t line);
};

// "lInea 7", "lIneas 2-10, 40-42", and how many places more.
std::string describe(const Places& places);
// The same, appended to `out`.
void appendPlaces(std::string& out, const Places& places);

// Appends `number` in decimal: the list writes many.
void appendNumber(std::string& out, std::uint64_t number);

// A count of one unit's rows. Four bytes, for the many units of a large
// catalogue; it stops at its largest value rather than wrap, which takes a
// unit of four thousand million rows.
using Count = std::uint32_t;
inline void bump(Count& count) {
  if (count != UINT32_MAX) ++count;
}

struct Unit {
  // STR_KA and STR_KU, as the catalogue writes them.
  std::string_view area() const { return {key_, area_size_}; }
  std::string_view name() const { return {key_ + area_size_, name_size_}; }
  bool shown = false;  // listed, and its rows checked
  Places places;
  Count rows = 0;
  // Rows by their place on the page: kNone counts those of unknown kind.
  Count placed[6] = {};
  Count empty_texts = 0;  // text rows with an empty text
  Count passes = 0;
  Count invented = 0;                // rows vortem reads from inside a cell cut by a line break
  Count empty_rows = 0;              // rows of empty cells, of no kind
  Count cut_rows = 0;                // rows whose name an unquoted comma cut
  std::size_t first_empty_text = 0;  // the line of the first text row with an empty text
  std::size_t second_pass = 0;       // the line whose row begins the second pass
  // The first line of a row with text beyond ASCII in each encoding; 0 for none.
  std::size_t utf8_line = 0;
  std::size_t windows1252_line = 0;
  PassGrouper grouper;
  std::size_t hash = 0;  // of its area code and name, for the units' table
  // The tier group open now: the line of its first row, whose hours its
  // heading shows, and those hours (their first bytes, and whether there
  // are more: a unit keeps a fixed size).
  std::size_t heading_line = 0;
  static constexpr std::size_t kHoursKept = 14;
  char heading_hours[kHoursKept] = {};
  std::uint8_t heading_size = 0;
  bool heading_cut = false;
  std::uint32_t heading_hash = 0;  // of all the hours, where they are cut

  // As vortem's command line names it: "AL/Basic Analysis".
  std::string typed() const;
  // The same, as vortem-temas shows it (see mostrar).
  std::string shownName() const;
  // The same as the user types it, quotes included (see tecleable).
  std::string typedForm() const;
  void appendTypedForm(std::string& out) const;
  Count count(Group group) const { return placed[static_cast<int>(group)]; }
  // Whether a row of it reaches the page: not all of unknown kind.
  bool reachesPage() const { return count(Group::kNone) != rows; }
  // Whether an argument can name it: vortem splits an argument at its first
  // slash, so the area code may hold none, and drops one that holds "))".
  bool slashInArea() const { return area().find('/') != std::string_view::npos; }
  bool dropped() const {
    return area().find("))") != std::string_view::npos || name().find("))") != std::string_view::npos;
  }
  // The heading's hours, as kept; and whether `hours` are the same.
  std::string_view headingHours() const { return {heading_hours, heading_size}; }
  bool sameHours(std::string_view hours) const;
  void setHeadingHours(std::string_view hours);

  // Where the area code and the name are kept, end to end.
  const char* key_ = nullptr;
  std::uint32_t area_size_ = 0, name_size_ = 0;
  // Whether it is only rows that are not meant as rows: lines cut out of a
  // cell, rows of empty cells. It is not listed, nor checked.
  bool phantom() const { return static_cast<std::uint64_t>(invented) + empty_rows >= rows; }
  // Whether vortem finds it by its typed form.
  bool findable() const { return reachesPage() && !slashInArea() && !dropped(); }
};

// Units in the order they were added, in chunks of many: a unit added
// never moves, and a catalogue of a hundred thousand units costs a few
// dozen allocations.
class UnitList {
 public:
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Unit;
    using difference_type = std::ptrdiff_t;
    using pointer = const Unit*;
    using reference = const Unit&;
    const_iterator(const UnitList* list, std::size_t i) : list_(list), i_(i) {}
    const Unit& operator*() const { return (*list_)[i_]; }
    const Unit* operator->() const { return &(*list_)[i_]; }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    bool operator==(const const_iterator& other) const { return i_ == other.i_; }
    bool operator!=(const const_iterator& other) const { return i_ != other.i_; }

   private:
    const UnitList* list_;
    std::size_t i_;
  };

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const Unit& operator[](std::size_t i) const { return chunks_[i / kChunk][i % kChunk]; }
  Unit& operator[](std::size_t i) { return chunks_[i / kChunk][i % kChunk]; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size_}; }
  // A new unit at the end.
  Unit& add() {
    if (size_ % kChunk == 0) chunks_.emplace_back(new Unit[kChunk]);
    return (*this)[size_++];
  }

 private:
  static constexpr std::size_t kChunk = 1024;
  std::vector<std::unique_ptr<Unit[]>> chunks_;
  std::size_t size_ = 0;
};

// The units in catalogue order (of their first rows).
class Units {
 public:
  // `shown` tells, from a unit's area code and name, whether it is listed.
  explicit Units(std::function<bool(std::string_view area, std::string_view name)> shown) : shown_(std::move(shown)) {}
  Units(const Units&) = delete;
  Units& operator=(const Units&) = delete;

  // Adds the row of line `line` to its unit's summary, making the unit the
  // first time, and returns that unit.
  Unit& add(std::size_t line, const Fila& row);
  // The placement the last row added was given, and the one it would have
  // been given by the grouping as it stood before it.
  const Placement& lastPlacement() const { return placement_; }
  const PassGrouper& grouperBefore() const { return before_; }

  // The unit with this area code and name, or nullptr.
  const Unit* find(std::string_view area, std::string_view name) const;

  const UnitList& all() const { return units_; }
  std::size_t rows() const { return rows_; }

 private:
  std::size_t slotOf(std::string_view area, std::string_view name, std::size_t hash) const;
  void grow();
  const char* keep(std::string_view area, std::string_view name);

  std::function<bool(std::string_view, std::string_view)> shown_;
  UnitList units_;
  // Open addressing: each slot holds a unit's index plus one, or 0.
  std::vector<std::uint32_t> slots_;
  // The names, end to end in blocks that never move.
  std::vector<std::unique_ptr<char[]>> blocks_;
  char* free_ = nullptr;
  std::size_t left_ = 0;
  Unit* last_ = nullptr;  // the previous row's unit
  std::size_t rows_ = 0;
  Placement placement_;
  PassGrouper before_;
};

#endif  // VORTEM_DIAGNOSIS_UNITS_H_
