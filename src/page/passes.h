// How the page lays out one unit's rows: in passes, each of them the unit's
// text, then at most one Core-Tier1, one Core-Tier2, one Elective and one
// Outcomes group, in that order; rows in another order take further passes.
// The page writer and vortem-temas, which counts passes and groups, read a
// unit's rows through this one routine, a row at a time, so that neither
// needs the rules twice nor the rows at once.
#ifndef VORTEM_PAGE_PASSES_H_
#define VORTEM_PAGE_PASSES_H_

#include "catalogue/knowledge_area.h"

// Whether the page shows a row at all: a row of another kind than k, t and o
// is passed over as if it were not there.
bool isKnownKind(const Fila& row);

// A row's place on the page.
enum class Group {
  kNone,  // a row of unknown kind: nowhere
  kText,  // the unit's text
  kTier1,
  kTier2,
  kElective,
  kOutcomes,
};

// Where one row lands, and what its arrival ends and begins, in this order:
// the open group closes, a pass begins, the row opens its group (and gives
// its heading), the row takes its place.
struct Placement {
  bool closes = false;
  Group closed = Group::kNone;
  bool new_pass = false;
  bool opens = false;
  Group group = Group::kNone;
};

// Places a unit's rows, given in catalogue order.
class PassGrouper {
 public:
  Placement place(const Fila& row);
  // After the unit's last row: returns the group still open, kNone if none,
  // and closes it.
  Group finish();

 private:
  Group step_ = Group::kNone;  // the pass's step; kNone before the first pass
  bool open_ = false;          // a group of this step is open
};

#endif  // VORTEM_PAGE_PASSES_H_
