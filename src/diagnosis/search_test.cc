#include "diagnosis/search.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

struct DistanceCase {
  const char* a;
  const char* b;
  std::size_t distance;
};

class EditDistance : public testing::TestWithParam<DistanceCase> {};

TEST_P(EditDistance, CountsEditsByteByByte) {
  EXPECT_EQ(editDistance(GetParam().a, GetParam().b), GetParam().distance);
  EXPECT_EQ(editDistance(GetParam().b, GetParam().a), GetParam().distance);
}

INSTANTIATE_TEST_SUITE_P(Pairs, EditDistance,
                         testing::Values(DistanceCase{"", "", 0}, DistanceCase{"", "abc", 3},
                                         DistanceCase{"AL/Basic", "al/basic", 3},
                                         DistanceCase{"AL/Basic Analisys", "AL/Basic Analysis", 2},
                                         DistanceCase{"kitten", "sitting", 3}, DistanceCase{"flaw", "lawn", 2},
                                         DistanceCase{"\xC1rea", "\xE1rea", 1}));

// The banded distance against the full one, on random words of a small
// alphabet (so that distances of every size come up), at every limit.
TEST(EditDistance, WithALimitAgreesWithTheFullDistance) {
  std::mt19937 random(7);
  auto word = [&] {
    std::string w(random() % 12, 'a');
    for (char& c : w) c = "abAB/"[random() % 5];
    return w;
  };
  for (int n = 0; n < 2000; ++n) {
    const std::string a = word(), b = word();
    const std::size_t full = editDistance(a, b);
    for (std::size_t limit = 0; limit <= 13; ++limit) {
      EXPECT_EQ(editDistance(a, b, limit), full <= limit ? full : limit + 1)
          << "[" << a << "] [" << b << "] limit " << limit;
    }
  }
}

std::unique_ptr<Units> unitsOf(const std::vector<Fila>& rows) {
  auto units = std::make_unique<Units>([](std::string_view, std::string_view) { return true; });
  std::size_t line = 2;
  for (const Fila& row : rows) units->add(line++, row);
  return units;
}

Fila row(std::string_view area, std::string_view name, char kind = 'k') {
  Fila r;
  r.STR_KA = area;
  r.STR_KU = name;
  r.COD_T = kind;
  return r;
}

std::vector<std::string> typedOf(const std::vector<const Unit*>& units) {
  std::vector<std::string> out;
  out.reserve(units.size());
  for (const Unit* unit : units) out.push_back(unit->typed());
  return out;
}

TEST(Closest, NearestFirstAtMostThreeAndOnlyUnitsVortemFinds) {
  // Distances to the word below: 2, 1, 3, 2; then two units vortem cannot
  // find (rows of unknown kind only; a slash in the area), at 1 each.
  const auto units =
      unitsOf({row("AL", "Basic Analysis"), row("AL", "Basic Analysys"), row("AL", "Basic Analysis", 't'),
               row("AX", "Basic Analysis"), row("AL", "Basic Analyses"), row("AL", "Basic Analisis", 'x'),
               row("A/L", "Basic Analisys"), row("IM", "Database Systems")});
  EXPECT_EQ(typedOf(closest("al/basic analisys", *units)),
            (std::vector<std::string>{"AL/Basic Analysys", "AL/Basic Analysis", "AL/Basic Analyses"}));
  EXPECT_EQ(typedOf(closest("AL/Basic Analisys", *units, 1)), std::vector<std::string>{"AL/Basic Analysys"});
  // A word with nothing in common gets nothing, however close it may be.
  EXPECT_TRUE(closest("zzz", *units).empty());
  EXPECT_TRUE(closest("", *units).empty());
}

// Names of kilobytes, as a catalogue with its columns shifted may give:
// the answer is the same as for short ones, and comes at once (each name
// costs its length times the edits allowed, not its length squared).
TEST(Closest, LongNamesAndTheMostEditsATypoMayHave) {
  std::vector<std::string> names;
  for (char letter = 'a'; letter <= 'z'; ++letter) names.push_back(std::string(8192, letter));
  std::string near = names[15];
  near[100] = '#';
  names.push_back(near);
  std::vector<Fila> rows;
  rows.reserve(names.size());
  for (const std::string& name : names) rows.push_back(row("AL", name));
  const auto units = unitsOf(rows);
  EXPECT_EQ(typedOf(closest("AL/" + names[15], *units)), (std::vector<std::string>{"AL/" + names[15], "AL/" + near}));
  // Half of a long word may be far more edits than a typo makes.
  std::string word = "AL/" + names[0];
  for (std::size_t i = 0; i <= kMostEdits; ++i) word[10 + 2 * i] = '#';
  EXPECT_TRUE(closest(word, *units).empty());
  word[10] = 'a';
  EXPECT_EQ(typedOf(closest(word, *units)), std::vector<std::string>{"AL/" + names[0]});
}

// Words find names whatever their case, accents, blanks or encoding; the
// slash is part of the typed form.
TEST(SearchWords, HoldAUnitsTypedFormAsAReaderSeesIt) {
  const Search all({});
  EXPECT_TRUE(all.matches("AL", "Basic Analysis"));
  const Search search({"basic", "IM/", "analisis", "DISE\xC3\x91O", "graph  theory "});
  EXPECT_TRUE(search.matches("AL", "Basic Analysis"));
  EXPECT_TRUE(search.matches("im", "Database"));
  EXPECT_FALSE(search.matches("IM Database", ""));
  EXPECT_FALSE(search.matches("AL", "Basi c"));
  EXPECT_TRUE(search.holds("XIM", "", 1));
  EXPECT_FALSE(search.holds("XIM", "", 0));
  // "An\xe1lisis" in Windows-1252, "Dise\xc3\xb1o" in UTF-8 and the other way.
  for (const char* name : {"An\xE1lisis B\xE1sico", "An\xC3\xA1lisis B\xC3\xA1sico"})
    EXPECT_TRUE(search.holds("AL", name, 2)) << name;
  for (const char* name : {"Dise\xF1o", "Dise\xC3\xB1o", "DISENO"}) EXPECT_TRUE(search.holds("SE", name, 3)) << name;
  EXPECT_TRUE(search.holds("AL", " Graph\tTheory", 4));
  EXPECT_FALSE(search.holds("AL", "GraphTheory", 4));
}

// A typo in one word of a long name still finds it.
TEST(Closest, ComparesAWordWithEachWordOfTheNames) {
  const auto units = unitsOf({row("IM", "Database Systems"), row("AL", "Fundamental Data Structures and Algorithms"),
                              row("SE", "Dise\xF1o de Software")});
  EXPECT_EQ(typedOf(closest("Databse", *units)), std::vector<std::string>{"IM/Database Systems"});
  EXPECT_EQ(typedOf(closest("Algoritms", *units)),
            std::vector<std::string>{"AL/Fundamental Data Structures and Algorithms"});
  EXPECT_EQ(typedOf(closest("dise\xC3\xB1os", *units)), std::vector<std::string>{"SE/Dise\xF1o de Software"});
  EXPECT_TRUE(closest("Zebra", *units).empty());
}

}  // namespace
