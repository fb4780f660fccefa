// vortem-temas' answer to a unit argument, for each way an argument can
// miss the unit it was meant to name, in catalogues of both encodings.
#include "diagnosis/answers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "vortem_temas/run.h"

namespace {

namespace fs = std::filesystem;

// One run of vortem-temas and what it must print. Several cases expect status 1 though their
// argument is found: FoundButATwinStaysOffThePage, the formula cases and
// CourseNameForgottenSoTheFirstUnitIsTheCourse. So the status reports any problem the answer tells
// of, not only an argument vortem misses.
struct AnswerCase {
  // Used both by PrintTo and by the suite's name generator below. gtest needs each parameter name
  // to be unique and made only of letters, digits and underscores, so a new case must follow that
  // rule.
  const char* name;
  std::string rows;                // after the header
  std::vector<std::string> words;  // the command line after the program's name
  // Compared whole with EXPECT_EQ, so every leading blank line, quote and final newline counts.
  // Where the output has an encoding line, it comes first.
  std::string answers;             // what follows the list's counts line
  // ListarTemas's return value; every case here expects 0 or 1.
  int status;
  // Set only for the exported() catalogues, which carry their own header line. runOn then writes
  // the rows with no header before them, so line numbers count from the file's own first line.
  bool whole = false;  // `rows` is the whole file, header included
};

// gtest finds this overload by argument-dependent lookup in the same unnamed namespace. It prints
// a failing parameter as its name instead of dumping its rows and expected text.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

// What a run left: ListarTemas's return value and everything it wrote to each of the two streams.
struct Result {
  int status;
  std::string out, err;
};

// Writes the catalogue to a temporary file, builds an argv as a shell would pass it, parses it
// with leerOpciones, runs ListarTemas on the file and removes the file. The process id in the name
// keeps two test processes running at once from writing the same file. Within one process runs are
// sequential, so the name can be reused.
Result runOn(const std::string& rows, const std::vector<std::string>& words, bool whole = false) {
  const fs::path path = fs::temp_directory_path() / ("vortem_answers_" + std::to_string(getpid()) + ".csv");
  // Opened in binary so that "\r", "\x1A" and bytes of either encoding reach the file unchanged,
  // with no newline translation. The temporary stream is flushed and closed at the end of this
  // full expression, before ListarTemas opens the path.
  std::ofstream(path, std::ios::binary) << (whole ? ""
                                                  : "ID_KU,STR_KA,STR_KU,NUM_SEC,COD_T,STR_LG,COD_LEVEL,T1,T2,DESC\n")
                                        << rows;
  // leerOpciones receives the program name first, as a real main's argv has it. The pointers
  // borrow from `words`, which outlives the call. The count passed is the vector's size, so no
  // trailing null entry is added.
  std::vector<const char*> argv = {"vortem-temas"};
  for (const std::string& word : words) argv.push_back(word.c_str());
  // Both streams are captured apart so the test can require err to stay empty: every answer,
  // warnings ("Avisos") included, must go to out.
  std::ostringstream out, err;
  const int status = ListarTemas(path.string(), leerOpciones(static_cast<int>(argv.size()), argv.data()), out, err);
  // Removed whether ListarTemas returned 0 or 1, before the captured text is copied into the
  // result.
  fs::remove(path);
  return {status, out.str(), err.str()};
}

// What follows the counts line ("... filas.\n"), the encoding's line included.
std::string answersOf(const std::string& out) {
  // Tries the plural ending first, then the singular; each is searched from the start of out. For
  // "...3 filas.\n\n\"AL/Q\"..." the plural ending is found, and the result starts at the blank
  // line after it. " fila.\n" is not contained in " filas.\n", so one ending never matches inside
  // the other.
  for (const char* end : {" filas.\n", " fila.\n"}) {
    const std::size_t at = out.find(end);
    // Skips the ending itself, newline included: 8 characters for " filas.\n" and 7 for "
    // fila.\n". The result therefore starts with the encoding line or with the blank line before
    // the answers.
    if (at != std::string::npos) return out.substr(at + std::string(end).size());
  }
  // With no counts line the whole output is returned, so a failing case shows everything that was
  // printed.
  return out;
}

// Holds no state: each case reaches the test only through GetParam().
class Answered : public testing::TestWithParam<AnswerCase> {};

// Three EXPECTs rather than ASSERTs, so one failure still reports the other two: the text, the
// empty err and the status.
TEST_P(Answered, SaysWhatVortemFindsAndWhatDiffers) {
  const Result r = runOn(GetParam().rows, GetParam().words, GetParam().whole);
  EXPECT_EQ(answersOf(r.out), GetParam().answers);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, GetParam().status);
}

// A catalogue as a producer wrote it (tests/data/exports/README.md).
std::string exported(const std::string& name) {
  // Read in binary into one string, so the producer's bytes and line endings reach runOn
  // unchanged. If the file cannot be opened, EXPECT_TRUE records the name and an empty string is
  // returned, so the case also fails on its expected text.
  std::ifstream in(VORTEM_SOURCE_DIR "/tests/data/exports/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  // The extra parentheses around the first iterator keep the line from being parsed as a function
  // declaration, the "most vexing parse".
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// An argument several exported-catalogue cases use. The expected answers echo it byte for byte, so
// it must stay in the encoding those UTF-8 catalogues hold.
const char kEstrategias[] = "AL/Estrategias Algor\xC3\xADtmicas";

const char kBasic[] = "1,AL,Basic Analysis,1,k,en,,,,Text\n1,AL,Basic Analysis,2,t,en,,3,0,Topic\n";
const std::string kUtf8 = "2,AL,An\xC3\xA1lisis B\xC3\xA1sico,1,k,en,,,,Qu\xC3\xA9\n";
// The same name in Windows-1252. The answers show this catalogue's name in its UTF-8 form, and an
// argument typed in UTF-8 is found "escrito en Windows-1252". Both display and look-up therefore
// convert between the two encodings.
const std::string kWindows1252 = "2,AL,An\xE1lisis B\xE1sico,1,k,en,,,,Qu\xE9\n";

// Each case becomes EachKindOfDifference/Answered.SaysWhatVortemFindsAndWhatDiffers/<name>, the
// name coming from the lambda at the end. In the cases shown, the expected text keeps one order:
// any lines about the file, a blank line, one answer per argument with its indented notes, then on
// vortem's command line the page's encoding, then "Avisos: n" and the warnings. A case with
// several arguments puts no blank line between their answers.
INSTANTIATE_TEST_SUITE_P(
    EachKindOfDifference, Answered,
    testing::Values(
        AnswerCase{"FoundAsTyped",
                   kBasic,
                   {"AL/Basic Analysis"},
                   "\n\"AL/Basic Analysis\": vortem lo encuentra (lIneas 2-3).\n",
                   0},
        AnswerCase{"BlankAtTheEndInTheCatalogue",
                   "1,AL,Graph Theory ,1,k,en,,,,T\n",
                   {"AL/Graph Theory"},
                   "\n\"AL/Graph Theory\": vortem no lo encuentra. El catAlogo tiene:\n"
                   "\"AL/Graph Theory \" (lInea 2): difiere en los blancos (al final del nombre)\n",
                   1},
        AnswerCase{"BlanksDoubledAndInTheArea",
                   kBasic,
                   {" AL/Basic  Analysis"},
                   "\n\" AL/Basic  Analysis\": vortem no lo encuentra. El catAlogo tiene:\n"
                   "\"AL/Basic Analysis\" (lIneas 2-3): difiere en los blancos (al principio del Area; entre las "
                   "palabras del nombre)\n",
                   1},
        AnswerCase{"Case",
                   kBasic,
                   {"al/basic analysis"},
                   "\n\"al/basic analysis\": vortem no lo encuentra. El catAlogo tiene:\n"
                   "\"AL/Basic Analysis\" (lIneas 2-3): difiere en las mayUsculas\n",
                   1},
        AnswerCase{"AccentsInAUtf8Catalogue",
                   kUtf8,
                   {"AL/Analisis Basico"},
                   "El archivo estA en UTF-8.\n"
                   "\n\"AL/Analisis Basico\": vortem no lo encuentra. El catAlogo tiene:\n"
                   "\"AL/An\xC3\xA1lisis B\xC3\xA1sico\" (lInea 2): difiere en los acentos\n",
                   1},
        AnswerCase{"CaseAndAccentsInAWindows1252Catalogue",
                   kWindows1252,
                   {"AL/ANALISIS BASICO"},
                   "El archivo estA en Windows-1252.\n"
                   "\n\"AL/ANALISIS BASICO\": vortem no lo encuentra. El catAlogo tiene:\n"
                   "\"AL/An\xC3\xA1lisis B\xC3\xA1sico\" (lInea 2): difiere en las mayUsculas y los acentos\n",
                   1},
        AnswerCase{"OtherEncodingFoundAsVortemFindsIt",
                   kWindows1252,
                   {"AL/An\xC3\xA1lisis B\xC3\xA1sico"},
                   "El archivo estA en Windows-1252.\n"
                   "\n\"AL/An\xC3\xA1lisis B\xC3\xA1sico\": vortem lo encuentra, escrito en Windows-1252 como lo tiene "
                   "el catAlogo (lInea 2).\n",
                   0},
        AnswerCase{"Windows1252ArgumentInAUtf8Catalogue",
                   kUtf8,
                   {"AL/An\xE1lisis B\xE1sico"},
                   "El archivo estA en UTF-8.\n"
                   "\n\"AL/An\xC3\xA1lisis B\xC3\xA1sico\": vortem lo encuentra, escrito en UTF-8 como lo tiene el "
                   "catAlogo (lInea 2).\n",
                   0},
        AnswerCase{"AccentsAndEncoding",
                   kWindows1252,
                   {"AL/Anal\xC3\xADsis B\xC3\xA1sico"},
                   "El archivo estA en Windows-1252.\n"
                   "\n\"AL/Anal\xC3\xADsis B\xC3\xA1sico\": vortem no lo encuentra. El catAlogo tiene:\n"
                   "\"AL/An\xC3\xA1lisis B\xC3\xA1sico\" (lInea 2): difiere en los acentos\n",
                   1},
        AnswerCase{"AreaCode",
                   kBasic,
                   {"IM/basic analysis"},
                   "\n\"IM/basic analysis\": vortem no lo encuentra. El catAlogo tiene:\n"
                   "\"AL/Basic Analysis\" (lIneas 2-3): difiere en las mayUsculas y el Area\n",
                   1},
        AnswerCase{"PartOfAName",
                   kBasic,
                   {"al/basic"},
                   "\n\"al/basic\": vortem no lo encuentra. QuizA quiso decir:\n\"AL/Basic Analysis\"\n",
                   1},
        AnswerCase{"Typo",
                   kBasic,
                   {"AL/Basic Analisys"},
                   "\n\"AL/Basic Analisys\": vortem no lo encuentra. QuizA quiso decir:\n\"AL/Basic Analysis\"\n",
                   1},
        AnswerCase{"NothingAlike",
                   kBasic,
                   {"XX/Nothing"},
                   "\n\"XX/Nothing\": vortem no lo encuentra, ni se le parece ningUn tema.\n",
                   1},
        AnswerCase{"RowsOfUnknownKindOnly",
                   "1,AL,Q,1,x,en,,,,T\n",
                   {"AL/Q"},
                   "\n\"AL/Q\": vortem no lo encuentra: sus filas (lInea 2) son todas de tipo desconocido.\n"
                   "\nAvisos: 2\nLInea 2: tipo \"x\", no k, t u o; la fila no llega a la pAgina\n"
                   "\"AL/Q\" (lInea 2): sOlo tiene filas de tipo desconocido; vortem no lo encuentra\n",
                   1},
        AnswerCase{"SlashInTheArea",
                   "1,A/B,C,1,k,en,,,,T\n",
                   {"A/B/C"},
                   "\n\"A/B/C\": vortem no lo encuentra: el catAlogo lo tiene con \"/\" en el Area (lInea 2), y vortem "
                   "parte el argumento en la primera \"/\".\n",
                   1},
        AnswerCase{"TwoParentheses",
                   kBasic,
                   {"AL/Basic Analysis))"},
                   "\n\"AL/Basic Analysis))\": vortem no lo busca: ignora todo argumento que tenga \"))\".\n",
                   1},
        AnswerCase{"ControlCharacterShownEscaped",
                   "1,AL,Tree\rs,1,k,en,,,,T\n",
                   {"AL/Trees"},
                   "\n\"AL/Trees\": vortem no lo encuentra. QuizA quiso decir:\n\"AL/Tree\\rs\"\n",
                   1},
        AnswerCase{
            "VortemsOwnCommandLine",
            kBasic,
            {"--vortem", "./vortem", "Curso))", "ProgramaciOn Loca", "AL/Basic Analysis", "Basic Analysis", "x))"},
            "\nvortem ignora el nombre del curso escrito, por tener \"))\", y toma por curso el argumento "
            "siguiente, \"ProgramaciOn Loca\", que no serA un tema de la pAgina.\n"
            "\n\"Curso))\": vortem no lo busca: ignora todo argumento que tenga \"))\".\n"
            "\"AL/Basic Analysis\": vortem lo encuentra (lIneas 2-3).\n"
            "\"Basic Analysis\": vortem no lo encuentra. El catAlogo tiene:\n"
            "\"AL/Basic Analysis\" (lIneas 2-3): difiere en el Area\n"
            "\"x))\": vortem no lo busca: ignora todo argumento que tenga \"))\".\n"
            "\nLa pAgina es toda ASCII: no declara codificaciOn.\n",
            1},
        AnswerCase{"FoundButATwinStaysOffThePage",
                   kUtf8 + "3,AL,Analisis Basico,1,k,en,,,,Other\n",
                   {"AL/An\xC3\xA1lisis B\xC3\xA1sico"},
                   "El archivo estA en UTF-8.\n"
                   "\n\"AL/An\xC3\xA1lisis B\xC3\xA1sico\": vortem lo encuentra (lInea 2).\n"
                   "  Pero el catAlogo tiene tambiEn \"AL/Analisis Basico\" (lInea 3), que sOlo difiere en los "
                   "acentos; vortem no lo pone en la pAgina.\n",
                   1},
        AnswerCase{"AfterACtrlZ",
                   std::string(kBasic) + "\x1A" + "2,IM,Lost,1,k,en,,,,T\n",
                   {"IM/Lost"},
                   "\n\"IM/Lost\": vortem no lo encuentra, ni se le parece ningUn tema.\n"
                   "  (vortem deja de leer el archivo en la lInea 4: vea los avisos)\n"
                   "\nAvisos: 1\nLInea 4: un byte Ctrl-Z (fin de archivo de MS-DOS); vortem deja de leer ahI y no lee "
                   "el resto de la lInea. QuItelo\n",
                   1},
        AnswerCase{"VortemsCommandLineAllFound",
                   kBasic,
                   {"--vortem", "Curso", "AL/Basic Analysis"},
                   "\n\"AL/Basic Analysis\": vortem lo encuentra (lIneas 2-3).\n"
                   "\nLa pAgina es toda ASCII: no declara codificaciOn.\n",
                   0},
        // The encoding vortem's page will name in its head: that of the
        // texts of the units it finds, or the course name's.
        AnswerCase{"VortemsPageInUtf8",
                   kUtf8 + kBasic,
                   {"--vortem", "Curso", "AL/An\xC3\xA1lisis B\xC3\xA1sico", "AL/Basic Analysis"},
                   "El archivo estA en UTF-8.\n"
                   "\n\"AL/An\xC3\xA1lisis B\xC3\xA1sico\": vortem lo encuentra (lInea 2).\n"
                   "\"AL/Basic Analysis\": vortem lo encuentra (lIneas 3-4).\n"
                   "\nLa pAgina declara la codificaciOn utf-8.\n",
                   0},
        AnswerCase{"VortemsPageInWindows1252",
                   kWindows1252,
                   {"--vortem", "Curso", "AL/An\xC3\xA1lisis B\xC3\xA1sico"},
                   "El archivo estA en Windows-1252.\n"
                   "\n\"AL/An\xC3\xA1lisis B\xC3\xA1sico\": vortem lo encuentra, escrito en Windows-1252 como lo "
                   "tiene el catAlogo (lInea 2).\n"
                   "\nLa pAgina declara la codificaciOn windows-1252.\n",
                   0},
        AnswerCase{"VortemsPageOfAUnitNotFoundIsTheCourses",
                   kWindows1252,
                   {"--vortem", "Programaci\xC3\xB3n", "AL/Otro"},
                   "El archivo estA en Windows-1252.\n"
                   "\n\"AL/Otro\": vortem no lo encuentra, ni se le parece ningUn tema.\n"
                   "\nLa pAgina declara la codificaciOn utf-8.\n",
                   1},
        AnswerCase{"VortemsPageWithRowsInBothEncodings",
                   kUtf8 + "2,AL,An\xC3\xA1lisis B\xC3\xA1sico,2,o,en,Uso,,,Dise\xF1o\n",
                   {"--vortem", "Curso", "AL/An\xC3\xA1lisis B\xC3\xA1sico"},
                   "\n\"AL/An\xC3\xA1lisis B\xC3\xA1sico\": vortem lo encuentra (lIneas 2-3).\n"
                   "\nLa pAgina declara la codificaciOn utf-8, con los textos en Windows-1252 convertidos a UTF-8.\n"
                   "\nAvisos: 2\n"
                   "El archivo mezcla UTF-8 (desde la lInea 2) y Windows-1252 (desde la lInea 3); la pAgina de un "
                   "curso con textos de las dos serA UTF-8, con los de Windows-1252 convertidos; mejor, guarde de "
                   "nuevo todo el archivo como \"CSV UTF-8 (delimitado por comas)\"\n"
                   "\"AL/An\xC3\xA1lisis B\xC3\xA1sico\" (lIneas 2-3): filas en UTF-8 (lInea 2) y en Windows-1252 "
                   "(lInea 3); la pAgina serA UTF-8, con las filas en Windows-1252 convertidas; mejor, guarde de "
                   "nuevo todo el archivo como \"CSV UTF-8 (delimitado por comas)\"\n",
                   1},
        // Catalogues as producers wrote them.
        AnswerCase{
            "ColumnsShiftedUnitAndWordFoundWhereTheFileHasThem",
            exported("libreoffice-semestre.csv"),
            {kEstrategias, "estrategias"},
            "El archivo estA en UTF-8.\n"
            "\n\"AL/Estrategias Algor\xC3\xADtmicas\": vortem no lo encuentra porque las columnas del archivo "
            "estAn corridas (vea los avisos); el tema estA en el archivo en las lIneas 2-5.\n"
            "\nNingUn tema que vortem lee contiene \"estrategias\", pero el archivo tiene:\n"
            "\"AL/Estrategias Algor\xC3\xADtmicas\" (lIneas 2-5)\n"
            "vortem no lo encuentra porque las columnas del archivo estAn corridas (vea los avisos).\n"
            "\nAvisos: 1\n"
            "Las columnas estAn corridas: en 10 de 10 lIneas de datos el tipo, el Area y las horas estAn una columna a "
            "la derecha de donde vortem los lee. Sobra la columna 1 (\"Semestre\" en la cabecera): en la lInea 2 "
            "vortem lee el Area en la columna 2, \"101\", el nombre en la 3, \"AL\", y el tipo en la 5, \"1\"; el "
            "Area estA en la 3, el nombre en la 4, el tipo en la 6 y las horas en la 9 y la 10, y vortem no "
            "encuentra ningUn tema. Borre la columna 1 y guarde de nuevo el archivo\n",
            1,
            true},
        AnswerCase{
            "NameCutAtItsCommaPointsToItsLines",
            exported("libreoffice-no-quotes.csv"),
            {"AL/Grafos, \xC3\xA1rboles y recorridos"},
            "El archivo estA en UTF-8.\n"
            "\n\"AL/Grafos, \xC3\xA1rboles y recorridos\": vortem no lo encuentra porque su nombre tiene una coma "
            "sin comillas, y vortem lo corta ahI (vea los avisos); el tema estA en el archivo en las lIneas 6-8.\n"
            "\nAvisos: 3\n"
            "LInea 6: el nombre \"Grafos, \xC3\xA1rboles y recorridos\" tiene una coma y no va entre "
            "comillas; vortem lo corta en la coma: lee el nombre \"Grafos\" y el tipo \"1\", y la fila no llega a "
            "la pAgina. Ponga el nombre entre comillas, o guarde el archivo con comillas en los textos\n"
            "LInea 7: el nombre \"Grafos, \xC3\xA1rboles y recorridos\" tiene una coma y no va entre "
            "comillas; vortem lo corta en la coma: lee el nombre \"Grafos\" y el tipo \"2\", y la fila no llega a "
            "la pAgina. Ponga el nombre entre comillas, o guarde el archivo con comillas en los textos\n"
            "LInea 8: el nombre \"Grafos, \xC3\xA1rboles y recorridos\" tiene una coma y no va entre "
            "comillas; vortem lo corta en la coma: lee el nombre \"Grafos\" y el tipo \"3\", y la fila no llega a "
            "la pAgina. Ponga el nombre entre comillas, o guarde el archivo con comillas en los textos\n",
            1,
            true},
        // A typo, an accent or a case of a unit as the file meant it gets
        // that unit, where vortem's own would only mislead.
        AnswerCase{
            "ColumnsShiftedATypoGetsTheUnitAsMeant",
            exported("libreoffice-semestre.csv"),
            {"AL/Estrategias Algoritmicas", "AL/Estrategia Algor\xC3\xADtmica", "estrategia algoritmica"},
            "El archivo estA en UTF-8.\n"
            "\n"
            "\"AL/Estrategias Algoritmicas\": vortem no lo encuentra. El archivo tiene, donde vortem no lo lee porque "
            "las columnas del archivo estAn corridas (vea los avisos):\n"
            "\"AL/Estrategias Algor\xC3\xADtmicas\" (lIneas 2-5): difiere en los acentos\n"
            "  (vortem no lee este archivo como se quiso escribir: vea los avisos)\n"
            "\"AL/Estrategia Algor\xC3\xADtmica\": vortem no lo encuentra. QuizA quiso decir uno de los temas que el "
            "archivo tiene donde vortem no los lee porque las columnas del archivo estAn corridas (vea los avisos):\n"
            "\"AL/Estrategias Algor\xC3\xADtmicas\" (lIneas 2-5)\n"
            "  (vortem no lee este archivo como se quiso escribir: vea los avisos)\n"
            "\n"
            "NingUn tema contiene \"estrategia algoritmica\". QuizA quiso decir uno de los temas que el archivo tiene "
            "donde vortem no los lee porque las columnas del archivo estAn corridas (vea los avisos):\n"
            "\"AL/Estrategias Algor\xC3\xADtmicas\" (lIneas 2-5)\n"
            "\n"
            "Avisos: 1\n"
            "Las columnas estAn corridas: en 10 de 10 lIneas de datos el tipo, el Area y las horas estAn una columna a "
            "la derecha de donde vortem los lee. Sobra la columna 1 (\"Semestre\" en la cabecera): en la lInea 2 "
            "vortem lee el Area en la columna 2, \"101\", el nombre en la 3, \"AL\", y el tipo en la 5, \"1\"; el Area "
            "estA en la 3, el nombre en la 4, el tipo en la 6 y las horas en la 9 y la 10, y vortem no encuentra "
            "ningUn tema. Borre la columna 1 y guarde de nuevo el archivo\n",
            1,
            true},
        AnswerCase{"NameCutAtACommaTypedWithoutAccentsGetsTheUnitAsMeant",
                   exported("libreoffice-no-quotes.csv"),
                   {"AL/grafos, arboles y recorridos"},
                   "El archivo estA en UTF-8.\n"
                   "\n"
                   "\"AL/grafos, arboles y recorridos\": vortem no lo encuentra. El archivo tiene, donde vortem no lo "
                   "lee porque su nombre tiene una coma sin comillas, y vortem lo corta ahI (vea los avisos):\n"
                   "\"AL/Grafos, \xC3\xA1rboles y recorridos\" (lIneas 6-8): difiere en las mayUsculas y los acentos\n",
                   1,
                   true},
        // vortem finds the unit a line cut out of a cell makes up, but it is
        // none of the sheet's, and the list does not count it.
        AnswerCase{"AUnitALineBreakMadeUpIsFoundButNoneOfTheSheets",
                   exported("libreoffice-line-break-topic.csv"),
                   {"/Aprendizaje Autom\xC3\xA1tico"},
                   "El archivo estA en UTF-8.\n"
                   "\n"
                   "\"/Aprendizaje Autom\xC3\xA1tico\": vortem lo encuentra (lInea 4).\n"
                   "  Pero sus filas son lIneas que un salto de lInea dentro de una celda separO de la suya (vea los "
                   "avisos): no es un tema de la hoja.\n"
                   "\n"
                   "Avisos: 1\n"
                   "LIneas 3-4: la columna 10 de la lInea 3 tiene un salto de lInea dentro de las comillas; vortem lee "
                   "cada lInea aparte: corta el texto en la 3 y lee la 4 como una fila de \"/Aprendizaje "
                   "Autom\xC3\xA1tico\". Quite el salto de lInea de la celda\n",
                   1,
                   true},
        AnswerCase{"FormulasMakeTheStatusOneThoughTheUnitIsFound",
                   exported("libreoffice-formulas.csv"),
                   {"--vortem", "Curso", kEstrategias},
                   "El archivo estA en UTF-8.\n"
                   "\n\"AL/Estrategias Algor\xC3\xADtmicas\": vortem lo encuentra (lInea 2).\n"
                   "  Pero otras filas suyas tienen una fOrmula guardada como texto en lugar del nombre, y vortem las "
                   "pone en otros temas (vea los avisos): \"AL/=C2\" (lInea 3), \"AL/=C3\" (lInea 4), \"AL/=C4\" "
                   "(lInea 5).\n"
                   "\nLa pAgina declara la codificaciOn utf-8.\n"
                   "\nAvisos: 1\nLInea 3, columna 3: la celda tiene la fOrmula \"=C2\" y no su valor, y vortem la lee "
                   "como texto (como otras 6 celdas). GuArde de nuevo la hoja con los valores: sin marcar \"Guardar "
                   "fOrmulas de celdas en lugar de valores calculados\"\n",
                   1,
                   true},
        // Formulas in the row's number and in the hours are counted, and a
        // calculation in the hours is no hours to tell of.
        AnswerCase{"FormulasCountedInEveryColumnVortemReads",
                   exported("libreoffice-formulas-more.csv"),
                   {"AL/Estructuras de Datos", "PD/Computaci\xC3\xB3n Paralela"},
                   "El archivo estA en UTF-8.\nvortem no lee la columna 11, \"Notas\" en la cabecera: su texto (desde "
                   "la lInea 38) no llega a la pAgina.\n"
                   "\n\"AL/Estructuras de Datos\": vortem lo encuentra (lInea 20).\n"
                   "  Pero otras filas suyas tienen una fOrmula guardada como texto en lugar del nombre, y vortem las "
                   "pone en otros temas (vea los avisos): \"AL/=C20\" (lInea 21), \"AL/=C21\" (lInea 22), "
                   "\"AL/=C22\" (lInea 23), \"AL/=C23\" (lInea 24), \"AL/=C24\" (lInea 25).\n"
                   "\"PD/Computaci\xC3\xB3n Paralela\": vortem lo encuentra (lIneas 38-43).\n"
                   "\nAvisos: 1\nLInea 21, columna 3: la celda tiene la fOrmula \"=C20\" y no su valor, y vortem la "
                   "lee como texto (como otras 10 celdas). GuArde de nuevo la hoja con los valores: sin marcar "
                   "\"Guardar fOrmulas de celdas en lugar de valores calculados\"\n",
                   1,
                   true},
        AnswerCase{"CourseNameForgottenSoTheFirstUnitIsTheCourse",
                   exported("libreoffice-utf8.csv"),
                   {"--vortem", "vortem", kEstrategias, "SE/Pruebas"},
                   "El archivo estA en UTF-8.\n"
                   "\nvortem toma por nombre del curso \"AL/Estrategias Algor\xC3\xADtmicas\", que es un tema del "
                   "catAlogo (lIneas 2-5): no lo pone en la pAgina. Escriba primero el nombre del curso y luego los "
                   "temas.\n"
                   "\n\"SE/Pruebas\": vortem lo encuentra (lIneas 9-11).\n"
                   "\nLa pAgina declara la codificaciOn utf-8.\n",
                   1,
                   true},
        AnswerCase{"CourseWithASlashThatIsNoUnit",
                   exported("libreoffice-utf8.csv"),
                   {"--vortem", "TCP/IP", "SE/Pruebas"},
                   "El archivo estA en UTF-8.\n\n\"SE/Pruebas\": vortem lo encuentra (lIneas 9-11).\n"
                   "\nLa pAgina declara la codificaciOn utf-8.\n",
                   0,
                   true},
        AnswerCase{"CourseWithTwoSlashesThatIsNoUnit",
                   exported("libreoffice-utf8.csv"),
                   {"--vortem", "Redes I/II", "SE/Pruebas"},
                   "El archivo estA en UTF-8.\n\n\"SE/Pruebas\": vortem lo encuentra (lIneas 9-11).\n"
                   "\nLa pAgina declara la codificaciOn utf-8.\n",

                   0,
                   true},
        // What a shell makes of "SE/Software Design "clean"": the
        // suggestion is a form the shell gives back as it stands.
        AnswerCase{"QuotesInANameSuggestedInTheShellsForm",
                   "3,SE,\"Software Design \"\"clean\"\"\",1,k,en,,,,T\n",
                   {"SE/Software Design clean", "SE/Software Design \"clean\""},
                   "\n\"SE/Software Design clean\": vortem no lo encuentra. QuizA quiso decir:\n"
                   "'SE/Software Design \"clean\"'\n"
                   "'SE/Software Design \"clean\"': vortem lo encuentra (lInea 2).\n"
                   "\nAvisos: 1\n'SE/Software Design \"clean\"' (lInea 2): el nombre tiene \", $, ` o \\, que la "
                   "lInea de comandos lee aparte; vortem sOlo lo encuentra con el argumento escrito exactamente asI\n",
                   1},
        AnswerCase{"AnAccentWrittenApartShownAsItsCode",
                   kUtf8,
                   {"AL/Ana\xCC\x81lisis Ba\xCC\x81sico"},
                   "El archivo estA en UTF-8.\n"
                   "\n\"AL/Ana<U+0301>lisis Ba<U+0301>sico\": vortem no lo encuentra. El catAlogo tiene:\n"
                   "\"AL/An\xC3\xA1lisis B\xC3\xA1sico\" (lInea 2): difiere en los acentos\n",
                   1}),
    [](const testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

// The look-up is vortem's own: whatever it finds, vortem-temas says found.
TEST(Encontrado, FindsWhatTheSharedLookUpFinds) {
  // The callable given returns true for any two views, so whatever Units asks of it never turns
  // these rows away. The test depends only on add and on encontrado.
  Units units([](std::string_view, std::string_view) { return true; });
  Fila row;
  row.STR_KA = "AL";
  // Kind k, one of the kinds vortem reads. A unit whose rows are all of an unknown kind is not
  // found, as RowsOfUnknownKindOnly shows.
  row.COD_T = 'k';
  // A single non-ASCII byte in Windows-1252.
  row.STR_KU = "Dise\xF1o";  // Windows-1252
  units.add(2, row);
  row.STR_KU = "B\xC4\x81sic";  // UTF-8, a letter Windows-1252 lacks
  units.add(3, row);
  // An argument typed in UTF-8 finds the Windows-1252 name: encontrado converts before it
  // compares, and any non-null result counts as found.
  EXPECT_NE(encontrado(temaBuscado("AL/Dise\xC3\xB1o", "AL/Dise\xC3\xB1o"), units), nullptr);
  // The argument in the catalogue's own bytes finds the unit as well, so both encodings of one
  // name reach the same unit.
  EXPECT_NE(encontrado(temaBuscado("AL/Dise\xF1o", "AL/Dise\xF1o"), units), nullptr);
  // encontrado compares exact text and does not fold accents or case, unlike the suggestions the
  // Answers class makes. The same name without its accent is nullptr here.
  EXPECT_EQ(encontrado(temaBuscado("AL/Diseno", "AL/Diseno"), units), nullptr);
  // Windows: the code page made "B?sic" of the name; the wide form has it.
  EXPECT_NE(encontrado(temaBuscado("AL/B?sic", "AL/B\xC4\x81sic"), units), nullptr);
  // With both forms lossy, nothing matches: it is the second form that made the previous look-up
  // succeed.
  EXPECT_EQ(encontrado(temaBuscado("AL/B?sic", "AL/B?sic"), units), nullptr);
}

}  // namespace
