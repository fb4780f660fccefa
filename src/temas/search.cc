/*
 * Matches the command-line words against the units' typed forms, ignoring ASCII case. For a word
 * that matched no unit, it suggests units whose typed form is within an edit distance of half the
 * word's length. Search folds its words once, at construction. matches decides whether a unit is
 * listed, and holds tests a single word. printMissing combines holds, closest and editDistance to
 * print the suggestions.
 */
#include "temas/search.h"

#include <algorithm>
#include <utility>

namespace {

// Only ASCII letters fold; every other byte, UTF-8 bytes included, compares exactly.
char fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string folded(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), fold);
  return out;
}

// Whether vortem can find the unit by its typed form: it has a row the page
// shows, its area code holds no slash (the argument is split at its first
// one) and its name no "))" (such an argument is dropped).
bool findable(const Unit& unit) {
  return unit.count(Group::kNone) != unit.rows && unit.area.find('/') == std::string::npos &&
         unit.typed.find("))") == std::string::npos;
}

}  // namespace

Search::Search(std::vector<std::string> words) : words_(std::move(words)) {
  for (const std::string& word : words_) folded_.push_back(folded(word));
}

bool Search::matches(std::string_view typed) const {
  // With no words every unit is listed.
  if (words_.empty()) return true;
  const std::string text = folded(typed);
  for (const std::string& word : folded_)
    if (text.find(word) != std::string::npos) return true;
  return false;
}

bool Search::holds(std::string_view typed, std::size_t i) const {
  return folded(typed).find(folded_[i]) != std::string::npos;
}

// Levenshtein distance with a single row kept: row[j] holds the distance from the first i bytes of
// a to the first j of b, and diagonal holds the previous row's row[j-1]. E.g. "bsic" against
// "Basic" gives 1.
std::size_t editDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      // Deletion, insertion, or substitution, which costs nothing when the case-folded bytes
      // agree.
      row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (fold(a[i - 1]) == fold(b[j - 1]) ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::vector<const Unit*> closest(std::string_view word, const Units& units, std::size_t max) {
  std::vector<std::pair<std::size_t, const Unit*>> near;
  for (const Unit& unit : units.all()) {
    if (!findable(unit)) continue;
    // A typed form much longer or shorter than the word is too far anyway.
    const std::size_t gap =
        word.size() > unit.typed.size() ? word.size() - unit.typed.size() : unit.typed.size() - word.size();
    // E.g. a 10-byte word skips typed forms of 4 bytes or fewer and of 16 or more.
    if (2 * gap > word.size()) continue;
    const std::size_t distance = editDistance(word, unit.typed);
    // Kept only within half the word: a 10-byte word allows a distance of up to 5.
    if (2 * distance <= word.size()) near.emplace_back(distance, &unit);
  }
  // stable_sort keeps catalogue order among equal distances.
  std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<const Unit*> out;
  for (std::size_t i = 0; i < near.size() && i < max; ++i) out.push_back(near[i].second);
  return out;
}

bool printMissing(const Search& search, const Units& units, std::ostream& out) {
  bool all = true;
  for (std::size_t i = 0; i < search.words().size(); ++i) {
    const std::string& word = search.words()[i];
    // Any unit counts, listed or not, so a word is missing only when no unit's typed form holds
    // it.
    if (std::any_of(units.all().begin(), units.all().end(),
                    [&](const Unit& unit) { return search.holds(unit.typed, i); }))
      continue;
    all = false;
    const std::vector<const Unit*> near = closest(word, units);
    out << "\nNingUn tema contiene \"" << word << "\"";
    if (near.empty()) {
      out << ", ni se le parece.\n";
      continue;
    }
    out << ". QuizA quiso decir:\n";
    for (const Unit* unit : near) out << "\"" << unit->typed << "\"\n";
  }
  return all;
}
