// The unit checks of the catalogue's diagnosis: what is told of each unit
// shown once every line is read.
#ifndef VORTEM_DIAGNOSIS_UNIT_CHECKS_H_
#define VORTEM_DIAGNOSIS_UNIT_CHECKS_H_

#include "diagnosis/units.h"
#include "diagnosis/warnings.h"

// Counts into `warnings` what is odd about each unit shown: rows only of
// unknown kind, a name vortem's command line cannot give, a name whose
// blanks or control characters nobody sees or that is empty, two units that
// differ only in case, blanks, accents or encoding, rows in both encodings,
// in more than one place or in more than one pass, no text or an empty one.
// A unit that only lines cut out of a cell made is left alone: that cell is
// told; so is one whose every row a comma cut in its name (the lines are
// told), and one whose name is a formula (the formula is told).
void checkUnits(const Units& units, Warnings& warnings);

// "\"AL/Basic Analysis\" (lIneas 2-10)": a unit as warnings name it.
std::string unitOf(const Unit& unit);

#endif  // VORTEM_DIAGNOSIS_UNIT_CHECKS_H_
