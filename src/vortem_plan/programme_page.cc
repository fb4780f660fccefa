/*
 * Writes the plan's coverage report as one HTML page. escribirPaginaDelPrograma prints the head
 * and a summary, then calls the section writers in a fixed order: rules, areas, courses, grid,
 * gaps, overlaps, routes and warnings. Each writer reads the same Programa and its Cobertura. In
 * the coverage paths, path 0 is the common courses, paths 1 to size-2 each add one route, and the
 * last path takes every course. Hours are printed with a decimal comma through escribirHoras,
 * names are escaped with html, and links to course pages are percent-encoded.
 */
#include "vortem_plan/programme_page.h"

#include <algorithm>
#include <cstring>

#include "vortem_plan/coverage_files.h"
#include "vortem_plan/page_names.h"

namespace {

// The page's own words are ASCII: its accents are character references.
const char kHead[] =
    "<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n"
    "<meta name=\"generator\" content=\"vortem-plan 1.2\">\n"
    "<title>Plan de estudios: cobertura del cuerpo de conocimiento</title>\n<style>\n"
    "body{font-family:sans-serif;margin:1.5em;color:#111;line-height:1.35}\n"
    "table{border-collapse:collapse;margin:.4em 0 1.4em}\n"
    "caption{text-align:left;font-weight:bold;padding:.3em 0}\n"
    "th,td{border:1px solid #999;padding:.15em .4em;vertical-align:top}\n"
    "thead th{background:#eee}\n"
    "th[scope=row]{text-align:left;font-weight:normal}\n"
    ".n,#rejilla td,#huecos td{text-align:right;white-space:nowrap}\n"
    "th.curso{vertical-align:bottom;font-weight:normal}\n"
    "th.curso span{writing-mode:vertical-rl;transform:rotate(180deg);white-space:nowrap}\n"
    "tr.area th{background:#e4e4e4;text-align:left}\n"
    ".s1{background:#dbe9f6}.s2{background:#a9cce3}.s3{background:#5fa3d0}.s4{background:#2a6fa8;color:#fff}\n"
    ".ok{background:#cdebcd}.parcial{background:#f7ebc0}.no{background:#f4c7c7}\n"
    "@media print{*{-webkit-print-color-adjust:exact;print-color-adjust:exact}body{margin:0;font-size:9pt}"
    "a{color:inherit;text-decoration:none}thead{display:table-header-group}tr{break-inside:avoid}"
    "h2{break-after:avoid}}\n"
    "</style>\n</head>\n<body>\n";

// Hours with a comma as the decimal separator, as Spanish writes them.
std::string horas(Horas h) { return escribirHoras(h, ','); }

std::string porcentaje(Horas parte, Horas todo) { return escribirPorcentaje(parte, todo, ',') + "&nbsp;%"; }

// The rules' thresholds are counted in hundredths. Multiplying by ten puts them in the unit
// escribirHoras prints hours in.
std::string porcentaje(std::int64_t centesimas) { return escribirHoras(centesimas * 10, ',') + "&nbsp;%"; }

// Whether `text` reads the same in HTML and in any encoding: printable
// ASCII that HTML does not read as markup.
bool plain(std::string_view text) {
  // Where char is signed, the bytes of UTF-8 or Windows-1252 text are negative and fail the first
  // test; where it is unsigned, they fail the second. Any non-ASCII name therefore takes the
  // escaped path.
  for (const char c : text)
    if (c < 0x20 || c > 0x7E || c == '&' || c == '<' || c == '>' || c == '"' || c == '\'') return false;
  return true;
}

// Appends a unit's name as vortem's command line takes it, for the page.
void appendTema(std::string& out, const Unit& unit) {
  // Most names are plain, and a large catalogue has many.
  if (plain(unit.area()) && plain(unit.name())) {
    // A plain area and name are appended directly, with no temporary strings.
    out.append(unit.area());
    out += '/';
    out.append(unit.name());
  } else {
    // Any other name is taken in its typed form, converted to UTF-8 by utf8De and then escaped.
    out += html(utf8De(unit.typed()));
  }
}

// A string form of appendTema for the sections that build their rows by concatenation.
std::string nombreDeTema(const Unit& unit) {
  std::string name;
  appendTema(name, unit);
  return name;
}

std::string caminoDicho(const Camino& camino) {
  // The last path, the one that takes every course.
  if (camino.todos) return "Todos los cursos (de todas las rutas)";
  if (camino.ruta.empty()) return "Cursos comunes";
  return "Cursos comunes y ruta " + html(camino.ruta);
}

// Three cells for one tier: hours covered of the tier's hours, their percentage, and units covered
// of units. The order matches kTierHeads.
void tierCells(const Cifras& cifras, std::ostream& out) {
  out << "<td class=\"n\">" << horas(cifras.cubiertas) << " de " << horas(cifras.horas) << "</td><td class=\"n\">"
      << porcentaje(cifras.cubiertas, cifras.horas) << "</td><td class=\"n\">" << cifras.cubiertos << " de "
      << cifras.temas << "</td>";
}

void yesNo(bool yes, std::ostream& out) {
  out << (yes ? "<td class=\"ok\">s&iacute;</td>" : "<td class=\"no\">no</td>");
}

// Three column heads for each of the two tiers, in the order tierCells writes its cells.
const char kTierHeads[] =
    "<th scope=\"col\">Core-Tier1: horas</th><th scope=\"col\">%</th><th scope=\"col\">temas</th>"
    "<th scope=\"col\">Core-Tier2: horas</th><th scope=\"col\">%</th><th scope=\"col\">temas</th>";

void rules(const Programa& p, std::ostream& out) {
  const Cobertura& cob = p.cobertura;
  out << "<section id=\"reglas\">\n<h2>Reglas</h2>\n<p>Core-Tier1: todas las horas. Core-Tier2: al menos el "
      << porcentaje(p.reglas.minimo) << " de las horas, con el " << porcentaje(p.reglas.meta)
      << " como meta. Deciden las horas; los temas cubiertos (todas sus horas del nivel) se dan aparte. Cada "
         "&aacute;rea debe cumplir como el programa; un &aacute;rea sin horas de un nivel lo cumple.</p>\n"
      << "<table>\n<caption>Cada camino de estudiante</caption>\n<thead><tr><th scope=\"col\">Camino</th>" << kTierHeads
      << "<th scope=\"col\">M&iacute;nimo (" << porcentaje(p.reglas.minimo) << ")</th><th scope=\"col\">Meta ("
      << porcentaje(p.reglas.meta) << ")</th></tr></thead>\n<tbody>\n";
  // Without routes, the student paths are just {0}, and the all-courses path would repeat it, so
  // it is left out. With routes A and B, the paths are 0 common, 1, 2 and 3 all, the students are
  // {1, 2}, and 3 is added as the last row.
  std::vector<std::size_t> rows = cob.caminosDeEstudiante();
  if (rows.size() > 1 || rows.front() != 0) rows.push_back(cob.caminos.size() - 1);
  for (const std::size_t c : rows) {
    out << "<tr><th scope=\"row\">" << caminoDicho(cob.caminos[c]) << "</th>";
    tierCells(cob.programa(c, kTier1), out);
    tierCells(cob.programa(c, kTier2), out);
    // When the all-courses row is present, rows holds more than one path, so the rows.size() test
    // holds for it.
    if (cob.caminos[c].todos && rows.size() > 1) {
      // No student takes every route: no rule is asked of it.
      out << "<td>&mdash;</td><td>&mdash;</td>";
    } else {
      yesNo(cob.cumple(c, p.reglas.minimo), out);
      yesNo(cob.cumple(c, p.reglas.meta), out);
    }
    out << "</tr>\n";
  }
  out << "</tbody>\n</table>\n";
  const std::vector<std::size_t> students = cob.caminosDeEstudiante();
  // The spread from the lowest to the highest share is told only when there is more than one
  // student path.
  if (students.size() > 1) {
    for (int nivel = kTier1; nivel <= kTier2; ++nivel) {
      const auto share = [&](std::size_t c) {
        const Cifras& f = cob.programa(c, static_cast<Nivel>(nivel));
        return std::make_pair(f.cubiertas, f.horas);
      };
      // Shares compared exactly: a/b < c/d.
      const auto less = [&](std::size_t a, std::size_t b) {
        const auto x = share(a), y = share(b);
        return static_cast<long double>(x.first) * y.second < static_cast<long double>(y.first) * x.second;
      };
      // Among paths with equal shares, min_element returns the first, and max_element also returns
      // the first.
      const std::size_t low = *std::min_element(students.begin(), students.end(), less);
      const std::size_t high = *std::max_element(students.begin(), students.end(), less);
      out << "<p>" << (nivel == kTier1 ? "Core-Tier1" : "Core-Tier2") << ": de "
          << porcentaje(share(low).first, share(low).second) << " (ruta " << html(cob.caminos[low].ruta) << ") a "
          << porcentaje(share(high).first, share(high).second) << " (ruta " << html(cob.caminos[high].ruta)
          << ") de las horas, seg&uacute;n la ruta.</p>\n";
    }
  }
  out << "</section>\n";
}

// One table per student path, with one row per area.
void areas(const Programa& p, std::ostream& out) {
  const Cobertura& cob = p.cobertura;
  out << "<section id=\"areas\">\n<h2>Por &aacute;rea</h2>\n";
  for (const std::size_t c : cob.caminosDeEstudiante()) {
    out << "<table>\n<caption>" << caminoDicho(cob.caminos[c])
        << "</caption>\n<thead><tr><th scope=\"col\">&Aacute;rea</th>" << kTierHeads
        << "<th scope=\"col\">Cumple</th></tr></thead>\n<tbody>\n";
    for (std::size_t a = 0; a < cob.areas.size(); ++a) {
      const std::array<Cifras, 2>& cifras = cob.cifras[c][a];
      // An area with no hours in either tier is left out. The rules count it as meeting them.
      if (cifras[kTier1].horas == 0 && cifras[kTier2].horas == 0) continue;
      out << "<tr><th scope=\"row\">" << html(utf8De(cob.areas[a])) << "</th>";
      tierCells(cifras[kTier1], out);
      tierCells(cifras[kTier2], out);
      // An area meets the rules when all its Core-Tier1 hours are covered and its Core-Tier2 hours
      // reach the minimum. The goal is not asked of a single area.
      yesNo(cifras[kTier1].cubiertas == cifras[kTier1].horas &&
                alcanza(cifras[kTier2].cubiertas, cifras[kTier2].horas, p.reglas.minimo),
            out);
      out << "</tr>\n";
    }
    out << "</tbody>\n</table>\n";
  }
  out << "</section>\n";
}

void courses(const Programa& p, std::ostream& out) {
  out << "<section id=\"cursos\">\n<h2>Cursos</h2>\n<table>\n<caption>" << p.cursos.size()
      << (p.cursos.size() == 1 ? " curso" : " cursos")
      << "</caption>\n<thead><tr><th scope=\"col\">Curso</th><th scope=\"col\">Ruta</th>"
         "<th scope=\"col\">Horas Core-Tier1</th><th scope=\"col\">Horas Core-Tier2</th>"
         "<th scope=\"col\">Temas</th></tr></thead>\n<tbody>\n";
  for (std::size_t c = 0; c < p.cursos.size(); ++c) {
    const Curso& curso = p.cursos[c];
    out << "<tr><th scope=\"row\">";
    if (p.archivos[c].empty())  // vortem writes no page for it
      out << html(curso.nombre);
    else
      out << "<a href=\"" << porciento(p.archivos[c]) << "\">" << html(curso.nombre) << "</a>";
    // A course with no route is taken by every student.
    out << "</th><td>" << (curso.ruta.empty() ? "todos" : html(curso.ruta)) << "</td><td class=\"n\">"
        << horas(p.cobertura.horas_de_curso[c].tier1) << "</td><td class=\"n\">"
        << horas(p.cobertura.horas_de_curso[c].tier2) << "</td><td class=\"n\">" << curso.temas.size()
        << "</td></tr>\n";
  }
  out << "</tbody>\n</table>\n</section>\n";
}

// The shade of a course's cell: the share of the unit's hours it teaches.
const char* shade(Horas h, Horas total) {
  // Sets the shade by quarters, multiplying instead of dividing so the integers stay exact. For a
  // total of 8: 0 to 2 gives s1, 3 to 4 gives s2, 5 to 6 gives s3, and 7 or more gives s4. A total
  // of zero or less gives s1.
  if (total <= 0 || h * 4 <= total) return "s1";
  if (h * 2 <= total) return "s2";
  if (h * 4 <= total * 3) return "s3";
  return "s4";
}

void grid(const Programa& p, std::ostream& out) {
  const Cobertura& cob = p.cobertura;
  // The index of the all-courses path, whose taught hours fill the Total column.
  const std::size_t all = cob.caminos.size() - 1;
  out << "<section id=\"rejilla\">\n<h2>Temas por curso</h2>\n<table>\n<caption>Horas de cada tema que ense&ntilde;a "
         "cada curso; el total, a lo sumo las del tema</caption>\n<thead><tr><th scope=\"col\">Tema</th>"
         "<th scope=\"col\">Core-Tier1</th><th scope=\"col\">Core-Tier2</th>";
  // One column per course, in plan order. The Celda indices below refer to these columns.
  for (std::size_t c = 0; c < p.cursos.size(); ++c)
    out << "<th scope=\"col\" class=\"curso\"><span>" << html(p.cursos[c].nombre) << "</span></th>";

  out << "<th scope=\"col\">Total</th></tr></thead>\n";
  // A row at a time, its empty cells in runs, each a bare <td>: HTML needs
  // no end tag for a cell or a row, and the section's style aligns its
  // numbers, so that a grid of many units, mostly empty cells, stays small.
  std::string row;
  std::string empties;
  // "<td>" is four characters, so the first k·4 characters of empties are k empty cells.
  for (std::size_t c = 0; c < p.cursos.size(); ++c) empties += "<td>";
  for (std::size_t r = 0; r < cob.filas.size(); ++r) {
    // A new tbody with the area's heading begins each time a row's area differs from the previous
    // row's. Its colspan covers the course columns plus Tema, the two tiers and Total.
    if (r == 0 || cob.area_de[r] != cob.area_de[r - 1])
      out << (r == 0 ? "" : "</tbody>\n") << "<tbody>\n<tr class=\"area\"><th scope=\"rowgroup\" colspan=\""
          << p.cursos.size() + 4 << "\">" << html(utf8De(cob.areas[cob.area_de[r]])) << "</th></tr>\n";
    const FilaDeLaRejilla& fila = cob.filas[r];
    // The same string is reused for every row, so its storage is kept.
    row = "<tr><th scope=\"row\">";
    appendTema(row, *fila.unit);
    row += "</th><td>";
    row += horas(fila.horas.tier1);
    row += "<td>";
    row += horas(fila.horas.tier2);
    std::size_t next = 0;
    // The cells must come in increasing course order, because curso - next counts the empty
    // columns before each cell. With cells at courses 1 and 4 of 6, the row gets 1 empty, a cell,
    // 2 empties, a cell, and then 6 - 5 = 1 empty.
    for (const Celda& celda : fila.cursos) {
      row.append(empties, 0, (celda.curso - next) * 4);
      row += "<td class=\"";
      row += shade(celda.horas, fila.horas.total());
      row += "\">";
      row += horas(celda.horas);
      next = celda.curso + 1;
    }
    row.append(empties, 0, (p.cursos.size() - next) * 4);
    const Horas total = cob.ensenadas(fila, all);
    // A unit with no core hours, one the plan names, has nothing to cover.
    row += fila.horas.total() == 0       ? "<td>"
           : total == fila.horas.total() ? "<td class=\"ok\">"
           : total == 0                  ? "<td class=\"no\">"
                                         : "<td class=\"parcial\">";
    row += horas(total);
    row += "\n";
    // Each row is written in a single call.
    out.write(row.data(), static_cast<std::streamsize>(row.size()));
  }
  // A tbody is open only if at least one row was written.
  if (!cob.filas.empty()) out << "</tbody>\n";
  out << "</table>\n</section>\n";
}

// The hours of each tier path `c` leaves untaught of a row.
std::pair<Horas, Horas> missing(const Cobertura& cob, const FilaDeLaRejilla& fila, std::size_t c) {
  // The hours a path teaches count toward Core-Tier1 first and then toward Core-Tier2. With Tier1
  // 3, Tier2 2 and 4 hours taught, Tier1 lacks 0 and Tier2 gets min(2, 1) = 1, so it lacks 1.
  const Horas t = cob.ensenadas(fila, c);
  const Horas tier1 = std::min(fila.horas.tier1, t);
  return {fila.horas.tier1 - tier1, fila.horas.tier2 - std::min(fila.horas.tier2, t - tier1)};
}

// One table: for each unit that some path leaves hours of untaught, those
// hours, by tier, on each student path and (with routes) on none of them.
void gaps(const Programa& p, std::ostream& out) {
  const Cobertura& cob = p.cobertura;
  std::vector<std::size_t> paths = cob.caminosDeEstudiante();
  // With routes, the all-courses path is added as a last column, headed "En ninguna ruta".
  if (cob.caminos.size() > 2) paths.push_back(cob.caminos.size() - 1);
  out << "<section id=\"huecos\">\n<h2>Huecos</h2>\n";
  std::string rows;
  for (const FilaDeLaRejilla& fila : cob.filas) {
    // A unit with no Core hours has no gap.
    if (fila.horas.total() == 0) continue;
    bool any = false;
    // A unit is listed when any of the columns' paths teaches less than its Core hours.
    for (const std::size_t c : paths) any = any || cob.ensenadas(fila, c) < fila.horas.total();
    if (!any) continue;
    rows += "<tr><th scope=\"row\">";
    appendTema(rows, *fila.unit);
    for (const std::size_t c : paths) {
      const std::pair<Horas, Horas> left = missing(cob, fila, c);
      for (const Horas h : {left.first, left.second}) {
        // A tier with nothing missing is marked ok.
        rows += h > 0 ? "<td>" : "<td class=\"ok\">";
        rows += horas(h);
      }
    }
    rows += "\n";
  }
  // The rows are built first so that an empty table is never written; a single sentence stands in
  // for it.
  if (rows.empty()) {
    out << "<p>Todo camino de estudiante ense&ntilde;a todas las horas Core de todos los temas.</p>\n</section>\n";
    return;
  }
  out << "<table>\n<caption>Horas Core que no se ense&ntilde;an</caption>\n<thead><tr><th scope=\"col\" "
         "rowspan=\"2\">Tema</th>";
  for (const std::size_t c : paths)
    out << "<th scope=\"colgroup\" colspan=\"2\">"
        << (cob.caminos[c].todos ? std::string("En ninguna ruta") : caminoDicho(cob.caminos[c])) << "</th>";
  out << "</tr>\n<tr>";
  for (std::size_t i = 0; i < paths.size(); ++i)
    out << "<th scope=\"col\">Core-Tier1</th><th scope=\"col\">Core-Tier2</th>";
  out << "</tr></thead>\n<tbody>\n" << rows << "</tbody>\n</table>\n</section>\n";
}

// Lists the units that two or more courses teach, with each course, its route and its hours.
void overlaps(const Programa& p, std::ostream& out) {
  out << "<section id=\"solapes\">\n<h2>Temas que ense&ntilde;a m&aacute;s de un curso</h2>\n";
  std::string rows;
  for (const FilaDeLaRejilla& fila : p.cobertura.filas) {
    if (fila.cursos.size() < 2) continue;
    std::string who;
    for (const Celda& celda : fila.cursos)
      who += (who.empty() ? "" : "; ") + html(p.cursos[celda.curso].nombre) +
             (p.cursos[celda.curso].ruta.empty() ? "" : " (ruta " + html(p.cursos[celda.curso].ruta) + ")") + ": " +
             horas(celda.horas) + "&nbsp;h";
    rows += "<tr><th scope=\"row\">" + nombreDeTema(*fila.unit) + "</th><td class=\"n\">" + horas(fila.horas.total()) +
            "</td><td>" + who + "</td></tr>\n";
  }
  if (rows.empty()) {
    out << "<p>Ning&uacute;n tema est&aacute; en dos cursos.</p>\n";
  } else {
    out << "<table>\n<thead><tr><th scope=\"col\">Tema</th><th scope=\"col\">Horas Core</th>"
           "<th scope=\"col\">Cursos y horas</th></tr></thead>\n<tbody>\n"
        << rows << "</tbody>\n</table>\n";
  }
  out << "</section>\n";
}

void routes(const Programa& p, std::ostream& out) {
  const Cobertura& cob = p.cobertura;
  // Without routes there are only the common and the all-courses paths, and this section is left
  // out.
  if (cob.caminos.size() <= 2) return;
  out << "<section id=\"rutas\">\n<h2>Lo que a&ntilde;ade cada ruta</h2>\n";
  for (std::size_t c = 1; c + 1 < cob.caminos.size(); ++c) {
    // Each route's hours are given as what it covers beyond path 0, the common courses.
    out << "<h3>Ruta " << html(cob.caminos[c].ruta) << "</h3>\n<p>Sobre los cursos comunes: "
        << horas(cob.programa(c, kTier1).cubiertas - cob.programa(0, kTier1).cubiertas) << " horas Core-Tier1 y "
        << horas(cob.programa(c, kTier2).cubiertas - cob.programa(0, kTier2).cubiertas) << " horas Core-Tier2.</p>\n";
    std::string rows;
    for (const FilaDeLaRejilla& fila : cob.filas) {
      // The hours a route adds to a unit are those its path teaches minus those the common path
      // teaches. Only the units with positive hours are listed.
      const Horas added = cob.ensenadas(fila, c) - cob.ensenadas(fila, 0);
      if (added > 0) rows += "<li>" + nombreDeTema(*fila.unit) + ": " + horas(added) + "&nbsp;h</li>\n";
    }
    if (!rows.empty()) out << "<ul>\n" << rows << "</ul>\n";
  }
  out << "</section>\n";
}

// The console's words with their accents: there an accented vowel is the
// same vowel in capitals after a small letter ("lInea", "quE"); text in
// double quotes is a name or a value, and stays as it is.
std::string conAcentos(const std::string& text) {
  // Accented vowels in UTF-8, in the order of kVowels, so a vowel's offset in kVowels picks its
  // accented form.
  static const char* const kAccented[] = {"\xC3\xA1", "\xC3\xA9", "\xC3\xAD", "\xC3\xB3", "\xC3\xBA"};
  static const char kVowels[] = "AEIOU";
  std::string out;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // The quote character is itself copied, and it switches on or off the text that is left as
    // written.
    if (c == '"') quoted = !quoted;
    // strchr would find the terminating NUL for '\0', so a NUL byte is never taken for a vowel.
    const char* vowel = c != '\0' ? std::strchr(kVowels, c) : nullptr;
    if (!quoted && vowel != nullptr && i > 0 && text[i - 1] >= 'a' && text[i - 1] <= 'z')
      out += kAccented[vowel - kVowels];
    else
      out += c;
  }
  return out;
}

void told(const Programa& p, std::ostream& out) {
  // The section appears only when there is something to tell.
  if (p.no_encontrados.empty() && p.avisos.empty()) return;
  out << "<section id=\"avisos\">\n<h2>Avisos</h2>\n";
  if (!p.no_encontrados.empty()) {
    out << "<p>Temas del plan que vortem no encuentra en el cat&aacute;logo; no cuentan:</p>\n<ul>\n";
    for (const NoEncontrado& n : p.no_encontrados)
      out << "<li>" << html(p.plan) << ", l&iacute;nea " << n.linea << ": " << html(n.tema) << " (curso "
          << html(n.curso) << ")</li>\n";
    out << "</ul>\n";
  }
  if (!p.avisos.empty()) {
    out << "<p>Lo que vortem-plan dijo al leer el plan y el cat&aacute;logo:</p>\n"
           "<ul>\n";
    // The warnings are console text: their accents are restored first, and then the whole is
    // escaped for HTML.
    for (const std::string& aviso : p.avisos) out << "<li>" << html(conAcentos(aviso)) << "</li>\n";
    out << "</ul>\n";
  }
  out << "</section>\n";
}

}  // namespace

std::string html(const std::string& text) {
  // When there is nothing to escape, the text is returned unchanged without walking it again.
  if (text.find_first_of("&<>\"'") == std::string::npos) return text;
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

void escribirPaginaDelPrograma(const Programa& p, std::ostream& out) {
  std::size_t comunes = 0;
  // The courses with no route are the ones every student takes.
  for (const Curso& curso : p.cursos) comunes += curso.ruta.empty();
  out << kHead << "<h1>Plan de estudios</h1>\n<p>" << p.cursos.size() << (p.cursos.size() == 1 ? " curso" : " cursos")
      << " del plan <code>" << html(p.plan) << "</code>, " << comunes << (comunes == 1 ? " com&uacute;n" : " comunes");
  // The paths other than the common one and the all-courses one are one per route.
  const std::size_t rutas = p.cobertura.caminos.size() - 2;
  if (rutas > 0) out << " y " << rutas << (rutas == 1 ? " ruta" : " rutas");
  out << ", sobre los temas de <code>VorTem.csv</code>. La misma rejilla, para una hoja de c&aacute;lculo: <a "
         "href=\"cobertura.csv\">cobertura.csv</a>; las cifras, para programas: <a "
         "href=\"resumen.csv\">resumen.csv</a>.</p>\n";
  // The sections are written in this order, and each opens and closes its own section element.
  rules(p, out);
  areas(p, out);
  courses(p, out);
  grid(p, out);
  gaps(p, out);
  overlaps(p, out);
  routes(p, out);
  told(p, out);
  out << "</body>\n</html>\n";
}
