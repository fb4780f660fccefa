#include "diagnosis/search.h"

#include <algorithm>
#include <utility>

#include "diagnosis/display.h"
#include "diagnosis/names.h"

namespace {

// The words of a folded name: split at blanks and at the slash.
std::vector<std::string_view> wordsOf(std::string_view folded) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < folded.size()) {
    const std::size_t end = std::min(folded.find_first_of(" /", at), folded.size());
    if (end > at) words.push_back(folded.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

}  // namespace

Search::Search(std::vector<std::string> words) : words_(std::move(words)) {
  for (const std::string& word : words_) folded_.push_back(plegado(word));
}

bool Search::holds(std::string_view area, std::string_view name, std::size_t i) const {
  return plegado(area, name).find(folded_[i]) != std::string::npos;
}

bool Search::matches(std::string_view area, std::string_view name) const {
  if (words_.empty()) return true;
  const std::string typed = plegado(area, name);
  for (const std::string& word : folded_)
    if (typed.find(word) != std::string::npos) return true;
  return false;
}

std::size_t editDistance(std::string_view a, std::string_view b) {
  return editDistance(a, b, std::max(a.size(), b.size()));
}

// Only the cells within `limit` of the diagonal can stay within the limit,
// so only they are computed; the rest count as `far`. That keeps a long word
// against long names to length times limit.
std::size_t editDistance(std::string_view a, std::string_view b, std::size_t limit) {
  const std::size_t far = limit + 1;
  if ((a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > limit) return far;
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = std::min(j, far);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    const std::size_t from = i > limit ? i - limit : 1;
    const std::size_t to = std::min(b.size(), i + limit);
    std::size_t diagonal = row[from - 1];
    row[from - 1] = from == 1 ? std::min(i, far) : far;
    std::size_t best = row[from - 1];
    for (std::size_t j = from; j <= to; ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1), far});
      diagonal = above;
      best = std::min(best, row[j]);
    }
    if (to < b.size()) row[to + 1] = far;  // outside the next row's band
    if (best > limit) return far;
  }
  return row[b.size()];
}

std::vector<const Unit*> closest(std::string_view word, const Units& units, std::size_t max) {
  const std::string folded = plegado(word);
  const bool one_word = folded.find_first_of(" /") == std::string::npos;
  // Nearest first, catalogue order among equals; never more than `max`.
  std::vector<std::pair<std::size_t, const Unit*>> near;
  for (const Unit& unit : units.all()) {
    if (max == 0) break;
    if (!unit.findable()) continue;
    // No unit further than the ones already kept can enter the list.
    std::size_t limit = std::min(folded.size() / 2, kMostEdits);
    if (near.size() == max) {
      if (near.back().first == 0) break;
      limit = std::min(limit, near.back().first - 1);
    }
    const std::string name = plegado(unit.name());
    std::size_t distance =
        std::min(editDistance(folded, plegado(unit.area(), unit.name()), limit), editDistance(folded, name, limit));
    // Against one word, a third of the word: a short word is near too many.
    const std::size_t word_limit = std::min(limit, std::max<std::size_t>(1, folded.size() / 3));
    if (one_word) {
      for (const std::string_view part : wordsOf(name)) {
        const std::size_t d = editDistance(folded, part, word_limit);
        if (d <= word_limit) distance = std::min(distance, d);
      }
    }
    if (distance > limit) continue;
    auto at = std::upper_bound(near.begin(), near.end(), distance,
                               [](std::size_t d, const std::pair<std::size_t, const Unit*>& e) { return d < e.first; });
    near.insert(at, {distance, &unit});
    if (near.size() > max) near.pop_back();
  }
  std::vector<const Unit*> out;
  out.reserve(near.size());
  for (const auto& entry : near) out.push_back(entry.second);
  return out;
}

bool printMissing(const Search& search, const Units& units, std::ostream& out, const Units* meant,
                  const std::string& why) {
  bool all = true;
  for (std::size_t i = 0; i < search.words().size(); ++i) {
    const std::string& word = search.words()[i];
    if (std::any_of(units.all().begin(), units.all().end(),
                    [&](const Unit& unit) { return search.holds(unit.area(), unit.name(), i); }))
      continue;
    all = false;
    // A word pasted by mistake may be long: show its start.
    bool cut;
    std::string shown = mostrar(word, codificacionDe(word), 200, cut);
    shown += cut ? "...\"" : "\"";
    std::vector<const Unit*> held;
    if (meant != nullptr) {
      for (const Unit& unit : meant->all()) {
        if (held.size() == 5) break;
        if (unit.reachesPage() && search.holds(unit.area(), unit.name(), i)) held.push_back(&unit);
      }
    }
    if (!held.empty()) {
      out << "\nNingUn tema que vortem lee contiene \"" << shown << ", pero el archivo tiene:\n";
      for (const Unit* unit : held) out << unit->typedForm() << " (" << describe(unit->places) << ")\n";
      out << "vortem no " << (held.size() == 1 ? "lo" : "los") << " encuentra porque " << why << ".\n";
      continue;
    }
    const std::vector<const Unit*> near = closest(word, units);
    out << "\nNingUn tema contiene \"" << shown;
    // A typo of a unit the file holds where vortem does not read it.
    const std::vector<const Unit*> meant_near =
        near.empty() && meant != nullptr ? closest(word, *meant) : std::vector<const Unit*>();
    if (!meant_near.empty()) {
      out << ". QuizA quiso decir uno de los temas que el archivo tiene donde vortem no los lee porque " << why
          << ":\n";
      for (const Unit* unit : meant_near) out << unit->typedForm() << " (" << describe(unit->places) << ")\n";
      continue;
    }
    if (near.empty()) {
      out << ", ni se le parece.\n";
      continue;
    }
    out << ". QuizA quiso decir:\n";
    for (const Unit* unit : near) out << unit->typedForm() << "\n";
  }
  return all;
}
