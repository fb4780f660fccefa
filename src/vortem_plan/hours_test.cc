// Hours read as the plan and the catalogue write them, and shares computed
// exactly: a share just short of a rule never reads as meeting it.
#include "vortem_plan/hours.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Each row is a text, whether leerHoras takes it, and the thousandths it yields: "1,5" reads as
// 1500, while "0.0001" fails on its fourth decimal and "1000000" on its seventh whole digit.
TEST(Hours, ReadsNumbersWithAPointOrAComma) {
  const struct {
    const char* text;
    bool read;
    Horas horas;
  } cases[] = {
      {"2", true, 2000},
      {"1.5", true, 1500},
      {"1,5", true, 1500},
      {"0", true, 0},
      {"0.125", true, 125},
      {"00", true, 0},
      {"999999.999", true, 999999999},
      {"", false, 0},
      {" 2", false, 0},
      {"2 ", false, 0},
      {"-1", false, 0},
      {"+1", false, 0},
      {"1.", false, 0},
      {".5", false, 0},
      {"1.5.2", false, 0},
      {"1,5,2", false, 0},
      {"0.0001", false, 0},
      {"1000000", false, 0},
      {"2h", false, 0},
      {"dos", false, 0},
  };
  for (const auto& c : cases) {
    // No case yields -7, so a failed read that still wrote to horas would show here.
    Horas horas = -7;
    EXPECT_EQ(leerHoras(c.text, horas), c.read) << c.text;
    EXPECT_EQ(horas, c.read ? c.horas : -7) << c.text;
  }
}

TEST(Hours, WrittenWithNoMoreDecimalsThanNeeded) {
  EXPECT_EQ(escribirHoras(0), "0");
  EXPECT_EQ(escribirHoras(2000), "2");
  EXPECT_EQ(escribirHoras(1500), "1.5");
  EXPECT_EQ(escribirHoras(1500, ','), "1,5");
  EXPECT_EQ(escribirHoras(125), "0.125");
  // 10050 is 10 hours and 50 thousandths. Its fraction is written digit by digit until nothing is
  // left, so it reads "10.05", with no trailing zero.
  EXPECT_EQ(escribirHoras(10050), "10.05");
  EXPECT_EQ(escribirHoras(165000), "165");
}

TEST(Hours, SharesAreExactAtTheRule) {
  // 80% of 143 hours is 114.4: 114.4 meets it, 114.399 does not.
  EXPECT_TRUE(alcanza(114400, 143000, 8000));
  EXPECT_FALSE(alcanza(114399, 143000, 8000));
  EXPECT_TRUE(alcanza(0, 0, 10000));  // nothing to cover
  EXPECT_TRUE(alcanza(1, 1, 10000));
  // 99.9999% is one thousandth of an hour short of a 100% rule.
  EXPECT_FALSE(alcanza(999999, 1000000, 10000));
  // Sums far larger than any catalogue's still compare without overflow.
  EXPECT_TRUE(alcanza(INT64_C(4000000000000000000), INT64_C(5000000000000000000), 8000));
  EXPECT_FALSE(alcanza(INT64_C(3999999999999999999), INT64_C(5000000000000000000), 8000));
}

TEST(Hours, PercentsAreCutNeverRoundedUp) {
  EXPECT_EQ(escribirPorcentaje(799, 1000), "79,9");
  // 79.99% has its tenths digit cut, not rounded, so it reads 79.9.
  EXPECT_EQ(escribirPorcentaje(7999, 10000), "79,9");
  EXPECT_EQ(escribirPorcentaje(999999, 1000000), "99,9");
  // 121/143 is 84.615...%. The hand division gives 846 tenths, written as "84.6".
  EXPECT_EQ(escribirPorcentaje(121, 143, '.'), "84.6");
  EXPECT_EQ(escribirPorcentaje(143, 143), "100");
  EXPECT_EQ(escribirPorcentaje(0, 0), "100");
  EXPECT_EQ(escribirPorcentaje(0, 5), "0");
}

TEST(Hours, PercentOptionsFromZeroToAHundred) {
  std::int64_t centesimas = -1;
  EXPECT_TRUE(leerPorcentaje("80", centesimas));
  EXPECT_EQ(centesimas, 8000);
  EXPECT_TRUE(leerPorcentaje("92,5", centesimas));
  EXPECT_EQ(centesimas, 9250);
  EXPECT_TRUE(leerPorcentaje("100", centesimas));
  EXPECT_EQ(centesimas, 10000);
  // "101" and "100.01" read but pass 10000 hundredths, "1.234" has a third decimal, and
  // leerDecimal rejects the sign in "-5" and the '%' in "80%".
  for (const char* bad : {"", "101", "100.01", "80%", "-5", "1.234", "ochenta"})
    EXPECT_FALSE(leerPorcentaje(bad, centesimas)) << bad;
}

}  // namespace
