// Why a file failed, in the programs' Spanish, for their users. It says
// what the system told; it never decides the run's status.
#ifndef VORTEM_SYSTEM_FAILURE_REASON_H_
#define VORTEM_SYSTEM_FAILURE_REASON_H_

#include <ostream>
#include <string>

#include "system/file_failure.h"

// Writes the line that says why a file failed, where the system says it:
// the catalogue read, or the page (`pagina`) saved. Nothing when it gave
// no reason, nor for a missing catalogue, which the lines before it tell.
void EscribirPorQue(const FileFailure& fallo, bool pagina, std::ostream& consola);

// The same for the file `archivo`, read or, when `escribir`, saved.
void EscribirPorQue(const FileFailure& fallo, const std::string& archivo, bool escribir, std::ostream& consola);

// Writes the line that says that the working folder holds the catalogue
// by a near name, `hallado` (see nearName), and what to rename it to.
void EscribirNombreParecido(const std::string& hallado, std::ostream& consola);

#endif  // VORTEM_SYSTEM_FAILURE_REASON_H_
