// The plan as spreadsheets save it: commas or semicolons, quoted fields, a
// byte order mark, Windows-1252, empty rows; and its courses.
#include "vortem_plan/plan_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vortem_plan/courses.h"

// Found by the tests' comparisons, beside the record.
bool operator==(const FilaDelPlan& a, const FilaDelPlan& b) {
  // The comparison leaves sobra out, so the cases need not give it and the row with
  // "extra,columns" still matches. TellsAFirstLineThatIsARowAndTextPastHours checks sobra on its
  // own.
  return a.linea == b.linea && a.curso == b.curso && a.tema == b.tema && a.ruta == b.ruta && a.horas == b.horas;
}

// gtest finds PrintTo by argument-dependent lookup and uses it to print a row in a failure
// message: its line, then the four columns between bars.
void PrintTo(const FilaDelPlan& f, std::ostream* os) {
  *os << f.linea << ": [" << f.curso << "|" << f.tema << "|" << f.ruta << "|" << f.horas << "]";
}

namespace {

// One export to read: a name that becomes the test's suffix, the raw bytes, and the rows expected
// from them.
struct PlanCase {
  const char* name;
  std::string text;
  std::vector<FilaDelPlan> rows;
};

// Only the name is printed for a parameter, since the text may hold NUL bytes, UTF-16 or line
// breaks.
void PrintTo(const PlanCase& c, std::ostream* os) { *os << c.name; }

// An empty fixture; TestWithParam supplies GetParam for each case.
class PlanRows : public testing::TestWithParam<PlanCase> {};

// The cases pass no avisos, so leerTextoDelPlan collects no warnings here and only the rows are
// compared.
TEST_P(PlanRows, AreReadAsTheSpreadsheetWroteThem) { EXPECT_EQ(leerTextoDelPlan(GetParam().text), GetParam().rows); }

// The last argument names each instantiated test after its case, so the names must be unique and
// made only of characters gtest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(
    Exports, PlanRows,
    testing::Values(
        PlanCase{"Commas",
                 "CURSO,TEMA,RUTA,HORAS\nAlgoritmos,AL/Basic Analysis,,\nAlgoritmos,AL/Graphs,,1.5\n",
                 {{2, "Algoritmos", "AL/Basic Analysis", "", ""}, {3, "Algoritmos", "AL/Graphs", "", "1.5"}}},
        // A spreadsheet in Spanish: ";" between columns, decimal commas.
        PlanCase{"SemicolonsAndDecimalCommas",
                 "CURSO;TEMA;RUTA;HORAS\r\nAlgoritmos;AL/Basic Analysis;Sistemas;1,5\r\n\"Redes; I\";NC/X;;\r\n",
                 {{2, "Algoritmos", "AL/Basic Analysis", "Sistemas", "1,5"}, {3, "Redes; I", "NC/X", "", ""}}},
        PlanCase{"ByteOrderMark",
                 "\xEF\xBB\xBF"
                 "CURSO,TEMA,RUTA,HORAS\nA,AL/B,,\n",
                 {{2, "A", "AL/B", "", ""}}},
        // Quoted: a comma, a doubled quote, a line break; the next row
        // tells the line it begins on.
        PlanCase{"QuotedFields",
                 "h\n\"Algoritmos, I\",\"SE/Software Design \"\"clean\"\"\",,\n\"Dos\nlineas\",AL/X,,\nC,AL/Y,,\n",
                 {{2, "Algoritmos, I", "SE/Software Design \"clean\"", "", ""},
                  {3, "Dos\nlineas", "AL/X", "", ""},
                  {5, "C", "AL/Y", "", ""}}},
        PlanCase{"Windows1252ReadIntoUtf8",
                 "h\nProgramaci\xF3n,AL/Dise\xF1o,,\nProgramaci\xC3\xB3n,AL/Dise\xC3\xB1o,,\n",
                 {{2, "Programaci\xC3\xB3n", "AL/Dise\xC3\xB1o", "", ""},
                  {3, "Programaci\xC3\xB3n", "AL/Dise\xC3\xB1o", "", ""}}},
        PlanCase{"EmptyRowsPassedOverMissingColumnsEmpty",
                 "h\n,,,\n\n   ,\nA,AL/B\nA\nA,AL/C,R,2,extra,columns\n",
                 {{5, "A", "AL/B", "", ""}, {6, "A", "", "", ""}, {7, "A", "AL/C", "R", "2"}}},
        PlanCase{"HeaderOnlyOrNothing", "CURSO,TEMA,RUTA,HORAS", {}},
        // A spreadsheet's "text" export: tabs; its "Unicode text": UTF-16.
        PlanCase{"Tabs",
                 "CURSO\tTEMA\tRUTA\tHORAS\nAlgoritmos, I\tAL/A\t\t1,5\n",
                 {{2, "Algoritmos, I", "AL/A", "", "1,5"}}},
        PlanCase{"Utf16WithItsByteOrderMark",
                 std::string("\xFF\xFE"
                             "C\0,\0T\0\n\0\xF1\0,\0A\0/\0B\0\n\0",
                             22),
                 {{2, "\xC3\xB1", "A/B", "", ""}}},
        // Found by the fuzz target: a quoted line break is no course.
        PlanCase{"ARowOfALineBreakIsEmpty", "h\n\"\n\",,,\nA,AL/B,,\n", {{4, "A", "AL/B", "", ""}}},

        PlanCase{"NulEndsAField", std::string("h\nA\0B,AL/X\0Y,,\n", 15) + '\0', {{2, "A", "AL/X", "", ""}}}),
    [](const testing::TestParamInfo<PlanCase>& info) { return std::string(info.param.name); });

TEST(PlanFile, TellsAFirstLineThatIsARowAndTextPastHours) {
  std::vector<AvisoDelPlan> avisos;
  const std::vector<FilaDelPlan> rows =
      leerTextoDelPlan("Algoritmos,AL/A,,\nAlgoritmos,AL/B,,1,5\nRedes,NC/X,,,notas\n", &avisos);
  ASSERT_EQ(rows.size(), 2u);
  // The unquoted "1,5" is split at its comma in a comma-separated file: HORAS gets "1" and the "5"
  // falls into a fifth column, which becomes sobra.
  EXPECT_EQ(rows[0].sobra, "5");
  // Here HORAS is the empty fourth field and "notas" is the fifth.
  EXPECT_EQ(rows[1].sobra, "notas");
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_EQ(avisos[0].linea, 1u);
  // The quoted TEMA in the warning is the second field of the first line.
  EXPECT_EQ(avisos[0].texto,
            "la primera lInea es una fila (su TEMA es \"AL/A\"), pero se lee como la cabecera y no cuenta: ponga "
            "encima una lInea CURSO,TEMA,RUTA,HORAS");
  // Cleared so that the text compared below holds only what cursosDe reports.
  avisos.clear();
  // The two rows name different courses, so cursosDe gives Algoritmos and Redes in plan order.
  const std::vector<Curso> cursos = cursosDe(rows, avisos);
  ASSERT_EQ(cursos.size(), 2u);
  EXPECT_FALSE(cursos[0].temas[0].cuenta);  // "1,5" cut at its comma counts for nothing
  // Redes gives no hours, and its unit still counts.
  EXPECT_TRUE(cursos[1].temas[0].cuenta);
  std::string told;
  for (const AvisoDelPlan& aviso : avisos) told += std::to_string(aviso.linea) + ": " + aviso.texto + "\n";
  // Only the warning whose sobra follows hours "1" carries the hint about an unquoted decimal
  // comma; "notas" gets the plain message.
  EXPECT_EQ(told,
            "2: la fila tiene texto despuEs de HORAS, \"5\", que vortem-plan no lee: unas horas con coma decimal sin "
            "comillas? EscrIbalas entre comillas o con punto (1.5); no cuentan\n"
            "3: la fila tiene texto despuEs de HORAS, \"notas\", que vortem-plan no lee\n");
}

// Routes are labels: blanks at their ends are none of theirs. Names a
// reader takes for one are told.
TEST(PlanCourses, TellNamesThatDifferOnlyInBlanksOrCase) {
  // The second row differs from the first only by a trailing blank in the course and blanks around
  // the route. The third differs only in capitals. The last row's route is a lone blank.
  const std::vector<FilaDelPlan> filas = {
      {2, "Redes", "NC/A", "Software", ""},
      {3, "Redes ", "NC/B", " Software ", ""},
      {4, "REDES", "NC/C", "software", ""},
      {5, "Datos", "IM/A", " ", ""},
  };
  std::vector<AvisoDelPlan> avisos;
  const std::vector<Curso> cursos = cursosDe(filas, avisos);
  // Blanks and capitals keep names apart: "Redes", "Redes ", "REDES" and "Datos" are four courses.
  ASSERT_EQ(cursos.size(), 4u);
  // The route " Software " is trimmed at both ends.
  EXPECT_EQ(cursos[1].ruta, "Software");
  // A route of blanks only is no route, so Datos is a common course.
  EXPECT_EQ(cursos[3].ruta, "");
  // Rows 2 and 3 give the same route once trimmed; "software" stays separate because capitals are
  // kept.
  EXPECT_EQ(rutasDe(cursos), (std::vector<std::string>{"Software", "software"}));
  std::string told;
  for (const AvisoDelPlan& aviso : avisos) told += std::to_string(aviso.linea) + ": " + aviso.texto + "\n";
  EXPECT_EQ(told,
            "3: los cursos \"Redes\" (lInea 2) y \"Redes \" sOlo difieren en los blancos (al final del nombre); son "
            "dos cursos, con dos pAginas\n"
            "4: los cursos \"Redes\" (lInea 2) y \"REDES\" sOlo difieren en las mayUsculas; son dos cursos, con dos "
            "pAginas\n"
            "4: las rutas \"Software\" (lInea 2) y \"software\" sOlo difieren en las mayUsculas; son dos rutas\n");
}

TEST(PlanCourses, TellWhatTheRowsCannotSayAndKeepTheRest) {
  // Each row except the plain first one draws one kind of warning.
  const std::vector<FilaDelPlan> filas = {
      {2, "Algoritmos", "AL/A", "", ""},      {3, "Algoritmos", "AL/B", "Sistemas", "2"}, {4, "  ", "AL/C", "", ""},
      {5, "Redes", "NC/X", "Datos", "dos"},   {6, "Redes", "NC/Y))", "Datos", ""},        {7, "C))", "AL/A", "", ""},
      {8, "Redes", "NC/Z", "Datos", " 1,5 "},
  };
  std::vector<AvisoDelPlan> avisos;
  const std::vector<Curso> cursos = cursosDe(filas, avisos);
  // The row with a blank course name makes no course, which leaves Algoritmos, Redes and "C))".
  ASSERT_EQ(cursos.size(), 3u);
  EXPECT_EQ(cursos[0].nombre, "Algoritmos");
  EXPECT_EQ(cursos[0].ruta, "");
  ASSERT_EQ(cursos[0].temas.size(), 2u);
  EXPECT_FALSE(cursos[0].temas[1].todas);
  // Hours are kept in thousandths: "2" becomes 2000.
  EXPECT_EQ(cursos[0].temas[1].horas, 2000);
  EXPECT_EQ(cursos[1].ruta, "Datos");
  ASSERT_EQ(cursos[1].temas.size(), 3u);
  EXPECT_FALSE(cursos[1].temas[0].cuenta);  // hours that are no number
  EXPECT_FALSE(cursos[1].temas[1].cuenta);  // vortem drops it
  EXPECT_TRUE(cursos[1].temas[2].cuenta);
  // " 1,5 " is trimmed and its decimal comma read, which gives 1500.
  EXPECT_EQ(cursos[1].temas[2].horas, 1500);
  // Sistemas is not listed as a route, because the only row that names it is counted with the
  // common courses.
  EXPECT_EQ(rutasDe(cursos), std::vector<std::string>{"Datos"});
  std::string told;
  for (const AvisoDelPlan& aviso : avisos) told += std::to_string(aviso.linea) + ": " + aviso.texto + "\n";
  EXPECT_EQ(told,
            "3: el curso \"Algoritmos\" estA aquI en la ruta \"Sistemas\" y en la lInea 2 en los cursos comunes; "
            "cuenta en los cursos comunes\n"
            "4: la fila no tiene nombre de curso; no cuenta\n"
            "5: horas \"dos\" de \"NC/X\" en \"Redes\", que no son un nUmero (2, 1.5 o 1,5, con tres decimales a lo "
            "sumo); no cuentan\n"

            "6: \"NC/Y))\" en \"Redes\" tiene \"))\"; vortem ignora un argumento asI y no lo busca\n"
            "7: el nombre del curso \"C))\" tiene \"))\": vortem lo ignora y toma por curso su primer tema\n");
}

}  // namespace
