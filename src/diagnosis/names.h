// Unit names as a person reads them: two names that differ only in case,
// accents, blanks or encoding look the same on a screen, while vortem,
// which compares bytes, tells them apart. Here they are folded to one form,
// and what sets two alike names apart is put in words. Folded names are for
// comparing only; vortem's look-up never uses them.
#ifndef VORTEM_DIAGNOSIS_NAMES_H_
#define VORTEM_DIAGNOSIS_NAMES_H_

#include <cstdint>
#include <string>
#include <string_view>

// `text`, read in its own encoding, in a form that is the same for every way
// of writing what a reader sees as one name: lower case, accents taken off
// (á a, ñ n, ß ss), blanks at its ends dropped and each run of blanks inside
// (spaces, tabs, no-break spaces) made one space. UTF-8.
std::string plegado(std::string_view text);

// The same for a typed form, area and name apart: "al/basic analysis".
std::string plegado(std::string_view area, std::string_view name);

// `text`, read in its own encoding, with its letters' accents taken off in
// their own case (Á A, ñ n, ß ss), blanks at its ends dropped and each run
// of blanks inside made one space, characters that print as nothing
// dropped. UTF-8.
std::string sinAcentos(std::string_view text);

// A hash of plegado(area, name), the same for names that fold alike, made
// without building the folded form where the name is ASCII.
std::uint64_t plegadoHash(std::string_view area, std::string_view name);

// What sets the unit `area_b`/`name_b` apart from `area_a`/`name_a`, in
// words: "los blancos (al final del nombre)", "las mayUsculas", "los
// acentos", "caracteres que no se ven", "la codificaciOn (UTF-8 y
// Windows-1252)" where `codificacion` asks for it, "el Area", joined by
// commas and "y"; empty when nothing of those differs. Blanks, case,
// accents and invisible characters are told where the names are otherwise
// alike; the area is told when the areas differ by more than those.
std::string diferencias(std::string_view area_a, std::string_view name_a, std::string_view area_b,
                        std::string_view name_b, bool codificacion = true);

#endif  // VORTEM_DIAGNOSIS_NAMES_H_
