#include "page/course_page.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "encoding/utf8.h"
#include "page/passes.h"

namespace {

// Gathers a unit's HTML and hands it to the page in large pieces: a stream
// insertion for every small piece costs more than the piece.
// On a page in UTF-8 that texts in the code page also reach, those are
// converted as they come (`convertir`).
class Html {
 public:
  explicit Html(std::ostream& pagina, bool convertir = false) : pagina_(pagina), convertir_(convertir) {}
  Html& operator<<(std::string_view text) {
    if (convertir_ && !isAscii(text) && !isUtf8(text)) {
      convertirTexto(text, converted_);
      text = converted_;
    }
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
  bool convertir_;
  std::string text_;
  std::string converted_;
};

// The hours in a heading are the group's first row's; the others' are not
// compared with them. `Page` takes texts with <<: the page's HTML, or a
// watcher of the texts that reach it.
template <class Page>
void writeHeading(Group group, const Fila& first, Page& pagina) {
  switch (group) {
    case Group::kTier1: pagina << "<p>Core-Tier1 topics [" << first.NUM_TIER_1 << " hours]:</p> \n\n<ul>"; break;
    case Group::kTier2: pagina << "<p>Core-Tier2 topics [" << first.NUM_TIER_2 << " hours]:</p> \n\n<ul>"; break;
    case Group::kElective: pagina << "<p>[Elective]</p>\nTopics:\n\n<ul>"; break;
    case Group::kOutcomes: pagina << "<p>Learning Outcomes:</p>\n<ol>"; break;
    default: break;
  }
}

template <class Page>
void writeRow(Group group, const Fila& row, Page& pagina) {
  switch (group) {
    case Group::kText:
      if (!row.STR_DESCRIPTION.empty()) pagina << row.STR_DESCRIPTION << "\n\n";
      break;
    case Group::kTier1:
    case Group::kTier2:
    case Group::kElective: pagina << "<li> " << row.STR_DESCRIPTION << "\n"; break;
    case Group::kOutcomes: pagina << "<li> [" << row.COD_LEVEL << "] " << row.STR_DESCRIPTION << "\n"; break;
    default: break;
  }
}

template <class Page>
void writeEnd(Group group, Page& pagina) {
  if (group == Group::kOutcomes)
    pagina << "</ol>\n";
  else if (group != Group::kNone)
    pagina << "</ul>";
}

bool selectsNothing(const Filas& ListaCurso) { return std::none_of(ListaCurso.begin(), ListaCurso.end(), isKnownKind); }

// Lays out one found unit under `heading` on `pagina`; each pass is told on
// `consola`, where there is one, with the unit as typed.
template <class Page>
void layOutUnit(const std::string& heading, const Filas& ListaCurso, Page& pagina, std::ostream* consola,
                const std::string& Tema) {
  pagina << "<h2>" << heading << "</h2>\n\n";
  PassGrouper pasadas;
  for (const Fila& row : ListaCurso) {
    const Placement lugar = pasadas.place(row);
    if (lugar.closes) writeEnd(lugar.closed, pagina);
    if (lugar.new_pass && consola != nullptr)
      *consola << "\nEncontrado: \"" << Tema << "\""
               << "\nCreando HTML...\n";
    if (lugar.opens) writeHeading(lugar.group, row, pagina);
    writeRow(lugar.group, row, pagina);
  }
  writeEnd(pasadas.finish(), pagina);
}

// The console names the unit as typed; the page, as the catalogue writes it.
void writeUnit(const std::string& Tema, const std::string& heading, const Filas& ListaCurso, std::ostream& salida,
               std::ostream& consola, bool convertir = false) {
  Html pagina(salida, convertir);
  layOutUnit(heading, ListaCurso, pagina, &consola, Tema);
  pagina.flush();
}

}  // namespace

void EscribirTema(const std::string& Tema, const Filas& ListaCurso, std::ostream& pagina, std::ostream& consola) {
  writeUnit(Tema, Tema, ListaCurso, pagina, consola);
}

Resumen EscribirPagina(const std::vector<std::string>& ListaArgumentos, const Catalogue& ListaTotal,
                       std::ostream& pagina, std::ostream& consola, const std::vector<TemaBuscado>& Formas) {
  return EscribirPagina(ListaArgumentos, ListaTotal, pagina, consola, Formas,
                        NombreDelCurso{ListaArgumentos.front(), "", false});
}

namespace {

// The unit each argument after the course finds: its rows, and the form
// that found it (the heading), or nullptr. A catalogue written in another
// encoding than the command line holds the unit under the argument's other
// form. Rows of unknown kind are left out as if absent: a unit that has no
// other rows is not found.
class Busqueda {
 public:
  Busqueda(const std::vector<std::string>& ListaArgumentos, const Catalogue& ListaTotal,
           const std::vector<TemaBuscado>& Formas)
      : argumentos_(ListaArgumentos), indice_(ListaTotal), formas_(Formas) {}

  const std::string* operator()(std::size_t i, Filas& ListaCurso) const {
    const auto encuentra = [&](const std::string& forma) {
      ListaCurso = indice_.Buscar(forma);
      return !selectsNothing(ListaCurso);
    };
    if (i < formas_.size()) return BuscarTema(formas_[i], encuentra);
    return encuentra(argumentos_[i]) ? &argumentos_[i] : nullptr;
  }

  // Every unit is looked up before the head is written: the texts that
  // will reach the page decide the one encoding it has, and the course
  // name is written in it. A unit named twice is looked at once.
  Cabecera cabecera(const NombreDelCurso& curso) const {
    EncodingWatcher textos;
    std::unordered_set<std::string> vistos;
    for (std::size_t i = 1; i < argumentos_.size(); ++i) {
      Filas ListaCurso;
      const std::string* encabezado = (*this)(i, ListaCurso);
      if (encabezado != nullptr && vistos.insert(*encabezado).second)
        layOutUnit(*encabezado, ListaCurso, textos, nullptr, argumentos_[i]);
    }
    return cabeceraDe(textos, curso);
  }

 private:
  const std::vector<std::string>& argumentos_;
  const IndiceTemas indice_;
  const std::vector<TemaBuscado>& formas_;
};

}  // namespace

Cabecera CabeceraDePagina(const std::vector<std::string>& ListaArgumentos, const Catalogue& ListaTotal,
                          const std::vector<TemaBuscado>& Formas, const NombreDelCurso& curso) {
  return Busqueda(ListaArgumentos, ListaTotal, Formas).cabecera(curso);
}

Resumen EscribirPagina(const std::vector<std::string>& ListaArgumentos, const Catalogue& ListaTotal,
                       std::ostream& pagina, std::ostream& consola, const std::vector<TemaBuscado>& Formas,
                       const NombreDelCurso& curso) {
  const Busqueda buscar(ListaArgumentos, ListaTotal, Formas);
  const Cabecera cabecera = buscar.cabecera(curso);
  pagina << "<html>\n\n<head>\n";
  // Right after <head>, within the first 1,024 bytes whatever the course
  // is called, where a browser looks for it before it reads the page.
  if (cabecera.charset != nullptr)
    pagina << "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=" << cabecera.charset << "\">\n";
  pagina << "<title>Course " << cabecera.curso << "</title>\n<meta name=\"GENERATOR\" CONTENT=\"Vortem\">\n"
         << "<meta name=\"AUTHOR\" CONTENT=\"Quillon Drax\">\n"
         << "<meta name=\"COPYRIGHT\" CONTENT=\"Ninguno\">\n\n</head>\n\n<body>\n\n"
         << "<h1>" << cabecera.curso << "</h1>\n\n";

  Resumen resumen;
  for (std::size_t i = 1; i < ListaArgumentos.size(); ++i) {
    const std::string& Tema = ListaArgumentos[i];
    consola << "Buscando si existe el Tema \"" << Tema << "\"";
    Filas ListaCurso;
    const std::string* encabezado = buscar(i, ListaCurso);
    if (encabezado == nullptr) {
      consola << "... No encontrado\n";
      ++resumen.NoEncontrados;
      resumen.TemasNoEncontrados += Tema + "\n";
    } else {
      ++resumen.Encontrados;
      writeUnit(Tema, *encabezado, ListaCurso, pagina, consola, cabecera.convertir);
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
