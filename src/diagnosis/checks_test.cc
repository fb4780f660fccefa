// The warnings of vortem-temas, one catalogue per kind, and catalogues that
// must give none.
#include "diagnosis/checks.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "vortem_temas/run.h"

namespace {

namespace fs = std::filesystem;

// What one run gives back: the value ListarTemas returned and everything it wrote to its output
// stream. Its error stream is not kept, because reportOn already requires it to be empty.
struct Report {
  // The suites require 1 from a catalogue that warns and 0 from a clean one, so this value is
  // checked in every parameterised case.
  int status;
  // The whole report. warningsOf cuts the warnings part out of it for Warned, while Clean searches
  // all of it for the heading.
  std::string out;
};

const char kHeader[] = "ID_KU,STR_KA,STR_KU,NUM_SEC,COD_T,STR_LG,COD_LEVEL,T1,T2,DESC\n";

// The run over `rows`, after a header line unless `whole` says they are
// the whole file.
Report reportOn(const std::string& rows, bool whole = false) {
  // ctest runs tests side by side: a file of each test's own.
  const fs::path path = fs::temp_directory_path() / ("vortem_temas_" + std::to_string(getpid()) + ".csv");
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // ListarTemas opens the file. Binary mode writes CR, Ctrl-Z and NUL bytes exactly as a case
  // spells them, with no line-end translation. The CR-only, Ctrl-Z and NUL cases rely on this.
  std::ofstream(path, std::ios::binary) << (whole ? "" : kHeader) << rows;
  // Separate streams: warnings and notes go to `out`, and anything that reaches `err` fails the
  // case a few lines below.
  std::ostringstream out, err;
  // The returned value becomes Report::status. No argument besides the path is given, so the whole
  // catalogue is listed and checked.
  const int status = ListarTemas(path.string(), std::vector<std::string>{}, out, err);
  // The file is removed before any expectation is checked, so even a failing case leaves nothing
  // in the temporary directory. The next call in the same process then writes a fresh file under
  // the same pid-based name.
  fs::remove(path);
  // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value. A
  // failure is recorded here, the report is still returned, and the caller's own expectations run
  // and show what was written.
  EXPECT_EQ(err.str(), "");
  // The captured text is copied out before the streams go out of scope at the end of the function.
  return {status, out.str()};
}

// The warnings part of a report, without its heading.
std::string warningsOf(const std::string& out) {
  // The search includes the line feed before "Avisos: ", so only a line that begins with it is
  // taken for the heading, not a warning that mentions the word.
  const std::size_t at = out.find("\nAvisos: ");
  // A report without the heading has no warnings part. The empty string then compares unequal to
  // every Warned case, because each of them expects at least one line.
  if (at == std::string::npos) return "";
  // The heading line is skipped whole. For "Lista\nAvisos: 2\nA\nB\n", `at` is the line feed
  // before "Avisos", the next line feed ends "Avisos: 2", and the result is "A\nB\n". Everything
  // up to the end of the report is kept.
  return out.substr(out.find('\n', at + 1) + 1);
}

// vortem's own header.
const std::string kFirstNine = "ID_KU,STR_KA,STR_KU,NUM_SEC,COD_T,STR_LG,COD_LEVEL,NUM_TIER_1,NUM_TIER_2,";
// The header with vortem's own ten names, for cases that write their whole file. kFirstNine on its
// own lets a case put another column before or after STR_DESCRIPTION, as the shifted-column and
// notes-column cases do.
const std::string kVortemHeader = kFirstNine + "STR_DESCRIPTION\n";

// A text row of kind k with its level and both tier cells empty. Checks::hours runs only for kind
// t, so these blanks give no hours warning. Its presence is what keeps a unit from the "no tiene
// fila de texto (k)" warning that the NoText case shows.
const char kText[] = "1,AL,A,1,k,en,,,,Text\n";

// A topic with Core-Tier1 "3" and Core-Tier2 "0". Both are single digits, which the `good` test in
// Checks::hours accepts at once, so the row warns of nothing. GroupWithOtherHours shows such a row
// opening a Core-Tier1 group as its heading.
const char kTopic[] = "1,AL,A,2,t,en,,3,0,Topic\n";
// An outcome with level "Usage" and empty tier cells. Only kind t rows have their hours checked,
// and OutcomeTiersAreNotRead confirms this with blanks in those cells.
const char kOutcome[] = "1,AL,A,3,o,en,Usage,,,Outcome\n";

// One catalogue and what it must give, shared by both suites. Warned compares `warnings`, while
// Clean only requires that no heading appears.
struct WarningCase {
  // Becomes the test's name through the lambda after each list, and is what PrintTo prints. gtest
  // requires parameter names to be unique within a suite and made of letters, digits and
  // underscores.
  const char* name;
  // The bytes after kHeader, or the whole file when `whole` is set. They may hold NUL, CR and
  // bytes above 0x7F, which is why this is a std::string rather than a C string.
  std::string rows;
  // The exact part warningsOf returns, line by line in the report's order. Clean cases leave it
  // empty, and nothing reads it there.
  std::string warnings;  // each ending in a line feed
  // Set by the cases about file shape, encodings seen from the first byte, shifted columns, title
  // rows and producers' exports, where kHeader would be wrong or would hide the problem.
  bool whole = false;    // `rows` is the whole file, header included
};

// `text` in UTF-16, little-endian, with or without its byte order mark.
std::string utf16(const std::string& text, bool mark) {
  // With `mark`, the two bytes of a UTF-16 LE byte order mark come first. Utf16WithoutAMark passes
  // false, so the encoding must be recognised from the text alone.
  std::string out = mark ? "\xFF\xFE" : "";
  // Each byte is followed by a zero byte. That is its UTF-16 LE form only when the byte is ASCII,
  // as every byte of kHeader and kUnit is. std::string(1, c) + '\0' keeps the zero, which a C
  // string would end at.
  for (const char c : text) out += std::string(1, c) + '\0';
  return out;
}

// A NUL between two parts. std::string + char keeps it, where a literal with \0 inside would end
// there once turned into a std::string. NulCutsAText puts the NUL in column 10, which Checks::row
// tells. NulInANumber puts it in column 1, which that check passes over.
std::string withNul(const std::string& before, const std::string& after) { return before + '\0' + after; }

// A catalogue as a spreadsheet program or a data-frame library wrote it
// (tests/data/exports/README.md says how each was made).
std::string exported(const std::string& name) {
  // VORTEM_SOURCE_DIR has to be a string literal, because it is joined to the next literal at
  // compile time. Binary mode keeps each export's line ends and bytes exactly as they were saved.
  std::ifstream in(VORTEM_SOURCE_DIR "/tests/data/exports/" + name, std::ios::binary);
  // A missing file fails here, naming it. The case then goes on with an empty string, so it also
  // fails on its expected warnings.
  EXPECT_TRUE(in) << name;
  // The whole stream, byte for byte: istreambuf_iterator skips no whitespace and stops only at the
  // end of the file. The extra parentheses around the first argument keep the statement from being
  // parsed as a function declaration.
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// gtest finds this overload through the parameter type's namespace. When a case fails it prints
// only the case's name, not the catalogue's bytes, many of which are unprintable.
void PrintTo(const WarningCase& c, std::ostream* os) { *os << c.name; }

// Each instance reads one WarningCase through GetParam(). For TextCutAtItsCommasUnderTenColumns,
// "Compare two, or three" gives 11 cells against a 10-column header, so lostColumns sets cut to 1.
// Cell 11, " or three", starts with a blank, so the line is told as a cut text rather than a long
// line.
class Warned : public testing::TestWithParam<WarningCase> {};

// Checks both the exact warnings and the status. A case with the right lines but status 0, or with
// an extra line, fails.
TEST_P(Warned, ReportsTheLineAndStatusOne) {
  // For EmptyHoursMakeATier1Topic, Core-Tier1 "" is not good but Core-Tier2 "0" is. With "0" put
  // in the blank, the copy is grouped Elective, while the real row went to Core-Tier1, so
  // Checks::hours warns and names both groups.
  const Report r = reportOn(GetParam().rows, GetParam().whole);
  // For LongLineLosesText, lostColumns finds 13 cells. Cell 11, "x", neither starts with a blank
  // nor continues a number, so no cut text is told. The non-empty cells "x" and "y" are listed,
  // two of them, hence "tienen".
  EXPECT_EQ(warningsOf(r.out), GetParam().warnings);
  // A run that warned must return 1, whatever the kind of warning.
  EXPECT_EQ(r.status, 1);
}

const std::string kUnit = std::string(kText) + kTopic + kOutcome;  // lines 2-4

INSTANTIATE_TEST_SUITE_P(
    OneLinePerKind, Warned,
    testing::Values(
        WarningCase{"ShortLine", kUnit + "1,AL,A,4,o,en,Usage\n",
                    "LInea 5: 7 columnas de 10; vortem toma las 8-10 de la lInea 4\n"},
        WarningCase{"ShortLinesTakeFromSeveralLines", kUnit + "1,AL,A,4,o,en\n1,AL,A,5,o\n",
                    "LInea 5: 6 columnas de 10; vortem toma las 7-10 de la lInea 4\n"
                    "LInea 6: 5 columnas de 10; vortem toma la 6 de la lInea 5 y las 7-10 de la lInea 4\n"},
        WarningCase{"ShortFirstLineLeavesColumnsEmpty", "1,AL,A,1,k,en,,,\n",
                    "LInea 2: 9 columnas de 10; vortem deja vacIa la 10\n"
                    "\"AL/A\" (lInea 2): su texto (k) de la lInea 2 estA vacIo\n"},
        WarningCase{"LongLineLosesText", kUnit + "1,AL,A,4,o,en,Usage,,,Outcome,x,,y\n",
                    "LInea 5: 13 columnas; vortem no lee las 11-13, que tienen \"x\", \"y\"\n"},
        WarningCase{"MalformedQuote", kUnit + "1,AL,A,4,o,en,Usage,,,\"Out\"come\n",
                    "LInea 5, columna 10: texto tras la comilla que cierra; se lee como \"\"Out\"come\"\n"},
        WarningCase{"OpenQuoteSwallowsTheLine", kUnit + "1,AL,A,4,o,en,\"Usage,,,Outcome\n",
                    "LInea 5: 7 columnas de 10; vortem toma las 8-10 de la lInea 4\n"
                    "LInea 5, columna 7: comillas sin cerrar; el campo llega al final de la lInea; "
                    "se lee como \"Usage,,,Outcome\"\n"},
        WarningCase{"UnknownKind", kUnit + "1,AL,A,4,x,en,,,,Other\n",
                    "LInea 5: tipo \"x\", no k, t u o; la fila no llega a la pAgina\n"},
        WarningCase{"EmptyKind", kUnit + "1,AL,A,4,,en,,,,Other\n",
                    "LInea 5: tipo vacIo, no k, t u o; la fila no llega a la pAgina\n"},
        WarningCase{"UnitOfUnknownRowsOnly", kUnit + "2,XX,B,1,q,en,,,,Other\n",
                    "LInea 5: tipo \"q\", no k, t u o; la fila no llega a la pAgina\n"
                    "\"XX/B\" (lInea 5): sOlo tiene filas de tipo desconocido; vortem no lo encuentra\n"},
        WarningCase{"EmptyHoursMakeATier1Topic", std::string(kText) + "1,AL,A,2,t,en,,,0,Topic\n",
                    "LInea 3: horas Core-Tier1 \"\", que no son un nUmero positivo ni \"0\"; vortem las toma por horas "
                    "y pone el tOpico en Core-Tier1; con \"0\" irIa a Elective\n"},
        WarningCase{
            "BlankAndDoubleZeroHours", std::string(kText) + "1,AL,A,2,t,en,,00, 0,Topic\n",
            "LInea 3: horas Core-Tier1 \"00\" y Core-Tier2 \" 0\", que no son nUmeros positivos ni \"0\"; vortem "
            "las toma por horas y pone el tOpico en Core-Tier1; con \"0\" irIa a Elective\n"},
        WarningCase{"BothTiersLeftBlank", std::string(kText) + "1,AL,A,2,t,en,,,,Topic\n",
                    "LInea 3: horas Core-Tier1 \"\" y Core-Tier2 \"\", que no son nUmeros positivos ni \"0\"; vortem "
                    "las toma por horas y pone el tOpico en Core-Tier1; con \"0\" irIa a Elective\n"},
        WarningCase{"HoursThatChangeTheGroupOfARunningGroup",
                    std::string(kText) + "1,AL,A,2,t,en,,0,2,T2\n1,AL,A,3,t,en,, 0,0,Elective?\n",
                    "LInea 4: horas Core-Tier1 \" 0\", que no son un nUmero positivo ni \"0\"; vortem las toma por "
                    "horas y pone el tOpico en Core-Tier1; con \"0\" irIa a Elective\n"
                    "\"AL/A\" (lIneas 2-4): filas fuera de orden (texto, Core-Tier1, Core-Tier2, Elective, objetivos); "
                    "vortem lo escribe en 2 pasadas, la segunda desde la lInea 4\n"},
        WarningCase{"GroupWithOtherHours", std::string(kText) + "1,AL,A,2,t,en,,3,0,T1\n1,AL,A,3,t,en,,2,0,T1b\n",
                    "LInea 4: Core-Tier1 con \"2\" horas, en un grupo cuyo encabezado da las de la lInea 3, \"3\"; "
                    "la pAgina no muestra las de esta\n"},
        WarningCase{"GroupWithOtherLongHours",
                    std::string(kText) + "1,AL,A,2,t,en,,1.000000000000000001,0,T1\n"
                                         "1,AL,A,3,t,en,,1.000000000000000002,0,T1b\n",
                    "LInea 4: Core-Tier1 con \"1.000000000000000002\" horas, en un grupo cuyo encabezado da las de la "
                    "lInea 3, \"1.000000000000\"...; la pAgina no muestra las de esta\n"},
        WarningCase{"EmptyTopicAndOutcome", std::string(kText) + "1,AL,A,2,t,en,,0,0,\n1,AL,A,3,o,en,Usage,,,\n",
                    "LInea 3: tOpico sin texto; la pAgina muestra un elemento vacIo en la lista Elective\n"
                    "LInea 4: objetivo sin texto; la pAgina muestra un elemento vacIo en la lista de objetivos\n"},
        WarningCase{"NulCutsAText", kUnit + withNul("1,AL,A,4,o,en,Usage,,,Out", "come\n"),
                    "LInea 5, columna 10: un byte NUL; vortem corta el texto ahI y lo lee como \"Out\"\n"},
        WarningCase{"CellWithALineBreak", kUnit + "1,AL,A,4,o,en,Usage,,,\"Out\ncome\"\n" + kOutcome,
                    "LIneas 5-6: la columna 10 de la lInea 5 tiene un salto de lInea dentro de las comillas; vortem "
                    "lee cada lInea aparte: corta el texto en la 5 y lee la 6 como una fila de \"AL/A\". Quite el "
                    "salto de lInea de la celda\n"},
        WarningCase{"CellOverThreeLinesMakesAUnitUp", kUnit + "1,AL,\"A\nfrom\nhere\",4,o,en,Usage,,,Out\n" + kOutcome,
                    "LIneas 5-7: la columna 3 de la lInea 5 tiene un salto de lInea dentro de las comillas; vortem "
                    "lee cada lInea aparte: corta el texto en la 5 y lee las 6-7 como filas de \"AL/A\", "
                    "\"4/o\". Quite el salto de lInea de la celda\n"},
        WarningCase{"AreaWithASlash", "1,A/B,C,1,k,en,,,,Text\n",
                    "\"A/B/C\" (lInea 2): el Area tiene \"/\"; vortem parte el nombre en la primera y no lo "
                    "encuentra\n"},
        WarningCase{"NameWithTwoParentheses", "1,AL,X)),1,k,en,,,,Text\n",
                    "\"AL/X))\" (lInea 2): tiene \"))\"; vortem ignora un argumento asI y no lo busca\n"},
        WarningCase{"RowsInTwoPasses", kUnit + "1,AL,A,4,t,en,,3,0,Late topic\n",
                    "\"AL/A\" (lIneas 2-5): filas fuera de orden (texto, Core-Tier1, Core-Tier2, Elective, "
                    "objetivos); vortem lo escribe en 2 pasadas, la segunda desde la lInea 5\n"},
        WarningCase{"NoText", std::string(kTopic) + kOutcome, "\"AL/A\" (lIneas 2-3): no tiene fila de texto (k)\n"},
        WarningCase{"EmptyText", std::string("1,AL,A,1,k,en,,,,\n") + kTopic,
                    "\"AL/A\" (lIneas 2-3): su texto (k) de la lInea 2 estA vacIo\n"},
        WarningCase{"NoDataLines", "", "El archivo no tiene filas de datos; vortem no encuentra ningUn tema en El\n"},
        // Names nobody can tell apart by eye.
        WarningCase{"BlankAtTheEndOfAName", "1,AL,Graph Theory ,1,k,en,,,,T\n",
                    "\"AL/Graph Theory \" (lInea 2): el nombre termina en un blanco; vortem sOlo lo encuentra con el "
                    "argumento escrito exactamente asI\n"},
        WarningCase{"BlanksDoubledAndAtTheStart", "1, AL,Graph  Theory,1,k,en,,,,T\n",
                    "\" AL/Graph  Theory\" (lInea 2): el Area empieza con un blanco; el nombre tiene blancos dobles; "
                    "vortem sOlo lo encuentra con el argumento escrito exactamente asI\n"},
        WarningCase{"ControlCharactersEscaped", "1,AL,Graph\x07Theory,1,k,en,,,,T\n2,AL,Tree\rs,1,k,en,,,,T\n",
                    "\"AL/Graph\\x07Theory\" (lInea 2): el nombre tiene caracteres de control, que no se ven ni se "
                    "escriben; vortem sOlo lo encuentra con el argumento escrito exactamente asI\n"
                    "\"AL/Tree\\rs\" (lInea 3): el nombre tiene caracteres de control, que no se ven ni se escriben; "
                    "vortem sOlo lo encuentra con el argumento escrito exactamente asI\n"},
        WarningCase{"EmptyAreaAndNameFirst", "1,,,1,k,en,,,,T\n",
                    "\"/\" (lInea 2): el Area estA vacIa; el nombre estA vacIo; vortem sOlo lo encuentra con el "
                    "argumento escrito exactamente asI\n"},
        WarningCase{
            "InvisibleCharacters",
            "1,HCI,Dise\xC3\xB1o\xC2\xA0"
            "Centrado,1,k,es,,,,T\n2,AL,Ana\xCC\x81lisis,1,k,es,,,,T\n"
            "3,AL,Ana\xE2\x80\x8Blisis,1,k,es,,,,T\n",
            "\"HCI/Dise\xC3\xB1o<U+00A0>Centrado\" (lInea 2): el nombre tiene un espacio duro (<U+00A0>), que "
            "parece un blanco y no lo es; vortem sOlo lo encuentra con el argumento escrito exactamente asI\n"
            "\"AL/Ana<U+0301>lisis\" (lInea 3): el nombre tiene acentos escritos aparte de su letra, como los "
            "copia un PDF o un Mac; vortem sOlo lo encuentra con el argumento escrito exactamente asI\n"
            "\"AL/Ana<U+200B>lisis\" (lInea 4): el nombre tiene caracteres que no se ven, como los copia una "
            "pAgina web; vortem sOlo lo encuentra con el argumento escrito exactamente asI\n"
            "\"AL/Ana<U+0301>lisis\" (lInea 3) y \"AL/Ana<U+200B>lisis\" (lInea 4): sOlo difieren en los acentos "
            "y caracteres que no se ven; para vortem son dos temas\n"},
        WarningCase{"CharactersTheCommandLineReads",
                    "1,NC,\"Modelo \"\"cliente\"\"\",1,k,en,,,,T\n2,PL,Uso de $HOME,1,k,en,,,,T\n",
                    "'NC/Modelo \"cliente\"' (lInea 2): el nombre tiene \", $, ` o \\, que la lInea de comandos lee "
                    "aparte; vortem sOlo lo encuentra con el argumento escrito exactamente asI\n"
                    "'PL/Uso de $HOME' (lInea 3): el nombre tiene \", $, ` o \\, que la lInea de comandos lee aparte; "
                    "vortem sOlo lo encuentra con el argumento escrito exactamente asI\n"},
        // A row of empty cells of a unit that has rows of its own is counted with them.
        WarningCase{"RowsOfEmptyCellsBesideAnEmptyName", "1,,,1,k,en,,,,T\n,,,,,,,,,\n",
                    "\"/\" (lIneas 2-3): el Area estA vacIa; el nombre estA vacIo; vortem sOlo lo encuentra con el "
                    "argumento escrito exactamente asI\n"},
        WarningCase{"EmptyAreaOrName", "1,,Basic,1,k,en,,,,T\n2,AL,,1,k,en,,,,T\n",
                    "\"/Basic\" (lInea 2): el Area estA vacIa; vortem sOlo lo encuentra con el argumento escrito "
                    "exactamente asI\n"
                    "\"AL/\" (lInea 3): el nombre estA vacIo; vortem sOlo lo encuentra con el argumento escrito "
                    "exactamente asI\n"},
        WarningCase{
            "UnitsThatDifferInCaseOrBlanks",
            "1,AL,Basic Analysis,1,k,en,,,,T\n2,IM,Data,1,k,en,,,,T\n3,al,basic analysis,1,k,en,,,,T\n",
            "\"AL/Basic Analysis\" (lInea 2) y \"al/basic analysis\" (lInea 4): sOlo difieren en las mayUsculas; "
            "para vortem son dos temas\n"},
        WarningCase{
            "UnitsThatDifferInAccentsAndEncoding",
            "1,SE,Dise\xC3\xB1o,1,k,en,,,,T\n2,SE,Dise\xF1o,1,k,en,,,,T\n3,SE,Diseno,1,k,en,,,,T\n",
            "El archivo mezcla UTF-8 (desde la lInea 2) y Windows-1252 (desde la lInea 3); la pAgina de un "
            "curso con textos de las dos serA UTF-8, con los de Windows-1252 convertidos; mejor, guarde de nuevo "
            "todo el archivo como \"CSV UTF-8 (delimitado por comas)\"\n"
            "\"SE/Dise\xC3\xB1o\" (lInea 2) y \"SE/Dise\xC3\xB1o\" (lInea 3): sOlo difieren en la "
            "codificaciOn (UTF-8 y Windows-1252); para vortem son dos temas\n"
            "\"SE/Dise\xC3\xB1o\" (lInea 2) y \"SE/Diseno\" (lInea 4): sOlo difieren en los acentos; para vortem "
            "son dos temas\n"},
        WarningCase{"AUnitInTwoEncodings", "1,AL,A,1,k,en,,,,Dise\xC3\xB1o\n1,AL,A,2,o,en,Usage,,,Dise\xF1o\n",
                    "El archivo mezcla UTF-8 (desde la lInea 2) y Windows-1252 (desde la lInea 3); la pAgina de un "
                    "curso con textos de las dos serA UTF-8, con los de Windows-1252 convertidos; mejor, guarde de "
                    "nuevo todo el archivo como \"CSV UTF-8 (delimitado por comas)\"\n"
                    "\"AL/A\" (lIneas 2-3): filas en UTF-8 (lInea 2) y en Windows-1252 (lInea 3); la pAgina serA "
                    "UTF-8, con las filas en Windows-1252 convertidas; mejor, guarde de nuevo todo el archivo como "
                    "\"CSV UTF-8 (delimitado por comas)\"\n"},
        // Files that are not what vortem reads, told once.
        WarningCase{"Semicolons",
                    "ID_KU;STR_KA;STR_KU;NUM_SEC;COD_T;STR_LG;COD_LEVEL;T1;T2;DESC\n1;AL;A;1;k;en;;;;\"1,5 h; x\"\n"
                    "1;AL;A;2;t;en;;3;0;Topic\n",
                    "El archivo separa las columnas con \";\" (como guarda el CSV una hoja de cAlculo en castellano), "
                    "no con comas; vortem sOlo separa en las comas, y las columnas que ve no son las de la hoja. "
                    "GuArdelo de nuevo con comas: en LibreOffice, \"Texto CSV\" con el separador \",\"; en Excel, "
                    "\"CSV UTF-8\" tras poner \",\" como separador de listas en la configuraciOn regional de Windows\n",
                    true},
        WarningCase{"Tabs",
                    "ID_KU\tSTR_KA\tSTR_KU\tNUM_SEC\tCOD_T\tSTR_LG\tCOD_LEVEL\tT1\tT2\tDESC\n"
                    "1\tAL\tA\t1\tk\ten\t\t\t\tText, with a comma\n",
                    "El archivo separa las columnas con tabuladores (\"Texto delimitado por tabulaciones\"), no con "
                    "comas; vortem sOlo separa en las comas, y las columnas que ve no son las de la hoja. GuArdelo de "
                    "nuevo como \"CSV UTF-8 (delimitado por comas)\"\n",
                    true},
        WarningCase{"Utf16WithItsMark", utf16(std::string(kHeader) + kUnit, true),
                    "El archivo estA en UTF-16 LE (\"Texto Unicode\"); vortem lee sus bytes de uno en uno y no ve sus "
                    "columnas ni sus temas. GuArdelo de nuevo como \"CSV UTF-8 (delimitado por comas)\"\n",
                    true},
        WarningCase{"Utf16WithoutAMark", utf16(std::string(kHeader) + kUnit, false),
                    "El archivo estA en UTF-16 LE (\"Texto Unicode\"); vortem lee sus bytes de uno en uno y no ve sus "
                    "columnas ni sus temas. GuArdelo de nuevo como \"CSV UTF-8 (delimitado por comas)\"\n",
                    true},
        WarningCase{"CarriageReturnsAlone", "h\r1,AL,A,1,k,en,,,,T\r1,AL,A,2,t,en,,3,0,Topic\r",
                    "Las lIneas del archivo terminan sOlo en CR (retorno de carro), como las guarda un Mac antiguo; "
                    "vortem sOlo corta las lIneas en LF y no ve las filas como son. GuArdelo de nuevo como \"CSV UTF-8 "
                    "(delimitado por comas)\"\n",
                    true},
        WarningCase{"FirstLineIsARow", kUnit,
                    "LInea 1: es una fila de \"AL/A\", no una cabecera; vortem salta siempre la primera lInea y esa "
                    "fila no llega a la pAgina. Ponga encima una lInea de cabecera\n"
                    "\"AL/A\" (lIneas 2-3): no tiene fila de texto (k)\n",
                    true},
        WarningCase{"FirstLineIsARowAfterAByteOrderMark", "\xEF\xBB\xBF" + kUnit,
                    "LInea 1: es una fila de \"AL/A\", no una cabecera; vortem salta siempre la primera lInea y esa "
                    "fila no llega a la pAgina. Ponga encima una lInea de cabecera\n"
                    "\"AL/A\" (lIneas 2-3): no tiene fila de texto (k)\n",
                    true},
        WarningCase{"CarriageReturnsAloneAndALineBreakInACell",
                    "h\r1,SE,A,1,k,es,,,,Texto\r1,SE,A,2,t,es,,1,0,\"Patrones\nde\"\r1,SE,A,3,o,es,Uso,,,Comparar\r",
                    "Las lIneas del archivo terminan sOlo en CR (retorno de carro), como las guarda un Mac antiguo; "
                    "vortem sOlo corta las lIneas en LF y no ve las filas como son. GuArdelo de nuevo como \"CSV UTF-8 "
                    "(delimitado por comas)\"\n",
                    true},
        WarningCase{
            "MacRoman",
            "1,SE,F\x87"
            "brica,1,k,es,,,,Dise\x96o de f\x87"
            "bricas\n",
            "El archivo parece estar en Mac Roman (el de un Mac antiguo): vortem escribe sus acentos como otros "
            "signos en la pAgina. GuArdelo de nuevo como \"CSV UTF-8 (delimitado por comas)\"\n"},
        WarningCase{"CtrlZBeforeTheEnd", kUnit + "\x1A\r\n2,IM,B,1,k,en,,,,Lost\n2,IM,B,2,t,en,,1,0,Lost\n",
                    "LInea 5: un byte Ctrl-Z (fin de archivo de MS-DOS); vortem deja de leer ahI y no lee las 2 "
                    "lIneas que siguen. QuItelo\n"},
        WarningCase{"CtrlZMidLine", kUnit + "1,AL,A,4,o,en,Usage,,,Out\x1A" + "come\n",
                    "LInea 5: un byte Ctrl-Z (fin de archivo de MS-DOS); vortem deja de leer ahI y no lee el resto "
                    "de la lInea. QuItelo\n"},
        WarningCase{"LongLineLosesOneText", kUnit + "1,AL,A,4,o,en,Usage,,,Outcome,,x\n",
                    "LInea 5: 12 columnas; vortem no lee las 11-12, que tiene \"x\"\n"},
        // Text under a column the header names is told once, as a note;
        // under an empty header cell, on its line.
        WarningCase{"TextPastANamedColumn",
                    "ID_KU,STR_KA,STR_KU,NUM_SEC,COD_T,STR_LG,COD_LEVEL,T1,T2,DESC,Notas\n" + kUnit +
                        "1,AL,A,4,o,en,Usage,,,Outcome,ver,lost\n",
                    "LInea 5: 12 columnas; vortem no lee las 11-12, que tiene \"lost\"\n", true},
        // One line shifted is no file shifted: its own warnings, as before.
        WarningCase{"OneShiftedLineAmongMany", kUnit + "7,1,AL,A,4,o,en,Usage,,,Outcome\n",
                    "LInea 5: 11 columnas; vortem no lee la 11, que tiene \"Outcome\"\n"
                    "LInea 5: tipo \"4\", no k, t u o; la fila no llega a la pAgina\n"
                    "\"1/AL\" (lInea 5): sOlo tiene filas de tipo desconocido; vortem no lo encuentra\n"},
        // As producers write them: each told once, or on its lines.
        WarningCase{"ShiftedByAColumnInsertedAtTheLeft", exported("libreoffice-semestre.csv"),
                    "Las columnas estAn corridas: en 10 de 10 lIneas de datos el tipo, el Area y las horas estAn una "
                    "columna a la derecha de donde vortem los lee. Sobra la columna 1 (\"Semestre\" en la cabecera): "
                    "en la lInea 2 vortem lee el Area en la columna 2, \"101\", el nombre en la 3, \"AL\", y el tipo "
                    "en la 5, \"1\"; el Area estA en la 3, el nombre en la 4, el tipo en la 6 y las horas en la 9 y la "
                    "10, y vortem no encuentra ningUn tema. Borre la columna 1 y guarde de nuevo el archivo\n",
                    true},
        // Re-read as meant, a short line has an area code and no name (found
        // by the fuzz target: fuzz/regressions/temas/shifted-line-without-a-name).
        WarningCase{"ShiftedWithALineThatEndsAtTheArea",
                    "Semestre,ID_KU,STR_KA,STR_KU,NUM_SEC,COD_T,STR_LG,COD_LEVEL,T1,T2,DESC\n"
                    "1,101,AL,A,1,k,en,,,,Text\n1,101,AL,A,2,t,en,,1,0,Topic\n1,101,AL\n",
                    "Las columnas estAn corridas: en 2 de 3 lIneas de datos el tipo, el Area y las horas estAn una "
                    "columna a la derecha de donde vortem los lee. Sobra la columna 1 (\"Semestre\" en la cabecera): "
                    "en la lInea 2 vortem lee el Area en la columna 2, \"101\", el nombre en la 3, \"AL\", y el tipo "
                    "en la 5, \"1\"; el Area estA en la 3, el nombre en la 4, el tipo en la 6 y las horas en la 9 y la "
                    "10, y vortem no encuentra ningUn tema. Borre la columna 1 y guarde de nuevo el archivo\n",
                    true},
        WarningCase{"ShiftedByADataFramesIndex", exported("pandas-index.csv"),
                    "Las columnas estAn corridas: en 10 de 10 lIneas de datos el tipo, el Area y las horas estAn una "
                    "columna a la derecha de donde vortem los lee. La columna 1, sin nombre en la cabecera y con 0, 1, "
                    "2..., es el Indice que escribe pandas (to_csv): en la lInea 2 vortem lee el Area en la columna 2, "
                    "\"101\", el nombre en la 3, \"AL\", y el tipo en la 5, \"1\"; el Area estA en la 3, el nombre en "
                    "la 4, el tipo en la 6 y las horas en la 9 y la 10, y vortem no encuentra ningUn tema. GuArdelo "
                    "sin el Indice: to_csv(..., index=False)\n",
                    true},
        // Hours written 2.0 and 0.0, as a data frame keeps a column with blank cells.
        WarningCase{"ShiftedByADataFramesIndexWithDecimalHours", exported("pandas-index-decimal-hours.csv"),
                    "Las columnas estAn corridas: en 12 de 12 lIneas de datos el tipo, el Area y las horas estAn una "
                    "columna a la derecha de donde vortem los lee. La columna 1, sin nombre en la cabecera y con 0, 1, "
                    "2..., es el Indice que escribe pandas (to_csv): en la lInea 2 vortem lee el Area en la columna 2, "
                    "\"101\", el nombre en la 3, \"AL\", y el tipo en la 5, \"1\"; el Area estA en la 3, el nombre en "
                    "la 4, el tipo en la 6 y las horas en la 9 y la 10, y vortem no encuentra ningUn tema. GuArdelo "
                    "sin el Indice: to_csv(..., index=False)\n",
                    true},
        // A column inserted after the name: the area and the name are read
        // right, and no column that holds them is to be deleted.
        WarningCase{"ShiftedByAColumnInsertedAfterTheName", exported("pandas-column-inserted.csv"),
                    "Las columnas estAn corridas: en 12 de 12 lIneas de datos el tipo y las horas estAn una columna a "
                    "la derecha de donde vortem los lee. Sobra la columna 4 (\"Cr\xC3\xA9"
                    "ditos\" en la cabecera), "
                    "entre el nombre y el nUmero de la fila: en la lInea 2 vortem lee bien el Area, \"AL\", y el "
                    "nombre, \"An\xC3\xA1lisis B\xC3\xA1sico\", pero lee el tipo en la columna 5, \"1\"; el tipo estA "
                    "en la 6 y las horas en la 9 y la 10, y vortem no encuentra ningUn tema. Borre la columna 4 y "
                    "guarde de nuevo el archivo\n",
                    true},
        // A header that does not name vortem's columns cannot tell the row's
        // number from the column of more: both are named.
        WarningCase{
            "ShiftedByAColumnAfterTheNameUnderAHeaderOfItsOwn",
            "a,b,c,d,e,f,g,h,i,j,k\n1,AL,A,6,1,k,en,,,,Text\n1,AL,A,6,2,t,en,,1,0,Topic\n"
            "1,AL,A,6,3,o,en,Usage,,,Outcome\n",
            "Las columnas estAn corridas: en 3 de 3 lIneas de datos el tipo y las horas estAn una columna a la "
            "derecha de donde vortem los lee. Sobra una de las columnas 4-5 (\"d\" o \"e\" en la cabecera), "
            "entre el nombre y el tipo: en la lInea 2 vortem lee bien el Area, \"AL\", y el nombre, \"A\", pero "
            "lee el tipo en la columna 5, \"1\"; el tipo estA en la 6 y las horas en la 9 y la 10, y vortem no "
            "encuentra ningUn tema. Borre la columna que sobra y guarde de nuevo el archivo\n",
            true},
        // Columns deleted: the rows shifted to the left, told once.
        WarningCase{
            "ShiftedLeftByTheFirstColumnDropped", exported("pandas-first-column-dropped.csv"),
            "Las columnas estAn corridas: en 12 de 12 lIneas de datos el Area, el nombre, el tipo y las horas "
            "estAn una columna a la izquierda de donde vortem los lee. Falta la columna 1, ID_KU: en la lInea 2 "
            "vortem lee el Area en la columna 2, \"An\xC3\xA1lisis B\xC3\xA1sico\", el nombre en la 3, \"1\", y "
            "el tipo en la 5, \"es\"; el Area estA en la 1, el nombre en la 2, el tipo en la 4 y las horas en "
            "la 7 y la 8, y vortem no encuentra ningUn tema. Inserte una columna vacIa delante de la 1 y guarde "
            "de nuevo el archivo\n",
            true},
        WarningCase{
            "ShiftedLeftByTheLanguageColumnDropped", exported("pandas-language-column-dropped.csv"),
            "Las columnas estAn corridas: en 12 de 12 lIneas de datos las horas y el texto estAn una columna a "
            "la izquierda de donde vortem los lee. Falta la columna 6, STR_LG, entre el tipo y el nivel: en la "
            "lInea 3 vortem lee las horas en la columna 8, \"0\", y en la 9, \"Primer t\xC3\xB3pico de "
            "An\xC3\xA1lisis B\xC3\xA1sico, con 2 horas\", y el texto en la 10, \"\"; las horas estAn en la 7 y "
            "la 8 y el texto en la 9, y la pAgina los muestra donde no van. Inserte una columna vacIa delante "
            "de la 6 y guarde de nuevo el archivo\n",
            true},
        WarningCase{
            "ShiftedLeftUnderAHeaderOfItsOwn",
            "a,b,c,d,e,f,g,h,i\n1,AL,A,1,k,,,,Text\n1,AL,A,2,t,,1,0,Topic\n1,AL,A,3,o,Usage,,,Outcome\n",
            "Las columnas estAn corridas: en 3 de 3 lIneas de datos las horas y el texto estAn una columna a la "
            "izquierda de donde vortem los lee. Falta una de las columnas 6-7, entre el tipo y las horas "
            "Core-Tier1: en la lInea 3 vortem lee las horas en la columna 8, \"0\", y en la 9, \"Topic\", y el "
            "texto en la 10, \"\"; las horas estAn en la 7 y la 8 y el texto en la 9, y la pAgina los muestra "
            "donde no van. Inserte una columna vacIa donde falta y guarde de nuevo el archivo\n",
            true},
        // A header that names each of vortem's columns tells the columns of
        // more wherever they stand, apart too, and that none is missing.
        WarningCase{
            "ShiftedByAColumnInsertedBeforeTheText",
            kFirstNine + "Extra,STR_DESCRIPTION\n" +
                "1,AL,A,1,k,en,,,,6,Text\n1,AL,A,2,t,en,,1,0,6,Topic\n1,AL,A,3,o,en,Usage,,,6,Outcome\n",
            "Las columnas estAn corridas: en 3 de 3 lIneas de datos el texto estA una columna a la derecha de donde "
            "vortem lo lee. Sobra la columna 10 (\"Extra\" en la cabecera), entre las horas Core-Tier2 y el texto: "
            "en la lInea 3 vortem lee el texto en la columna 10, \"6\"; el texto estA en la 11, y la pAgina lo "
            "muestra donde no va. Borre la columna 10 y guarde de nuevo el archivo\n",
            true},
        // The header decides, whatever the column of more holds.
        WarningCase{
            "ShiftedByAColumnOfNumbersBetweenTheAreaAndTheName",
            "ID_KU,STR_KA,Creditos,STR_KU,NUM_SEC,COD_T,STR_LG,COD_LEVEL,NUM_TIER_1,NUM_TIER_2,STR_DESCRIPTION\n"
            "1,AL,6,A,1,k,en,,,,Text\n1,AL,6,A,2,t,en,,1,0,Topic\n1,AL,6,A,3,o,en,Usage,,,Outcome\n",
            "Las columnas estAn corridas: en 3 de 3 lIneas de datos el nombre, el tipo y las horas estAn una columna "
            "a la derecha de donde vortem los lee. Sobra la columna 3 (\"Creditos\" en la cabecera), entre el Area "
            "y el nombre: en la lInea 2 vortem lee bien el Area, \"AL\", pero lee el nombre en la columna 3, \"6\", "
            "y el tipo en la 5, \"1\"; el nombre estA en la 4, el tipo en la 6 y las horas en la 9 y la 10, y vortem "
            "no encuentra ningUn tema. Borre la columna 3 y guarde de nuevo el archivo\n",
            true},
        WarningCase{
            "ShiftedByColumnsInsertedFirstAndAmongTheHours",
            "Semestre,ID_KU,STR_KA,STR_KU,NUM_SEC,COD_T,STR_LG,COD_LEVEL,Horas,NUM_TIER_1,NUM_TIER_2,"
            "STR_DESCRIPTION\n"
            "1,1,AL,A,1,k,en,,,,,Text\n1,1,AL,A,2,t,en,,3h,3,0,Topic\n1,1,AL,A,3,t,en,,2h,2,0,Path\n"
            "1,1,AL,A,4,o,en,Usage,,,,Outcome\n",
            "Las columnas estAn corridas: en 4 de 4 lIneas de datos el tipo, el Area y las horas estAn a la derecha "
            "de donde vortem los lee. Sobran las columnas 1 y 9 (\"Semestre\" y \"Horas\" en la cabecera): en la "
            "lInea 2 vortem lee el Area en la columna 2, \"1\", el nombre en la 3, \"AL\", y el tipo en la 5, \"1\"; "
            "el Area estA en la 3, el nombre en la 4, el tipo en la 6 y las horas en la 10 y la 11, y vortem no "
            "encuentra ningUn tema. Borre las columnas 1 y 9 y guarde de nuevo el archivo\n",
            true},

        WarningCase{
            "ShiftedByADataFramesIndexAndAColumnInsertedApart",
            ",ID_KU,STR_KA,STR_KU,NUM_SEC,Semestre,COD_T,STR_LG,COD_LEVEL,NUM_TIER_1,NUM_TIER_2,STR_DESCRIPTION\n"
            "0,1,AL,A,1,2,k,en,,,,Text\n1,1,AL,A,2,2,t,en,,1,0,Topic\n2,1,AL,A,3,2,o,en,Usage,,,Outcome\n",
            "Las columnas estAn corridas: en 3 de 3 lIneas de datos el tipo, el Area y las horas estAn a la derecha "
            "de donde vortem los lee. Sobran las columnas 1 y 6 (\"Semestre\" en la cabecera): en la lInea 2 vortem "
            "lee el Area en la columna 2, \"1\", el nombre en la 3, \"AL\", y el tipo en la 5, \"1\"; el Area estA "
            "en la 3, el nombre en la 4, el tipo en la 7 y las horas en la 10 y la 11, y vortem no encuentra "
            "ningUn tema. Borre las columnas 1 y 6 y guarde de nuevo el archivo\n",
            true},
        // A column the page shows goes back with its cells, not empty.
        WarningCase{
            "ShiftedLeftByTheFirstTiersHoursDropped",
            "ID_KU,STR_KA,STR_KU,NUM_SEC,COD_T,STR_LG,COD_LEVEL,NUM_TIER_2,STR_DESCRIPTION\n"
            "1,AL,A,1,k,en,,,Text\n1,AL,A,2,t,en,,0,Topic\n1,AL,A,3,o,en,Usage,,Outcome\n",
            "Las columnas estAn corridas: en 3 de 3 lIneas de datos las horas Core-Tier2 y el texto estAn una "
            "columna a la izquierda de donde vortem los lee. Falta la columna 8, NUM_TIER_1, entre el nivel y las "
            "horas Core-Tier2: en la lInea 3 vortem lee las horas en la columna 8, \"0\", y en la 9, \"Topic\", y "
            "el texto en la 10, \"\"; las horas Core-Tier2 estAn en la 8 y el texto en la 9, y la pAgina los "
            "muestra donde no van. Inserte de nuevo delante de la 8 la columna NUM_TIER_1 con sus datos (un 0 "
            "donde un tOpico no tiene esas horas) y guarde de nuevo el archivo\n",
            true},
        WarningCase{
            "ShiftedLeftByTheNameDropped",
            "ID_KU,STR_KA,NUM_SEC,COD_T,STR_LG,COD_LEVEL,NUM_TIER_1,NUM_TIER_2,STR_DESCRIPTION\n"
            "1,AL,1,k,en,,,,Text\n1,AL,2,t,en,,1,0,Topic\n1,AL,3,o,en,Usage,,,Outcome\n",
            "Las columnas estAn corridas: en 3 de 3 lIneas de datos el tipo y las horas estAn una columna a la "
            "izquierda de donde vortem los lee. Falta la columna 3, STR_KU, entre el Area y el nUmero de la fila: "
            "en la lInea 2 vortem lee bien el Area, \"AL\", pero lee el nombre en la columna 3, \"1\", y el tipo en "
            "la 5, \"en\"; el tipo estA en la 4 y las horas en la 7 y la 8, y vortem no encuentra ningUn tema. "
            "Inserte de nuevo delante de la 3 la columna STR_KU con sus datos y guarde de nuevo el archivo\n",
            true},
        // Hours "0.0", as a data frame writes them: the cause told once, and each line.
        WarningCase{"DecimalZeroHoursOfADataFrame", exported("pandas-decimal-hours.csv"),
                    "LInea 4: horas \"0.0\", como las escribe pandas en una columna de nUmeros con celdas vacIas; "
                    "vortem no las lee como \"0\" y pone los tOpicos en otros grupos (vea cada lInea). GuArdelo con "
                    "to_csv(..., float_format='%g'), que las escribe \"0\"\n"
                    "LInea 4: horas Core-Tier1 \"0.0\", que no son un nUmero positivo ni \"0\"; vortem las toma por "
                    "horas y pone el tOpico en Core-Tier1; con \"0\" irIa a Core-Tier2\n"
                    "LInea 5: horas Core-Tier1 \"0.0\" y Core-Tier2 \"0.0\", que no son nUmeros positivos ni \"0\"; "
                    "vortem las toma por horas y pone el tOpico en Core-Tier1; con \"0\" irIa a Elective\n"
                    "LInea 10: horas Core-Tier1 \"0.0\", que no son un nUmero positivo ni \"0\"; vortem las toma por "
                    "horas y pone el tOpico en Core-Tier1; con \"0\" irIa a Core-Tier2\n"
                    "LInea 11: horas Core-Tier1 \"0.0\" y Core-Tier2 \"0.0\", que no son nUmeros positivos ni \"0\"; "
                    "vortem las toma por horas y pone el tOpico en Core-Tier1; con \"0\" irIa a Elective\n",
                    true},
        // A title above the header: the header is told once, and its row is
        // no unit; the column it names past the tenth is a note.
        WarningCase{"TitleAboveTheHeader", exported("libreoffice-title-rows.csv"),
                    "LInea 3: es la cabecera, con los nombres de las columnas, pero vortem sOlo salta la primera lInea "
                    "y lee la 3 como una fila. Quite las lIneas de tItulo de encima de la cabecera\n",
                    true},
        WarningCase{"NameCutAtAnUnquotedComma", exported("libreoffice-no-quotes.csv"),
                    "LInea 6: el nombre \"Grafos, \xC3\xA1rboles y recorridos\" tiene una coma y no va entre comillas; "
                    "vortem lo corta en la coma: lee el nombre \"Grafos\" y el tipo \"1\", y la fila no llega a la "
                    "pAgina. Ponga el nombre entre comillas, o guarde el archivo con comillas en los textos\n"
                    "LInea 7: el nombre \"Grafos, \xC3\xA1rboles y recorridos\" tiene una coma y no va entre comillas; "
                    "vortem lo corta en la coma: lee el nombre \"Grafos\" y el tipo \"2\", y la fila no llega a la "
                    "pAgina. Ponga el nombre entre comillas, o guarde el archivo con comillas en los textos\n"
                    "LInea 8: el nombre \"Grafos, \xC3\xA1rboles y recorridos\" tiene una coma y no va entre comillas; "
                    "vortem lo corta en la coma: lee el nombre \"Grafos\" y el tipo \"3\", y la fila no llega a la "
                    "pAgina. Ponga el nombre entre comillas, o guarde el archivo con comillas en los textos\n",
                    true},
        // A notes column makes the lines cut no wider than the header, and
        // the header, naming vortem's columns where they stand, no shift.
        WarningCase{
            "NamesCutAtTheirCommasBesideANotesColumn",
            kFirstNine + "STR_DESCRIPTION,Notas\n" +
                "2,AL,Grafos, arboles,1,k,es,,,,Texto.,\n2,AL,Grafos, arboles,2,t,es,,3,0,Arboles,\n",
            "LInea 2: el nombre \"Grafos, arboles\" tiene una coma y no va entre comillas; vortem lo corta en la "
            "coma: lee el nombre \"Grafos\" y el tipo \"1\", y la fila no llega a la pAgina. Ponga el nombre "
            "entre comillas, o guarde el archivo con comillas en los textos\n"
            "LInea 3: el nombre \"Grafos, arboles\" tiene una coma y no va entre comillas; vortem lo corta en la "
            "coma: lee el nombre \"Grafos\" y el tipo \"2\", y la fila no llega a la pAgina. Ponga el nombre "
            "entre comillas, o guarde el archivo con comillas en los textos\n",
            true},
        // The rest of the text lands in the column "Notas", or past it.
        WarningCase{"TextsCutAtTheirCommasBesideANotesColumn", exported("libreoffice-no-quotes-notes.csv"),
                    "LInea 3: el texto \"Primer t\xC3\xB3pico de An\xC3\xA1lisis B\xC3\xA1sico, con 2 horas\" (columna "
                    "10) tiene una coma y no va entre comillas; vortem lo corta en la coma y la pAgina sOlo muestra "
                    "\"Primer t\xC3\xB3pico de An\xC3\xA1lisis B\xC3\xA1sico\". Ponga el texto entre comillas, o "
                    "guarde el archivo con comillas en los textos\n"
                    "LInea 4: el texto \"Segundo t\xC3\xB3pico, n\xC3\xBA"
                    "cleo 2 (1,5 horas)\" (columna 10) tiene 2 "
                    "comas y no va entre comillas; vortem lo corta en la coma y la pAgina sOlo muestra \"Segundo "
                    "t\xC3\xB3pico\". Ponga el texto entre comillas, o guarde el archivo con comillas en los textos\n"
                    "LInea 9: el texto \"Primer t\xC3\xB3pico de Estrategias Algor\xC3\xADtmicas, con 2 horas\" "
                    "(columna 10) tiene una coma y no va entre comillas; vortem lo corta en la coma y la pAgina sOlo "
                    "muestra \"Primer t\xC3\xB3pico de Estrategias Algor\xC3\xADtmicas\". Ponga el texto entre "
                    "comillas, o guarde el archivo con comillas en los textos\n"
                    "LInea 10: el texto \"Segundo t\xC3\xB3pico, n\xC3\xBA"
                    "cleo 2 (1,5 horas)\" (columna 10) tiene 2 "
                    "comas y no va entre comillas; vortem lo corta en la coma y la pAgina sOlo muestra \"Segundo "
                    "t\xC3\xB3pico\". Ponga el texto entre comillas, o guarde el archivo con comillas en los textos\n",
                    true},
        // Under a header of ten columns; with the escape a data frame writes
        // before each comma when told not to quote.
        WarningCase{"TextCutAtItsCommasUnderTenColumns",
                    kUnit + "1,AL,A,4,o,en,Usage,,,Compare two, or three\n" +
                        "1,AL,A,5,o,en,Usage,,,Costs 1\\,5 h\\, or less\n",
                    "LInea 5: el texto \"Compare two, or three\" (columna 10) tiene una coma y no va entre comillas; "
                    "vortem lo corta en la coma y la pAgina sOlo muestra \"Compare two\". Ponga el texto entre "
                    "comillas, o guarde el archivo con comillas en los textos\n"
                    "LInea 6: el texto \"Costs 1\\,5 h\\, or less\" (columna 10) tiene 2 comas y no va entre comillas; "
                    "vortem lo corta en la coma y la pAgina sOlo muestra \"Costs 1\\\". Ponga el texto entre comillas, "
                    "o guarde el archivo con comillas en los textos\n"},
        WarningCase{"FormulasSavedInPlaceOfValues", exported("libreoffice-formulas.csv"),
                    "LInea 3, columna 3: la celda tiene la fOrmula \"=C2\" y no su valor, y vortem la lee como texto "
                    "(como otras 6 celdas). GuArde de nuevo la hoja con los valores: sin marcar \"Guardar fOrmulas de "
                    "celdas en lugar de valores calculados\"\n",
                    true},
        WarningCase{"TwoFormulas", std::string(kText) + kTopic + "1,AL,=C2,4,o,en,Usage,,,=C3\n",
                    "LInea 4, columna 3: la celda tiene la fOrmula \"=C2\" y no su valor, y vortem la lee como texto "
                    "(como otra celda). GuArde de nuevo la hoja con los valores: sin marcar \"Guardar fOrmulas de "
                    "celdas en lugar de valores calculados\"\n"},
        WarningCase{"EuroSignOfIso8859_15", exported("libreoffice-latin9.csv"),

                    "LInea 9: \"Pruebas unitarias: un fallo en producci\xC3\xB3n cuesta 20.000 \xC2\xA4.\": el byte "
                    "0xA4 junto a un nUmero es el euro en ISO-8859-15 (Latin-9), pero vortem lee el archivo como "
                    "Windows-1252, donde 0xA4 es otro signo, y la pAgina no muestra el euro. GuArdelo de nuevo como "
                    "\"CSV UTF-8 (delimitado por comas)\"\n",
                    true},
        // Told once: its accents are not told again as hard spaces in each name.
        WarningCase{"MsDosCodePage850", exported("gnumeric-cp850.csv"),
                    "El archivo parece estar en la pAgina de cOdigos 850 de MS-DOS (la del \"CSV (MS-DOS)\" de Excel): "
                    "vortem lo lee como Windows-1252 y escribe sus acentos como otros signos en la pAgina, y los "
                    "nombres con acentos no se escriben en la lInea de comandos como vortem los busca. GuArdelo de "
                    "nuevo como \"CSV UTF-8 (delimitado por comas)\"\n",
                    true},
        // Names whose only accents are "a" (0xA0, a hard space in
        // Windows-1252) and "e" (0x82).
        WarningCase{"MsDosCodePage850WithOnlyAAndE",
                    kVortemHeader +
                        "1,AL,An\xA0lisis B\xA0sico,1,k,es,,,,Texto\n1,AL,An\xA0lisis B\xA0sico,2,t,es,,1,0,T\n"
                        "2,SE,M\x82todos \xB5giles,1,k,es,,,,Texto\n2,SE,M\x82todos \xB5giles,2,t,es,,1,0,T\n",
                    "El archivo parece estar en la pAgina de cOdigos 850 de MS-DOS (la del \"CSV (MS-DOS)\" de Excel): "
                    "vortem lo lee como Windows-1252 y escribe sus acentos como otros signos en la pAgina, y los "
                    "nombres con acentos no se escriben en la lInea de comandos como vortem los busca. GuArdelo de "
                    "nuevo como \"CSV UTF-8 (delimitado por comas)\"\n",
                    true},
        WarningCase{"NamesWithCharactersTheShellReads", exported("libreoffice-shell-characters.csv"),
                    "'SE/Software Design \"clean\"' (lIneas 2-3): el nombre tiene \", $, ` o \\, que la lInea de "
                    "comandos lee aparte; vortem sOlo lo encuentra con el argumento escrito exactamente asI\n"
                    "'PL/Costo en $ y en tiempo' (lInea 4): el nombre tiene \", $, ` o \\, que la lInea de comandos "
                    "lee aparte; vortem sOlo lo encuentra con el argumento escrito exactamente asI\n"
                    "'OS/C:\\Temp\\' (lInea 5): el nombre tiene \", $, ` o \\, que la lInea de comandos lee aparte; "
                    "vortem sOlo lo encuentra con el argumento escrito exactamente asI\n",
                    true}),
    [](const testing::TestParamInfo<WarningCase>& info) { return std::string(info.param.name); });

// Catalogues that must give no warning at all. Their `warnings` field is left empty and never
// read.
class Clean : public testing::TestWithParam<WarningCase> {};

// Searches the whole output for "Avisos" instead of using warningsOf, so a heading anywhere fails
// the case, and the report is printed when it does.
TEST_P(Clean, GivesNoWarningAndStatusZero) {
  // For ATier2LeftBlankOnATier1Topic, Core-Tier2 "" is not good, but the copy with "0" lands in
  // Core-Tier1 just as the real row does. Checks::hours therefore returns before warning.
  const Report r = reportOn(GetParam().rows, GetParam().whole);
  // npos means the word appears nowhere, neither as the heading nor inside a note.
  EXPECT_EQ(r.out.find("Avisos"), std::string::npos) << r.out;
  // A clean catalogue must return 0, the counterpart of Warned's 1.
  EXPECT_EQ(r.status, 0);
}

// RowsOfEmptyCells has a 12-cell line of commas alone. It is of no kind, so Checks::row counts it
// as an empty row and returns before lostColumns. EmptyColumnsPastTheTenth has 13 cells, but the
// three extra cells are empty, so lostColumns shows none. CtrlZAtTheVeryEnd loses no line, unlike
// CtrlZBeforeTheEnd among the warned cases.
INSTANTIATE_TEST_SUITE_P(
    LinesThatGiveNone, Clean,
    testing::Values(
        WarningCase{"AWholeUnitInOrder",
                    std::string(kText) + "1,AL,A,2,t,en,,1.5,0,T1\n1,AL,A,3,t,en,,0,2,T2\n"
                                         "1,AL,A,4,t,en,,0,0,Elective\n1,AL,A,5,o,en,Usage,,,Outcome\n",
                    ""},
        WarningCase{"CrLfEmptyLinesAndQuotes",
                    "1,AL,A,1,k,en,,,,\"Text, \"\"quoted\"\"\"\r\n\r\n\n1,\"AL\",\"A\",2,t,en,,\"1,5\",0,T\r\n", ""},
        WarningCase{"KindFromAWord", std::string(kText) + "1,AL,A,2,topic,en,,3,0,T\n", ""},
        // Rows apart from the others of their unit still make one pass.
        WarningCase{"RowsInTwoPlaces", kUnit + "\n2,IM,B,1,k,en,,,,Text\n1,AL,A,4,o,en,Usage,,,Outcome\n", ""},
        WarningCase{"RowsOfEmptyCells", kUnit + ",,,,,,,,,,,\n,,,,,,,,,\r\n", ""},
        WarningCase{"FinalCommaIsTheTenthColumn", kUnit + "1,AL,A,4,o,en,Usage,,,Outcome 2\n", ""},
        WarningCase{"EmptyColumnsPastTheTenth", kUnit + "1,AL,A,4,o,en,Usage,,,Outcome 2,,,\n", ""},
        WarningCase{"ATier2LeftBlankOnATier1Topic", std::string(kText) + "1,AL,A,2,t,en,,2,,T1\n", ""},
        WarningCase{"HoursInBothTiersInsideATier2Group",
                    std::string(kText) + "1,AL,A,2,t,en,,0,2,T2\n1,AL,A,3,t,en,,,2,T2b\n", ""},
        WarningCase{"CtrlZAtTheVeryEnd", kUnit + "\x1A", ""},
        WarningCase{"CtrlZThenLineEnds", kUnit + "\x1A\r\n\x1A", ""},
        WarningCase{"NulInANumber", kUnit + withNul("1", "2,AL,A,4,o,en,Usage,,,Outcome 2\n"), ""},
        WarningCase{"UnitsInUtf8", "1,SE,Dise\xC3\xB1o,1,k,en,,,,Qu\xC3\xA9\n", ""},
        WarningCase{"UnitsInWindows1252", "1,SE,Dise\xF1o,1,k,en,,,,Qu\xE9\n", ""},
        WarningCase{"AQuoteClosedOnItsLine", kUnit + "1,AL,A,4,o,en,Usage,,,\"Out, \"\"come\"\"\"\n", ""},
        WarningCase{"OutcomeTiersAreNotRead", std::string(kText) + "1,AL,A,2,o,en,Usage, , ,Outcome\n", ""},
        WarningCase{"ElectiveThenOutcomes", "1,AL,A,1,k,en,,,,T\n1,AL,A,2,t,en,,0,0,E\n1,AL,A,3,o,en,,,,O\n", ""},
        WarningCase{"AProducersExportInUtf8", exported("libreoffice-utf8.csv"), "", true},
        // A column the header names is the sheet's own: a note, no warning.
        WarningCase{"ANamedColumnPastTheTenth", exported("libreoffice-notes-column.csv"), "", true},
        WarningCase{"TextsThatAreNoFormulas",
                    std::string(kText) + "1,AL,A,2,o,en,Usage,,,== x\n1,AL,A,3,o,en,Usage,,,= x\n"
                                         "1,AL,A,4,o,en,Usage,,,=x\n1,AL,A,5,o,en,Usage,,,=> y\n"
                                         "1,AL,A,6,o,en,Usage,,,=ABCD1\n1,AL,A,7,o,en,Usage,,,\"=\"\"a\"\"\"\n",
                    ""},
        // Letters of Windows-1252 with its signs, and a hard space between two
        // words of a text, are no code page 850.
        WarningCase{"SignsAndLettersOfWindows1252",
                    "1,SE,Dise\xF1o,1,k,es,,,,\xA1Qu\xE9 f\xE1"
                    "cil! \xBF"
                    "C\xF3mo?\n"
                    "1,SE,Dise\xF1o,2,o,es,Uso,,,Precio\xA0"
                    "final en \xA3 y \xA5\n",
                    ""},
        WarningCase{"EuroSignInUtf8", "1,AL,A,1,k,es,,,,Cuesta 20 \xE2\x82\xAC\n", ""},
        WarningCase{"EuroSignOfWindows1252AndACurrencySignAlone",
                    "1,AL,A,1,k,es,,,,Cuesta 20 \x80\n1,AL,A,2,o,es,Usage,,,El signo \xA4 solo\n", ""},
        // Names with commas, quoted as a producer quotes them.
        WarningCase{"QuotedNamesWithCommas",
                    "1,AL,\"Grafos, \xC3\xA1rboles\",1,k,es,,,,T\n1,AL,\"Grafos, \xC3\xA1rboles\",2,t,es,,1,0,T\n",
                    ""}),
    [](const testing::TestParamInfo<WarningCase>& info) { return std::string(info.param.name); });

TEST(WarningsReport, GivesTheFirstFewOfEachKindThenHowManyMore) {
  std::string rows = kUnit;
  // Each row has kind x, so Checks::row warns "tipo \"x\"" for it and nothing else.
  for (std::size_t i = 0; i < Warnings::kFirst + 3; ++i) rows += "1,AL,A,9,x,en,,,,Other\n";
  const Report r = reportOn(rows);
  std::string expected;
  for (std::size_t i = 0; i < Warnings::kFirst; ++i)
    expected += "LInea " + std::to_string(5 + i) + ": tipo \"x\", no k, t u o; la fila no llega a la pAgina\n";
  // The other three are folded into a single count line instead of being listed.
  expected += "  ... y 3 mAs como estos.\n";
  EXPECT_EQ(warningsOf(r.out), expected);
  // The heading is matched as its whole line, leading line feed included, so a total such as 18
  // would not pass.
  EXPECT_NE(r.out.find("\nAvisos: 8\n"), std::string::npos);
}

// Text after a closing quote makes the warning quote the whole field, so the field's length is
// what this test controls.
TEST(WarningsReport, LongTextsAreCutShortWholeCharacters) {
  const std::string text(200, 'a');
  // The field as read is the opening quote, 200 letters, the closing quote and b, as in
  // MalformedQuote. quoted shows kLongest, 60 characters: the opening quote and 59 letters, then
  // adds "...".
  Report r = reportOn(kUnit + "1,AL,A,4,o,en,Usage,,,\"" + text + "\"b\n");
  EXPECT_EQ(warningsOf(r.out),
            "LInea 5, columna 10: texto tras la comilla que cierra; se lee como \"\"" + text.substr(0, 59) + "\"...\n");
  // Sixty letters of two bytes each: none is cut in half.
  std::string accents;
  // Each letter is a two-byte sequence, 200 bytes in all.
  for (int i = 0; i < 100; ++i) accents += "\xC3\xA1";
  // The same field shape as above, so the only difference is the width of each character.
  r = reportOn(kUnit + "1,AL,A,4,o,en,Usage,,,\"" + accents + "\"b\n");
  // The cut counts characters, not bytes: the quote plus 59 two-byte letters, 118 bytes. No
  // sequence is split, and a byte count would have cut after 29 letters and a half.
  EXPECT_EQ(warningsOf(r.out), "LInea 5, columna 10: texto tras la comilla que cierra; se lee como \"\"" +
                                   accents.substr(0, 118) + "\"...\n");
}

// A column past the tenth that the header names is told once, after the
// list, and leaves the status alone.
TEST(WarningsReport, ANamedColumnIsANoteOnce) {
  // The note is searched for with the encoding line before it, so both its words and its place
  // right after that line are checked.
  const Report r = reportOn(exported("libreoffice-notes-column.csv"), true);
  EXPECT_NE(r.out.find("El archivo estA en UTF-8.\nvortem no lee la columna 11, \"Notas\" en la cabecera: su texto "
                       "(desde la lInea 3) no llega a la pAgina.\n"),
            std::string::npos)
      << r.out;
  // A note alone leaves the status at 0, because the column is the sheet's own.
  // ANamedColumnPastTheTenth in Clean requires the same.
  EXPECT_EQ(r.status, 0);
}

// Traces through isPositiveHours. For "1,5", the 1 sets digit and nonzero, the comma is the one
// separator allowed, and the 5 is a digit, so it passes.
TEST(PositiveHours, AcceptsDecimalNumbersAboveZero) {
  // "03" and "0.5" pass because a zero may lead once some other digit is not zero. A comma counts
  // as a separator like a point.
  for (const char* yes : {"1", "2", "10", "1.5", "1,5", "0.5", "03"}) EXPECT_TRUE(isPositiveHours(yes)) << yes;
  // "0", "00" and "0.0" have digits but none that is not zero. " 0" and "1 " fail on the blank,
  // "1.5.1" on its second separator, "-1" and "+1" on the sign. "." and "" fail for lack of a
  // digit, and "x" because it is not a digit.
  for (const char* no : {"", "0", "00", "0.0", " 0", "1 ", "1.5.1", "x", "-1", "+1", "."}) {
    EXPECT_FALSE(isPositiveHours(no)) << no;
  }
}

}  // namespace
