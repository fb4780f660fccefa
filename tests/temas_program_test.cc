// Runs the built vortem-temas as a user or a script would: in a folder with
// a catalogue, and compares what it says and how it ends.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "program_runner.h"
#include "vortem_temas/options.h"

namespace {

// Runs vortem-temas instead of the default binary: temas sets options.program and passes every
// other option through to run.
class Temas : public ProgramTest {
 protected:
  Outcome temas(const std::vector<std::string>& args, RunOptions options = {}) {
    options.program = VORTEM_TEMAS_BINARY;
    return run(args, options);
  }
  // Copies the example catalogue into the work folder as VorTem.csv, the name every missing-file
  // message below asks for.
  void useSample() { writeFile(work() / "VorTem.csv", readFile(VORTEM_SOURCE_DIR "/examples/VorTem.csv")); }
};

const std::string kSampleList =
    "\"AL/Basic Analysis\" (lIneas 2-10): texto, tOpicos Core-Tier1 2, Core-Tier2 2, Elective 1, objetivos 3\n"
    "\"AL/Algorithmic Strategies\" (lIneas 11-17): texto, tOpicos Core-Tier1 2, Core-Tier2 1, Elective 1, "
    "objetivos 2\n"
    "\"IM/Database Systems\" (lIneas 19-25): texto, tOpicos Core-Tier1 2, Core-Tier2 1, Elective 1, objetivos 2\n"
    "\"IM/Relational Databases\" (lIneas 26-30): texto, tOpicos Core-Tier1 0, Core-Tier2 0, Elective 2, "
    "objetivos 2\n"
    "\"SE/Software Design\" (lIneas 31-37): texto, tOpicos Core-Tier1 1, Core-Tier2 2, Elective 1, objetivos 2\n"
    "\"NC/Introduction\" (lIneas 38-42): texto, tOpicos Core-Tier1 2, Core-Tier2 0, Elective 0, objetivos 2\n"
    "\n6 temas, 40 filas.\n";

// With no words every unit is listed, nothing goes to standard error and the status is 0.
TEST_F(Temas, ListsTheSampleAndEndsWithStatusZero) {
  useSample();
  const Outcome o = temas({});
  EXPECT_EQ(o.out, kSampleList);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.status, 0);
  EXPECT_FALSE(o.signalled);
}

TEST_F(Temas, SearchesAndSuggestsOnTheSample) {
  useSample();
  Outcome o = temas({"software"});
  EXPECT_EQ(o.out,
            "\"SE/Software Design\" (lIneas 31-37): texto, tOpicos Core-Tier1 1, Core-Tier2 2, Elective 1, "
            "objetivos 2\n\n1 de 6 temas, 7 de 40 filas.\n");
  EXPECT_EQ(o.status, 0);

  // A misspelled name finds nothing. The suggestion goes to standard output, standard error stays
  // empty, and the status becomes 1.
  o = temas({"AL/Basic Analisys"});
  EXPECT_EQ(o.out,
            "\n0 de 6 temas, 0 de 40 filas.\n"
            "\n\"AL/Basic Analisys\": vortem no lo encuentra. QuizA quiso decir:\n\"AL/Basic Analysis\"\n");
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.status, 1);
}

TEST_F(Temas, AWarningMakesStatusOne) {
  // The lines end in CR LF, and the last row leaves its Core-Tier1 hours empty. The unit is still
  // listed, with the topic counted under Core-Tier1, and that single warning alone is enough for
  // status 1.
  writeFile(work() / "VorTem.csv", "h\r\n1,AL,U,1,k,en,,,,Text\r\n1,AL,U,2,t,en,,,0,Topic\r\n");
  const Outcome o = temas({});
  EXPECT_EQ(o.out,
            "\"AL/U\" (lIneas 2-3): texto, tOpicos Core-Tier1 1, Core-Tier2 0, Elective 0, objetivos 0\n"
            "\n1 tema, 2 filas.\n"
            "\nAvisos: 1\n"
            "LInea 3: horas Core-Tier1 \"\", que no son un nUmero positivo ni \"0\"; vortem las toma por horas y "
            "pone el tOpico en Core-Tier1; con \"0\" irIa a Elective\n");
  EXPECT_EQ(o.status, 1);
}

// Without a catalogue the whole message goes to standard error, nothing goes to standard output,
// and the status is 2.
TEST_F(Temas, ACatalogueThatCannotBeOpenedIsStatusTwo) {
  Outcome o = temas({});
  const std::string message = "Error de lectura de archivo\nNo se pudo leer el archivo VorTem.csv de esta carpeta.\n";
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err, message + "No hay un archivo VorTem.csv en esta carpeta.\n");
  EXPECT_EQ(o.status, 2);

  fs::create_directory(work() / "VorTem.csv");  // opens, but cannot be read
  // A search word does not change the outcome; only the message's last line tells the folder case
  // apart from the missing file.
  o = temas({"AL"});
  EXPECT_EQ(o.err, message + "VorTem.csv es una carpeta, no un archivo.\n");
  EXPECT_EQ(o.status, 2);
}

// Relies on start restoring SIGPIPE's default in the child. The expected status is 128 + 13 = 141,
// with nothing on standard error.
TEST_F(Temas, EndsQuietlyWhenItsReaderGoes) {
  useSample();
  RunOptions gone;
  gone.stdout_reader_gone = true;
  const Outcome o = temas({}, gone);
  // As `head` leaves it: ended by SIGPIPE at its first write, saying nothing.
  EXPECT_TRUE(o.signalled);
  EXPECT_EQ(o.status, 128 + SIGPIPE);
  EXPECT_EQ(o.err, "");
}

#if defined(__SANITIZE_ADDRESS__)
// Defined only under the address sanitizer, so the million-line test below can drop its memory
// limit with #ifndef; kAddressSanitizer makes the same check as a constant.
#define VORTEM_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORTEM_ADDRESS_SANITIZER 1
#endif
#endif

// A command-line tool as people know them: help and version without a
// catalogue, "--" before a word that looks like an option, an unknown option
// refused with the usage.
TEST_F(Temas, HelpVersionAndOptions) {
  // The expected usage comes from escribirUso itself, so these checks follow any change to its
  // wording.
  std::ostringstream usage;
  escribirUso(usage);
  // Both spellings print the usage to standard output with status 0, although no catalogue has
  // been written yet.
  for (const char* help : {"-h", "--help"}) {
    const Outcome o = temas({help});
    EXPECT_EQ(o.out, usage.str()) << help;
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.status, 0);
  }
  Outcome o = temas({"--version"});
  EXPECT_EQ(o.out, "vortem-temas 1.2\n");
  EXPECT_EQ(o.status, 0);

  // An unknown option leaves standard output empty and puts the complaint and the usage on
  // standard error, with status 2.
  o = temas({"--tod", "Basic"});
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err, "vortem-temas: opciOn desconocida \"--tod\"\n" + usage.str());
  EXPECT_EQ(o.status, 2);
  // --vortem needs a course name after it; with none, the run is refused the same way.
  o = temas({"--vortem"});
  EXPECT_EQ(o.err, "vortem-temas: --vortem sin el nombre del curso\n" + usage.str());
  EXPECT_EQ(o.status, 2);

  useSample();
  // After "--", "-x" is a search word, not an option. It matches nothing, so the status is 1.
  o = temas({"--", "-x"});
  EXPECT_EQ(o.out, "\n0 de 6 temas, 0 de 40 filas.\n\nNingUn tema contiene \"-x\", ni se le parece.\n");
  EXPECT_EQ(o.status, 1);
}

// Pasting vortem's command after --vortem answers each unit it names.
TEST_F(Temas, AnswersAPastedVortemCommand) {
  // The words after --vortem are what a pasted command holds: the command, a course name, then the
  // units. Only the exact match is listed, with its 9 rows. The name that differs only in capitals
  // is reported as not found, with the catalogue's spelling beside it, and that makes the status
  // 1.
  useSample();
  const Outcome o = temas({"--vortem", "vortem", "ProgramaciOn Loca", "AL/Basic Analysis", "IM/database systems"});
  EXPECT_EQ(o.out,
            "\"AL/Basic Analysis\" (lIneas 2-10): texto, tOpicos Core-Tier1 2, Core-Tier2 2, Elective 1, objetivos 3\n"
            "\n1 de 6 temas, 9 de 40 filas.\n"
            "\n\"AL/Basic Analysis\": vortem lo encuentra (lIneas 2-10).\n"
            "\"IM/database systems\": vortem no lo encuentra. El catAlogo tiene:\n"
            "\"IM/Database Systems\" (lIneas 19-25): difiere en las mayUsculas\n"
            "\nLa pAgina es toda ASCII: no declara codificaciOn.\n");
  EXPECT_EQ(o.status, 1);
}

// With --todos a line's warnings come as the line is read, in line order,
// before the list; nothing of them is kept, so memory stays flat.
TEST_F(Temas, EveryWarningAsItComes) {
  // One text row is followed by 200000 rows of 9 columns, each with empty Core-Tier1 hours. Each
  // such row gives two warnings, 400000 in all.
  std::string catalogue = "h\n1,AL,U,1,k,en,,,,Text\n";
  const int kLines = 200000;
  for (int i = 0; i < kLines; ++i) catalogue += "1,AL,U,2,t,en,,,0\n";
  writeFile(work() / "VorTem.csv", catalogue);
  RunOptions limited;
  // Caps the address space at 32 << 20 = 33554432 bytes, and the run must still end normally under
  // it. The cap is left off under the address sanitizer.
  if (!kAddressSanitizer) limited.memory_limit = 32ll << 20;
  const Outcome o = temas({"--todos"}, limited);
  EXPECT_FALSE(o.signalled);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.status, 1);
  std::istringstream lines(o.out);
  std::string line;
  for (int i = 0; i < kLines; ++i) {
    const std::string at = "LInea " + std::to_string(i + 3);
    ASSERT_TRUE(std::getline(lines, line));
    ASSERT_EQ(line, at + ": 9 columnas de 10; vortem toma la 10 de la lInea 2") << i;
    ASSERT_TRUE(std::getline(lines, line));
    ASSERT_EQ(line, at + ": horas Core-Tier1 \"\", que no son un nUmero positivo ni \"0\"; vortem las toma por horas "
                         "y pone el tOpico en Core-Tier1; con \"0\" irIa a Elective")
        << i;
  }
  std::string rest((std::istreambuf_iterator<char>(lines)), std::istreambuf_iterator<char>());
  EXPECT_EQ(rest,
            "\"AL/U\" (lIneas 2-200002): texto, tOpicos Core-Tier1 200000, Core-Tier2 0, Elective 0, objetivos 0\n"
            "\n1 tema, 200001 filas.\n\nAvisos: 400000; los de las lIneas estAn arriba\n");
}

// Names reach the console in the locale's character set: accents a
// Latin-1 terminal can show as its own bytes, a letter it lacks as its code,
// whichever encoding the catalogue is in.
TEST_F(Temas, ShowsNamesInTheLocalesCharacterSet) {
  // The compiled locale lives beside the work folder, inside the test's own folder, so the
  // program's folder holds only the catalogue and TearDown removes both.
  const fs::path locales = work().parent_path() / "locales";
  fs::create_directories(locales);
  const std::string made =
      "localedef -i es_ES -f ISO-8859-1 '" + (locales / "es_ES.ISO-8859-1").string() + "' >/dev/null 2>&1";
  // localedef may be missing or may lack the es_ES source; the test is then skipped, not failed.
  if (std::system(made.c_str()) != 0) GTEST_SKIP() << "no Latin-1 locale can be made here (localedef, es_ES)";
  // Three names in different byte forms on rows 2 to 4; the expectations below show how each must
  // reach a Latin-1 terminal.
  writeFile(work() / "VorTem.csv",
            "h\n1,SE,Dise\xC3\xB1o,1,k,en,,,,T\n2,AL,An\xE1lisis,1,k,en,,,,T\n3,AL,B\xC4\x81sic,1,k,en,,,,T\n");
  RunOptions latin1;
  // env sets LOCPATH so the locale compiled above is found, and LC_ALL selects it, for the program
  // only; the test process keeps its own locale.
  latin1.wrapper = {"/usr/bin/env", "LOCPATH=" + locales.string(), "LC_ALL=es_ES.ISO-8859-1"};
  Outcome o = temas({}, latin1);
  EXPECT_NE(o.out.find("\"SE/Dise\xF1o\" (lInea 2)"), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("\"AL/An\xE1lisis\" (lInea 3)"), std::string::npos) << o.out;
  // A letter outside the terminal's character set must appear as its code point in <U+...> form.
  EXPECT_NE(o.out.find("\"AL/B<U+0101>sic\" (lInea 4)"), std::string::npos) << o.out;
  // A list longer than the writer's buffer: no letter is cut in two where
  // one buffer ends.
  // Names of two-byte letters, so that every buffer ends in one.
  std::string many = "h\n", enes, shown;
  // Each name is 60 two-byte letters, 120 bytes plus its number, and is expected as 60 single
  // bytes. 3000 such rows make an output that crosses many buffer ends.
  for (int i = 0; i < 60; ++i) enes += "\xC3\xB1", shown += "\xF1";
  for (int i = 0; i < 3000; ++i) many += std::to_string(i) + ",SE," + enes + std::to_string(i) + ",1,k,en,,,,T\n";
  writeFile(work() / "VorTem.csv", many);
  o = temas({}, latin1);
  std::size_t found = 0;
  // Counts every converted name. All 3000 must appear whole, and the "<0x" marker must not appear
  // anywhere in the output.
  for (std::size_t at = 0; (at = o.out.find("\"SE/" + shown, at)) != std::string::npos; ++at) ++found;
  EXPECT_EQ(found, 3000u);
  EXPECT_EQ(o.out.find("<0x"), std::string::npos);
  // Writes the three-name catalogue again, since the long one replaced it.
  writeFile(work() / "VorTem.csv",
            "h\n1,SE,Dise\xC3\xB1o,1,k,en,,,,T\n2,AL,An\xE1lisis,1,k,en,,,,T\n3,AL,B\xC4\x81sic,1,k,en,,,,T\n");
  // The C locale's terminals show UTF-8.
  RunOptions c;
  // Under LC_ALL=C the expectations keep UTF-8 bytes for all three names, including the one the
  // file holds in a single-byte form.
  c.wrapper = {"/usr/bin/env", "LC_ALL=C"};
  o = temas({}, c);
  EXPECT_NE(o.out.find("\"SE/Dise\xC3\xB1o\" (lInea 2)"), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("\"AL/An\xC3\xA1lisis\" (lInea 3)"), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("\"AL/B\xC4\x81sic\" (lInea 4)"), std::string::npos) << o.out;
}

// Catalogues as producers wrote them (tests/data/exports), each in a
// folder of its own as a teacher has it: what the run says, how it ends,
// and that the folder holds afterwards what it held before.
struct ExportCase {
  // Names the test, both in PrintTo and in the generated test names.
  const char* name;
  const char* file;                // in tests/data/exports
  // The file name the export gets in the work folder. Several cases vary only this, to show what
  // the program says of a misnamed catalogue.
  const char* saved_as;            // its name in the folder
  // The words passed to the program, without the program itself.
  std::vector<std::string> words;  // the command line
  std::string out, err;
  int status;
};

// Makes gtest print a failing case's parameter as its name instead of a dump of its bytes.
void PrintTo(const ExportCase& c, std::ostream* os) { *os << c.name; }

// ProgramTest supplies the folder and the runner; the parameter supplies one export case.
class Exports : public ProgramTest, public testing::WithParamInterface<ExportCase> {};

// Checks what the run prints and how it ends, then lists the folder. The folder must hold just the
// saved file, byte for byte as before, so the program neither writes a file there nor changes the
// catalogue. The listing can be exact because the output files sit outside work().
TEST_P(Exports, AreToldAsTheyAre) {
  const ExportCase& c = GetParam();
  const std::string contents = readFile(std::string(VORTEM_SOURCE_DIR "/tests/data/exports/") + c.file);
  writeFile(work() / c.saved_as, contents);
  RunOptions options;
  options.program = VORTEM_TEMAS_BINARY;
  const Outcome o = run(c.words, options);
  EXPECT_FALSE(o.signalled);
  EXPECT_EQ(o.out, c.out);
  EXPECT_EQ(o.err, c.err);
  EXPECT_EQ(o.status, c.status);
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(work())) files.push_back(entry.path().filename().string());
  EXPECT_EQ(files, std::vector<std::string>{c.saved_as});
  EXPECT_EQ(readFile(work() / c.saved_as), contents);
}

// Used by the first case; the second case spells out the same warning with 12 data lines in place
// of 10.
const char kPandasShift[] =
    "Las columnas estAn corridas: en 10 de 10 lIneas de datos el tipo, el Area y las horas estAn una columna a la "
    "derecha de donde vortem los lee. La columna 1, sin nombre en la cabecera y con 0, 1, 2..., es el Indice que "
    "escribe pandas (to_csv): en la lInea 2 vortem lee el Area en la columna 2, \"101\", el nombre en la 3, \"AL\", y "
    "el tipo en la 5, \"1\"; el Area estA en la 3, el nombre en la 4, el tipo en la 6 y las horas en la 9 y la 10, y "
    "vortem no encuentra ningUn tema. GuArdelo sin el Indice: to_csv(..., index=False)\n";
// Starts every misnamed-file case; each case adds one line naming the file it found.
const char kMissing[] =
    "Error de lectura de archivo\nNo se pudo leer el archivo VorTem.csv de esta carpeta.\n"
    "No hay un archivo VorTem.csv en esta carpeta.\n";

// The last argument names each generated test after its case, so the names must be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    AsProducersWriteThem, Exports,
    testing::Values(
        ExportCase{"DataFramesIndex",
                   "pandas-index.csv",
                   "VorTem.csv",
                   {"--vortem", "vortem", "Curso", "AL/Estrategias Algor\xC3\xADtmicas"},
                   std::string("\n0 de 3 temas, 0 de 10 filas.\nEl archivo estA en UTF-8.\n"
                               "\n\"AL/Estrategias Algor\xC3\xADtmicas\": vortem no lo encuentra porque las columnas "
                               "del archivo estAn corridas (vea los avisos); el tema estA en el archivo en las lIneas "
                               "2-5.\n\nLa pAgina es toda ASCII: no declara codificaciOn.\n\nAvisos: 1\n") +

                       kPandasShift,
                   "",
                   1},
        // The column past the tenth is no note of its own: it is the shift's.
        ExportCase{"DataFramesIndexWithDecimalHours",
                   "pandas-index-decimal-hours.csv",
                   "VorTem.csv",
                   {"AL/Estrategias Algor\xC3\xADtmicas"},
                   "\n0 de 2 temas, 0 de 12 filas.\nEl archivo estA en UTF-8.\n"
                   "\n\"AL/Estrategias Algor\xC3\xADtmicas\": vortem no lo encuentra porque las columnas del "
                   "archivo estAn corridas (vea los avisos); el tema estA en el archivo en las lIneas 8-13.\n"
                   "\nAvisos: 1\nLas columnas estAn corridas: en 12 de 12 lIneas de datos el tipo, el Area y las "
                   "horas estAn una columna a la derecha de donde vortem los lee. La columna 1, sin nombre en la "
                   "cabecera y con 0, 1, 2..., es el Indice que escribe pandas (to_csv): en la lInea 2 vortem lee el "
                   "Area en la columna 2, \"101\", el nombre en la 3, \"AL\", y el tipo en la 5, \"1\"; el Area estA "
                   "en la 3, el nombre en la 4, el tipo en la 6 y las horas en la 9 y la 10, y vortem no encuentra "
                   "ningUn tema. GuArdelo sin el Indice: to_csv(..., index=False)\n",
                   "",
                   1},
        // The unit stands where it was meant, and the fix deletes the column of more, not the area's.
        ExportCase{"ColumnInsertedAfterTheName",
                   "pandas-column-inserted.csv",
                   "VorTem.csv",
                   {"AL/Estrategias Algor\xC3\xADtmicas"},
                   "\"AL/Estrategias Algor\xC3\xADtmicas\" (lIneas 8-13): no llega a la pAgina\n"
                   "\n1 de 2 temas, 6 de 12 filas.\nEl archivo estA en UTF-8.\n"
                   "\n\"AL/Estrategias Algor\xC3\xADtmicas\": vortem no lo encuentra porque las columnas del "
                   "archivo estAn corridas (vea los avisos); el tema estA en el archivo en las lIneas 8-13.\n"
                   "\nAvisos: 1\nLas columnas estAn corridas: en 12 de 12 lIneas de datos el tipo y las horas estAn "
                   "una columna a la derecha de donde vortem los lee. Sobra la columna 4 (\"Cr\xC3\xA9"
                   "ditos\" en "
                   "la cabecera), entre el nombre y el nUmero de la fila: en la lInea 2 vortem lee bien el Area, "
                   "\"AL\", y el nombre, \"An\xC3\xA1lisis B\xC3\xA1sico\", pero lee el tipo en la columna 5, \"1\"; "
                   "el tipo estA en la 6 y las horas en la 9 y la 10, y vortem no encuentra ningUn tema. Borre la "
                   "columna 4 y guarde de nuevo el archivo\n",
                   "",
                   1},
        ExportCase{"FirstColumnDropped",
                   "pandas-first-column-dropped.csv",
                   "VorTem.csv",
                   {"AL/Estrategias Algor\xC3\xADtmicas"},
                   "\n0 de 12 temas, 0 de 12 filas.\nEl archivo estA en UTF-8.\n"
                   "\n\"AL/Estrategias Algor\xC3\xADtmicas\": vortem no lo encuentra porque las columnas del "
                   "archivo estAn corridas (vea los avisos); el tema estA en el archivo en las lIneas 8-13.\n"
                   "\nAvisos: 1\nLas columnas estAn corridas: en 12 de 12 lIneas de datos el Area, el nombre, el tipo "
                   "y las horas estAn una columna a la izquierda de donde vortem los lee. Falta la columna 1, ID_KU: "
                   "en la lInea 2 vortem lee el Area en la columna 2, \"An\xC3\xA1lisis B\xC3\xA1sico\", el nombre en "
                   "la 3, \"1\", y el tipo en la 5, \"es\"; el Area estA en la 1, el nombre en la 2, el tipo en la 4 y "
                   "las horas en la 7 y la 8, y vortem no encuentra ningUn tema. Inserte una columna vacIa delante de "
                   "la 1 y guarde de nuevo el archivo\n",
                   "",
                   1},
        ExportCase{"NotesColumn",
                   "libreoffice-notes-column.csv",
                   "VorTem.csv",
                   {"pruebas"},
                   "\"SE/Pruebas\" (lIneas 9-11): texto, tOpicos Core-Tier1 1, Core-Tier2 0, Elective 0, objetivos 1\n"
                   "\n1 de 3 temas, 3 de 10 filas.\nEl archivo estA en UTF-8.\n",
                   "",
                   0},
        ExportCase{
            "NotesColumnOfTheUnitsListed",
            "libreoffice-notes-column.csv",
            "VorTem.csv",
            {"grafos"},
            "\"AL/Grafos, \xC3\xA1rboles y recorridos\" (lIneas 6-8): texto, tOpicos Core-Tier1 1, Core-Tier2 0, "
            "Elective 0, objetivos 1\n\n1 de 3 temas, 3 de 10 filas.\nEl archivo estA en UTF-8.\n"
            "vortem no lee la columna 11, \"Notas\" en la cabecera: su texto (desde la lInea 7) no llega a la "
            "pAgina.\n",
            "",
            0},
        // A text cut at its comma is told on its line; the rest of it under "Notas" is no note of the unit's.
        ExportCase{"TextCutAtItsCommaBesideANotesColumn",
                   "libreoffice-no-quotes-notes.csv",
                   "VorTem.csv",
                   {"AL/Estrategias Algor\xC3\xADtmicas"},
                   "\"AL/Estrategias Algor\xC3\xADtmicas\" (lIneas 8-13): texto, tOpicos Core-Tier1 1, Core-Tier2 1, "
                   "Elective 1, objetivos 2\n\n1 de 2 temas, 6 de 12 filas.\nEl archivo estA en UTF-8.\n"
                   "\n\"AL/Estrategias Algor\xC3\xADtmicas\": vortem lo encuentra (lIneas 8-13).\n"
                   "\nAvisos: 2\nLInea 9: el texto \"Primer t\xC3\xB3pico de Estrategias Algor\xC3\xADtmicas, con 2 "
                   "horas\" (columna 10) tiene una coma y no va entre comillas; vortem lo corta en la coma y la pAgina "
                   "sOlo muestra \"Primer t\xC3\xB3pico de Estrategias Algor\xC3\xADtmicas\". Ponga el texto entre "
                   "comillas, o guarde el archivo con comillas en los textos\nLInea 10: el texto \"Segundo "
                   "t\xC3\xB3pico, n\xC3\xBA"
                   "cleo 2 (1,5 horas)\" (columna 10) tiene 2 comas y no va entre comillas; "
                   "vortem lo corta en la coma y la pAgina sOlo muestra \"Segundo t\xC3\xB3pico\". Ponga el texto "
                   "entre comillas, o guarde el archivo con comillas en los textos\n",
                   "",
                   1},
        // Excel's "CSV (MS-DOS)": the unit is found as the file's bytes, but the file is told, and the status is 1.
        ExportCase{"MsDosCodePage850",
                   "gnumeric-cp850.csv",
                   "VorTem.csv",
                   {"--vortem", "vortem", "Curso", "AL/An\xA0lisis B\xA0sico"},
                   "\"AL/An<U+00A0>lisis B<U+00A0>sico\" (lIneas 2-7): texto, tOpicos Core-Tier1 1, Core-Tier2 1, "
                   "Elective 1, objetivos 2\n\n1 de 2 temas, 6 de 12 filas.\n"
                   "vortem no lee la columna 11, \"Notas\" en la cabecera: su texto (desde la lInea 2) no llega a la "
                   "pAgina.\n\n\"AL/An<U+00A0>lisis B<U+00A0>sico\": vortem lo encuentra (lIneas 2-7).\n"
                   "\nLa pAgina declara la codificaciOn windows-1252.\n\nAvisos: 1\n"
                   "El archivo parece estar en la pAgina de cOdigos 850 de MS-DOS (la del \"CSV (MS-DOS)\" de Excel): "
                   "vortem lo lee como Windows-1252 y escribe sus acentos como otros signos en la pAgina, y los "
                   "nombres con acentos no se escriben en la lInea de comandos como vortem los busca. GuArdelo de "
                   "nuevo como \"CSV UTF-8 (delimitado por comas)\"\n",
                   "",
                   1},
        ExportCase{
            "ShellCharacters",
            "libreoffice-shell-characters.csv",
            "VorTem.csv",
            {"SE/Software Design \"clean\""},
            "'SE/Software Design \"clean\"' (lIneas 2-3): texto, tOpicos Core-Tier1 1, Core-Tier2 0, Elective 0, "
            "objetivos 0\n\n1 de 3 temas, 2 de 4 filas.\n\n'SE/Software Design \"clean\"': vortem lo encuentra "
            "(lIneas 2-3).\n\nAvisos: 1\n'SE/Software Design \"clean\"' (lIneas 2-3): el nombre tiene \", $, ` o "
            "\\, que la lInea de comandos lee aparte; vortem sOlo lo encuentra con el argumento escrito "
            "exactamente asI\n",
            "",
            1},
        ExportCase{"SavedWithAnExtensionMore",
                   "libreoffice-utf8.csv",
                   "VorTem.csv.txt",
                   {},
                   "",
                   std::string(kMissing) +
                       "En esta carpeta hay un archivo VorTem.csv.txt, que Windows muestra como VorTem.csv si oculta "
                       "las extensiones: cAmbiele el nombre a VorTem.csv.\n",
                   2},
        // A browser's copy, a blank before the extension, the sheet itself.
        ExportCase{"SavedAsACopy",
                   "libreoffice-utf8.csv",
                   "VorTem (1).csv",
                   {},
                   "",
                   std::string(kMissing) +
                       "En esta carpeta hay un archivo \"VorTem (1).csv\": cAmbiele el nombre a VorTem.csv.\n",
                   2},
        ExportCase{"SavedWithABlankBeforeTheExtension",
                   "libreoffice-utf8.csv",
                   "VorTem .csv",
                   {},
                   "",
                   std::string(kMissing) +
                       "En esta carpeta hay un archivo \"VorTem .csv\": cAmbiele el nombre a VorTem.csv.\n",
                   2},
        ExportCase{"SavedAsText",
                   "libreoffice-utf8.csv",
                   "VorTem.txt",
                   {},
                   "",
                   std::string(kMissing) +
                       "En esta carpeta hay un archivo VorTem.txt, que Windows muestra como VorTem si oculta las "
                       "extensiones: cAmbiele el nombre a VorTem.csv.\n",
                   2},
        ExportCase{"OnlyTheSpreadsheet",
                   "libreoffice-utf8.csv",
                   "VorTem.ods",
                   {},
                   "",
                   std::string(kMissing) +
                       "En esta carpeta hay un archivo VorTem.ods, que Windows muestra como VorTem si oculta las "
                       "extensiones: es una hoja de cAlculo, no un CSV; guArdela como \"CSV UTF-8 (delimitado por "
                       "comas)\" con el nombre VorTem.csv.\n",
                   2},
        ExportCase{"SavedInOtherCapitals",
                   "libreoffice-utf8.csv",
                   "vortem.csv",
                   {},
                   "",
                   std::string(kMissing) +
                       "En esta carpeta hay un archivo vortem.csv: cAmbiele el nombre a VorTem.csv, con esas "
                       "mayUsculas.\n",
                   2}),
    [](const testing::TestParamInfo<ExportCase>& info) { return std::string(info.param.name); });

TEST_F(Temas, AMillionShortLinesGetAShortReportInLittleMemory) {
  std::string catalogue = "h\n";
  // Each row has 3 of the 10 columns. With the header the file has 1000001 lines, and the expected
  // report counts 2000001 warnings.
  for (int i = 0; i < 1000000; ++i) catalogue += "1,AL,U\n";
  writeFile(work() / "VorTem.csv", catalogue);
  RunOptions limited;
#ifndef VORTEM_ADDRESS_SANITIZER
  // The report of a million warnings would not fit.
  limited.memory_limit = 32ll << 20;
#endif
  const Outcome o = temas({}, limited);
  EXPECT_FALSE(o.signalled);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.status, 1);
  // A report under 2000 bytes shows that only a few of the warnings are printed in full.
  EXPECT_LT(o.out.size(), 2000u);
  EXPECT_NE(o.out.find("\"AL/U\" (lIneas 2-1000001): no llega a la pAgina\n\n1 tema, 1000000 filas.\n"
                       "\nAvisos: 2000001\n"
                       "LInea 2: 3 columnas de 10; vortem deja vacIas las 4-10\n"),
            std::string::npos)
      << o.out;
  // The rest are only counted, 999995 of them in this run.
  EXPECT_NE(o.out.find("  ... y 999995 mAs como estos.\n"), std::string::npos);
}

}  // namespace
