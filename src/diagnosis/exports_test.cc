// What a cell must look like to be told as a formula, and a byte 0xA4 as
// ISO-8859-15's euro sign: each case both ways.
#include "diagnosis/exports.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CellCase {
  const char* name;
  std::string text;
  bool yes;
};

void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

class Formula : public testing::TestWithParam<CellCase> {};

TEST_P(Formula, ReadsAsOneOrNot) { EXPECT_EQ(pareceFormula(GetParam().text), GetParam().yes) << GetParam().text; }

INSTANTIATE_TEST_SUITE_P(
    Cells, Formula,
    testing::Values(CellCase{"Reference", "=C9", true}, CellCase{"AbsoluteReference", "=$B$2", true},
                    CellCase{"SheetOfLibreOffice", "=$Hoja1.C9", true}, CellCase{"SheetOfExcel", "=Sheet1!A1", true},
                    CellCase{"QuotedSheet", "='Mi hoja'.C9", true}, CellCase{"Range", "=A1:B2", true},
                    CellCase{"Sum", "=SUMA(C2:C5)", true}, CellCase{"Concatenate", "=CONCATENAR(B2;\"/\";C2)", true},
                    CellCase{"DottedFunction", "=COM.MICROSOFT.X(1)", true}, CellCase{"Joined", "=B2&\"/\"&C2", true},
                    CellCase{"JoinedTexts", "=\"AL\"&\"/x\"", true}, CellCase{"ReferencePlusOne", "=C9+1", true},
                    CellCase{"DoubleEquals", "==", false}, CellCase{"EqualsAndABlank", "= x", false},
                    CellCase{"EqualsAWord", "=x", false}, CellCase{"Arrow", "=> y", false},
                    CellCase{"FourLetters", "=ABCD12", false}, CellCase{"ReferenceThenWords", "=C9 is the cell", false},
                    CellCase{"AText", "=\"a\"", false}, CellCase{"ANumber", "=1+2", false},
                    CellCase{"NoEquals", "C9", false}, CellCase{"EqualsAlone", "=", false},
                    CellCase{"Empty", "", false}),
    [](const testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });

class EuroLatin9 : public testing::TestWithParam<CellCase> {};

TEST_P(EuroLatin9, StandsBesideANumberOrNot) {
  EXPECT_EQ(euroLatin9(GetParam().text) != std::string::npos, GetParam().yes);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, EuroLatin9,
    testing::Values(CellCase{"AfterABlank", "20.000 \xA4", true}, CellCase{"AfterANoBreakSpace", "20\xA0\xA4", true},
                    CellCase{"Before",
                             "\xA4"
                             "20",
                             true},
                    CellCase{"BeforeABlank", "\xA4 5", true}, CellCase{"Touching", "5\xA4,x", true},
                    CellCase{"Alone", "signo \xA4 solo", false}, CellCase{"TwoBlanksAway", "20  \xA4", false},
                    CellCase{"Windows1252Euro", "20 \x80", false}),
    [](const testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });

Fila rowOf(std::string_view area, std::string_view name, std::string_view text) {
  Fila row;
  row.STR_KA = area;
  row.STR_KU = name;
  row.COD_T = 'k';
  row.STR_DESCRIPTION = text;
  return row;
}

// The first of each is kept; formulas are counted in the columns a line
// gives, not in those a short line keeps from the lines before it.
TEST(ExportTraces, KeepTheFirstOfEachAndCountFormulas) {
  ExportTraces traces;
  traces.row(2, 10, rowOf("AL", "A", "Texto"));
  traces.row(3, 10, rowOf("AL", "=C2", "=SUMA(A1)"));
  traces.row(4, 2, rowOf("=A1", "=C2", "=SUMA(A1)"));
  traces.row(5, 10, rowOf("AL", "==", "= x"));
  traces.windows1252Line(6, "1,AL,x,1,k,es,,,,Cuesta 5 \xA4,x");
  traces.windows1252Line(7, "1,AL,x,1,k,es,,,,Cuesta 7 \xA4");
  EXPECT_EQ(traces.formulaLine(), 3u);
  EXPECT_EQ(traces.formulaColumn(), 3u);
  EXPECT_EQ(traces.formula(), "=C2");
  EXPECT_EQ(traces.formulas(), 3u);
  EXPECT_EQ(traces.euroLine(), 6u);
  EXPECT_EQ(traces.euroText(), "Cuesta 5 \xA4");
}

}  // namespace
