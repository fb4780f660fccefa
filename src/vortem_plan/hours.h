// Hours as the plan and the catalogue write them ("2", "1.5", "1,5"), kept
// exact: a whole number of thousandths of an hour, so that sums and shares
// are never rounded and every figure printed is the one computed.
#ifndef VORTEM_VORTEM_PLAN_HOURS_H_
#define VORTEM_VORTEM_PLAN_HOURS_H_

#include <cstdint>
#include <string>
#include <string_view>

using Horas = std::int64_t;  // thousandths of an hour
constexpr Horas kUnaHora = 1000;

// Reads `text` as hours: digits, with at most one decimal point or comma
// and at most three decimals, below a million hours. False, with `horas`
// unchanged, for anything else: blanks, a sign, "1.5.2", "", "2h".
bool leerHoras(std::string_view text, Horas& horas);

// `horas` with no more decimals than it needs, the decimal mark `decimal`:
// "2", "1.5", "0,125".
std::string escribirHoras(Horas horas, char decimal = '.');

// A share in hundredths of a percent (8000 is 80%): read as "80", "92.5",
// "92,5", from 0 to 100 with at most two decimals.
bool leerPorcentaje(std::string_view text, std::int64_t& centesimas);

// Whether `parte` of `todo` is at least `centesimas` hundredths of a
// percent, computed exactly; a `todo` of 0 is every share.
bool alcanza(Horas parte, Horas todo, std::int64_t centesimas);

// `parte` of `todo` as a percent, cut (never rounded up) to one decimal,
// with `decimal` as its mark: "84,6", "100"; "100" where `todo` is 0.
std::string escribirPorcentaje(Horas parte, Horas todo, char decimal = ',');

#endif  // VORTEM_VORTEM_PLAN_HOURS_H_
