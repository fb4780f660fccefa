// Runs the built vortem-plan as a curriculum committee would: in a folder
// with a catalogue and a plan, and compares the figures it writes, each
// course's page against vortem's own for the same command line, the folder
// it leaves, and how it ends.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "program_runner.h"

namespace {

class Plan : public ProgramTest {
 protected:
  Outcome plan(const std::vector<std::string>& args = {}, RunOptions options = {}) {
    options.program = VORTEM_PLAN_BINARY;
    return run(args, options);
  }
  // vortem's own page for `args`, in a folder of its own with the same
  // catalogue.
  std::string vortemPage(const std::vector<std::string>& args) {
    const fs::path folder = work().parent_path() / "vortem";
    fs::create_directories(folder);
    fs::copy_file(work() / "VorTem.csv", folder / "VorTem.csv", fs::copy_options::overwrite_existing);
    fs::remove(folder / "Vortem.htm");
    std::string command = "cd '" + folder.string() + "' && '" VORTEM_BINARY "'";
    for (const std::string& arg : args) command += " '" + arg + "'";
    command += " </dev/null >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return readFile(folder / "Vortem.htm");
  }
  std::set<std::string> filesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
  }
};

// A unit in both tiers, units in one tier only, an elective unit, an area
// without Core-Tier1 hours (SE) and one without Core-Tier2 (NC).
const char kCatalogue[] =
    "ID_KU,STR_KA,STR_KU,NUM_SEC,COD_T,STR_LG,COD_LEVEL,NUM_TIER_1,NUM_TIER_2,STR_DESCRIPTION\n"
    "1,AL,A,1,k,en,,,,Text A\n"
    "1,AL,A,2,t,en,,2,0,Tier1 topic of A\n"
    "1,AL,A,3,t,en,,0,3,Tier2 topic of A\n"
    "2,AL,B,1,t,en,,0,4,Tier2 topic of B\n"
    "3,SE,C,1,t,en,,0,2,Tier2 topic of C\n"
    "4,SE,D,1,t,en,,0,0,Elective topic of D\n"
    "5,NC,E,1,t,en,,1.5,0,Tier1 topic of E\n";

// Two courses every student takes, that give part of A's hours (1 and 2.5
// of its 5); route R adds 3 of B's 4 hours and all of E; route S names A
// again with all its hours (the sum is capped at 5), a unit the catalogue
// does not have, and an elective unit.
const char kPlanWithRoutes[] =
    "CURSO,TEMA,RUTA,HORAS\n"
    "Uno,AL/A,,1\n"
    "Dos,AL/A,,\"2,5\"\n"
    "Uno,SE/C,,\n"
    "Tres,AL/B,R,3\n"
    "Tres,NC/E,R,\n"
    "Cuatro,AL/A,S,5\n"
    "Cuatro,XX/Missing,S,\n"
    "Cuatro,SE/D,S,\n";

// Worked by hand. The courses every student take: A 3.5 hours, 2 of
// Core-Tier1 and 1.5 of Core-Tier2; C's 2. R: and B's 3 (Core-Tier2, as B
// has no Core-Tier1), E's 1.5. S: A capped at 5. Every course: A 5, B 3, C
// 2, E 1.5.
const char kResumenWithRoutes[] =
    "ruta,area,nivel,horas,horas_cubiertas,temas,temas_cubiertos\n"
    ",AL,Core-Tier1,2,2,1,1\n"
    ",AL,Core-Tier2,7,1.5,2,0\n"
    ",SE,Core-Tier1,0,0,0,0\n"
    ",SE,Core-Tier2,2,2,1,1\n"
    ",NC,Core-Tier1,1.5,0,1,0\n"
    ",NC,Core-Tier2,0,0,0,0\n"
    ",,Core-Tier1,3.5,2,2,1\n"
    ",,Core-Tier2,9,3.5,3,1\n"
    "R,AL,Core-Tier1,2,2,1,1\n"
    "R,AL,Core-Tier2,7,4.5,2,0\n"
    "R,SE,Core-Tier1,0,0,0,0\n"
    "R,SE,Core-Tier2,2,2,1,1\n"
    "R,NC,Core-Tier1,1.5,1.5,1,1\n"
    "R,NC,Core-Tier2,0,0,0,0\n"
    "R,,Core-Tier1,3.5,3.5,2,2\n"
    "R,,Core-Tier2,9,6.5,3,1\n"
    "S,AL,Core-Tier1,2,2,1,1\n"
    "S,AL,Core-Tier2,7,3,2,1\n"
    "S,SE,Core-Tier1,0,0,0,0\n"
    "S,SE,Core-Tier2,2,2,1,1\n"
    "S,NC,Core-Tier1,1.5,0,1,0\n"
    "S,NC,Core-Tier2,0,0,0,0\n"
    "S,,Core-Tier1,3.5,2,2,1\n"
    "S,,Core-Tier2,9,5,3,2\n"
    "*,AL,Core-Tier1,2,2,1,1\n"
    "*,AL,Core-Tier2,7,6,2,1\n"
    "*,SE,Core-Tier1,0,0,0,0\n"
    "*,SE,Core-Tier2,2,2,1,1\n"
    "*,NC,Core-Tier1,1.5,1.5,1,1\n"
    "*,NC,Core-Tier2,0,0,0,0\n"
    "*,,Core-Tier1,3.5,3.5,2,2\n"
    "*,,Core-Tier2,9,8,3,2\n";

TEST_F(Plan, FiguresWorkedByHand) {
  writeFile(work() / "VorTem.csv", kCatalogue);
  writeFile(work() / "Plan.csv", kPlanWithRoutes);
  const Outcome o = plan();
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(readFile(work() / "Plan" / "resumen.csv"), kResumenWithRoutes);
  EXPECT_EQ(o.out,
            "\nPlan.csv, lInea 8, curso \"Cuatro\":\n"
            "\"XX/Missing\": vortem no lo encuentra, ni se le parece ningUn tema.\n"
            "\nRuta \"R\": Core-Tier1 100% (3,5 de 3,5 horas), Core-Tier2 72,2% (6,5 de 9 horas): no cumple; "
            "Core-Tier2 por debajo del 80% en AL.\n"
            "Ruta \"S\": Core-Tier1 57,1% (2 de 3,5 horas), Core-Tier2 55,5% (5 de 9 horas): no cumple; faltan "
            "horas Core-Tier1 en NC; Core-Tier2 por debajo del 80% en AL.\n"
            "En Plan: index.htm, cobertura.csv, resumen.csv y 4 pAginas de cursos.\n");
  EXPECT_EQ(readFile(work() / "Plan" / "cobertura.csv"),
            "\xEF\xBB\xBF\xC3\x81rea;Tema;Core-Tier1;Core-Tier2;Uno;Dos;Tres;Cuatro;Total\r\n"
            "AL;AL/A;2;3;1;2,5;;5;5\r\n"
            "AL;AL/B;0;4;;;3;;3\r\n"
            "SE;SE/C;0;2;2;;;;2\r\n"
            "SE;SE/D;0;0;;;;0;0\r\n"
            "NC;NC/E;1,5;0;;;1,5;;1,5\r\n");
}

TEST_F(Plan, APlanWithoutRoutesThatMeetsEveryRuleEndsWithZero) {
  writeFile(work() / "VorTem.csv", kCatalogue);
  // AL: 6 of 7 Core-Tier2 hours (85.7%); the programme 8 of 9 (88.8%).
  writeFile(work() / "Plan.csv", "CURSO;TEMA;RUTA;HORAS\nUno;AL/A;;\nUno;AL/B;;3\nDos;NC/E;;\nDos;SE/C;;\n");
  const Outcome o = plan();
  EXPECT_EQ(o.status, 0) << o.out;
  EXPECT_EQ(o.out,
            "\nCursos comunes: Core-Tier1 100% (3,5 de 3,5 horas), Core-Tier2 88,8% (8 de 9 horas): cumple el "
            "mInimo (80%), no la meta (90%).\n"
            "En Plan: index.htm, cobertura.csv, resumen.csv y 2 pAginas de cursos.\n");
  const std::string resumen = readFile(work() / "Plan" / "resumen.csv");
  EXPECT_NE(resumen.find("\n,,Core-Tier2,9,8,3,2\n"), std::string::npos) << resumen;
  EXPECT_NE(resumen.find("\n*,,Core-Tier2,9,8,3,2\n"), std::string::npos) << resumen;
  EXPECT_EQ(resumen.find("\nR,"), std::string::npos);
  // Settable rules, each area held to them: 86% is more than AL's share.
  EXPECT_EQ(plan({"--minimo-tier2", "86"}).status, 1);
  EXPECT_EQ(plan({"--minimo-tier2=85", "--meta-tier2", "85,7"}).status, 0);
}

// Each course's page is the page vortem writes for the course and its units
// in plan order, in a catalogue in UTF-8 and in one in Windows-1252.
TEST_F(Plan, EachPageIsVortemsOwnPage) {
  const std::string utf8 =
      "h\n1,AL,Dise\xC3\xB1o,1,k,es,,,,Dise\xC3\xB1o de programas\n1,AL,Dise\xC3\xB1o,2,t,es,,2,0,\xC3\x81rboles\n"
      "2,AL,Basic,1,k,en,,,,Basic text\n2,AL,Basic,2,o,en,Usage,,,Outcome\n";
  std::string windows1252 = utf8;
  for (const auto& pair : std::vector<std::pair<std::string, std::string>>{{"\xC3\xB1", "\xF1"}, {"\xC3\x81", "\xC1"}})
    for (std::size_t at; (at = windows1252.find(pair.first)) != std::string::npos;)
      windows1252.replace(at, pair.first.size(), pair.second);
  const std::string plan_text =
      "CURSO,TEMA,RUTA,HORAS\n"
      "Programaci\xC3\xB3n B\xC3\xA1sica,AL/Dise\xC3\xB1o,,\n"
      "Programaci\xC3\xB3n B\xC3\xA1sica,AL/Basic,,1\n"
      "Programaci\xC3\xB3n B\xC3\xA1sica,AL/Nada,,\n"
      "Programaci\xC3\xB3n B\xC3\xA1sica,AL/Basic,,\n"
      "C\xC3\xA1lculo \xCE\xBB,AL/Dise\xC3\xB1o,,\n"
      "<b>Solo</b>,,,\n";
  const std::vector<std::vector<std::string>> commands = {
      {"Programaci\xC3\xB3n B\xC3\xA1sica", "AL/Dise\xC3\xB1o", "AL/Basic", "AL/Nada", "AL/Basic"},
      {"C\xC3\xA1lculo \xCE\xBB", "AL/Dise\xC3\xB1o"},
      {"<b>Solo</b>"}};
  const char* const names[] = {"Programacion-Basica.htm", "Calculo.htm", "b-Solo-b.htm"};
  for (const std::string* catalogue : {&utf8, static_cast<const std::string*>(&windows1252)}) {
    SCOPED_TRACE(catalogue == &utf8 ? "UTF-8" : "Windows-1252");
    writeFile(work() / "VorTem.csv", *catalogue);
    writeFile(work() / "Plan.csv", plan_text);
    const Outcome o = plan();
    EXPECT_EQ(o.status, 1);  // AL/Nada, AL/Basic twice
    for (std::size_t i = 0; i < commands.size(); ++i)
      EXPECT_EQ(readFile(work() / "Plan" / names[i]), vortemPage(commands[i])) << names[i];
  }
}

TEST_F(Plan, PagesOfCoursesNoLongerInThePlanGoAndNothingElse) {
  writeFile(work() / "VorTem.csv", kCatalogue);
  writeFile(work() / "Plan.csv", "CURSO,TEMA,RUTA,HORAS\nUno,AL/A,,\nDos,AL/B,,\nTres,SE/C,,\n");
  ASSERT_EQ(plan().status, 1);
  const fs::path folder = work() / "Plan";
  EXPECT_EQ(filesIn(folder), (std::set<std::string>{".vortem-plan.txt", "Uno.htm", "Dos.htm", "Tres.htm", "index.htm",
                                                    "cobertura.csv", "resumen.csv"}));
  // A file of the user's own, one holding the name a new course would take,
  // and a page of the list that the user has written over.
  writeFile(folder / "mine.htm", "mine");
  writeFile(folder / "Cuatro.htm", "not a page of vortem's");
  writeFile(folder / "Tres.htm", "the user's now");
  writeFile(work() / "Plan.csv", "CURSO,TEMA,RUTA,HORAS\nUno,AL/A,,\nCuatro,NC/E,,\n");
  const Outcome o = plan();
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(filesIn(folder), (std::set<std::string>{".vortem-plan.txt", "Uno.htm", "Tres.htm", "mine.htm", "Cuatro.htm",
                                                    "Cuatro-2.htm", "index.htm", "cobertura.csv", "resumen.csv"}));
  EXPECT_EQ(readFile(folder / "mine.htm"), "mine");
  EXPECT_EQ(readFile(folder / "Cuatro.htm"), "not a page of vortem's");
  EXPECT_EQ(readFile(folder / "Tres.htm"), "the user's now");
  EXPECT_EQ(readFile(folder / "Cuatro-2.htm"), vortemPage({"Cuatro", "NC/E"}));
  const std::string index = readFile(folder / "index.htm");
  EXPECT_NE(index.find("<a href=\"Cuatro-2.htm\">Cuatro</a>"), std::string::npos);
  // The next run keeps the names.
  ASSERT_EQ(plan().status, 1);
  EXPECT_EQ(readFile(folder / "Cuatro-2.htm"), vortemPage({"Cuatro", "NC/E"}));
}

TEST_F(Plan, HostileCourseNamesStayInTheirFolder) {
  writeFile(work() / "VorTem.csv", kCatalogue);
  const std::string long_name(300, 'x');
  writeFile(work() / "Plan.csv",
            "CURSO,TEMA,RUTA,HORAS\n..,AL/A,,\nCON,AL/A,,\nindex,AL/A,,\nindex.htm,AL/A,,\n"
            "a/b,AL/A,,\n\"../../x\",AL/A,,\n" +
                long_name + ",AL/A,,\nRedes,AL/A,,\nREDES,AL/A,,\n\"<>:\"\"|?*\",AL/A,,\n");
  const std::set<std::string> around = filesIn(work());
  const Outcome o = plan();
  EXPECT_EQ(o.status, 1);  // A's Core-Tier2 hours only
  EXPECT_EQ(filesIn(work()), [&] {
    std::set<std::string> with = around;
    with.insert("Plan");
    return with;
  }());
  EXPECT_EQ(filesIn(work() / "Plan"),
            (std::set<std::string>{".vortem-plan.txt", "curso.htm", "CON-curso.htm", "index-curso.htm", "index-htm.htm",
                                   "a-b.htm", "x.htm", std::string(96, 'x') + ".htm", "Redes.htm", "REDES-2.htm",
                                   "curso-2.htm", "index.htm", "cobertura.csv", "resumen.csv"}));
  EXPECT_EQ(readFile(work() / "Plan" / "index.htm").compare(0, 15, "<!DOCTYPE html>"), 0);
}

TEST_F(Plan, NothingIsCreatedWhenTheCatalogueOrThePlanCannotBeRead) {
  writeFile(work() / "Plan.csv", kPlanWithRoutes);
  Outcome o = plan();
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err,
            "Error de lectura de archivo\nNo se pudo leer el archivo VorTem.csv de esta carpeta.\n"
            "No hay un archivo VorTem.csv en esta carpeta.\n");
  EXPECT_FALSE(fs::exists(work() / "Plan"));
  writeFile(work() / "VorTem.csv", kCatalogue);
  o = plan({"Otro.csv"});
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(o.err,
            "Error de lectura de archivo\nNo se pudo leer el plan Otro.csv.\nNo hay un archivo Otro.csv en "
            "esta carpeta.\n");
  EXPECT_FALSE(fs::exists(work() / "Plan"));
  o = plan({"--nada"});
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(o.err.compare(0, 46, "vortem-plan: opciOn desconocida \"--nada\"\nUso: "), 0) << o.err;
  o = plan({"--minimo-tier2", "120"});
  EXPECT_EQ(o.status, 2);
  o = plan({"Plan.csv", "--ordenes", "x.sh"});
  EXPECT_EQ(o.status, 2);
  EXPECT_FALSE(fs::exists(work() / "Plan"));
  o = plan({"--version"});
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out, "vortem-plan 1.2\n");
  EXPECT_FALSE(fs::exists(work() / "Plan"));
}

// The commands a department already keeps give the same pages as a plan.
TEST_F(Plan, TheCommandsFileGivesTheSamePages) {
  writeFile(work() / "VorTem.csv", kCatalogue);
  writeFile(work() / "cursos.sh",
            "#!/bin/sh\nvortem 'Uno' \"AL/A\" SE/C </dev/null\n./vortem \"Dos\" 'NC/E' # and E\ncp x y\n");
  writeFile(work() / "cursos.bat",
            "@echo off\r\n@vortem.exe \"Uno\" \"AL/A\" \"SE/C\" <NUL\r\ncall "
            "C:\\vortem\\Vortem.exe \"Dos\" NC/E\r\n");
  for (const char* file : {"cursos.sh", "cursos.bat"}) {
    SCOPED_TRACE(file);
    const Outcome o = plan({"--ordenes", file, "--carpeta", std::string("out-") + file});
    EXPECT_EQ(o.status, 1) << o.err;
    const fs::path folder = work() / (std::string("out-") + file);
    EXPECT_EQ(readFile(folder / "Uno.htm"), vortemPage({"Uno", "AL/A", "SE/C"}));
    EXPECT_EQ(readFile(folder / "Dos.htm"), vortemPage({"Dos", "NC/E"}));
  }
}

// A page that cannot be saved leaves the others saved; the run says which,
// and ends with 2. strace makes the page's rename fail.
TEST_F(Plan, APageThatCannotBeSavedLeavesTheOthers) {
  if (std::system("strace -o /dev/null -e inject=getpid:retval=1 true >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "strace cannot trace here, or is not installed";
  writeFile(work() / "VorTem.csv", kCatalogue);
  writeFile(work() / "Plan.csv", "CURSO,TEMA,RUTA,HORAS\nUno,AL/A,,\nDos,AL/B,,\n");
  RunOptions options;
  options.program = VORTEM_PLAN_BINARY;
  options.wrapper = {"/usr/bin/strace",
                     "-f",
                     "-o",
                     "/dev/null",
                     "-P",
                     "Uno.htm",
                     "-e",
                     "trace=renameat,renameat2,rename",
                     "-e",
                     "inject=renameat,renameat2,rename:error=EIO"};
  if (kAddressSanitizer) options.environment = {"ASAN_OPTIONS=detect_leaks=0"};
  const Outcome o = run({}, options);
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(o.err,
            "Error de escritura de archivo\nNo se pudo guardar el archivo Plan/Uno.htm\n"
            "El sistema dio el error 5 al guardar el archivo Plan/Uno.htm.\n");
  EXPECT_NE(o.out.find("En Plan: index.htm, cobertura.csv, resumen.csv y 1 de 2 pAginas de cursos.\n"),
            std::string::npos)
      << o.out;
  EXPECT_FALSE(fs::exists(work() / "Plan" / "Uno.htm"));
  EXPECT_EQ(readFile(work() / "Plan" / "Dos.htm"), vortemPage({"Dos", "AL/B"}));
  for (const auto& entry : fs::directory_iterator(work() / "Plan"))
    EXPECT_EQ(entry.path().filename().string().find(".htm."), std::string::npos) << "left behind";
}

// Pages that replace the last run's reach the disk with one flush for all,
// before any of them takes its name.
TEST_F(Plan, ARunThatReplacesPagesFlushesOnce) {
  if (std::system("strace -o /dev/null -e inject=getpid:retval=1 true >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "strace cannot trace here, or is not installed";
  writeFile(work() / "VorTem.csv", kCatalogue);
  writeFile(work() / "Plan.csv", "CURSO,TEMA,RUTA,HORAS\nUno,AL/A,,\nDos,AL/B,,\nTres,SE/C,,\n");
  ASSERT_EQ(plan().status, 1);
  RunOptions options;
  options.program = VORTEM_PLAN_BINARY;
  const std::string log = (work().parent_path() / "strace.log").string();
  options.wrapper = {"/usr/bin/strace", "-f", "-o", log, "-e", "trace=fsync,fdatasync,syncfs,renameat,renameat2"};
  if (kAddressSanitizer) options.environment = {"ASAN_OPTIONS=detect_leaks=0"};
  ASSERT_EQ(run({}, options).status, 1);
  const std::string calls = readFile(log);
  std::size_t syncs = 0, renames = 0, fsyncs = 0;
  for (std::size_t at = 0; (at = calls.find("syncfs(", at)) != std::string::npos; ++at) ++syncs;
  for (std::size_t at = 0; (at = calls.find("rename", at)) != std::string::npos; ++at) ++renames;
  for (std::size_t at = 0; (at = calls.find("sync(", at)) != std::string::npos; ++at) ++fsyncs;
  EXPECT_EQ(syncs, 1u) << calls;
  EXPECT_EQ(fsyncs, 0u) << calls;  // fsync and fdatasync

  EXPECT_EQ(renames, 7u) << calls;
  EXPECT_LT(calls.find("syncfs("), calls.find("rename")) << calls;
}

}  // namespace

namespace {

// Output to a pipe whose reader has left (| head) ends the run as such tools
// end, but only once the files are saved.
TEST_F(Plan, AReaderThatLeavesEarlyFindsTheFilesSaved) {
  writeFile(work() / "VorTem.csv", kCatalogue);
  // More to say than any output buffer holds: a thousand units not found.
  std::string text = kPlanWithRoutes;
  for (int i = 0; i < 1000; ++i) text += "Cinco,XX/Missing " + std::to_string(i) + ",,\n";
  writeFile(work() / "Plan.csv", text);
  RunOptions options;
  options.stdout_reader_gone = true;
  const Outcome o = plan({}, options);
  EXPECT_NE(o.status, 0);
  EXPECT_NE(readFile(work() / "Plan" / "resumen.csv"), "");
  EXPECT_EQ(readFile(work() / "Plan" / "Cuatro.htm"), vortemPage({"Cuatro", "AL/A", "XX/Missing", "SE/D"}));
  EXPECT_TRUE(fs::exists(work() / "Plan" / "Cinco.htm"));
}

}  // namespace

namespace {

// A catalogue saved with ";" between its columns gives vortem no unit: told
// once, and each unit's answer points there.
TEST_F(Plan, ACatalogueVortemDoesNotReadIsToldOnce) {
  std::string catalogue = kCatalogue;
  for (char& c : catalogue) c = c == ',' ? ';' : c;
  writeFile(work() / "VorTem.csv", catalogue);
  writeFile(work() / "Plan.csv", "CURSO,TEMA,RUTA,HORAS\nUno,AL/A,,\n");
  const Outcome o = plan();
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.out.substr(0, o.out.find("\nCursos comunes")),
            "\nPlan.csv, lInea 2, curso \"Uno\":\n"
            "\"AL/A\": vortem no lo encuentra, ni se le parece ningUn tema.\n"
            "  (vortem no lee VorTem.csv como se quiso escribir: vea los avisos)\n"
            "\nAvisos: 1\n"
            "VorTem.csv: vortem no lee este archivo como se quiso escribir (otro separador, UTF-16, lIneas "
            "terminadas sOlo en CR o columnas corridas); vortem-temas dice quE hacer\n");
  // A column inserted at the left of the catalogue, as a spreadsheet's
  // user inserts one: the same.
  writeFile(work() / "VorTem.csv", readFile(VORTEM_SOURCE_DIR "/tests/data/exports/libreoffice-semestre.csv"));
  writeFile(work() / "Plan.csv", "CURSO,TEMA,RUTA,HORAS\nUno,AL/Estrategias Algor\xC3\xADtmicas,,\n");
  const Outcome shifted = plan();
  EXPECT_EQ(shifted.status, 1);
  EXPECT_NE(shifted.out.find("columnas corridas); vortem-temas dice quE hacer\n"), std::string::npos) << shifted.out;
}

// A catalogue saved under a near name is named, as vortem names it.
TEST_F(Plan, ACatalogueUnderANearNameIsNamed) {
  writeFile(work() / "VorTem.csv.txt", kCatalogue);
  writeFile(work() / "Plan.csv", "CURSO,TEMA,RUTA,HORAS\nUno,AL/A,,\n");
  const Outcome o = plan();
  EXPECT_EQ(o.status, 2);
  EXPECT_NE(o.err.find("VorTem.csv.txt"), std::string::npos) << o.err;
  EXPECT_FALSE(fs::exists(work() / "Plan"));
}

}  // namespace

namespace {

// What the folder holds of others is never written: a page of vortem's that
// the list does not name (a department's own, renamed by hand), a folder's
// own index.htm, links planted at the names of the program's files.
TEST_F(Plan, WhatIsNotItsOwnInTheFolderIsNeverWritten) {
  writeFile(work() / "VorTem.csv", kCatalogue);
  writeFile(work() / "Plan.csv", "CURSO,TEMA,RUTA,HORAS\nUno,AL/A,,\n");
  const fs::path folder = work() / "Plan";
  fs::create_directories(folder);
  const std::string edited = vortemPage({"Uno", "AL/A"}) + "<!-- hand edited -->\n<!-- EOF: Vortem.htm -->\n";
  writeFile(folder / "Uno.htm", edited);
  Outcome o = plan();
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(readFile(folder / "Uno.htm"), edited);
  EXPECT_EQ(readFile(folder / "Uno-2.htm"), vortemPage({"Uno", "AL/A"}));
  // Out of the plan, the page it wrote goes; the other stays.
  writeFile(work() / "Plan.csv", "CURSO,TEMA,RUTA,HORAS\nDos,AL/B,,\n");
  EXPECT_EQ(plan().status, 1);
  EXPECT_EQ(readFile(folder / "Uno.htm"), edited);
  EXPECT_FALSE(fs::exists(folder / "Uno-2.htm"));

  // A folder of others, with an index.htm of its own: refused, untouched.
  const fs::path site = work() / "site";
  fs::create_directories(site);
  writeFile(site / "index.htm", "<h1>Sitio del departamento</h1>\n");
  o = plan({"--carpeta", "site/"});
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(o.err,
            "Error de escritura de archivo\nLa carpeta site/ tiene un index.htm que no escribiO vortem-plan, y "
            "vortem-plan no lo toca.\nElija otra carpeta con --carpeta, o quite ese archivo.\n");
  EXPECT_EQ(filesIn(site), std::set<std::string>{"index.htm"});

  // Links at the names of its files, to files outside: not followed.
  const fs::path outside = work() / "outside";
  fs::create_directories(outside);
  writeFile(outside / "victim", "victim");
  fs::remove(folder / "index.htm");
  fs::create_symlink("../outside/victim", folder / "index.htm");
  o = plan();
  EXPECT_EQ(o.status, 2);
  EXPECT_NE(o.err.find("tiene un index.htm que no escribiO vortem-plan"), std::string::npos) << o.err;
  fs::remove(folder / "index.htm");
  fs::remove(folder / "Dos.htm");
  fs::create_symlink("../outside/victim", folder / "Dos.htm");  // a listed page's name

  o = plan();
  EXPECT_EQ(o.status, 1) << o.err;
  EXPECT_EQ(readFile(outside / "victim"), "victim");
  EXPECT_EQ(readFile(folder / "Dos-2.htm"), vortemPage({"Dos", "AL/B"}));
  EXPECT_TRUE(fs::is_symlink(folder / "Dos.htm"));
}

TEST_F(Plan, AFileWhereTheFolderShouldBeIsSaid) {
  writeFile(work() / "VorTem.csv", kCatalogue);
  writeFile(work() / "Plan.csv", "CURSO,TEMA,RUTA,HORAS\nUno,AL/A,,\n");
  writeFile(work() / "afile", "x");
  const Outcome o = plan({"--carpeta", "afile"});
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(o.err,
            "Error de escritura de archivo\nNo se pudo crear la carpeta afile.\nafile es un archivo, no una "
            "carpeta.\n");
  EXPECT_EQ(readFile(work() / "afile"), "x");
}

// Two runs at once in one folder would mix their pages and lists: a run
// waits for the folder, and one held longer is told.
TEST_F(Plan, ARunWaitsForTheFolderAnotherRunHolds) {
  writeFile(work() / "VorTem.csv", kCatalogue);
  writeFile(work() / "Plan.csv", "CURSO,TEMA,RUTA,HORAS\nUno,AL/A,,\n");
  fs::create_directories(work() / "Plan");
  const int held = open((work() / "Plan").c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  const Outcome o = plan();
  close(held);
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(o.err,
            "Error de escritura de archivo\nOtro vortem-plan escribe en la carpeta Plan: espere a que "
            "termine y vuelva a intentarlo.\n");
  EXPECT_EQ(filesIn(work() / "Plan"), std::set<std::string>{});
}

}  // namespace

namespace {

// A report that cannot be written ends with 2 and says so; the files stand.
TEST_F(Plan, AReportThatCannotBeWrittenIsSaid) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  writeFile(work() / "VorTem.csv", kCatalogue);
  writeFile(work() / "Plan.csv", "CURSO,TEMA,RUTA,HORAS\nUno,AL/A,,\n");
  const std::string command =
      "cd '" + work().string() + "' && '" VORTEM_PLAN_BINARY "' >/dev/full 2>err.txt </dev/null; echo $? >status.txt";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(readFile(work() / "status.txt"), "2\n");
  EXPECT_EQ(readFile(work() / "err.txt"),
            "Error de escritura\nNo se pudo escribir el informe; los archivos se guardaron.\n");
  EXPECT_EQ(readFile(work() / "Plan" / "Uno.htm"), vortemPage({"Uno", "AL/A"}));
}

}  // namespace

namespace {

// On a terminal, a line of progress per course; in a file or a pipe, none
// (the tests above read its output from a pipe).
TEST_F(Plan, ALineOfProgressPerCourseOnATerminal) {
  if (std::system("command -v script >/dev/null 2>&1") != 0) GTEST_SKIP() << "script(1) is not installed";
  writeFile(work() / "VorTem.csv", kCatalogue);
  writeFile(work() / "Plan.csv", "CURSO,TEMA,RUTA,HORAS\nUno,AL/A,,\nDos,AL/B,,\n");
  const std::string command = "cd '" + work().string() +
                              "' && script -qec \"'" VORTEM_PLAN_BINARY "' </dev/null\" /dev/null >tty.txt 2>&1; true";
  ASSERT_EQ(std::system(command.c_str()), 0);

  const std::string shown = readFile(work() / "tty.txt");
  if (shown.find("En Plan:") == std::string::npos) GTEST_SKIP() << "script(1) gets no pseudo-terminal here";
  EXPECT_NE(shown.find("PAgina 1 de 2: Plan/Uno.htm\r\nPAgina 2 de 2: Plan/Dos.htm\r\n"), std::string::npos) << shown;
}

}  // namespace
