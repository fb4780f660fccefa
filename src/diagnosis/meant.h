// Rows as they were meant, where vortem reads them otherwise: every row of
// a file whose columns are shifted, and a row whose unit name holds a comma
// that an exporter left unquoted, which vortem cuts there. Kept as units of
// their own, so that an answer can say where a unit stands that vortem
// does not find. It reads lines and never changes them.
#ifndef VORTEM_DIAGNOSIS_MEANT_H_
#define VORTEM_DIAGNOSIS_MEANT_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/knowledge_area.h"
#include "diagnosis/shift.h"
#include "diagnosis/units.h"
#include "page/passes.h"

class Relectura {
 public:
  // Rows as meant go to `meant`; the file's lines are shifted as
  // `corrimiento` says (by no column, where they are not).
  Relectura(Units& meant, const Corrimiento& corrimiento)
      : meant_(meant),
        shift_(corrimiento.columnas),
        at_(corrimiento.desde),
        left_(corrimiento.izquierda),
        apart_(corrimiento.sueltas) {}

  // Line `Linea`, `line`, of `columns` columns, which vortem read as `KA`.
  // Where it was meant otherwise, adds the row as meant to the units; where
  // a name cut at its commas is why, returns how many columns the cut took
  // (0 otherwise).
  std::size_t row(std::size_t Linea, std::string_view line, std::size_t columns, const Fila& KA) {
    // Most rows are read as meant: ten columns, a known kind.
    if (shift_ == 0 && (columns <= 10 || isKnownKind(KA))) return 0;
    return reread(Linea, line, columns, KA);
  }

  // The name the last cut line meant, and whether its unit as meant is
  // shown.
  const std::string& cutName() const { return name_; }
  bool cutShown() const { return shown_; }

 private:
  std::size_t reread(std::size_t Linea, std::string_view line, std::size_t columns, const Fila& KA);

  Units& meant_;
  std::size_t shift_, at_;
  bool left_;
  std::vector<std::size_t> apart_;  // columns of more not side by side, in order
  std::string name_;
  bool shown_ = false;
};

// The columns a name cut at unquoted commas took in `cells`, where the
// row's kind (k, t or o) and its row number then stand that many columns
// on, and each piece after a comma begins with a blank, as words after a
// comma do; 0 where that is not so.
std::size_t cutAt(const std::vector<std::string>& cells);

#endif  // VORTEM_DIAGNOSIS_MEANT_H_
