// What a cell must look like to be told as a formula, and a byte 0xA4 as
// ISO-8859-15's euro sign: each case both ways.
#include "diagnosis/exports.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One case of a cell or line of text: the name the test takes, the text, and whether the function
// under test must answer yes.
struct CellCase {
  const char* name;
  std::string text;
  bool yes;
};

// Makes gtest print the case's name rather than its text, which may hold bytes such as 0xA4 that
// are not UTF-8.
void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

class Formula : public testing::TestWithParam<CellCase> {};

TEST_P(Formula, ReadsAsOneOrNot) { EXPECT_EQ(pareceFormula(GetParam().text), GetParam().yes) << GetParam().text; }

// Yes-cases cover each kind of reference, calls, "&" joins, and a call left open because a CSV
// splits the formula at its comma. No-cases show that "=" followed by words, a lone text, a number
// sum or a call followed by prose is not a formula; "=1+2" only counts in a column of numbers.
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
                    CellCase{"Empty", "", false}, CellCase{"CallInAnExpression", "=SUMA(C2:C5)*2", true},
                    CellCase{"CallCutAtAComma", "=CONCATENAR(B2", true},
                    CellCase{"CallThenWords", "=O(n log n) in the worst case", false},
                    CellCase{"CallThenAColon", "=O(1): constante", false},
                    CellCase{"CallThenAComma", "=f(x), con f creciente", false}),

    [](const testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });

class EuroLatin9 : public testing::TestWithParam<CellCase> {};

TEST_P(EuroLatin9, StandsBesideANumberOrNot) {
  // euroLatin9 gives npos where it finds no sign, so any other position means yes.
  EXPECT_EQ(euroLatin9(GetParam().text) != std::string::npos, GetParam().yes);
}

// A blank or a no-break space (0xA0) may stand between the sign and a digit, but two blanks may
// not. Byte 0x80, Windows-1252's own euro, is never counted.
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

// The first of each is kept; formulas are counted in the columns a line
// gives, not in those a short line keeps from the lines before it, and a
// calculation of numbers only in a column of numbers.
TEST(ExportTraces, KeepTheFirstOfEachAndCountFormulas) {
  // Five formulas in all: "=C2" and "=SUMA(A1)" in the row given as 3; "=A1" in the two-cell row
  // 4; "=D5+1" and "=0.5*3" in row 6. Not counted are "==" and "= x", "=1+2" in text column 10,
  // and "=C7" in an eleventh column.
  ExportTraces traces;
  traces.row(2, "1,AL,A,1,k,es,,,,Texto");
  traces.row(3, "1,AL,=C2,1,k,es,,,,=SUMA(A1)");
  traces.row(4, "1,=A1");
  traces.row(5, "1,AL,==,1,k,es,,,,= x");
  traces.row(6, "1,AL,A,=D5+1,t,es,,0,=0.5*3,=1+2");
  traces.row(7, "1,AL,A,1,k,es,,,,Texto,=C7");
  // Row 6 has the first sign, so row 7's is not kept. The text kept is the tenth cell alone, not
  // the "x" after it.
  traces.windows1252Line(6, "1,AL,x,1,k,es,,,,Cuesta 5 \xA4,x");
  traces.windows1252Line(7, "1,AL,x,1,k,es,,,,Cuesta 7 \xA4");
  EXPECT_EQ(traces.formulaLine(), 3u);
  EXPECT_EQ(traces.formulaColumn(), 3u);
  EXPECT_EQ(traces.formula(), "=C2");
  EXPECT_EQ(traces.formulas(), 5u);
  EXPECT_EQ(traces.euroLine(), 6u);
  EXPECT_EQ(traces.euroText(), "Cuesta 5 \xA4");
}

class Calculation : public testing::TestWithParam<CellCase> {};

// Column 9, the second tier's hours; a text column (10) takes no
// calculation of numbers for a formula.
TEST_P(Calculation, InAColumnOfNumbers) {
  EXPECT_EQ(formulaEnColumna(GetParam().text, 9), GetParam().yes) << GetParam().text;
  // Where pareceFormula already says yes, as for "=I51+1", column 10 answers yes too. So only the
  // other cases are checked against the text column.
  if (!pareceFormula(GetParam().text)) {
    EXPECT_FALSE(formulaEnColumna(GetParam().text, 10)) << GetParam().text;
  }
}

// A decimal comma still reads as a number. A number alone, a trailing operator or words do not
// make a calculation, and a cell with no "=" is plain hours.
INSTANTIATE_TEST_SUITE_P(Cells, Calculation,
                         testing::Values(CellCase{"Product", "=0.5*3", true}, CellCase{"Sum", "=2+1", true},
                                         CellCase{"DecimalComma", "=1,5*2", true},
                                         CellCase{"Reference", "=I51+1", true}, CellCase{"ANumberAlone", "=3", false},
                                         CellCase{"TrailingOperator", "=3+", false},
                                         CellCase{"Words", "=3 horas", false}, CellCase{"Hours", "1.5", false}),
                         [](const testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });

TEST(DecimalZero, IsZeroWithADecimalPoint) {
  // A zero is needed on both sides of a point, not a comma; any digit other than zero makes it no
  // longer zero.
  for (const char* yes : {"0.0", "00.00", "0.000"}) EXPECT_TRUE(ceroDecimal(yes)) << yes;
  for (const char* no : {"0", "", "2.0", "0.", ".0", "0,0", "0.5", "x"}) EXPECT_FALSE(ceroDecimal(no)) << no;
}

struct ReferenceCase {
  const char* name;
  std::string text;
  std::size_t line;
};

void PrintTo(const ReferenceCase& c, std::ostream* os) { *os << c.name; }

class Reference : public testing::TestWithParam<ReferenceCase> {};

TEST_P(Reference, GivesTheLineItPointsAt) { EXPECT_EQ(lineaReferida(GetParam().text), GetParam().line); }

// Only a reference standing alone, absolute or not, yields the row it names. An expression, a
// call, a column without a row, or text with no "=" all give 0.
INSTANTIATE_TEST_SUITE_P(Cells, Reference,
                         testing::Values(ReferenceCase{"Plain", "=C20", 20}, ReferenceCase{"Absolute", "=$C$7", 7},
                                         ReferenceCase{"AnExpression", "=C20+1", 0},
                                         ReferenceCase{"AFunction", "=SUMA(C2)", 0}, ReferenceCase{"NoLine", "=C", 0},
                                         ReferenceCase{"NoEquals", "C20", 0}),
                         [](const testing::TestParamInfo<ReferenceCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
