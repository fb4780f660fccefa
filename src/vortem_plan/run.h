// The run of vortem-plan: read the plan and the catalogue, write every
// course's page as vortem writes it and the programme's coverage, remove the
// pages of courses no longer in the plan, and say how each student path
// meets the rules. This folder is the program vortem-plan and nothing else:
// no other program includes it.
#ifndef VORTEM_VORTEM_PLAN_RUN_H_
#define VORTEM_VORTEM_PLAN_RUN_H_

#include <ostream>

// Runs in the working folder, which holds VorTem.csv, as the command line
// `argv[1]`... asks (see leerOpcionesDelPlan). Results go to `salida`,
// trouble to `errores`. Returns the exit status: 0 when every student path
// meets the rules, every unit is found and nothing is told; 1 when
// something is; 2 when the catalogue or the plan cannot be read (nothing is
// created then), a file cannot be written or removed, or an option is
// wrong.
int VortemPlan(int argc, const char* const argv[], std::ostream& salida, std::ostream& errores);

#endif  // VORTEM_VORTEM_PLAN_RUN_H_
