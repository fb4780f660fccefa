// The whole run of vortem-temas in-process: the list and a search on the
// sample catalogue, a typo's suggestion, each exit status.
#include "vortem_temas/run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The sample catalogue's path, joined at compile time from the source-folder macro and the
// literal.
const std::string kSample = VORTEM_SOURCE_DIR "/examples/VorTem.csv";

struct Listing {
  int status;
  std::string out, err;
};

// Uses the words overload of ListarTemas, which puts "--" first, so every word is a search word
// or, with a slash, a unit argument, even if it starts with "-".
Listing listar(const std::vector<std::string>& words, const std::string& catalogue = kSample) {
  std::ostringstream out, err;
  const int status = ListarTemas(catalogue, words, out, err);
  return {status, out.str(), err.str()};
}

// Expected list lines shared by several tests; a unit's rows are its line span, 2-10 being 9.
const std::string kBasicAnalysis =
    "\"AL/Basic Analysis\" (lIneas 2-10): texto, tOpicos Core-Tier1 2, Core-Tier2 2, Elective 1, objetivos 3\n";
const std::string kDatabaseSystems =
    "\"IM/Database Systems\" (lIneas 19-25): texto, tOpicos Core-Tier1 2, Core-Tier2 1, Elective 1, objetivos 2\n";
const std::string kRelationalDatabases =
    "\"IM/Relational Databases\" (lIneas 26-30): texto, tOpicos Core-Tier1 0, Core-Tier2 0, Elective 2, "
    "objetivos 2\n";

TEST(TemasRun, ListsEveryUnitOfTheSampleInCatalogueOrder) {
  const Listing r = listar({});
  EXPECT_EQ(r.out, kBasicAnalysis +
                       "\"AL/Algorithmic Strategies\" (lIneas 11-17): texto, tOpicos Core-Tier1 2, Core-Tier2 1, "
                       "Elective 1, objetivos 2\n" +
                       kDatabaseSystems + kRelationalDatabases +
                       "\"SE/Software Design\" (lIneas 31-37): texto, tOpicos Core-Tier1 1, Core-Tier2 2, Elective 1, "
                       "objetivos 2\n"
                       "\"NC/Introduction\" (lIneas 38-42): texto, tOpicos Core-Tier1 2, Core-Tier2 0, Elective 0, "
                       "objetivos 2\n"
                       "\n6 temas, 40 filas.\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
}

TEST(TemasRun, ASearchListsTheUnitsThatHoldAWord) {
  const Listing r = listar({"DATABASE", "b\xC3\xA1sic"});
  // The two words find three units between them: 9 + 7 + 5 = 21 rows of the 40.
  EXPECT_EQ(r.out, kBasicAnalysis + kDatabaseSystems + kRelationalDatabases + "\n3 de 6 temas, 21 de 40 filas.\n");
  EXPECT_EQ(r.status, 0);
}

TEST(TemasRun, ATypoGetsTheClosestUnitsAndStatusOne) {
  const Listing r = listar({"AL/Basic Analisys", "IM/Database Systems", "nada parecido", "Databse"});
  // Two arguments have a slash and are looked up as units; "nada parecido" and "Databse" are
  // search words. Only the found unit argument lists a unit, 1 of 6 with 7 rows; the misspelt ones
  // get near names, "nada parecido" none.
  EXPECT_EQ(r.out, kDatabaseSystems +
                       "\n1 de 6 temas, 7 de 40 filas.\n"
                       "\n\"AL/Basic Analisys\": vortem no lo encuentra. QuizA quiso decir:\n"
                       "\"AL/Basic Analysis\"\n"
                       "\"IM/Database Systems\": vortem lo encuentra (lIneas 19-25).\n"
                       "\nNingUn tema contiene \"nada parecido\", ni se le parece.\n"
                       "\nNingUn tema contiene \"Databse\". QuizA quiso decir:\n"
                       "\"IM/Database Systems\"\n\"IM/Relational Databases\"\n");
  // Status 1 because one unit argument and two words found nothing.
  EXPECT_EQ(r.status, 1);
}

TEST(TemasRun, WarningsOnlyOfTheUnitsSearched) {
  // The process id keeps the temporary file apart from other test processes running at once.
  const std::string path = testing::TempDir() + "vortem_temas_run_" + std::to_string(getpid()) + ".csv";
  std::ofstream(path, std::ios::binary) << "h\n1,AL,A,1,k,en,,,,T\n2,IM,B,1,k,en,,,,\n";
  // Searching "al" shows only AL/A, so IM/B is not checked and no warning is given.
  const Listing clean = listar({"al"}, path);
  EXPECT_EQ(clean.out.find("Avisos"), std::string::npos);
  EXPECT_EQ(clean.status, 0);
  const Listing warned = listar({"im"}, path);
  EXPECT_NE(warned.out.find("\nAvisos: 1\n\"IM/B\" (lInea 3): su texto (k) de la lInea 3 estA vacIo\n"),
            std::string::npos);
  EXPECT_EQ(warned.status, 1);
  std::filesystem::remove(path);
}

// A cell with a line break makes a unit up of the line after it: the list
// leaves it out whether or not its unit is the one searched for.
TEST(TemasRun, TheListAndASearchCountTheSameUnits) {
  const std::string path = VORTEM_SOURCE_DIR "/tests/data/exports/libreoffice-line-break.csv";
  const Listing all = listar({}, path);
  EXPECT_NE(all.out.find("\n3 temas, 11 filas.\n"), std::string::npos) << all.out;
  // Each single-unit search must report the same total of 3 units as the full list.
  for (const std::string& word : {std::string("AL/Estrategias Algor\xC3\xADtmicas"), std::string("SE/Pruebas")}) {
    const Listing one = listar({word}, path);
    EXPECT_NE(one.out.find("\n1 de 3 temas, "), std::string::npos) << word << "\n" << one.out;
  }
}

TEST(TemasRun, ACatalogueThatCannotBeReadIsStatusTwo) {
  const std::string message = "Error de lectura de archivo\nNo se pudo leer el archivo VorTem.csv de esta carpeta.\n";
  const struct {
    std::string path, why;
  } cases[] = {{"/nonexistent/VorTem.csv", "No hay un archivo VorTem.csv en esta carpeta.\n"},
               {testing::TempDir(), "VorTem.csv es una carpeta, no un archivo.\n"}};
  // A path in a missing folder fails as missing; the temporary folder, opened as the catalogue,
  // fails as a folder.
  for (const auto& c : cases) {
    const Listing r = listar({}, c.path);
    // A catalogue that cannot be read leaves the list stream empty: only the message and its
    // reason, on errors.
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, message + c.why);
    EXPECT_EQ(r.status, 2) << c.path;
  }
}

TEST(TemasRun, AListThatCannotBeWrittenIsStatusTwo) {
  std::ostringstream out, err;
  // With badbit set every write fails, so the stream check after the final flush returns 2.
  out.setstate(std::ios::badbit);
  EXPECT_EQ(ListarTemas(kSample, std::vector<std::string>{}, out, err), 2);
  EXPECT_EQ(err.str(), "Error de escritura\nNo se pudo escribir la lista.\n");
}

}  // namespace
