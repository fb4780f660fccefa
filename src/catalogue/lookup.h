// How vortem looks up a unit argument: the forms the argument may take in a
// catalogue, and the order in which they are tried. Every program asks this
// one place, so that they never disagree on what is found; it never reads
// the catalogue itself.
#ifndef VORTEM_CATALOGUE_LOOKUP_H_
#define VORTEM_CATALOGUE_LOOKUP_H_

#include <string>
#include <vector>

// One unit argument and the forms it is looked up in.
struct TemaBuscado {
  std::string tecleado;             // as typed (argv): the console shows it
  std::vector<std::string> formas;  // one or two, in the order they are tried
};

// The forms of the argument `tecleado`: first as typed, then, where it has
// letters beyond ASCII, in the other encoding a catalogue may be in (UTF-8
// or Windows-1252). `utf8` is the same argument as the system keeps it in
// UTF-8 where that holds more than argv (Windows' wide command line), or
// `tecleado` itself: where it differs, it is the other form. `cambiado`
// says that the system's code page changed what the user typed, `utf8`,
// into `tecleado` (a letter it lacks became '?' or a plain letter): then
// `utf8` is tried first, so that "AL/B\xC4\x81sic" never finds "AL/Basic"
// while the catalogue holds the unit as typed.
TemaBuscado temaBuscado(const std::string& tecleado, const std::string& utf8, bool cambiado = false);

// The first of the argument's forms that `encuentra(forma)` finds, or
// nullptr when none does.
template <class Encuentra>
const std::string* BuscarTema(const TemaBuscado& tema, Encuentra&& encuentra) {
  for (const std::string& forma : tema.formas)
    if (encuentra(forma)) return &forma;
  return nullptr;
}

#endif  // VORTEM_CATALOGUE_LOOKUP_H_
