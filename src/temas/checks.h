// The checks of vortem-temas: what it tells of each line as the loader reads
// it, and of each unit once every line is read.
#ifndef VORTEM_TEMAS_CHECKS_H_
#define VORTEM_TEMAS_CHECKS_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/loader.h"
#include "temas/units.h"
#include "temas/warnings.h"

// Feeds every row to `units` and counts into `warnings` what is odd about the
// rows of the units shown: a line with fewer or more than ten columns, a
// malformed or open quoted field, a row of unknown kind, tier hours that are
// not a positive number.
class Checks : public LoadObserver {
 public:
  Checks(Units& units, Warnings& warnings) : units_(units), warnings_(warnings) {}

  void quoteTrouble(std::size_t Linea, std::size_t Indice, bool open, std::string_view text) override;
  void row(std::size_t Linea, std::size_t columns, const Fila& KA) override;

  // Once every line is read: what is odd about each unit shown as a whole.
  // Its rows only of unknown kind, a name vortem's command line cannot give,
  // rows in more than one place or in more than one pass, no text or an
  // empty one.
  void finish();

 private:
  struct Quote {
    std::size_t column;
    bool open;
    std::string text;
  };

  void columns(std::size_t Linea, std::size_t count);

  Units& units_;
  Warnings& warnings_;
  // The line each column of the loader's working record was last read from;
  // 0 while no line has reached it.
  std::size_t source_[10] = {};
  std::vector<Quote> quotes_;  // the current line's
};

// Whether vortem reads `hours` as a tier's hours and they are a positive
// number: "2", "1.5", "1,5"; not "", " 0", "00".
bool isPositiveHours(std::string_view hours);

#endif  // VORTEM_TEMAS_CHECKS_H_
