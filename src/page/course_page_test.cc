/*
 * Tests the course page writer. EscribirTema must group a unit's rows into headed HTML lists and
 * report each pass on the console, and a unit larger than the writer's buffer must reach the page
 * whole. EscribirPagina must write the head and end, look up each unit argument and count found
 * and missing ones; EscribirResumen summarises that count. Rows are built by `make` and its three
 * helpers, which set the kind letters k, t and o.
 */
#include "page/course_page.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "page/passes.h"

namespace {

// Every row belongs to the unit the tests name "AL/U", unless a test changes STR_KA afterwards.
KNOWLEDGE_AREA make(char kind, const std::string& t1, const std::string& t2, const std::string& description,
                    const std::string& level = "") {
  KNOWLEDGE_AREA r;
  r.STR_KA = "AL";
  r.STR_KU = "U";
  r.COD_T = kind;
  r.NUM_TIER_1 = t1;
  r.NUM_TIER_2 = t2;
  r.COD_LEVEL = level;
  r.STR_DESCRIPTION = description;
  return r;
}
KNOWLEDGE_AREA unitText(const std::string& text) { return make('k', "", "", text); }
KNOWLEDGE_AREA topic(const std::string& t1, const std::string& t2, const std::string& text) {
  return make('t', t1, t2, text);
}
KNOWLEDGE_AREA outcome(const std::string& level, const std::string& text) { return make('o', "", "", text, level); }

// The console text written once for each new pass, with the unit named as EscribirTema is given
// it.
const char kPass[] = "\nEncontrado: \"AL/U\"\nCreando HTML...\n";
const char kTier1[] = "<p>Core-Tier1 topics [";
const char kTier2[] = "<p>Core-Tier2 topics [";
// Follows the hours in both tier headings; the tier-specific start comes from kTier1 or kTier2.
const char kHours[] = " hours]:</p> \n\n<ul>";
const char kElective[] = "<p>[Elective]</p>\nTopics:\n\n<ul>";
const char kOutcomes[] = "<p>Learning Outcomes:</p>\n<ol>";

// `passes` is the number of times kPass must appear on the console, and the number PassGrouper
// must count on its own.
struct UnitCase {
  const char* name;
  Catalogue rows;
  std::string page;  // after the unit heading
  int passes;
};

void PrintTo(const UnitCase& c, std::ostream* os) { *os << c.name; }

class EscribirTemaTest : public testing::TestWithParam<UnitCase> {};

TEST_P(EscribirTemaTest, WritesGroupsInPasses) {
  const UnitCase& c = GetParam();
  std::ostringstream page, console;
  Filas rows;
  for (const Fila& r : c.rows) rows.push_back(r);
  EscribirTema("AL/U", rows, page, console);
  // The heading is written even when no row is of a known kind, as the last case shows.
  EXPECT_EQ(page.str(), "<h2>AL/U</h2>\n\n" + c.page);
  std::string passes;
  for (int i = 0; i < c.passes; ++i) passes += kPass;
  EXPECT_EQ(console.str(), passes);
  // Whoever counts passes with the grouping routine alone counts these.
  PassGrouper grouper;
  int counted = 0;
  // `new_pass` adds 0 or 1 for each row, unknown kinds included.
  for (const Fila& r : rows) counted += grouper.place(r).new_pass;
  EXPECT_EQ(counted, c.passes);
}

// A row with hours in both tiers joins an open Tier2 group but otherwise opens Tier1. Only the
// exact text "0" means no hours, so "00", " 0" and "" still make Tier1 topics. Rows returning to
// an earlier group start a new pass. Markup is not escaped, and rows of unknown kind vanish
// without splitting the group around them.
INSTANTIATE_TEST_SUITE_P(
    Groups, EscribirTemaTest,
    testing::Values(UnitCase{"whole_unit",
                             {unitText("Text."), topic("3", "0", "a"), topic("3", "0", "b"), topic("0", "1", "c"),
                              topic("0", "0", "d"), outcome("Familiarity", "e"), outcome("Usage", "f")},
                             std::string("Text.\n\n") + kTier1 + "3" + kHours + "<li> a\n<li> b\n</ul>" + kTier2 + "1" +
                                 kHours + "<li> c\n</ul>" + kElective + "<li> d\n</ul>" + kOutcomes +
                                 "<li> [Familiarity] e\n<li> [Usage] f\n</ol>\n",
                             1},
                    UnitCase{"empty_unit_text_writes_nothing",
                             {unitText(""), outcome("L", "x")},
                             std::string(kOutcomes) + "<li> [L] x\n</ol>\n",
                             1},
                    UnitCase{"tier2_group_absorbs_row_with_both_tiers",
                             {topic("0", "2", "a"), topic("3", "2", "b")},
                             std::string(kTier2) + "2" + kHours + "<li> a\n<li> b\n</ul>",
                             1},
                    UnitCase{
                        "row_with_both_tiers_opens_tier1",
                        {topic("3", "2", "a"), topic("0", "2", "b")},
                        std::string(kTier1) + "3" + kHours + "<li> a\n</ul>" + kTier2 + "2" + kHours + "<li> b\n</ul>",
                        1},
                    UnitCase{"hours_from_first_row_only",
                             {topic("3", "0", "a"), topic("5", "0", "b")},
                             std::string(kTier1) + "3" + kHours + "<li> a\n<li> b\n</ul>",
                             1},
                    UnitCase{"rows_out_of_order_take_more_passes",
                             {topic("2", "0", "a"), outcome("L", "x"), topic("2", "0", "b")},
                             std::string(kTier1) + "2" + kHours + "<li> a\n</ul>" + kOutcomes + "<li> [L] x\n</ol>\n" +
                                 kTier1 + "2" + kHours + "<li> b\n</ul>",
                             2},
                    UnitCase{"text_after_topics_starts_a_pass",
                             {topic("0", "0", "a"), unitText("late")},
                             std::string(kElective) + "<li> a\n</ul>late\n\n",
                             2},
                    UnitCase{"only_the_whole_text_0_means_none",
                             {topic("00", " 0", "a"), topic("", "0", "b")},
                             std::string(kTier1) + "00" + kHours + "<li> a\n<li> b\n</ul>",
                             1},
                    UnitCase{"markup_passes_unchanged",
                             {unitText("<b>A & B</b>"), topic("0", "0", "x < y && z")},
                             std::string("<b>A & B</b>\n\n") + kElective + "<li> x < y && z\n</ul>",
                             1},
                    UnitCase{"unknown_kinds_are_left_out",
                             {topic("2", "0", "a"), make('\0', "2", "0", "nul"), make('x', "", "", "x"),
                              topic("2", "0", "b"), make('T', "0", "0", "upper")},
                             std::string(kTier1) + "2" + kHours + "<li> a\n<li> b\n</ul>",
                             1},
                    UnitCase{"only_unknown_kinds", {make('q', "", "", "q")}, "", 0}),
    [](const testing::TestParamInfo<UnitCase>& info) { return info.param.name; });

// Descriptions grow by 0 to 49 dots, so the buffer crosses its 64 KiB flush threshold at varied
// points. The total must pass 3 << 16 = 196,608 bytes, which takes several flushes within the unit
// besides the final one.
TEST(EscribirTema, UnitLongerThanOneWriteComesWhole) {
  // The unit's HTML reaches the page in pieces: none may be lost or doubled.
  Filas rows;
  std::vector<KNOWLEDGE_AREA> records;
  std::string expected = "<h2>AL/U</h2>\n\n" + std::string(kTier1) + "1" + kHours;
  for (int i = 0; i < 5000; ++i) {
    records.push_back(topic("1", "0", "topic " + std::to_string(i) + std::string(i % 50, '.')));
    expected += "<li> " + records.back().STR_DESCRIPTION + "\n";
  }
  expected += "</ul>";
  for (const KNOWLEDGE_AREA& r : records) rows.push_back(viewOf(r));
  std::ostringstream page, console;
  EscribirTema("AL/U", rows, page, console);
  ASSERT_GT(expected.size(), 3u << 16);
  EXPECT_EQ(page.str(), expected);
  // However long the unit, its rows are in order, so it is a single pass.
  EXPECT_EQ(console.str(), kPass);
}

// The course name keeps its & and <i> unescaped in both the title and the h1. There is no charset
// line, because nothing in these pages goes beyond ASCII.
const char kHead[] =
    "<html>\n\n<head>\n<title>Course C & <i>D</i></title>\n"
    "<meta name=\"GENERATOR\" CONTENT=\"Vortem\">\n"
    "<meta name=\"AUTHOR\" CONTENT=\"Quillon Drax\">\n"
    "<meta name=\"COPYRIGHT\" CONTENT=\"Ninguno\">\n\n</head>\n\n<body>\n\n"
    "<h1>C & <i>D</i></h1>\n\n";
// Each of the last two writes ends with std::endl, hence the final newline after each.
const char kEnd[] =
    "Generated by Vortem v1.2 from the knowledge units of VorTem.csv\n"
    "</body>\n\n</html>\n\n<!-- EOF: Vortem.htm -->\n";

// With only the course argument nothing is looked up, so the console stays empty and both counts
// stay 0.
TEST(EscribirPagina, CourseOnlyGivesHeadHeadingAndEnd) {
  std::ostringstream page, console;
  const Resumen r = EscribirPagina({"C & <i>D</i>"}, Catalogue{unitText("x")}, page, console);
  EXPECT_EQ(page.str(), std::string(kHead) + kEnd);
  EXPECT_EQ(console.str(), "");
  EXPECT_EQ(r.Encontrados, 0u);
  EXPECT_EQ(r.NoEncontrados, 0u);
}

// The second "AL/U" is looked up and written again, so it counts as found a second time. "IM/U"
// finds the row whose STR_KA was changed.
TEST(EscribirPagina, ReportsFoundMissingAndDuplicateUnits) {
  KNOWLEDGE_AREA other = make('k', "", "", "Other.");
  other.STR_KA = "IM";
  const Catalogue withOther = {unitText("Text."), other};
  std::ostringstream page, console;
  const Resumen r =
      EscribirPagina({"C & <i>D</i>", "AL/U", "XX/Nothing", "AL/U", "IM/U", "nada"}, withOther, page, console);
  EXPECT_EQ(page.str(), std::string(kHead) + "<h2>AL/U</h2>\n\nText.\n\n" + "<h2>AL/U</h2>\n\nText.\n\n" +
                            "<h2>IM/U</h2>\n\nOther.\n\n" + kEnd);
  // A found unit's search line runs straight into kPass, which begins with a newline. A missing
  // one ends with "... No encontrado" and a newline.
  EXPECT_EQ(console.str(), std::string("Buscando si existe el Tema \"AL/U\"") + kPass +
                               "Buscando si existe el Tema \"XX/Nothing\"... No encontrado\n"
                               "Buscando si existe el Tema \"AL/U\"" +
                               kPass +
                               "Buscando si existe el Tema \"IM/U\"\nEncontrado: \"IM/U\"\nCreando HTML...\n"
                               "Buscando si existe el Tema \"nada\"... No encontrado\n");
  EXPECT_EQ(r.Encontrados, 3u);
  EXPECT_EQ(r.NoEncontrados, 2u);
  EXPECT_EQ(r.TemasNoEncontrados, "XX/Nothing\nnada\n");

  std::ostringstream summary;
  EscribirResumen(r, summary);
  // Ends in a blank line: TemasNoEncontrados already ends with a newline, and std::endl adds
  // another.
  EXPECT_EQ(summary.str(), "Temas Encontrados: 3\nTemas NO Encontrados: 2\nXX/Nothing\nnada\n\n");
}

// Rows of kinds 'q' and '\0' are left out as if absent, so the unit is not found, each time it is
// named.
TEST(EscribirPagina, UnitWithOnlyRowsOfUnknownKindIsNotFound) {
  Catalogue catalogue = {make('q', "", "", "q"), make('\0', "1", "0", "nul")};
  std::ostringstream page, console;
  const Resumen r = EscribirPagina({"C & <i>D</i>", "AL/U", "AL/U"}, catalogue, page, console);
  EXPECT_EQ(page.str(), std::string(kHead) + kEnd);
  EXPECT_EQ(console.str(),
            "Buscando si existe el Tema \"AL/U\"... No encontrado\n"
            "Buscando si existe el Tema \"AL/U\"... No encontrado\n");
  EXPECT_EQ(r.Encontrados, 0u);
  EXPECT_EQ(r.NoEncontrados, 2u);
  EXPECT_EQ(r.TemasNoEncontrados, "AL/U\nAL/U\n");
}

// Only NoEncontrados decides whether anything is printed; four found units alone print nothing.
TEST(EscribirResumen, SaysNothingWhenEveryUnitWasFound) {
  Resumen r;
  r.Encontrados = 4;
  std::ostringstream summary;
  EscribirResumen(r, summary);
  EXPECT_EQ(summary.str(), "");
}

}  // namespace
