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
// told), and one whose name is a formula (the formula is told). `dos`: the
// file is in MS-DOS's code page 850, told once; its accents, which read as
// hard spaces and control characters, are not told again in each name.
void checkUnits(const Units& units, Warnings& warnings, bool dos = false);

// "\"AL/Basic Analysis\" (lIneas 2-10)": a unit as warnings name it.
std::string unitOf(const Unit& unit);

#endif  // VORTEM_DIAGNOSIS_UNIT_CHECKS_H_
