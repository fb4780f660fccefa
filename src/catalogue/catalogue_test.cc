/*
 * Checks that a catalogue gives back every row exactly as it was given, both through its iterator
 * and by index, for texts on either side of the length-byte limits and the block size. Copies,
 * assignments and moves are read after their source is destroyed or reused, so each must hold its
 * own texts. Views pushed in are overwritten afterwards, and run starts are checked where unit
 * keys recur apart.
 */
#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each id gives its own texts: the unit name cycles every seven ids, STR_LG is empty for even ids
// and COD_LEVEL has 0 to 2 bytes, so neighbouring rows differ and empty texts appear.
KNOWLEDGE_AREA row(int id, std::size_t text_size) {
  KNOWLEDGE_AREA r;
  r.ID_KU = id;
  r.STR_KA = "AL";
  r.STR_KU = "Unit " + std::to_string(id % 7);
  r.NUM_SEC = -id;
  r.COD_T = static_cast<char>('a' + id % 26);
  r.STR_LG = id % 2 ? "en" : "";
  r.COD_LEVEL = std::string(id % 3, 'L');
  r.NUM_TIER_1 = std::to_string(id);
  r.NUM_TIER_2 = "0";
  r.STR_DESCRIPTION = std::string(text_size, static_cast<char>('A' + id % 26));
  return r;
}

// Text sizes around the length bytes' limits and the block size, and rows
// enough to fill several blocks.
std::vector<KNOWLEDGE_AREA> rows() {
  std::vector<KNOWLEDGE_AREA> result;
  // 127 and 128 need one and two length bytes, and 16383 and 16384 need two and three; (1u << 20)
  // - 40 fits a fresh block but not the rest of the last one, 1u << 20 and 3u << 20 each get a
  // block of their own size, and 5 follows such a block.
  const std::size_t sizes[] = {0, 1, 127, 128, 16383, 16384, (1u << 20) - 40, 1u << 20, 3u << 20, 5};
  int id = 0;
  for (const std::size_t size : sizes) result.push_back(row(++id, size));
  while (id < 40000) {
    ++id;
    result.push_back(row(id, static_cast<std::size_t>(id % 300)));
  }
  return result;
}

void expectRows(const Catalogue& catalogue, const std::vector<KNOWLEDGE_AREA>& expected) {
  ASSERT_EQ(catalogue.size(), expected.size());
  std::size_t i = 0;
  // Each row is read twice, through the iterator and by index, and both reads must equal the
  // record's view.
  for (const Fila& r : catalogue) {
    ASSERT_TRUE(r == viewOf(expected[i])) << "row " << i;
    ASSERT_TRUE(catalogue[i] == r) << "row " << i;
    ++i;
  }
  EXPECT_EQ(i, expected.size());
}

TEST(Catalogue, GivesBackEveryRowAsItWasGiven) {
  const std::vector<KNOWLEDGE_AREA> expected = rows();
  Catalogue catalogue;
  EXPECT_TRUE(catalogue.empty());
  for (const KNOWLEDGE_AREA& r : expected) catalogue.push_back(r);
  expectRows(catalogue, expected);
  // A record made from a row equals the record it came from.
  const KNOWLEDGE_AREA back = toRecord(catalogue[3]);
  EXPECT_TRUE(viewOf(back) == viewOf(expected[3]));
  EXPECT_EQ(back.STR_DESCRIPTION.size(), 128u);
}

TEST(Catalogue, CopiesHoldTheirOwnTexts) {
  const std::vector<KNOWLEDGE_AREA> expected = rows();
  Catalogue copy, assigned = {row(1, 3)}, moved;
  {
    Catalogue catalogue;
    for (const KNOWLEDGE_AREA& r : expected) catalogue.push_back(r);
    copy = catalogue;
    Catalogue source(catalogue);
    assigned = source;
    const Catalogue& same = assigned;
    assigned = same;  // assigning a catalogue to itself keeps it whole
    moved = std::move(source);
    // What is moved from starts again, empty, and leaves the rest alone.
    EXPECT_TRUE(source.empty());  // NOLINT(bugprone-use-after-move)
    source.push_back(row(7, 40));
    moved.push_back(row(8, 40));
    ASSERT_EQ(source.size(), 1u);
    EXPECT_TRUE(source[0] == viewOf(row(7, 40)));
    EXPECT_TRUE(moved[expected.size()] == viewOf(row(8, 40)));
    Catalogue constructed(std::move(source));
    EXPECT_TRUE(source.empty());  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(constructed.size(), 1u);
  }
  // The catalogues they came from are gone.
  expectRows(copy, expected);
  expectRows(assigned, expected);
  ASSERT_EQ(moved.size(), expected.size() + 1);
  std::vector<KNOWLEDGE_AREA> expected_moved = expected;
  expected_moved.push_back(row(8, 40));
  expectRows(moved, expected_moved);
}

TEST(Catalogue, RowsFromAViewAreCopied) {
  Catalogue catalogue;
  {
    std::string text = "temporary text";
    Fila view;
    view.STR_KA = text;
    view.STR_DESCRIPTION = text;
    catalogue.push_back(view);
    // Overwriting the viewed text after the push shows that the catalogue kept a copy.
    text.assign(text.size(), 'x');
  }
  EXPECT_EQ(catalogue[0].STR_KA, "temporary text");
  EXPECT_EQ(catalogue[0].STR_DESCRIPTION, "temporary text");
  EXPECT_EQ(catalogue[0].STR_KU, "");
}

TEST(Catalogue, MarksWhereEachRunOfOneUnitBegins) {
  const auto unit = [](const char* area, const char* name) {
    KNOWLEDGE_AREA r;
    r.STR_KA = area;
    r.STR_KU = name;
    return r;
  };
  // Runs split on adjacency, not on key: rows 0 and 3 are both AL/U yet start separate runs, and
  // "AL","V" and "A","LV" differ even though their bytes join alike.
  const Catalogue catalogue = {unit("AL", "U"), unit("AL", "U"), unit("IM", "U"), unit("AL", "U"),
                               unit("AL", "V"), unit("A", "LV"), unit("A", "LV"), unit("", "")};
  EXPECT_EQ(catalogue.runs(), (std::vector<std::size_t>{0, 2, 3, 4, 5, 7}));
  EXPECT_EQ(Catalogue(catalogue).runs(), catalogue.runs());
  EXPECT_TRUE(Catalogue().runs().empty());
}

}  // namespace
