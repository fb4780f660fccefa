// The warnings of the catalogue's diagnosis: of each kind the first few, each
// with its text, and how many there were in all, so that a catalogue of a
// million odd lines gets a short report and never a long one in memory. Or,
// when asked, every one: those of a line as the line is read, the rest at
// the end.
#ifndef VORTEM_DIAGNOSIS_WARNINGS_H_
#define VORTEM_DIAGNOSIS_WARNINGS_H_

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

// The kinds, in the order the report gives them: the file's, the lines',
// the units'.
enum class Aviso {
  // The file as a whole.
  kUtf16,
  kSeparator,
  kCrOnly,
  kShifted,
  kMacRoman,
  kCp850,
  kLatin9,
  kFormula,
  kDecimalZero,
  kHeaderIsRow,
  kTitleAbove,
  kCtrlZ,
  kMixedEncodings,
  kNoRows,
  // One line, or two.
  kCellBreak,
  kCutName,
  kCutText,
  kShortLine,
  kLongLine,
  kQuote,
  kNul,
  kUnknownKind,
  kHours,
  kGroupHours,
  kEmptyItem,
  // One unit, or two.
  kNeverFound,
  kUnnameable,
  kName,
  kLookAlike,
  kUnitEncodings,
  kPasses,
  kNoText,
  kEmptyText,
};
constexpr std::size_t kAvisos = 33;

// Whether a kind is told of one line (or two), as that line is read.
bool deLinea(Aviso kind);

class Warnings {
 public:
  static constexpr std::size_t kFirst = 5;

  // `every`, where given, gets every warning of a line as it comes, and the
  // report keeps every other one; otherwise the first kFirst of each kind.
  explicit Warnings(std::ostream* every = nullptr) : every_(every) {}

  // Counts a warning of `kind`; `text()` gives its text, and is called only
  // when the text is kept or written.
  template <class Text>
  void add(Aviso kind, Text&& text) {
    const std::size_t k = static_cast<std::size_t>(kind);
    ++counts_[k];
    if (every_ != nullptr && deLinea(kind)) {
      *every_ << text() << "\n";
    } else if (every_ != nullptr || counts_[k] <= kFirst) {
      texts_[k].push_back(text());
    }
  }

  std::size_t total() const;
  std::size_t count(Aviso kind) const { return counts_[static_cast<std::size_t>(kind)]; }

  // Writes "Avisos: N" and the texts kept, kind by kind, each kind followed
  // by how many of it there were beyond them; nothing when there is no
  // warning.
  void print(std::ostream& out) const;

 private:
  std::ostream* every_;
  std::vector<std::string> texts_[kAvisos];
  std::size_t counts_[kAvisos] = {};
};

#endif  // VORTEM_DIAGNOSIS_WARNINGS_H_
