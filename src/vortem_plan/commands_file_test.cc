// The vortem commands a department keeps, in a batch file or a shell
// script: each line that runs vortem is a course, its arguments split as
// that shell splits them; nothing else is taken, and nothing is run.
#include "vortem_plan/commands_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagnosis/command_word.h"

namespace {

struct Split {
  const char* name;
  Shell shell;
  std::string line;
  std::vector<std::string> words;
};

void PrintTo(const Split& c, std::ostream* os) { *os << c.name; }

class CommandWords : public testing::TestWithParam<Split> {};

TEST_P(CommandWords, AreSplitAsTheShellSplitsThem) {
  EXPECT_EQ(partirOrden(GetParam().line, GetParam().shell), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CommandWords,
    testing::Values(Split{"CmdQuotes",
                          Shell::kCmd,
                          "vortem.exe \"Algoritmos I\" \"AL/Basic Analysis\" AL/X",
                          {"vortem.exe", "Algoritmos I", "AL/Basic Analysis", "AL/X"}},
                    Split{"CmdQuoteInsideAWord", Shell::kCmd, "vortem a\"b c\"d", {"vortem", "ab cd"}},
                    Split{"CmdRedirectionsEndTheCommand",
                          Shell::kCmd,
                          "vortem \"C\" \"AL/X\" <NUL 2>nul >log.txt",
                          {"vortem", "C", "AL/X"}},
                    Split{"CmdCaret", Shell::kCmd, "vortem C^&D \"a^b\" ^\"x", {"vortem", "C&D", "a^b", "\"x"}},

                    Split{"CmdAmpersandEnds", Shell::kCmd, "vortem C AL/X & pause", {"vortem", "C", "AL/X"}},
                    Split{"CmdEmptyArgument", Shell::kCmd, "vortem \"\" C", {"vortem", "", "C"}},
                    Split{"ShSingleAndDoubleQuotes",
                          Shell::kSh,
                          "./vortem 'Software Design \"clean\"' \"it's\" \"a\\\"b\" 'a\\b'",
                          {"./vortem", "Software Design \"clean\"", "it's", "a\"b", "a\\b"}},
                    Split{"ShBackslashAndComment",
                          Shell::kSh,
                          "vortem Algoritmos\\ I AL/X # the first course",
                          {"vortem", "Algoritmos I", "AL/X"}},
                    Split{"ShSemicolonAndRedirections",
                          Shell::kSh,
                          "vortem C AL/X </dev/null 2>/dev/null; echo done",
                          {"vortem", "C", "AL/X"}},
                    Split{"ShDollarStaysAsWritten", Shell::kSh, "vortem \"$CURSO\" '$X'", {"vortem", "$CURSO", "$X"}}),
    [](const testing::TestParamInfo<Split>& info) { return std::string(info.param.name); });

std::vector<std::string> rowsOf(const std::string& text, Shell shell, std::string* told = nullptr) {
  std::vector<std::string> rows;
  std::vector<AvisoDelPlan> avisos;
  for (const FilaDelPlan& f : leerOrdenes(text, shell, &avisos))
    rows.push_back(std::to_string(f.linea) + " " + f.curso + " | " + f.tema);
  for (const AvisoDelPlan& aviso : avisos)
    if (told != nullptr) *told += std::to_string(aviso.linea) + ": " + aviso.texto + "\n";
  return rows;
}

TEST(CommandFiles, ABatchFileGivesOneCourseALineThatRunsVortem) {
  const std::string bat =
      "@echo off\r\n"
      "rem Las paginas de los cursos\r\n"
      "@vortem.exe \"Algoritmos I\" \"AL/Basic Analysis\" \"AL/Graphs\" <NUL\r\n"
      "call C:\\Vortem\\VORTEM.EXE \"Redes\" ^\r\n"
      "  \"NC/Introduction\"\r\n"
      "copy Vortem.htm Algoritmos.htm\r\n"
      "\"C:\\Program Files\\Vortem\\vortem\" \"Solo el curso\"\r\n"
      "vortem.exe \"Curso))\" \"Datos\" \"IM/X\"\r\n"
      "notvortem.exe \"X\" \"AL/Y\"\r\n"
      // cmd reads %% as %, also inside quotes.
      "vortem \"Curso 100%%\" \"AL/A\"\r\n"
      // Several commands on a line.
      "cd cursos && vortem \"Tras cd\" \"NC/X\" & vortem \"Dos\" IM/Y >> log.txt 2>&1\r\n"
      // Told: under an if; a variable only a run knows.
      "if exist VorTem.csv vortem \"Con if\" \"AL/A\"\r\n"
      "vortem \"P %CURSO%\" \"AL/A\"\r\n";
  std::string told;
  EXPECT_EQ(rowsOf(bat, Shell::kCmd, &told), (std::vector<std::string>{
                                                 "3 Algoritmos I | AL/Basic Analysis",
                                                 "3 Algoritmos I | AL/Graphs",
                                                 "4 Redes | NC/Introduction",
                                                 "7 Solo el curso | ",
                                                 "8 Datos | Curso))",
                                                 "8 Datos | IM/X",
                                                 "10 Curso 100% | AL/A",
                                                 "11 Tras cd | NC/X",
                                                 "11 Dos | IM/Y",
                                                 "13 P %CURSO% | AL/A",
                                             }));
  EXPECT_EQ(told,
            "12: vortem va dentro de un if, que vortem-plan no sigue: esa orden no cuenta; escrIbala en una lInea "
            "propia\n"
            "13: la orden de vortem usa variables, que vortem-plan toma como estAn escritas\n");
}

TEST(CommandFiles, AShellScriptGivesOneCourseALineThatRunsVortem) {
  const std::string sh =
      "#!/bin/sh\n"
      "# vortem \"No\" \"AL/X\"\n"
      "cd cursos\n"
      "LC_ALL=C.UTF-8 ../build/vortem 'Algoritmos I' \"AL/Basic Analysis\" \\\n"
      "  'AL/Graphs' </dev/null\n"
      "vortem \"Dise\xC3\xB1o\" 'SE/Una\n"
      "dos'\n"
      "vortem-temas \"AL/X\"\n"
      "echo vortem \"X\" \"AL/Y\"\n"
      "[ -f VorTem.csv ] && vortem 'Tras test' AL/A; exec vortem \"Con exec\" AL/B\n"
      "vortem \"$CURSO\" 'AL/$no'\n";
  std::string told;
  EXPECT_EQ(rowsOf(sh, Shell::kSh, &told), (std::vector<std::string>{
                                               "4 Algoritmos I | AL/Basic Analysis",
                                               "4 Algoritmos I | AL/Graphs",
                                               "6 Dise\xC3\xB1o | SE/Una\ndos",
                                               "10 Tras test | AL/A",
                                               "10 Con exec | AL/B",
                                               "11 $CURSO | AL/$no",
                                           }));
  EXPECT_EQ(told, "11: la orden de vortem usa variables, que vortem-plan toma como estAn escritas\n");
}

TEST(CommandFiles, TheShellIsTheFilesExtensions) {
  EXPECT_EQ(shellOf("cursos.sh"), Shell::kSh);
  EXPECT_EQ(shellOf("CURSOS.SH"), Shell::kSh);
  EXPECT_EQ(shellOf("cursos.bat"), Shell::kCmd);
  EXPECT_EQ(shellOf("cursos.cmd"), Shell::kCmd);
  EXPECT_EQ(shellOf("cursos.bash"), Shell::kSh);
  EXPECT_EQ(shellOf("cursos", "#!/bin/bash\nvortem C AL/X\n"), Shell::kSh);
  EXPECT_EQ(shellOf("cursos.txt", "vortem C AL/X\r\n"), Shell::kCmd);
  EXPECT_TRUE(esVortem("C:\\Vortem\\Vortem.EXE"));
  EXPECT_TRUE(esVortem("/usr/bin/vortem"));
  EXPECT_FALSE(esVortem("vortem-temas"));
  EXPECT_FALSE(esVortem("vortem.exe.bak"));
}

}  // namespace
