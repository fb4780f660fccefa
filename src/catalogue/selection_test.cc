/*
 * Checks that BuscarCopiar selects the rows whose STR_KA and STR_KU equal the two halves of an
 * argument cut at its first slash. It also checks that IndiceTemas::Buscar returns the same rows
 * for the same arguments, and that FiltroTemas keeps exactly the rows BuscarCopiar would select
 * for any one of its arguments. Tables are built with row(), and results are compared as lists of
 * ID_KU in the order returned.
 */
#include "catalogue/selection.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The description is made from the id, so rows that share STR_KA and STR_KU still differ when
// compared whole.
KNOWLEDGE_AREA row(int id, const std::string& ka, const std::string& ku) {
  KNOWLEDGE_AREA r;
  r.ID_KU = id;
  r.STR_KA = ka;
  r.STR_KU = ku;
  r.COD_T = 't';
  r.STR_DESCRIPTION = "row " + std::to_string(id);
  return r;
}

// Reduces a selection to its ids in order, so a failed EXPECT_EQ shows which rows came back and in
// what order.
std::vector<int> ids(const Catalogue& rows) {
  std::vector<int> result;
  for (const Fila& r : rows) result.push_back(r.ID_KU);
  return result;
}

TEST(BuscarCopiar, ArgumentShapes) {
  // A table laid out by hand.
  // clang-format off
  const Catalogue catalogue = {
      row(1, "AL", "Basic Analysis"), row(2, "IM", "Database Systems"),
      row(3, "AL", "Graphs/Trees"),   row(4, "AL", "Basic Analysis"),
      row(5, "AL", ""),               row(6, "", "Basic"),
      row(7, "ALBasic", "ALBasic"),   row(8, "", ""),
      row(9, "AL", "Basic Analysis "), row(10, "al", "basic analysis"),
  };
  // clang-format on
  const Catalogue before = catalogue;  // NOLINT(performance-unnecessary-copy-initialization): a snapshot
  // An argument and the ids it must select, in catalogue order; an empty list means no row
  // matches.
  struct Case {
    std::string argument;
    std::vector<int> expected;
  };
  // A table laid out by hand.
  // clang-format off
  const Case cases[] = {
      {"AL/Basic Analysis", {1, 4}},  // apart in the file, kept in file order
      {"AL/Graphs/Trees", {3}},       // only the first slash splits
      {"AL/", {5}},
      {"/Basic", {6}},
      {"ALBasic", {7}},               // no slash: the whole argument for both
      {"", {8}},
      {"/", {8}},
      {"al/basic analysis", {10}},
      {"AL/basic analysis", {}},
      {"AL/ Basic Analysis", {}},
      {"AL/Basic Analysis ", {9}},
      {"XX/Nothing", {}},
  };
  // clang-format on
  const IndiceTemas indice(catalogue);
  // Each argument goes both to BuscarCopiar and to the index built once above, and both must give
  // the same ids. For example, "AL/Basic Analysis" yields rows 1 and 4 but not 9 (trailing space)
  // or 10 (lower case), because matching is exact.
  for (const Case& c : cases) {
    EXPECT_EQ(ids(BuscarCopiar(catalogue, c.argument)), c.expected) << c.argument;
    std::vector<int> indexed;
    for (const Fila& r : indice.Buscar(c.argument)) indexed.push_back(r.ID_KU);
    EXPECT_EQ(indexed, c.expected) << "indexed " << c.argument;
  }
  // With no rows there is nothing to select, whatever the argument.
  EXPECT_TRUE(BuscarCopiar(Catalogue{}, "AL/Basic Analysis").empty());
  ASSERT_EQ(ids(catalogue), ids(before));  // the caller's catalogue is untouched
}

// The selected row has COD_LEVEL and NUM_TIER_2 set too, so the equality check covers more than
// the fields the selection compares.
TEST(BuscarCopiar, ReturnsWholeCopiesOfTheRows) {
  KNOWLEDGE_AREA unit = row(1, "AL", "U");
  unit.COD_LEVEL = "Usage";
  unit.NUM_TIER_2 = "4";
  Catalogue selected;
  {
    const Catalogue catalogue = {row(2, "AL", "V"), unit};
    selected = BuscarCopiar(catalogue, "AL/U");
  }
  // The copies outlive the catalogue they came from.
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_TRUE(selected[0] == viewOf(unit));
}

// For each set of arguments, the expected ids are the rows that BuscarCopiar selects from a
// one-row catalogue for at least one argument. The empty set keeps nothing. Row 6 ("AL/Graphs",
// "Trees") is never kept: the argument splits at its first slash, so no argument can match an
// STR_KA that holds one.
TEST(FiltroTemas, KeepsExactlyTheRowsBuscarCopiarCanReturn) {
  // A table laid out by hand.
  // clang-format off
  const Catalogue catalogue = {row(1, "AL", "Basic Analysis"), row(9, "AL", "Basic Analysis"),
                               row(10, "AL", "Basic Analysi"), row(2, "AL", "Graphs/Trees"),
                               row(3, "AL", ""),               row(4, "", "Basic"),
                               row(5, "ALBasic", "ALBasic"),   row(6, "AL/Graphs", "Trees"),
                               row(7, "AL", "basic analysis"), row(8, "", "")};
  // clang-format on
  const std::vector<std::vector<std::string>> argument_sets = {
      {"AL/Basic Analysis"}, {"AL/Graphs/Trees", "ALBasic"}, {"AL/", "/Basic"}, {"", "XX/None"}, {}};
  for (const auto& arguments : argument_sets) {
    FiltroTemas keep(arguments);
    std::vector<int> expected, kept;
    for (const Fila& r : catalogue) {
      bool selected = false;
      // Becomes true once any argument selects the row.
      for (const std::string& a : arguments) selected = selected || !ids(BuscarCopiar({toRecord(r)}, a)).empty();
      if (selected) expected.push_back(r.ID_KU);
      if (keep(r.STR_KA, r.STR_KU)) kept.push_back(r.ID_KU);
    }
    EXPECT_EQ(kept, expected) << arguments.size() << " arguments";
  }
}

}  // namespace
