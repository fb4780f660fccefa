#include "page/passes.h"

namespace {

// A group goes on while its own test holds, and looks at nothing else: a
// topic with hours in both tiers joins a running Core-Tier2 group. A tier
// holds hours unless its text is exactly "0" (" 0", "00" and "" are hours).
bool fits(Group group, const Fila& row) {
  switch (group) {
    case Group::kTier1: return row.COD_T == 't' && row.NUM_TIER_1 != "0";
    case Group::kTier2: return row.COD_T == 't' && row.NUM_TIER_2 != "0";
    case Group::kElective: return row.COD_T == 't' && row.NUM_TIER_1 == "0" && row.NUM_TIER_2 == "0";
    case Group::kOutcomes: return row.COD_T == 'o';
    default: return false;
  }
}

Group following(Group step) {
  switch (step) {
    case Group::kText: return Group::kTier1;
    case Group::kTier1: return Group::kTier2;
    case Group::kTier2: return Group::kElective;
    case Group::kElective: return Group::kOutcomes;
    default: return Group::kNone;  // the pass is over
  }
}

}  // namespace

bool isKnownKind(const Fila& row) { return row.COD_T == 'k' || row.COD_T == 't' || row.COD_T == 'o'; }

Placement PassGrouper::place(const Fila& row) {
  Placement placement;
  if (!isKnownKind(row)) return placement;
  // Every known row has a step in a pass, so a fresh pass always places it.
  for (;;) {
    if (step_ == Group::kNone) {
      placement.new_pass = true;
      step_ = Group::kText;
    }
    if (step_ == Group::kText) {
      step_ = Group::kTier1;
      if (row.COD_T == 'k') {
        placement.group = Group::kText;
        return placement;
      }
    }
    if (fits(step_, row)) {
      placement.opens = !open_;
      open_ = true;
      placement.group = step_;
      return placement;
    }
    if (open_) {
      placement.closes = true;
      placement.closed = step_;
      open_ = false;
    }
    step_ = following(step_);
  }
}

Group PassGrouper::finish() {
  const Group open = open_ ? step_ : Group::kNone;
  open_ = false;
  step_ = Group::kNone;
  return open;
}
