#include "diagnosis/checks.h"

#include <algorithm>
#include <cstring>

#include "csv/line_scanner.h"

namespace {

const std::size_t kColumns = 10;
const std::size_t kLongest = 60;  // characters of a catalogue text a warning shows
// A quoted cell runs on over at most this many lines; past them, the quote
// is only left open.
const std::size_t kCellLines = 20;

std::string lineOf(std::size_t line) { return "LInea " + std::to_string(line); }

// "la 10" or "las 4-9": columns first to last, counted from 1.
std::string columnsOf(std::size_t first, std::size_t last) {
  if (first == last) return "la " + std::to_string(first);
  return "las " + std::to_string(first) + "-" + std::to_string(last);
}

const char* groupName(Group group) {
  switch (group) {
    case Group::kTier1: return "Core-Tier1";
    case Group::kTier2: return "Core-Tier2";
    case Group::kElective: return "Elective";
    case Group::kOutcomes: return "objetivos";
    default: return "texto";
  }
}

// Whether `line` closes a quoted cell that an earlier line left open: a
// quote that is not one of a doubled pair, followed by a comma or the end.
bool closesCell(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '"') continue;
    if (i + 1 < line.size() && line[i + 1] == '"') {
      ++i;
      continue;
    }
    return i + 1 == line.size() || line[i + 1] == ',';
  }
  return false;
}

// Whether every byte is ASCII, words at a time: every line is asked.
bool asciiLine(std::string_view line) {
  const char* p = line.data();
  const std::size_t n = line.size();
  const auto word = [](const char* at) {
    std::uint64_t w;
    std::memcpy(&w, at, 8);
    return w;
  };
  std::uint64_t high = 0;
  if (n < 8) {
    for (std::size_t i = 0; i < n; ++i) high |= static_cast<unsigned char>(p[i]);
  } else {
    std::size_t i = 0;
    for (; i + 32 <= n; i += 32) high |= word(p + i) | word(p + i + 8) | word(p + i + 16) | word(p + i + 24);
    for (; i + 8 <= n; i += 8) high |= word(p + i);
    high |= word(p + n - 8);  // the last bytes, some of them again
  }
  return (high & 0x8080808080808080ull) == 0;
}

// The text a record holds of column `column` (2, 3, 5, 7 to 10).
std::string_view columnText(const Fila& row, std::size_t column) {
  switch (column) {
    case 2: return row.STR_KA;
    case 3: return row.STR_KU;
    case 5: return row.COD_T == '\0' ? std::string_view() : std::string_view(&row.COD_T, 1);
    case 7: return row.COD_LEVEL;
    case 8: return row.NUM_TIER_1;
    case 9: return row.NUM_TIER_2;
    default: return row.STR_DESCRIPTION;
  }
}

}  // namespace

std::string quoted(std::string_view text) {
  bool cut;
  const std::string shown = mostrar(text, codificacionDe(text), kLongest, cut);
  return "\"" + shown + (cut ? "\"..." : "\"");
}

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

void Checks::text(std::size_t Linea, std::string_view line) {
  line_ = line;
  encoding_ = asciiLine(line) ? Codificacion::kAscii : codificacionDe(line);
  if (encoding_ == Codificacion::kWindows1252) traces_.windows1252Line(Linea, line);
  if (encoding_ == Codificacion::kUtf8 && utf8_line_ == 0) utf8_line_ = Linea;
  if (encoding_ == Codificacion::kWindows1252 && windows1252_line_ == 0) windows1252_line_ = Linea;
  // The lines after an open cell: one may close it.
  if (cell_.line != 0 && cell_.closed_at == 0 && closesCell(line)) cell_.closed_at = Linea;
}

void Checks::nulByte(std::size_t, std::size_t Indice) { nuls_.push_back(Indice); }

void Checks::quoteTrouble(std::size_t, std::size_t Indice, bool open, std::string_view text) {
  quotes_.push_back({Indice, open, quoted(text)});
  // An open quote runs to the end of the line: the next lines may go on
  // with the same cell.
  opens_cell_ = open;
}

void Checks::row(std::size_t Linea, std::size_t count, const Fila& KA) {
  Unit& unit = units_.add(Linea, KA);
  traces_.row(Linea, line_);
  // A row of empty cells, which spreadsheets write for an empty row they
  // formatted, is of no kind and changes no page; nor is the header below a
  // title a row of the sheet.
  if ((!isKnownKind(KA) && line_.find_first_not_of(',') == std::string_view::npos) || Linea == header_line_) {
    bump(unit.empty_rows);
    endLine(Linea, count);
    return;
  }
  const std::size_t cut = relectura_ ? relectura_->row(Linea, line_, count, KA) : 0;
  if (cut != 0) bump(unit.cut_rows);
  const bool in_cell = cell_.line != 0;
  if (in_cell) {
    cell_.rows.push_back(&unit);
    cell_.shown = cell_.shown || unit.shown;
  }
  if (encoding_ == Codificacion::kUtf8 && unit.utf8_line == 0) unit.utf8_line = Linea;
  if (encoding_ == Codificacion::kWindows1252 && unit.windows1252_line == 0) unit.windows1252_line = Linea;
  // An open quote that starts a cell is told as a cut cell, if the next
  // lines close it; its warnings and theirs are held until then. Whether a
  // cell made a unit up does not hang on which units are shown: the list
  // counts the same units either way.
  if (!quiet_ && !in_cell && opens_cell_) {
    cell_.line = Linea;
    cell_.column = quotes_.empty() ? 0 : quotes_.back().column;
    cell_.shown = unit.shown;
  }
  // A cut line is told for the unit meant as well as the one vortem reads.
  if (!quiet_ && cut != 0 && (unit.shown || relectura_->cutShown())) {
    cutName(Linea, cut, KA);
  } else if (unit.shown && !quiet_) {
    columns(Linea, count);
    for (const Quote& quote : quotes_) {
      warn(Aviso::kQuote, [&] {
        return lineOf(Linea) + ", columna " + std::to_string(quote.column) +
               (quote.open ? ": comillas sin cerrar; el campo llega al final de la lInea"
                           : ": texto tras la comilla que cierra") +
               "; se lee como " + quote.text;
      });
    }
    for (const std::size_t column : nuls_) {
      // Numbers stop at a NUL anyway, and only a kind's first byte counts.
      const bool changes = column == 2 || column == 3 || column >= 7 || (column == 5 && KA.COD_T == '\0');
      if (!changes) continue;
      warn(Aviso::kNul, [&] {
        return lineOf(Linea) + ", columna " + std::to_string(column) +
               ": un byte NUL; vortem corta el texto ahI y lo lee como " + quoted(columnText(KA, column));
      });
    }
    if (!isKnownKind(KA)) {
      warn(Aviso::kUnknownKind, [&] {
        return lineOf(Linea) + ": tipo " + (KA.COD_T == '\0' ? std::string("vacIo") : quoted({&KA.COD_T, 1})) +
               ", no k, t u o; la fila no llega a la pAgina";
      });
    } else {
      if (KA.COD_T == 't') hours(Linea, KA);
      items(Linea, KA, unit);
    }
  }
  if (cell_.line != 0 && cell_.line != Linea) {
    if (cell_.closed_at == Linea)
      endCell(Linea);
    else if (Linea - cell_.line >= kCellLines)
      releaseCell();
  }
  endLine(Linea, count);
}

void Checks::endLine(std::size_t Linea, std::size_t count) {
  quotes_.clear();
  nuls_.clear();
  opens_cell_ = false;
  for (std::size_t i = 0; i < std::min(count, kColumns); ++i) source_[i] = Linea;
}

void Checks::ctrlZ(std::size_t Linea, std::uint64_t offset) {
  ctrl_z_line_ = Linea;
  ctrl_z_offset_ = offset;
}

void Checks::finish() {
  if (cell_.line != 0) releaseCell();
}

// A short line takes its later columns from the lines before it, as the
// loader's working record keeps them; a long one loses those past the tenth.
void Checks::columns(std::size_t Linea, std::size_t count) {
  if (count > kColumns) return lostColumns(Linea, count);
  if (count == kColumns) return;
  warn(Aviso::kShortLine, [&] {
    std::string text =
        lineOf(Linea) + ": " + std::to_string(count) + (count == 1 ? " columna" : " columnas") + " de 10; vortem";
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
    if (!taken.empty()) text += " toma " + taken;
    if (first < kColumns) {
      text += std::string(taken.empty() ? "" : " y") + (first + 1 == kColumns ? " deja vacIa " : " deja vacIas ") +
              columnsOf(first + 1, kColumns);
    }
    return text;
  });
}

// Empty columns past the tenth, which spreadsheets add, lose nothing; a
// column the header names is told once, as a column vortem never reads. A
// line with more columns than the header, whose text goes on past the
// tenth as words go on after a comma, is a text cut at its commas.
void Checks::lostColumns(std::size_t Linea, std::size_t count) {
  std::vector<std::string> cells;
  csv_core::scanLine(line_.data(), line_.data() + line_.size(), scratch_,
                     [&](std::size_t, const std::string& csv) { cells.push_back(csv); });
  const std::size_t header = kColumns + names_.size();
  std::size_t cut = cells.size() > header ? cells.size() - header : 0;
  for (std::size_t i = kColumns; i < kColumns + cut && cut != 0; ++i) {
    const std::string& piece = cells[i];
    const std::string& before = cells[i - 1];
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // "tOpico, nUcleo" or, a decimal comma, "(1,5 horas)"; an escape
    // character that vortem does not know may stand before the comma.
    const char last = before.size() >= 2 && before.back() == '\\' ? before[before.size() - 2]
                      : before.empty()                            ? '\0'
                                                                  : before.back();
    const bool goes_on = !piece.empty() && (piece[0] == ' ' || (digit(piece[0]) && digit(last)));
    if (!goes_on) cut = 0;
  }
  if (cut != 0) cutText(Linea, cut, cells);
  std::vector<std::string> lost;
  std::size_t shown = 0;
  for (std::size_t i = kColumns + cut; i < cells.size(); ++i) {
    if (cells[i].empty()) continue;
    const std::size_t named = i - kColumns - cut;
    if (named < names_.size() && !names_[named].empty()) {
      if (unread_.size() < names_.size()) unread_.resize(names_.size());
      if (unread_[named] == 0) unread_[named] = Linea;
      continue;
    }
    if (++shown <= 3) lost.push_back(quoted(cells[i]));
  }
  if (shown == 0) return;
  warn(Aviso::kLongLine, [&] {
    std::string text = lineOf(Linea) + ": " + std::to_string(count) + " columnas; vortem no lee " +
                       columnsOf(kColumns + 1, count) + (shown == 1 ? ", que tiene " : ", que tienen ");
    for (std::size_t i = 0; i < lost.size(); ++i) text += (i == 0 ? "" : ", ") + lost[i];
    if (shown > lost.size()) text += " y " + std::to_string(shown - lost.size()) + " textos mAs";
    return text;
  });
}

// A text cut at its commas: the page shows its start, and the rest goes
// to columns vortem never reads.
void Checks::cutText(std::size_t Linea, std::size_t cut, const std::vector<std::string>& cells) {
  warn(Aviso::kCutText, [&] {
    std::string whole = cells[kColumns - 1];
    for (std::size_t i = kColumns; i < kColumns + cut; ++i) whole += "," + cells[i];
    return lineOf(Linea) + ": el texto " + quoted(whole) + " (columna 10) tiene " +
           (cut == 1 ? "una coma" : std::to_string(cut) + " comas") +
           " y no va entre comillas; vortem lo corta en la coma y la pAgina sOlo muestra " +
           quoted(cells[kColumns - 1]) +
           ". Ponga el texto entre comillas, o guarde el archivo con comillas en los textos";
  });
}

// A name cut at its commas: the row's number lands where vortem reads its
// kind, and the rest of the row further on. Told for what it is, rather
// than as a row of unknown kind with text past the tenth column.
void Checks::cutName(std::size_t Linea, std::size_t cut, const Fila& KA) {
  warn(Aviso::kCutName, [&] {
    return lineOf(Linea) + ": el nombre " + quoted(relectura_->cutName()) + " tiene " +
           (cut == 1 ? "una coma" : std::to_string(cut) + " comas") +
           " y no va entre comillas; vortem lo corta en la coma: lee el nombre " + quoted(KA.STR_KU) + " y el tipo " +
           (KA.COD_T == '\0' ? std::string("vacIo") : quoted({&KA.COD_T, 1})) +
           ", y la fila no llega a la pAgina. Ponga el nombre entre comillas, o guarde el archivo con comillas en los "
           "textos";
  });
}

// A tier text that is neither "0" nor a positive number counts as hours.
// That matters only where the page is not the one "0" would give: where
// the topic then lands in another group. Both tiers are told at once, as
// "0" in both is what the topic was probably meant to have.
void Checks::hours(std::size_t Linea, const Fila& KA) {
  // One digit, the common case, is "0" or a positive number.
  const auto good = [](std::string_view hours) {
    return (hours.size() == 1 && hours[0] >= '0' && hours[0] <= '9') || isPositiveHours(hours);
  };
  const bool bad1 = !good(KA.NUM_TIER_1), bad2 = !good(KA.NUM_TIER_2);
  if (!bad1 && !bad2) return;
  // A formula saved as text is told as such.
  if ((bad1 && formulaEnColumna(KA.NUM_TIER_1, 8)) || (bad2 && formulaEnColumna(KA.NUM_TIER_2, 9))) return;
  Fila zero = KA;
  if (bad1) zero.NUM_TIER_1 = "0";
  if (bad2) zero.NUM_TIER_2 = "0";
  PassGrouper grouper = units_.grouperBefore();
  const Group with_zero = grouper.place(zero).group;
  const Group placed = units_.lastPlacement().group;
  if (with_zero == placed) return;
  if ((bad1 && ceroDecimal(KA.NUM_TIER_1)) || (bad2 && ceroDecimal(KA.NUM_TIER_2))) traces_.decimalZero(Linea);
  warn(Aviso::kHours, [&] {
    std::string text = lineOf(Linea) + ": horas ";
    if (bad1) text += "Core-Tier1 " + quoted(KA.NUM_TIER_1);
    if (bad1 && bad2) text += " y ";
    if (bad2) text += "Core-Tier2 " + quoted(KA.NUM_TIER_2);
    return text + (bad1 && bad2 ? ", que no son" : ", que no son un") + " nUmero" + (bad1 && bad2 ? "s" : "") +
           " positivo" + (bad1 && bad2 ? "s" : "") + " ni \"0\"; vortem las toma por horas y pone el tOpico en " +
           groupName(placed) + "; con \"0\" irIa a " + groupName(with_zero);
  });
}

// What a row puts on the page besides its group: a heading's hours are the
// first topic's, and an item has the row's text.
void Checks::items(std::size_t Linea, const Fila& KA, Unit& unit) {
  const Placement& placed = units_.lastPlacement();
  const Group group = placed.group;
  if (group == Group::kTier1 || group == Group::kTier2) {
    const std::string_view hours = group == Group::kTier1 ? KA.NUM_TIER_1 : KA.NUM_TIER_2;
    if (placed.opens) {
      unit.heading_line = Linea;
      unit.setHeadingHours(hours);
    } else if (!unit.sameHours(hours) && isPositiveHours(hours)) {  // other hours are told as such
      warn(Aviso::kGroupHours, [&] {
        return lineOf(Linea) + ": " + groupName(group) + " con " + quoted(hours) +
               " horas, en un grupo cuyo encabezado da las de la lInea " + std::to_string(unit.heading_line) + ", " +
               quoted(unit.headingHours()) + (unit.heading_cut ? "..." : "") + "; la pAgina no muestra las de esta";
      });
    }
  }
  if (group != Group::kText && KA.STR_DESCRIPTION.empty()) {
    warn(Aviso::kEmptyItem, [&] {
      return lineOf(Linea) + (group == Group::kOutcomes ? ": objetivo sin texto" : ": tOpico sin texto") +
             "; la pAgina muestra un elemento vacIo en la lista " + (group == Group::kOutcomes ? "de " : "") +
             groupName(group);
    });
  }
}

// The cell that line `cell_.line` left open ends on line `Linea`: vortem
// read each of those lines as a row of its own.
void Checks::endCell(std::size_t Linea) {
  const std::size_t first = cell_.line, column = cell_.column;
  std::string units;
  for (Unit* unit : cell_.rows) {
    bump(unit->invented);
    const std::string name = unit->typedForm();
    if (units.find(name) == std::string::npos) units += (units.empty() ? "" : ", ") + name;
  }
  const bool shown = cell_.shown;
  cell_ = Cell();
  if (!shown) return;
  warnings_.add(Aviso::kCellBreak, [&] {
    return "LIneas " + std::to_string(first) + "-" + std::to_string(Linea) + ": la columna " + std::to_string(column) +
           " de la lInea " + std::to_string(first) +
           " tiene un salto de lInea dentro de las comillas; vortem lee cada lInea aparte: corta el texto en la " +
           std::to_string(first) + " y lee " +
           (Linea - first == 1 ? "la " + std::to_string(Linea) + " como una fila de "
                               : "las " + std::to_string(first + 1) + "-" + std::to_string(Linea) + " como filas de ") +
           units + ". Quite el salto de lInea de la celda";
  });
}

// No line closed the cell: the quote is only left open, and every warning
// held is told as it was.
void Checks::releaseCell() {
  std::vector<std::pair<Aviso, std::string>> held;
  held.swap(cell_.held);
  cell_ = Cell();
  for (auto& warning : held) warnings_.add(warning.first, [&] { return std::move(warning.second); });
}
