// What vortem-temas keeps of each knowledge unit while the catalogue is
// read: a summary of a fixed size, however many rows the unit has.
#ifndef VORTEM_TEMAS_UNITS_H_
#define VORTEM_TEMAS_UNITS_H_

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "catalogue/knowledge_area.h"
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

struct Unit {
  std::string area;    // STR_KA
  std::string name;    // STR_KU
  std::string typed;   // as vortem's command line names it: "AL/Basic Analysis"
  bool shown = false;  // listed, and its rows checked: it matches the search
  Places places;
  std::size_t rows = 0;
  // Rows by their place on the page: kNone counts those of unknown kind.
  std::size_t placed[6] = {};
  std::size_t empty_texts = 0;       // text rows with an empty text
  std::size_t first_empty_text = 0;  // the line of the first of them
  std::size_t passes = 0;
  std::size_t second_pass = 0;  // the line whose row begins the second pass
  PassGrouper grouper;

  std::size_t count(Group group) const { return placed[static_cast<int>(group)]; }
  // Whether a row of it reaches the page: not all of unknown kind.
  bool reachesPage() const { return count(Group::kNone) != rows; }
  // Whether an argument can name it: vortem splits an argument at its first
  // slash, so the area code may hold none, and drops one that holds "))".
  bool slashInArea() const { return area.find('/') != std::string::npos; }
  bool dropped() const { return typed.find("))") != std::string::npos; }
};

// The units in catalogue order (of their first rows).
class Units {
 public:
  // `shown` tells, from a unit's typed form, whether it is listed.
  explicit Units(std::function<bool(std::string_view typed)> shown) : shown_(std::move(shown)) {}

  // Adds the row of line `line` to its unit's summary, making the unit the
  // first time, and returns that unit.
  Unit& add(std::size_t line, const Fila& row);

  const std::deque<Unit>& all() const { return units_; }
  std::size_t rows() const { return rows_; }

 private:
  std::function<bool(std::string_view)> shown_;
  std::deque<Unit> units_;  // a unit added never moves
  std::unordered_map<std::string, std::size_t> index_;
  Unit* last_ = nullptr;  // the previous row's unit
  std::string key_;
  std::size_t rows_ = 0;
};

#endif  // VORTEM_TEMAS_UNITS_H_
