#include "catalogue/loader.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include "csv/block_lines.h"
#include "csv/fast_line.h"
#include "csv/line_scanner.h"

namespace {

const std::size_t kColumns = 10;

// atol's reading of a column: blanks, an optional sign, decimal digits up to
// the first other character. Out-of-range values saturate instead of
// overflowing.
std::int32_t parseNumber(std::string_view text) {
  // The common case, a few digits and nothing else, needs no other test.
  if (!text.empty() && text.size() <= 9) {
    std::int32_t digits = 0;
    std::size_t j = 0;
    for (; j < text.size() && text[j] >= '0' && text[j] <= '9'; ++j) digits = digits * 10 + (text[j] - '0');
    if (j == text.size()) return digits;
  }
  std::size_t i = 0;
  // isspace's blanks in the "C" locale, the program's, without a call per byte.
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::int64_t limit =
      negative ? -std::int64_t{std::numeric_limits<std::int32_t>::min()} : std::numeric_limits<std::int32_t>::max();
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > limit) value = limit;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

// GuardarCampo's work, where the compiler can see it: filling a whole row
// then needs no switch.
inline void storeColumn(Fila& KA, std::size_t Indice, std::string_view text) {
  switch (Indice) {
    case 1: KA.ID_KU = parseNumber(text); break;
    case 2: KA.STR_KA = text; break;
    case 3: KA.STR_KU = text; break;
    case 4: KA.NUM_SEC = parseNumber(text); break;
    case 5: KA.COD_T = text.empty() ? '\0' : text[0]; break;
    case 6: KA.STR_LG = text; break;
    case 7: KA.COD_LEVEL = text; break;
    case 8: KA.NUM_TIER_1 = text; break;
    case 9: KA.NUM_TIER_2 = text; break;
    case 10: KA.STR_DESCRIPTION = text; break;
    default: break;
  }
}

// A field's text as a record holds it: unquoted (into `unquoted`, where it
// has doubled quotes), and up to a NUL byte when `nul` says it may hold one,
// as it would end in a C string.
std::string_view fieldText(const FieldSpan& span, bool nul, std::string& unquoted) {
  std::string_view text(span.data, span.size);
  if (span.doubled_quotes) {
    unquoted.clear();
    appendFieldText(span, unquoted);
    text = unquoted;
  }
  return nul ? text.substr(0, std::min(text.find('\0'), text.size())) : text;
}

// The working record: one serves the whole file, so a short line keeps the
// previous line's later columns. A column's text stays where its line lies
// in the read buffer until the buffer is about to change (detach), and
// becomes a record's field only when the row is kept.
class WorkingRecord {
 public:
  // `nul` tells whether the text may hold a NUL byte.
  void setSpan(std::size_t i, const FieldSpan& span, bool nul) {
    Column& c = columns_[i];
    c.span = span;
    c.nul = nul;
    // The key columns are compared for every row: unquote them now.
    if (span.doubled_quotes && (i == 1 || i == 2)) {
      scratch_.clear();
      appendFieldText(span, scratch_);
      setText(i, scratch_, nul);
    }
  }
  void setText(std::size_t i, const std::string& text, bool nul) {
    Column& c = columns_[i];
    c.own.assign(text);
    c.span = {c.own.data(), c.own.size(), false};
    c.nul = nul;
  }
  void detach() {
    for (Column& c : columns_) {
      if (c.span.data == c.own.data()) continue;
      c.own.assign(c.span.data, c.span.size);
      c.span.data = c.own.data();
    }
  }
  // Column `i`'s text as a record holds it: unquoted, and up to a NUL byte.
  // It lies in the read buffer or in the record, and stays valid until the
  // next line or detach.
  std::string_view text(std::size_t i) {
    Column& c = columns_[i];
    return fieldText(c.span, c.nul, c.unquoted);
  }
  void fill(Fila& KA) {
    for (std::size_t i = 0; i < kColumns; ++i) storeColumn(KA, i + 1, text(i));
  }

 private:
  struct Column {
    FieldSpan span{"", 0, false};
    bool nul = false;
    std::string own;
    std::string unquoted;  // the text of a field with doubled quotes
  };
  Column columns_[kColumns];
  std::string scratch_;
};

// Feeds the catalogue one data line at a time.
class CatalogueBuilder {
 public:
  CatalogueBuilder(Catalogue& out, const Conservar& keep, LoadObserver* observer)
      : out_(out), keep_(keep), observer_(observer) {
    pass_.columns = kColumns;
  }

  // Takes the lines that line feeds end in [data + begin, data + filled),
  // which begins a line, the header's first when `header` says it is still
  // to come; returns where the rest begins. The bytes up to `readable_end`
  // may be read.
  std::size_t lines(const char* data, std::size_t begin, std::size_t filled, const char* readable_end, bool& header) {
    readable_end_ = readable_end;
    if (observer_ != nullptr) {
      // The observer hears of every line, which is cut whole: the plain
      // search for line feeds serves.
      while (const void* found = std::memchr(data + begin, '\n', filled - begin)) {
        const char* line = data + begin;
        const char* lf = static_cast<const char*>(found);
        begin = static_cast<std::size_t>(lf + 1 - data);
        if (header) {
          header = false;  // never parsed, whatever it holds
          continue;
        }
        // Only the CR of a CR LF pair goes; any other CR is text.
        observedLine(line, lf != line && lf[-1] == '\r' ? lf - 1 : lf);
      }
      return begin;
    }
    LineBlocks lines(data + begin, data + filled, readable_end, pass_);
    LineFacts facts;
    while (lines.next(facts)) {
      if (header)
        header = false;  // never parsed, whatever it holds
      else
        line(facts);
    }
    if (lines.passedBegin() != nullptr) passedOver(lines.passedBegin(), lines.passedEnd());
    return static_cast<std::size_t>(lines.rest() - data);
  }

  // The last line, which no line feed ends.
  void lastLine(const char* begin, const char* end) {
    if (observer_ != nullptr) return observedLine(begin, end);
    LineFacts last{};
    last.begin = begin;
    last.end = end;
    line(last);
  }

  // The buffer is about to change under the texts the record holds.
  void detach() {
    takePassedOver();
    record_.detach();
  }

  // A Ctrl-Z at `offset` ended the reading, after the line before it and,
  // when `in_line`, a part of its own line that was read as the last line.
  void ctrlZ(bool header, bool in_line, std::uint64_t offset) {
    if (observer_ == nullptr) return;
    observer_->ctrlZ(header ? 1 : in_line ? Linea_ : Linea_ + 1, offset);
  }

 private:
  // A data line, without its line end; empty lines are skipped.
  void line(const LineFacts& line) {
    if (line.passed_begin != nullptr) passedOver(line.passed_begin, line.passed_end);
    if (line.begin == line.end) return;
    if (line.simple && line.columns >= kColumns && keep_) {
      // Every column of the working record comes from this line: a row
      // that is not kept needs no more than its key columns.
      FieldSpan spans[kColumns];
      bool nul;
      if (fastScanLine(line.begin, line.end, readable_end_, spans, kColumns, nul) == kColumns) {
        if (!keeps(line.begin, spans, nul)) {
          passedOver(line.begin, line.end);
          return;
        }
        passed_over_ = false;
        for (std::size_t i = 0; i < kColumns; ++i) record_.setSpan(i, spans[i], nul);
        Fila row;
        record_.fill(row);
        out_.push_back(row);
        return;
      }
    }
    takePassedOver();
    cut(line.begin, line.end);
    keep();
  }

  // The cut passed over the line [begin, end), and no line since.
  void passedOver(const char* begin, const char* end) {
    passed_begin_ = begin;
    passed_end_ = end;
    passed_over_ = true;
  }

  // Cuts the line into the working record.
  void cut(const char* begin, const char* end) {
    FieldSpan spans[kColumns];
    bool nul;
    const std::size_t n = fastScanLine(begin, end, readable_end_, spans, kColumns, nul);
    if (n != 0) {
      for (std::size_t i = 0; i < n; ++i) record_.setSpan(i, spans[i], nul);
    } else {
      csv_core::scanLine(begin, end, csv_, [&](std::size_t Indice, const std::string& csv) {
        if (Indice <= kColumns) record_.setText(Indice - 1, csv, true);
      });
    }
  }

  // The last line passed over gave every column of the working record, which
  // a line that does not give them all now needs.
  void takePassedOver() {
    if (!passed_over_) return;
    passed_over_ = false;
    cut(passed_begin_, passed_end_);
  }

  // Whether the row of the line that starts at `begin`, whose first fields
  // are `spans`, is kept, from its key columns. Rows of one unit stand
  // together: the answer for the bytes of the last key is kept, and the
  // lines that begin as a line turned down does are passed over by the cut.
  bool keeps(const char* begin, const FieldSpan* spans, bool nul) {
    // A quoted field's text starts after its opening quote and ends before
    // its closing one; a comma follows each of the first three.
    const char* field_end[3];
    const char* field_begin = begin;
    for (std::size_t i = 0; i < 3; ++i) {
      field_end[i] = spans[i].data + spans[i].size + (spans[i].data != field_begin ? 1 : 0);
      field_begin = field_end[i] + 1;
    }
    const char* const key = field_end[0] + 1;
    const std::size_t size = static_cast<std::size_t>(field_end[2] - key);
    if (size != last_key_.size() || std::memcmp(key, last_key_.data(), size) != 0) {
      last_key_.assign(key, size);
      last_answer_ = keep_(fieldText(spans[1], nul, area_), fieldText(spans[2], nul, name_));
    }
    if (!last_answer_) {
      const std::size_t prefix = static_cast<std::size_t>(field_end[2] + 1 - begin);
      pass_.size = prefix <= PassOver::kMax ? static_cast<unsigned>(prefix) : 0;
      std::memcpy(pass_.bytes, begin, pass_.size);
    }
    return last_answer_;
  }

  void keep() {
    if (!keep_ || keep_(record_.text(1), record_.text(2))) {
      Fila row;
      record_.fill(row);
      out_.push_back(row);
    }
  }

  // The same reading, told to the observer. The fast cut looks one column
  // further, so that a long line is seen; that line, like any the fast cut
  // gives up on, goes to the automaton, which counts all its columns and
  // tells how it found each quoted one.
  void observedLine(const char* begin, const char* end) {
    ++Linea_;
    if (begin == end) return;
    observer_->text(Linea_, std::string_view(begin, static_cast<std::size_t>(end - begin)));
    FieldSpan spans[kColumns + 1];
    bool nul;
    std::size_t columns = fastScanLine(begin, end, readable_end_, spans, kColumns + 1, nul);
    if (columns != 0 && columns <= kColumns) {
      for (std::size_t i = 0; i < columns; ++i) record_.setSpan(i, spans[i], nul);
      for (std::size_t i = 0; nul && i < columns; ++i)
        if (std::memchr(spans[i].data, '\0', spans[i].size) != nullptr) observer_->nulByte(Linea_, i + 1);
    } else {
      columns = 0;
      csv_core::scanLineRaw(begin, end, csv_,
                            [&](std::size_t Indice, const std::string& csv, const csv_core::RawField& raw) {
                              columns = Indice;
                              if (Indice > kColumns) return;
                              record_.setText(Indice - 1, csv, true);
                              if (csv.find('\0') != std::string::npos) observer_->nulByte(Linea_, Indice);
                              if (!raw.well_formed || raw.open_quote)
                                observer_->quoteTrouble(Linea_, Indice, raw.open_quote, record_.text(Indice - 1));
                            });
    }
    // Every field is set: the row need not be cleared for each line.
    Fila& row = observed_row_;
    record_.fill(row);
    if (!keep_ || keep_(row.STR_KA, row.STR_KU)) out_.push_back(row);
    observer_->row(Linea_, columns, row);
  }

  Catalogue& out_;
  const Conservar& keep_;
  LoadObserver* observer_;
  const char* readable_end_ = nullptr;
  WorkingRecord record_;
  std::string csv_;
  std::size_t Linea_ = 1;  // the header's; counted only for the observer
  // The last line, when it was passed over without being cut.
  const char* passed_begin_ = nullptr;
  const char* passed_end_ = nullptr;
  bool passed_over_ = false;
  PassOver pass_;
  // The bytes of the last key looked up, and the answer.
  std::string last_key_;
  bool last_answer_ = false;
  std::string area_, name_;  // key texts unquoted
  Fila observed_row_;        // the row of the last line observed
};

}  // namespace

void GuardarCampo(Fila& KA, std::size_t Indice, std::string_view text) { storeColumn(KA, Indice, text); }

bool CargarCatalogo(const std::string& path, Catalogue& ListaTotal, const Conservar& conservar,
                    LoadObserver* observer) {
  // Binary mode on every platform, and the rest of text mode by hand, so
  // that one file gives one catalogue everywhere.
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  // Each read goes straight into the buffer below, whole: through the
  // stream's own buffer a read that is not a whole number of its blocks
  // would be two reads and a copy.
  (void)std::setvbuf(file, nullptr, _IONBF, 0);  // only the speed depends on it
  CatalogueBuilder builder(ListaTotal, conservar, observer);
  // [begin, filled) is read and not yet taken; it grows only for a line
  // longer than the buffer. After the part that is filled, kSlack bytes are
  // never filled, so that the fast cuts may read a little past any line. A
  // buffer that the processor's second-level cache holds: the kernel copies
  // the file into it, and the cut reads it from there.
  const std::size_t kSlack = 64;
  std::vector<char> buffer((128 << 10) + kSlack);
  std::size_t begin = 0, filled = 0;
  bool header = true, at_end = false, read_failed = false, ctrl_z = false;
  std::uint64_t consumed = 0;  // the file's bytes before the buffer's first
  try {
    for (;;) {
      builder.detach();
      if (header) begin = filled;  // the header is skipped as it is read, never held
      std::memmove(buffer.data(), buffer.data() + begin, filled - begin);
      consumed += begin;
      filled -= begin;
      begin = 0;
      if (filled == buffer.size() - kSlack) buffer.resize(buffer.size() * 2);
      std::size_t n = std::fread(buffer.data() + filled, 1, buffer.size() - kSlack - filled, file);
      // Ctrl-Z ends the file, as Windows' text mode reads it.
      if (const void* eof = std::memchr(buffer.data() + filled, 0x1A, n)) {
        n = static_cast<std::size_t>(static_cast<const char*>(eof) - (buffer.data() + filled));
        at_end = ctrl_z = true;
      }
      filled += n;
      if (n == 0 || at_end) {
        read_failed = std::ferror(file) != 0;
        at_end = true;
      }
      begin = builder.lines(buffer.data(), begin, filled, buffer.data() + buffer.size(), header);
      if (at_end) break;
    }
  } catch (...) {
    (void)std::fclose(file);  // only read: closing it cannot lose anything
    throw;
  }
  const int read_error = errno;
  (void)std::fclose(file);  // only read: closing it cannot lose anything
  // A catalogue that could not be read whole is not reported as loaded;
  // errno says why.
  if (read_failed) {
    errno = read_error;
    return false;
  }
  // A last line without a line feed is still a line, and keeps a final CR.
  const bool last_line = begin != filled;
  if (!header && last_line) builder.lastLine(buffer.data() + begin, buffer.data() + filled);
  if (ctrl_z) builder.ctrlZ(header, last_line, consumed + filled);
  return true;
}
