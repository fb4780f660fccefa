#include "temas/checks.h"

#include <algorithm>

namespace {

const std::size_t kColumns = 10;
const std::size_t kLongest = 60;  // bytes of a catalogue text a warning shows

// A catalogue text in a warning: in double quotes, and cut short when long,
// so that one row cannot swell the report.
std::string quoted(std::string_view text) {
  if (text.size() <= kLongest) return "\"" + std::string(text) + "\"";
  return "\"" + std::string(text.substr(0, kLongest)) + "\"...";
}

std::string lineOf(std::size_t line) { return "LInea " + std::to_string(line); }

std::string unitOf(const Unit& unit) { return "\"" + unit.typed + "\" (" + describe(unit.places) + ")"; }

// "la 10" or "las 4-9": columns first to last, counted from 1.
std::string columnsOf(std::size_t first, std::size_t last) {
  if (first == last) return "la " + std::to_string(first);
  return "las " + std::to_string(first) + "-" + std::to_string(last);
}

}  // namespace

bool isPositiveHours(std::string_view hours) {
  bool digit = false, nonzero = false, separator = false;
  for (const char c : hours) {
    if (c >= '0' && c <= '9') {
      digit = true;
      nonzero = nonzero || c != '0';
    } else if ((c == '.' || c == ',') && !separator) {
      separator = true;
    } else {
      return false;
    }
  }
  return digit && nonzero;
}

void Checks::quoteTrouble(std::size_t, std::size_t Indice, bool open, std::string_view text) {
  // One byte more than a warning shows, so that it knows the text is longer.
  quotes_.push_back({Indice, open, std::string(text.substr(0, kLongest + 1))});
}

void Checks::row(std::size_t Linea, std::size_t count, const Fila& KA) {
  const Unit& unit = units_.add(Linea, KA);
  if (unit.shown) {
    columns(Linea, count);
    for (const Quote& quote : quotes_) {
      if (std::string* text = warnings_.add(Aviso::kQuote)) {
        *text = lineOf(Linea) + ", columna " + std::to_string(quote.column) +
                (quote.open ? ": comillas sin cerrar; el campo llega al final de la lInea"
                            : ": texto tras la comilla que cierra") +
                "; se lee como " + quoted(quote.text);
      }
    }
    if (!isKnownKind(KA)) {
      if (std::string* text = warnings_.add(Aviso::kUnknownKind)) {
        *text = lineOf(Linea) + ": tipo " + (KA.COD_T == '\0' ? std::string("vacIo") : quoted({&KA.COD_T, 1})) +
                ", no k, t u o; la fila no llega a la pAgina";
      }
    } else if (KA.COD_T == 't') {
      for (const auto& tier :
           {std::make_pair("Core-Tier1", KA.NUM_TIER_1), std::make_pair("Core-Tier2", KA.NUM_TIER_2)}) {
        if (tier.second == "0" || isPositiveHours(tier.second)) continue;
        if (std::string* text = warnings_.add(Aviso::kHours)) {
          *text = lineOf(Linea) + ": horas " + tier.first + " " + quoted(tier.second) +
                  ", que no son un nUmero positivo ni \"0\"; vortem las toma por horas";
        }
      }
    }
  }
  quotes_.clear();
  for (std::size_t i = 0; i < std::min(count, kColumns); ++i) source_[i] = Linea;
}

// A short line takes its later columns from the lines before it, as the
// loader's working record keeps them; a long one loses those past the tenth.
void Checks::columns(std::size_t Linea, std::size_t count) {
  if (count > kColumns) {
    if (std::string* text = warnings_.add(Aviso::kLongLine)) {
      *text =
          lineOf(Linea) + ": " + std::to_string(count) + " columnas; vortem no lee " + columnsOf(kColumns + 1, count);
    }
    return;
  }
  if (count == kColumns) return;
  std::string* text = warnings_.add(Aviso::kShortLine);
  if (text == nullptr) return;
  *text = lineOf(Linea) + ": " + std::to_string(count) + (count == 1 ? " columna" : " columnas") + " de 10; vortem";
  // The lines set a prefix of the columns: those no line has reached yet
  // are the last ones.
  std::string taken;
  std::size_t first = count;
  while (first < kColumns && source_[first] != 0) {
    std::size_t last = first;
    while (last + 1 < kColumns && source_[last + 1] == source_[first]) ++last;
    if (!taken.empty()) taken += last + 1 == kColumns ? " y " : ", ";
    taken += columnsOf(first + 1, last + 1) + " de la lInea " + std::to_string(source_[first]);
    first = last + 1;
  }
  if (!taken.empty()) *text += " toma " + taken;
  if (first < kColumns) {
    *text += std::string(taken.empty() ? "" : " y") + (first + 1 == kColumns ? " deja vacIa " : " deja vacIas ") +
             columnsOf(first + 1, kColumns);
  }
}

void Checks::finish() {
  // An empty file, a header alone, or lines ended by CR alone (read as one
  // line, the header): vortem finds nothing in it.
  if (units_.all().empty()) {
    if (std::string* text = warnings_.add(Aviso::kNoRows))
      *text = "El archivo no tiene filas de datos; vortem no encuentra ningUn tema en El";
  }
  for (const Unit& unit : units_.all()) {
    if (!unit.shown) continue;
    if (!unit.reachesPage()) {
      if (std::string* text = warnings_.add(Aviso::kNeverFound))
        *text = unitOf(unit) + ": sOlo tiene filas de tipo desconocido; vortem no lo encuentra";
      continue;
    }
    if (unit.slashInArea()) {
      if (std::string* text = warnings_.add(Aviso::kUnnameable))
        *text = unitOf(unit) + ": el Area tiene \"/\"; vortem parte el nombre en la primera y no lo encuentra";
    } else if (unit.dropped()) {
      if (std::string* text = warnings_.add(Aviso::kUnnameable))
        *text = unitOf(unit) + ": tiene \"))\"; vortem ignora un argumento asI y no lo busca";
    }
    if (unit.places.count > 1) {
      if (std::string* text = warnings_.add(Aviso::kSplit))
        *text = unitOf(unit) + ": sus filas estAn en " + std::to_string(unit.places.count) + " lugares";
    }
    if (unit.passes > 1) {
      if (std::string* text = warnings_.add(Aviso::kPasses)) {
        *text = unitOf(unit) + ": filas fuera de orden (texto, Core-Tier1, Core-Tier2, Elective, objetivos); " +
                "vortem lo escribe en " + std::to_string(unit.passes) + " pasadas, la segunda desde la lInea " +
                std::to_string(unit.second_pass);
      }
    }
    if (unit.count(Group::kText) == 0) {
      if (std::string* text = warnings_.add(Aviso::kNoText)) *text = unitOf(unit) + ": no tiene fila de texto (k)";
    } else if (unit.empty_texts != 0) {
      if (std::string* text = warnings_.add(Aviso::kEmptyText))
        *text = unitOf(unit) + ": su texto (k) de la lInea " + std::to_string(unit.first_empty_text) + " estA vacIo";
    }
  }
}
