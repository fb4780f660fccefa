// What the plan needs of the whole catalogue, read once beside the rows the
// loader keeps: every unit, as the diagnosis sums it up, and its Core-Tier1
// and Core-Tier2 hours as its page shows them: the hours in the heading of
// its first group of each tier, which the page's own grouping decides.
#ifndef VORTEM_VORTEM_PLAN_UNIT_HOURS_H_
#define VORTEM_VORTEM_PLAN_UNIT_HOURS_H_

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "catalogue/loader.h"
#include "diagnosis/units.h"
#include "vortem_plan/courses.h"
#include "vortem_plan/hours.h"

struct HorasDeTema {
  Horas tier1 = 0;
  Horas tier2 = 0;
  Horas total() const { return tier1 + tier2; }
};

class HorasDelCatalogo : public LoadObserver {
 public:
  HorasDelCatalogo();

  void quoteTrouble(std::size_t, std::size_t, bool, std::string_view) override {}
  void row(std::size_t Linea, std::size_t columns, const Fila& KA) override;

  const Units& units() const { return units_; }
  // A unit's hours; 0 in a tier where its page has no group of it, or
  // where the heading's hours are not a number.
  HorasDeTema horas(const Unit& unit) const;
  // Headings whose hours are not a number, each with its catalogue line.
  const std::vector<AvisoDelPlan>& avisos() const { return avisos_; }

 private:
  struct Entry {
    HorasDeTema horas;
    bool tier1 = false, tier2 = false;  // its first heading of the tier is seen
  };
  Units units_;
  std::unordered_map<const Unit*, Entry> entries_;
  std::vector<AvisoDelPlan> avisos_;
};

#endif  // VORTEM_VORTEM_PLAN_UNIT_HOURS_H_
