#include "vortem_plan/hours.h"

namespace {

// A number of at most `whole` digits before the mark and `decimals` after
// it, as a whole number of 10^-decimals.
bool leerDecimal(std::string_view text, int whole, int decimals, std::int64_t& out) {
  std::int64_t value = 0;
  int before = 0, after = 0;
  bool mark = false;
  for (const char c : text) {
    if (c == '.' || c == ',') {
      if (mark || before == 0) return false;
      mark = true;
      continue;
    }
    if (c < '0' || c > '9') return false;
    if (mark ? ++after > decimals : ++before > whole) return false;
    value = value * 10 + (c - '0');
  }
  if (before == 0 || (mark && after == 0)) return false;
  for (; after < decimals; ++after) value *= 10;
  out = value;
  return true;
}

// The 128-bit product of two numbers below 2^63, as two halves.
struct Wide {
  std::uint64_t high, low;
  bool operator>=(const Wide& other) const { return high != other.high ? high > other.high : low >= other.low; }
};

Wide times(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a_lo = a & 0xFFFFFFFFu, a_hi = a >> 32, b_lo = b & 0xFFFFFFFFu, b_hi = b >> 32;
  const std::uint64_t lo_lo = a_lo * b_lo, hi_lo = a_hi * b_lo, lo_hi = a_lo * b_hi, hi_hi = a_hi * b_hi;
  const std::uint64_t middle = (lo_lo >> 32) + (hi_lo & 0xFFFFFFFFu) + (lo_hi & 0xFFFFFFFFu);
  return {hi_hi + (hi_lo >> 32) + (lo_hi >> 32) + (middle >> 32), (middle << 32) | (lo_lo & 0xFFFFFFFFu)};
}

}  // namespace

bool leerHoras(std::string_view text, Horas& horas) { return leerDecimal(text, 6, 3, horas); }

std::string escribirHoras(Horas horas, char decimal) {
  std::string text = std::to_string(horas / kUnaHora);
  Horas fraction = horas % kUnaHora;
  if (fraction != 0) {
    text += decimal;
    for (Horas digit = kUnaHora / 10; fraction != 0; digit /= 10) {
      text += static_cast<char>('0' + fraction / digit);
      fraction %= digit;
    }
  }
  return text;
}

bool leerPorcentaje(std::string_view text, std::int64_t& centesimas) {
  std::int64_t value;
  if (!leerDecimal(text, 3, 2, value) || value > 10000) return false;
  centesimas = value;
  return true;
}

bool alcanza(Horas parte, Horas todo, std::int64_t centesimas) {
  if (todo <= 0) return true;
  // parte / todo >= centesimas / 10000
  return times(static_cast<std::uint64_t>(parte), 10000) >=
         times(static_cast<std::uint64_t>(todo), static_cast<std::uint64_t>(centesimas));
}

std::string escribirPorcentaje(Horas parte, Horas todo, char decimal) {
  if (todo <= 0) return "100";
  // Tenths of a percent, cut, digit by digit as by hand: 79.99% must not
  // read as 80%, and no product grows past the hours themselves.
  const std::uint64_t whole = static_cast<std::uint64_t>(todo);
  std::uint64_t rest = static_cast<std::uint64_t>(parte);
  std::uint64_t tenths = rest / whole;
  rest %= whole;
  for (int digit = 0; digit < 3; ++digit) {
    rest *= 10;
    tenths = tenths * 10 + rest / whole;
    rest %= whole;
  }
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) {
    text += decimal;
    text += static_cast<char>('0' + tenths % 10);
  }
  return text;
}
