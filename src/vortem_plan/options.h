// The command line of vortem-plan.
#ifndef VORTEM_VORTEM_PLAN_OPTIONS_H_
#define VORTEM_VORTEM_PLAN_OPTIONS_H_

#include <ostream>
#include <string>

#include "vortem_plan/coverage.h"

struct OpcionesDelPlan {
  bool ayuda = false;    // -h, --help
  bool version = false;  // --version
  std::string plan = "Plan.csv";
  bool ordenes = false;  // --ordenes: `plan` is a file of vortem commands
  std::string carpeta = "Plan";
  Reglas reglas;      // --minimo-tier2, --meta-tier2
  std::string error;  // a bad option or value
};

// Reads `argv[1]`...: options, and at most one plan file.
OpcionesDelPlan leerOpcionesDelPlan(int argc, const char* const argv[]);

// The usage text, in the program's Spanish.
void escribirUsoDelPlan(std::ostream& out);

#endif  // VORTEM_VORTEM_PLAN_OPTIONS_H_
