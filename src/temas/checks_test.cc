// The warnings of vortem-temas, one catalogue per kind, and catalogues that
// must give none.
#include "temas/checks.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "temas/run.h"

namespace {

namespace fs = std::filesystem;

// The outcome of one run: the status ListarTemas returns and all it wrote to its output stream.
struct Report {
  int status;
  std::string out;
};

// The run over `rows`, after a header line.
Report reportOn(const std::string& rows) {
  // ctest runs tests side by side: a file of each test's own.
  const fs::path path = fs::temp_directory_path() / ("vortem_temas_" + std::to_string(getpid()) + ".csv");
  std::ofstream(path, std::ios::binary) << "ID_KU,STR_KA,STR_KU,NUM_SEC,COD_T,STR_LG,COD_LEVEL,T1,T2,DESC\n" << rows;
  std::ostringstream out, err;
  // No arguments beyond the path. The report goes to `out`, and anything written to `err` fails
  // the case below.
  const int status = ListarTemas(path.string(), std::vector<std::string>{}, out, err);
  fs::remove(path);
  EXPECT_EQ(err.str(), "");
  return {status, out.str()};
}

// The warnings part of a report, without its heading.
std::string warningsOf(const std::string& out) {
  // The heading is found after a line feed. Without it the result is empty, which is what a case
  // with no warnings expects.
  const std::size_t at = out.find("\nAvisos: ");
  if (at == std::string::npos) return "";
  // Starts after the line feed that ends the heading line, so only the warning lines remain.
  return out.substr(out.find('\n', at + 1) + 1);
}

// Three ten-column rows of unit AL/A, in order: its text, a topic with Core-Tier1 hours 3 and
// Core-Tier2 hours 0, and an outcome at level Usage.
const char kText[] = "1,AL,A,1,k,en,,,,Text\n";
const char kTopic[] = "1,AL,A,2,t,en,,3,0,Topic\n";
const char kOutcome[] = "1,AL,A,3,o,en,Usage,,,Outcome\n";

struct WarningCase {
  const char* name;
  std::string rows;
  std::string warnings;  // each ending in a line feed
};

void PrintTo(const WarningCase& c, std::ostream* os) { *os << c.name; }

class Warned : public testing::TestWithParam<WarningCase> {};

// Each case here expects status 1 along with its warnings.
TEST_P(Warned, ReportsTheLineAndStatusOne) {
  const Report r = reportOn(GetParam().rows);
  EXPECT_EQ(warningsOf(r.out), GetParam().warnings);
  EXPECT_EQ(r.status, 1);
}

// A clean unit, so a case built on it warns only of what it adds.
const std::string kUnit = std::string(kText) + kTopic + kOutcome;  // lines 2-4

INSTANTIATE_TEST_SUITE_P(
    OneLinePerKind, Warned,
    testing::Values(
        WarningCase{"ShortLine", kUnit + "1,AL,A,4,o,en,Usage\n",
                    "LInea 5: 7 columnas de 10; vortem toma las 8-10 de la lInea 4\n"},
        WarningCase{"ShortLinesTakeFromSeveralLines", kUnit + "1,AL,A,4,o,en\n1,AL,A,5,o\n",
                    "LInea 5: 6 columnas de 10; vortem toma las 7-10 de la lInea 4\n"
                    "LInea 6: 5 columnas de 10; vortem toma la 6 de la lInea 5 y las 7-10 de la lInea 4\n"},
        WarningCase{"ShortFirstLineLeavesColumnsEmpty", "1,AL,A,1,k,en,,,\n",
                    "LInea 2: 9 columnas de 10; vortem deja vacIa la 10\n"
                    "\"AL/A\" (lInea 2): su texto (k) de la lInea 2 estA vacIo\n"},
        WarningCase{"LongLine", kUnit + "1,AL,A,4,o,en,Usage,,,Outcome,x,y\n",
                    "LInea 5: 12 columnas; vortem no lee las 11-12\n"},
        WarningCase{"MalformedQuote", kUnit + "1,AL,A,4,o,en,Usage,,,\"Out\"come\n",
                    "LInea 5, columna 10: texto tras la comilla que cierra; se lee como \"\"Out\"come\"\n"},
        WarningCase{"OpenQuoteSwallowsTheLine", kUnit + "1,AL,A,4,o,en,\"Usage,,,Outcome\n",
                    "LInea 5: 7 columnas de 10; vortem toma las 8-10 de la lInea 4\n"
                    "LInea 5, columna 7: comillas sin cerrar; el campo llega al final de la lInea; "
                    "se lee como \"Usage,,,Outcome\"\n"},
        WarningCase{"UnknownKind", kUnit + "1,AL,A,4,x,en,,,,Other\n",
                    "LInea 5: tipo \"x\", no k, t u o; la fila no llega a la pAgina\n"},
        WarningCase{"EmptyKind", kUnit + "1,AL,A,4,,en,,,,Other\n",
                    "LInea 5: tipo vacIo, no k, t u o; la fila no llega a la pAgina\n"},
        WarningCase{"UnitOfUnknownRowsOnly", kUnit + "2,XX,B,1,q,en,,,,Other\n",
                    "LInea 5: tipo \"q\", no k, t u o; la fila no llega a la pAgina\n"
                    "\"XX/B\" (lInea 5): sOlo tiene filas de tipo desconocido; vortem no lo encuentra\n"},
        WarningCase{"EmptyHours", std::string(kText) + "1,AL,A,2,t,en,,,0,Topic\n",
                    "LInea 3: horas Core-Tier1 \"\", que no son un nUmero positivo ni \"0\"; "
                    "vortem las toma por horas\n"},
        WarningCase{"BlankAndDoubleZeroHours", std::string(kText) + "1,AL,A,2,t,en,,00, 0,Topic\n",
                    "LInea 3: horas Core-Tier1 \"00\", que no son un nUmero positivo ni \"0\"; "
                    "vortem las toma por horas\n"
                    "LInea 3: horas Core-Tier2 \" 0\", que no son un nUmero positivo ni \"0\"; "
                    "vortem las toma por horas\n"},
        WarningCase{"AreaWithASlash", "1,A/B,C,1,k,en,,,,Text\n",
                    "\"A/B/C\" (lInea 2): el Area tiene \"/\"; vortem parte el nombre en la primera y no lo "
                    "encuentra\n"},
        WarningCase{"NameWithTwoParentheses", "1,AL,X)),1,k,en,,,,Text\n",
                    "\"AL/X))\" (lInea 2): tiene \"))\"; vortem ignora un argumento asI y no lo busca\n"},
        WarningCase{"RowsInTwoPlaces", kUnit + "\n2,IM,B,1,k,en,,,,Text\n1,AL,A,4,o,en,Usage,,,Outcome\n",
                    "\"AL/A\" (lIneas 2-4, 7): sus filas estAn en 2 lugares\n"},
        WarningCase{"RowsInTwoPasses", kUnit + "1,AL,A,4,t,en,,3,0,Late topic\n",
                    "\"AL/A\" (lIneas 2-5): filas fuera de orden (texto, Core-Tier1, Core-Tier2, Elective, "
                    "objetivos); vortem lo escribe en 2 pasadas, la segunda desde la lInea 5\n"},
        WarningCase{"NoText", std::string(kTopic) + kOutcome, "\"AL/A\" (lIneas 2-3): no tiene fila de texto (k)\n"},
        WarningCase{"EmptyText", std::string("1,AL,A,1,k,en,,,,\n") + kTopic,
                    "\"AL/A\" (lIneas 2-3): su texto (k) de la lInea 2 estA vacIo\n"},
        WarningCase{"NoDataLines", "", "El archivo no tiene filas de datos; vortem no encuentra ningUn tema en El\n"}),
    [](const testing::TestParamInfo<WarningCase>& info) { return std::string(info.param.name); });

// Catalogues that must pass untouched: no "Avisos" heading in the output and status 0.
class Clean : public testing::TestWithParam<WarningCase> {};

TEST_P(Clean, GivesNoWarningAndStatusZero) {
  const Report r = reportOn(GetParam().rows);
  EXPECT_EQ(r.out.find("Avisos"), std::string::npos) << r.out;
  EXPECT_EQ(r.status, 0);
}

// The CrLf case mixes line ends, blank lines, doubled quotes inside a quoted field and the quoted
// hours "1,5", which isPositiveHours accepts with its comma. A trailing comma gives an empty tenth
// column, so that line still has ten. Hours on an outcome row draw nothing, because only topic
// rows are checked.
INSTANTIATE_TEST_SUITE_P(
    LinesThatGiveNone, Clean,
    testing::Values(
        WarningCase{"AWholeUnitInOrder",
                    std::string(kText) + "1,AL,A,2,t,en,,1.5,0,T1\n1,AL,A,3,t,en,,0,2,T2\n"
                                         "1,AL,A,4,t,en,,0,0,Elective\n1,AL,A,5,o,en,Usage,,,Outcome\n",
                    ""},
        WarningCase{"CrLfEmptyLinesAndQuotes",
                    "1,AL,A,1,k,en,,,,\"Text, \"\"quoted\"\"\"\r\n\r\n\n1,\"AL\",\"A\",2,t,en,,\"1,5\",0,T\r\n", ""},
        WarningCase{"KindFromAWord", std::string(kText) + "1,AL,A,2,topic,en,,3,0,T\n", ""},
        WarningCase{"FinalCommaIsTheTenthColumn", kUnit + "1,AL,A,4,o,en,Usage,,,\n", ""},
        WarningCase{"OutcomeTiersAreNotRead", std::string(kText) + "1,AL,A,2,o,en,Usage, , ,Outcome\n", ""},
        WarningCase{"ElectiveThenOutcomes", "1,AL,A,1,k,en,,,,T\n1,AL,A,2,t,en,,0,0,E\n1,AL,A,3,o,en,,,,O\n", ""}),
    [](const testing::TestParamInfo<WarningCase>& info) { return std::string(info.param.name); });

TEST(WarningsReport, GivesTheFirstFewOfEachKindThenHowManyMore) {
  std::string rows = kUnit;
  for (std::size_t i = 0; i < Warnings::kFirst + 3; ++i) rows += "1,AL,A,9,x,en,,,,Other\n";
  const Report r = reportOn(rows);
  std::string expected;
  for (std::size_t i = 0; i < Warnings::kFirst; ++i)
    expected += "LInea " + std::to_string(5 + i) + ": tipo \"x\", no k, t u o; la fila no llega a la pAgina\n";
  expected += "  ... y 3 mAs como estos.\n";
  EXPECT_EQ(warningsOf(r.out), expected);
  EXPECT_NE(r.out.find("\nAvisos: 8\n"), std::string::npos);
}

// The field is a quote, 200 bytes of 'a', a closing quote and 'b'. The warning shows its first 60
// bytes, the quote and 59 a's, then "..." after its own closing quote.
TEST(WarningsReport, LongTextsAreCutShort) {
  const std::string text(200, 'a');
  const Report r = reportOn(kUnit + "1,AL,A,4,o,en,Usage,,,\"" + text + "\"b\n");
  EXPECT_EQ(warningsOf(r.out),
            "LInea 5, columna 10: texto tras la comilla que cierra; se lee como \"\"" + text.substr(0, 59) + "\"...\n");
}

// Digits with at most one '.' or ',' and some nonzero digit pass, "03" and "0.5" included. Blanks,
// signs, a second separator, zeros alone or a separator alone fail.
TEST(PositiveHours, AcceptsDecimalNumbersAboveZero) {
  for (const char* yes : {"1", "2", "10", "1.5", "1,5", "0.5", "03"}) EXPECT_TRUE(isPositiveHours(yes)) << yes;
  for (const char* no : {"", "0", "00", "0.0", " 0", "1 ", "1.5.1", "x", "-1", "+1", "."}) {
    EXPECT_FALSE(isPositiveHours(no)) << no;
  }
}

}  // namespace
