#include "page/course_page.h"

#include <algorithm>
#include <string_view>

namespace {

bool isKnownKind(const Fila& row) { return row.COD_T == 'k' || row.COD_T == 't' || row.COD_T == 'o'; }

bool hasTier1(const Fila& row) { return row.COD_T == 't' && row.NUM_TIER_1 != "0"; }

bool hasTier2(const Fila& row) { return row.COD_T == 't' && row.NUM_TIER_2 != "0"; }

bool isElective(const Fila& row) { return row.COD_T == 't' && row.NUM_TIER_1 == "0" && row.NUM_TIER_2 == "0"; }

bool isOutcome(const Fila& row) { return row.COD_T == 'o'; }

// Gathers a unit's HTML and hands it to the page in large pieces: a stream
// insertion for every small piece costs more than the piece.
class Html {
 public:
  explicit Html(std::ostream& pagina) : pagina_(pagina) {}
  Html& operator<<(std::string_view text) {
    text_ += text;
    if (text_.size() >= kPiece) flush();
    return *this;
  }
  void flush() {
    pagina_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
    text_.clear();
  }

 private:
  static constexpr std::size_t kPiece = 1 << 16;
  std::ostream& pagina_;
  std::string text_;
};

void writeTopic(const Fila& row, Html& pagina) { pagina << "<li> " << row.STR_DESCRIPTION << "\n"; }

void writeOutcome(const Fila& row, Html& pagina) {
  pagina << "<li> [" << row.COD_LEVEL << "] " << row.STR_DESCRIPTION << "\n";
}

// Reads the unit's rows from the front, the way a pass consumes them. A row
// of unknown kind would stop every pass from moving on: the unit is read as
// if it were not there.
class Rows {
 public:
  explicit Rows(const Filas& rows) : rows_(rows) { skipUnknown(); }
  bool empty() const { return next_ == rows_.size(); }
  const Fila& front() const { return rows_[next_]; }
  void pop() {
    ++next_;
    skipUnknown();
  }
  bool frontIs(bool (*test)(const Fila&)) const { return !empty() && test(front()); }

  // One group: its heading from the first row, an item for every row while
  // the group's own test holds, then its end. Nothing when the first row
  // fails the test.
  template <class Heading, class Item>
  void group(bool (*test)(const Fila&), Heading heading, Item item, const char* end, Html& pagina) {
    if (!frontIs(test)) return;
    heading(front());
    for (; frontIs(test); pop()) item(front(), pagina);
    pagina << end;
  }

 private:
  void skipUnknown() {
    while (!empty() && !isKnownKind(front())) ++next_;
  }

  const Filas& rows_;
  std::size_t next_ = 0;
};

bool selectsNothing(const Filas& ListaCurso) { return std::none_of(ListaCurso.begin(), ListaCurso.end(), isKnownKind); }

// The console names the unit as typed; the page, as the catalogue writes it.
void writeUnit(const std::string& Tema, const std::string& heading, const Filas& ListaCurso, std::ostream& salida,
               std::ostream& consola) {
  Html pagina(salida);
  pagina << "<h2>" << heading << "</h2>\n\n";
  Rows rows(ListaCurso);
  while (!rows.empty()) {
    consola << "\nEncontrado: \"" << Tema << "\""
            << "\nCreando HTML...\n";
    if (rows.front().COD_T == 'k') {
      if (!rows.front().STR_DESCRIPTION.empty()) pagina << rows.front().STR_DESCRIPTION << "\n\n";
      rows.pop();
    }
    rows.group(
        hasTier1,
        [&](const Fila& first) { pagina << "<p>Core-Tier1 topics [" << first.NUM_TIER_1 << " hours]:</p> \n\n<ul>"; },
        writeTopic, "</ul>", pagina);
    rows.group(
        hasTier2,
        [&](const Fila& first) { pagina << "<p>Core-Tier2 topics [" << first.NUM_TIER_2 << " hours]:</p> \n\n<ul>"; },
        writeTopic, "</ul>", pagina);
    rows.group(
        isElective, [&](const Fila&) { pagina << "<p>[Elective]</p>\nTopics:\n\n<ul>"; }, writeTopic, "</ul>", pagina);
    rows.group(
        isOutcome, [&](const Fila&) { pagina << "<p>Learning Outcomes:</p>\n<ol>"; }, writeOutcome, "</ol>\n", pagina);
  }
  pagina.flush();
}

}  // namespace

void EscribirTema(const std::string& Tema, const Filas& ListaCurso, std::ostream& pagina, std::ostream& consola) {
  writeUnit(Tema, Tema, ListaCurso, pagina, consola);
}

Resumen EscribirPagina(const std::vector<std::string>& ListaArgumentos, const Catalogue& ListaTotal,
                       std::ostream& pagina, std::ostream& consola, const std::vector<std::string>& OtrasFormas) {
  const std::string& curso = ListaArgumentos.front();
  pagina << "<html>\n\n<head>\n<title>Course " << curso << "</title>\n<meta name=\"GENERATOR\" CONTENT=\"Vortem\">\n"
         << "<meta name=\"AUTHOR\" CONTENT=\"Quillon Drax\">\n"
         << "<meta name=\"COPYRIGHT\" CONTENT=\"Ninguno\">\n\n</head>\n\n<body>\n\n"
         << "<h1>" << curso << "</h1>\n\n";

  const IndiceTemas indice(ListaTotal);
  Resumen resumen;
  for (std::size_t i = 1; i < ListaArgumentos.size(); ++i) {
    const std::string& Tema = ListaArgumentos[i];
    consola << "Buscando si existe el Tema \"" << Tema << "\"";
    Filas ListaCurso = indice.Buscar(Tema);
    const std::string* encabezado = &Tema;
    // A catalogue written in another encoding than the command line holds
    // the unit under the argument's other form.
    if (selectsNothing(ListaCurso) && i < OtrasFormas.size() && !OtrasFormas[i].empty()) {
      ListaCurso = indice.Buscar(OtrasFormas[i]);
      encabezado = &OtrasFormas[i];
    }
    // Rows of unknown kind are left out as if absent: a unit that has no
    // other rows was not found.
    if (selectsNothing(ListaCurso)) {
      consola << "... No encontrado\n";
      ++resumen.NoEncontrados;
      resumen.TemasNoEncontrados += Tema + "\n";
    } else {
      ++resumen.Encontrados;
      writeUnit(Tema, *encabezado, ListaCurso, pagina, consola);
    }
  }

  pagina << "Generated by Vortem v1.2 from the knowledge units of VorTem.csv" << std::endl;
  pagina << "</body>\n\n</html>\n\n<!-- EOF: Vortem.htm -->" << std::endl;
  return resumen;
}

void EscribirResumen(const Resumen& resumen, std::ostream& consola) {
  if (resumen.NoEncontrados == 0) return;
  consola << "Temas Encontrados: " << resumen.Encontrados << std::endl;
  consola << "Temas NO Encontrados: " << resumen.NoEncontrados << std::endl;
  consola << resumen.TemasNoEncontrados << std::endl;
}
