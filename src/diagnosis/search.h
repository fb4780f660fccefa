// Finding the units a user means from words: those whose typed form holds
// one of the words, case, accents and blanks set aside, and, for a word that
// no unit holds, the closest ones. Suggestions only: what vortem finds is
// the look-up's to say.
#ifndef VORTEM_DIAGNOSIS_SEARCH_H_
#define VORTEM_DIAGNOSIS_SEARCH_H_

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "diagnosis/units.h"

class Search {
 public:
  // `words` in UTF-8 or Windows-1252, each as the user gave it.
  explicit Search(std::vector<std::string> words);

  const std::vector<std::string>& words() const { return words_; }
  // Whether word `i` is held by the typed form of the unit `area`/`name`,
  // both folded (see plegado).
  bool holds(std::string_view area, std::string_view name, std::size_t i) const;
  // Whether any word is.
  bool matches(std::string_view area, std::string_view name) const;

 private:
  std::vector<std::string> words_;
  std::vector<std::string> folded_;
};

// The Levenshtein distance of `a` and `b`, byte by byte.
std::size_t editDistance(std::string_view a, std::string_view b);
// The same when it is at most `limit`; otherwise limit + 1, found in time
// proportional to the length times the limit.
std::size_t editDistance(std::string_view a, std::string_view b, std::size_t limit);

// A name further from the word than this is no typo of it.
constexpr std::size_t kMostEdits = 32;

// The units vortem can find that are closest to `word`, at most `max`,
// nearest first (catalogue order among equals). Both are folded, and the
// word is set against the whole typed form, the unit name alone and, for a
// single word, each word of the name, so that a typo in one word of a long
// name finds it; only those at a distance of at most half the word's length
// (a third against one word of a name) and at most kMostEdits count, so
// that a word with nothing in common gets none.
std::vector<const Unit*> closest(std::string_view word, const Units& units, std::size_t max = 3);

// Writes, for each word that no unit's typed form holds, that it found
// nothing and the closest units instead. Returns whether every word found a
// unit.
// Where `meant` holds units as the file meant them (see Relectura), a word
// that only they hold, or that only they are near, gets them, and `why`
// vortem does not find them.
bool printMissing(const Search& search, const Units& units, std::ostream& out, const Units* meant = nullptr,
                  const std::string& why = "");

#endif  // VORTEM_DIAGNOSIS_SEARCH_H_
