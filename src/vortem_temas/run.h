// The run of vortem-temas: read the catalogue, list its units, answer the
// words and unit arguments it was given, tell what is odd about it. This
// folder is the program vortem-temas and nothing else: no other program
// includes it.
#ifndef VORTEM_VORTEM_TEMAS_RUN_H_
#define VORTEM_VORTEM_TEMAS_RUN_H_

#include <ostream>
#include <string>
#include <vector>

#include "vortem_temas/options.h"

// Reads VorTem.csv in the working folder as the command line
// `argv[1]`... asks (see leerOpciones; `utf8` as there); lists on `salida`
// the units whose typed form holds one of the words, or that a unit
// argument finds (every unit without words), answers each unit argument
// and each word that found none, then gives the warnings. Errors go to
// `errores`. Returns the exit status: 0 when every unit argument and word
// found its unit and there was no warning, 1 otherwise, 2 when the
// catalogue cannot be read, the list cannot be written or the command line
// is wrong.
int VortemTemas(int argc, const char* const argv[], std::ostream& salida, std::ostream& errores,
                const std::vector<std::string>& utf8 = {});

// The same run over the catalogue file `catalogo`.
int ListarTemas(const std::string& catalogo, const Opciones& opciones, std::ostream& salida, std::ostream& errores);

// The same for the words `palabras`, as if typed after the command.
int ListarTemas(const std::string& catalogo, const std::vector<std::string>& palabras, std::ostream& salida,
                std::ostream& errores);

#endif  // VORTEM_VORTEM_TEMAS_RUN_H_
