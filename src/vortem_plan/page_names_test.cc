// The pages' file names: recognisable, valid on Windows and Linux, never a
// device, never index, never outside the folder, unique also ignoring case,
// stable between runs; and the list by which old pages are removed.
#include "vortem_plan/page_names.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(PageNames, HostileCourseNamesGiveSafeNames) {
  const struct {
    std::string curso, archivo;
  } cases[] = {
      {"Programaci\xC3\xB3n B\xC3\xA1sica", "Programacion-Basica.htm"},
      {"Dise\xF1o", "Diseno.htm"},  // a name in Windows-1252
      {"..", "curso.htm"},
      {".", "curso.htm"},
      {"../../etc/passwd", "etc-passwd.htm"},
      {"a/b", "a-b.htm"},
      {"C:\\Windows\\win.ini", "C-Windows-win-ini.htm"},
      {"CON", "CON-curso.htm"},
      {"nul", "nul-curso.htm"},
      {"Com1", "Com1-curso.htm"},
      {"LPT9", "LPT9-curso.htm"},
      {"index", "index-curso.htm"},
      {"INDEX", "INDEX-curso.htm"},
      {"index.htm", "index-htm.htm"},
      {"<>:\"|?*", "curso.htm"},
      {"\xE4\xB8\xAD\xE6\x96\x87", "curso.htm"},
      {"C\xC3\xA1lculo \xCE\xBB", "Calculo.htm"},
      {"  Redes   I  ", "Redes-I.htm"},
      {"Tab\tand\nnewline\r", "Tab-and-newline.htm"},
      {"_x_", "x.htm"},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> names = nombrarPaginas({c.curso}, {}, {});
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0], c.archivo) << c.curso;
    EXPECT_TRUE(esNombreDePagina(names[0])) << names[0];
  }
}

TEST(PageNames, AtMostAHundredCharacters) {
  const std::string long_name(300, 'x');
  const std::vector<std::string> names = nombrarPaginas({long_name, long_name + "y", std::string(120, 'x')}, {}, {});
  for (const std::string& name : names) {
    EXPECT_LE(name.size(), 100u) << name;
    EXPECT_TRUE(esNombreDePagina(name)) << name;
  }
  EXPECT_EQ(names[0], std::string(96, 'x') + ".htm");
  EXPECT_EQ(names[1], std::string(94, 'x') + "-2.htm");
  EXPECT_EQ(names[2], std::string(94, 'x') + "-3.htm");
}

TEST(PageNames, UniqueAlsoIgnoringCase) {
  const std::vector<std::string> names =
      nombrarPaginas({"Redes", "REDES", "redes", "Redes?", "Redes-2", "Redes"}, {}, {});
  EXPECT_EQ(names, (std::vector<std::string>{"Redes.htm", "REDES-2.htm", "redes-3.htm", "Redes-4.htm", "Redes-2-2.htm",
                                             "Redes-5.htm"}));
  std::set<std::string> lower;
  for (std::string name : names) {
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(lower.insert(name).second) << name;
  }
}

TEST(PageNames, StableBetweenRunsAndClearOfOthersFiles) {
  // The last run, with "Redes" after "REDES", gave it the name with "-2";
  // a file that is not ours holds "algoritmos.htm".
  const std::vector<std::pair<std::string, std::string>> previos = {{"Redes-2.htm", "Redes"}, {"REDES.htm", "REDES"}};
  const std::vector<std::string> cursos = {"Algoritmos", "Redes", "Nuevo", "REDES"};
  EXPECT_EQ(nombrarPaginas(cursos, previos, {"algoritmos.htm"}),
            (std::vector<std::string>{"Algoritmos-2.htm", "Redes-2.htm", "Nuevo.htm", "REDES.htm"}));
  // Without the list, the order of the plan decides.
  EXPECT_EQ(nombrarPaginas(cursos, {}, {}),
            (std::vector<std::string>{"Algoritmos.htm", "Redes.htm", "Nuevo.htm", "REDES-2.htm"}));

  // A course renamed in its capitals only keeps its file.
  EXPECT_EQ(nombrarPaginas({"algoritmos"}, {{"Algoritmos.htm", "Algoritmos"}}, {}),
            std::vector<std::string>{"Algoritmos.htm"});
  // A name the list gives that is not the course's own stem is not kept.
  EXPECT_EQ(nombrarPaginas({"Redes"}, {{"Otro.htm", "Redes"}}, {}), std::vector<std::string>{"Redes.htm"});
}

TEST(PageNames, TheListKeepsOnlyNamesOfPages) {
  std::ostringstream out;
  escribirLista({{"Redes.htm", "Redes\tI\nx\\y"}, {"A.htm", "A"}}, out);
  const std::string text = out.str() + "../../etc/passwd\tX\nindex.htm\tY\nsub/x.htm\tZ\nCON.htm\tW\nnot a line\n";
  const auto entries = leerLista(text);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0], (std::pair<std::string, std::string>{"Redes.htm", "Redes\tI\nx\\y"}));
  EXPECT_EQ(entries[1], (std::pair<std::string, std::string>{"A.htm", "A"}));
  for (const char* bad : {"../x.htm", "x/y.htm", "x.html", ".htm", "index.htm", "Index.htm", "a b.htm", "a.b.htm"})
    EXPECT_FALSE(esNombreDePagina(bad)) << bad;
}

TEST(PageNames, LinksArePercentEncoded) {
  EXPECT_EQ(porciento("Redes-I.htm"), "Redes-I.htm");
  EXPECT_EQ(porciento("a b&c\xC3\xB1.htm"), "a%20b%26c%C3%B1.htm");
}

}  // namespace
