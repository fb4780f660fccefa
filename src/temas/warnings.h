// The warnings of vortem-temas: of each kind the first few, each with its
// text, and how many there were in all, so that a catalogue of a million odd
// lines gets a short report and never a long one in memory.
#ifndef VORTEM_TEMAS_WARNINGS_H_
#define VORTEM_TEMAS_WARNINGS_H_

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

// The kinds, in the order the report gives them.
enum class Aviso {
  kShortLine,
  kLongLine,
  kQuote,
  kUnknownKind,
  kHours,
  kNeverFound,
  kUnnameable,
  kSplit,
  kPasses,
  kNoText,
  kEmptyText,
  kNoRows,
};
constexpr std::size_t kAvisos = 12;

class Warnings {
 public:
  static constexpr std::size_t kFirst = 5;

  // Counts a warning of `kind`. Returns the string to write its text into
  // when it is among the first kFirst of its kind, nullptr otherwise.
  std::string* add(Aviso kind);

  std::size_t total() const;
  std::size_t count(Aviso kind) const { return counts_[static_cast<std::size_t>(kind)]; }

  // Writes the texts kept, kind by kind, each kind followed by how many of
  // it there were beyond them; nothing when there is no warning.
  void print(std::ostream& out) const;

 private:
  std::vector<std::string> texts_[kAvisos];
  std::size_t counts_[kAvisos] = {};
};

#endif  // VORTEM_TEMAS_WARNINGS_H_
