// The list of vortem-temas: each unit shown, as vortem's command line names
// it, with the lines it stands on and what the page would hold of it.
#ifndef VORTEM_VORTEM_TEMAS_LISTING_H_
#define VORTEM_VORTEM_TEMAS_LISTING_H_

#include <ostream>

#include "diagnosis/units.h"

// Writes a line per unit shown, in catalogue order, then the number of
// units and rows: of all, or, when `searched`, of those shown and of all.
void printUnits(const Units& units, bool searched, std::ostream& out);

#endif  // VORTEM_VORTEM_TEMAS_LISTING_H_
