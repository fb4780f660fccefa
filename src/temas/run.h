// The run of vortem-temas: read the catalogue, list its units, tell what is
// odd about them, answer the words it was given.
#ifndef VORTEM_TEMAS_RUN_H_
#define VORTEM_TEMAS_RUN_H_

#include <ostream>
#include <string>
#include <vector>

// Reads VorTem.csv in the working folder; lists on `salida` the units whose
// typed form holds one of the words `argv[1]`... (every unit without words),
// then the closest units for a word that found none, then the warnings.
// Errors go to `errores`. Returns the exit status: 0 when every word found a
// unit and there was no warning, 1 otherwise, 2 when the catalogue cannot be
// read or the list cannot be written.
int VortemTemas(int argc, const char* const argv[], std::ostream& salida, std::ostream& errores);

// The same run over the catalogue file `catalogo` and the words `palabras`.
int ListarTemas(const std::string& catalogo, const std::vector<std::string>& palabras, std::ostream& salida,
                std::ostream& errores);

#endif  // VORTEM_TEMAS_RUN_H_
