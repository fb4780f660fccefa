#include "catalogue/loader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <tuple>

#include "catalogue/loader_definition.h"
#include "csv/simd_path_testing.h"

namespace {

namespace fs = std::filesystem;

class Loader : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("vortem_loader_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Writes `contents` byte for byte and loads it.
  Catalogue load(const std::string& contents) {
    const fs::path path = dir_ / "VorTem.csv";
    std::ofstream(path, std::ios::binary) << contents;
    Catalogue catalogue;
    EXPECT_TRUE(CargarCatalogo(path.string(), catalogue));
    return catalogue;
  }

  fs::path dir_;
};

const char kHeader[] = "ID_KU,STR_KA,STR_KU,NUM_SEC,COD_T,STR_LG,COD_LEVEL,T1,T2,DESC\n";

TEST_F(Loader, FilesWithoutDataLinesGiveAnEmptyCatalogue) {
  for (const std::string contents :
       {"", "1,AL,X,1,t,en,,1,0,d", "1,AL,X,1,t,en,,1,0,d\n", "\n\n\r\n", "header\n\n\r\n"}) {
    EXPECT_TRUE(load(contents).empty()) << "contents [" << contents << "]";
  }
}

TEST_F(Loader, EmptyFirstLineIsTheHeader) {
  const Catalogue c = load("\n1,AL,Basic,2,k,en,,,,Text\n");
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0].STR_KU, "Basic");
}

TEST_F(Loader, ReadsEveryColumnOfAFullLine) {
  const Catalogue c =
      load(std::string(kHeader) + "7,AL,Basic Analysis,3,topic,en,Familiarity,2,0,\"Big O, notation\"\n");
  ASSERT_EQ(c.size(), 1u);
  const Fila r = c[0];
  EXPECT_EQ(r.ID_KU, 7);
  EXPECT_EQ(r.STR_KA, "AL");
  EXPECT_EQ(r.STR_KU, "Basic Analysis");
  EXPECT_EQ(r.NUM_SEC, 3);
  EXPECT_EQ(r.COD_T, 't');
  EXPECT_EQ(r.STR_LG, "en");
  EXPECT_EQ(r.COD_LEVEL, "Familiarity");
  EXPECT_EQ(r.NUM_TIER_1, "2");
  EXPECT_EQ(r.NUM_TIER_2, "0");
  EXPECT_EQ(r.STR_DESCRIPTION, "Big O, notation");
}

TEST_F(Loader, LinesEndingInCrLfOrLfOrNothingLoadAlike) {
  const std::string row = "1,AL,U,2,k,en,L,1,2,Text";
  const Catalogue lf = load(std::string(kHeader) + row + "\n" + row + "\n");
  const Catalogue crlf = load(std::string("h\r\n") + row + "\r\n\r\n" + row + "\r\n");
  const Catalogue last = load(std::string(kHeader) + row + "\n" + row);
  ASSERT_EQ(lf.size(), 2u);
  for (const Catalogue* c : {&crlf, &last}) {
    ASSERT_EQ(c->size(), 2u);
    EXPECT_EQ((*c)[1].STR_DESCRIPTION, "Text");
    EXPECT_EQ((*c)[1].ID_KU, 1);
  }
  // Only the CR of a CR LF pair goes; any other CR is text.
  const Catalogue cr = load(std::string(kHeader) + "1,AL,U,2,k,en,L,1,2,a\rb\r\r\n");
  ASSERT_EQ(cr.size(), 1u);
  EXPECT_EQ(cr[0].STR_DESCRIPTION, "a\rb\r");
  // Also at the very end of the file, where no line feed follows.
  const Catalogue last_cr = load(std::string(kHeader) + row + "\n" + "2,AL,U,2,k,en,L,1,2,last\r");
  ASSERT_EQ(last_cr.size(), 2u);
  EXPECT_EQ(last_cr[1].STR_DESCRIPTION, "last\r");
  // A last line that is a lone CR is a short data line.
  const Catalogue lone_cr = load(std::string(kHeader) + row + "\n\r");
  ASSERT_EQ(lone_cr.size(), 2u);
  EXPECT_EQ(lone_cr[1].ID_KU, 0);
  EXPECT_EQ(lone_cr[1].STR_DESCRIPTION, "Text");
}

TEST_F(Loader, CtrlZEndsTheCatalogue) {
  const std::string row = "1,AL,U,2,k,en,L,1,2,Text\n";
  for (const std::string& tail : {std::string("\x1a"), std::string("\x1a\r\n"), std::string("\x1a") + row}) {
    const Catalogue c = load(std::string(kHeader) + row + tail);
    EXPECT_EQ(c.size(), 1u) << "tail [" << tail << "]";
  }
  const Catalogue mid_line = load(std::string(kHeader) + "1,AL,U,2,k,en,L,1,2,Te\x1axt\n" + row);
  ASSERT_EQ(mid_line.size(), 1u);
  EXPECT_EQ(mid_line[0].STR_DESCRIPTION, "Te");
  EXPECT_TRUE(load(std::string("\x1a") + kHeader + row).empty());
}

TEST_F(Loader, ShortLineAfterManyReadsTakesColumnsFromTheBufferBefore) {
  // Lines of every shape over several reads of the file: each kept short
  // line must see the columns of the line before it, wherever that lies.
  std::string contents = kHeader;
  int id = 0;
  while (contents.size() < (5u << 20)) {
    const std::string n = std::to_string(++id);
    // Every third description goes on after a NUL, which cuts it.
    const std::string after_nul = id % 3 == 0 ? std::string(1, '\0') + "z" : "";
    contents += n + ",XX,other," + n + ",t,en,L\"v\",\"" + n + "\"\"\",\"0\",\"" + std::string(id % 97, 'd') + n +
                after_nul + "\"\r\n";
    contents += std::to_string(++id) + ",AL,U\n";
  }
  const fs::path path = dir_ / "VorTem.csv";
  std::ofstream(path, std::ios::binary) << contents;
  Catalogue c;
  ASSERT_TRUE(CargarCatalogo(path.string(), c, [](std::string_view area, std::string_view) { return area == "AL"; }));
  ASSERT_EQ(c.size(), static_cast<std::size_t>(id / 2));
  for (const Fila& r : c) {
    const std::string n = std::to_string(r.ID_KU - 1);
    ASSERT_EQ(r.NUM_SEC, r.ID_KU - 1);
    ASSERT_EQ(r.STR_LG, "en");
    ASSERT_EQ(r.COD_LEVEL, "L\"v\"");
    ASSERT_EQ(r.NUM_TIER_1, n + "\"");
    ASSERT_EQ(r.STR_DESCRIPTION, std::string((r.ID_KU - 1) % 97, 'd') + n);
  }
}

TEST_F(Loader, ShortLineKeepsThePreviousLinesLaterColumns) {
  const Catalogue c = load(std::string(kHeader) +
                           "1,AL,U,5,t,en,L,3,0,First\n"
                           "2,IM,V\n"
                           "   \n"
                           "3,AL,W,6,o,en,L,1,2,\n"
                           "4,AL,X,7,k,en,L,1,2,Desc,extra,more\n");
  ASSERT_EQ(c.size(), 5u);
  EXPECT_EQ(c[1].ID_KU, 2);
  EXPECT_EQ(c[1].STR_KA, "IM");
  EXPECT_EQ(c[1].STR_KU, "V");
  EXPECT_EQ(c[1].NUM_SEC, 5);
  EXPECT_EQ(c[1].COD_T, 't');
  EXPECT_EQ(c[1].NUM_TIER_1, "3");
  EXPECT_EQ(c[1].STR_DESCRIPTION, "First");
  // A line of blanks is data: column 1 gives 0, the rest repeats.
  EXPECT_EQ(c[2].ID_KU, 0);
  EXPECT_EQ(c[2].STR_KU, "V");
  EXPECT_EQ(c[2].STR_DESCRIPTION, "First");
  // Nine columns and a final comma: an empty tenth column.
  EXPECT_EQ(c[3].STR_DESCRIPTION, "");
  EXPECT_EQ(c[3].COD_T, 'o');
  // Columns past the tenth are ignored.
  EXPECT_EQ(c[4].STR_DESCRIPTION, "Desc");
}

TEST_F(Loader, FieldsNoLineHasReachedStartZeroAndNul) {
  const Catalogue c = load(std::string(kHeader) + "1,AL,U\n");
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0].NUM_SEC, 0);
  EXPECT_EQ(c[0].COD_T, '\0');
  EXPECT_EQ(c[0].STR_DESCRIPTION, "");
}

TEST_F(Loader, ColumnsAreConvertedAsTheFormatSays) {
  struct Case {
    std::string column;
    std::int32_t number;
  };
  // A table laid out by hand.
  // clang-format off
  const Case numbers[] = {{"12abc", 12},          {"-7", -7},          {"x", 0},
                          {"  +42", 42},          {"", 0},             {"99999999999", 2147483647},
                          {"-99999999999", -2147483647 - 1}, {std::string("4\0" "5", 3), 4}};
  // clang-format on
  for (const Case& n : numbers) {
    Fila KA;
    GuardarCampo(KA, 1, n.column);
    GuardarCampo(KA, 4, n.column);
    EXPECT_EQ(KA.ID_KU, n.number) << n.column;
    EXPECT_EQ(KA.NUM_SEC, n.number) << n.column;
  }
  Fila KA;
  GuardarCampo(KA, 5, "topic");
  EXPECT_EQ(KA.COD_T, 't');
  GuardarCampo(KA, 5, "");
  EXPECT_EQ(KA.COD_T, '\0');
  GuardarCampo(KA, 8, " 0");
  EXPECT_EQ(KA.NUM_TIER_1, " 0");  // texts are not trimmed
  GuardarCampo(KA, 10, "text");
  EXPECT_EQ(KA.STR_DESCRIPTION, "text");
  GuardarCampo(KA, 11, "ignored");
  EXPECT_EQ(KA.STR_DESCRIPTION, "text");
}

TEST_F(Loader, NulBytesEndTheTextsOfAFile) {
  const std::string nul(1, '\0');
  const Catalogue c = load(std::string(kHeader) + "1,A" + nul + "L,U,2,k,en,L,1,2,ab" + nul + "cd\n" +
                           "2,AL,U\n" +                                      // takes the cut texts before it
                           "3,AL,U,2,t,en,L,1,2,\"a\"\"b" + nul + "c\"\n" +  // doubled quotes, then a NUL
                           "4,AL,U,2,t,en,L,1,2,xyz\n" + "5,AL,U\n" +        // no NUL: nothing is cut
                           "6,AL,\"U\"x" + nul + "y,2,t\n");                 // a malformed field
  ASSERT_EQ(c.size(), 6u);
  EXPECT_EQ(c[0].STR_KA, "A");
  EXPECT_EQ(c[0].STR_DESCRIPTION, "ab");
  EXPECT_EQ(c[1].STR_DESCRIPTION, "ab");
  EXPECT_EQ(c[2].STR_DESCRIPTION, "a\"b");
  EXPECT_EQ(c[3].STR_DESCRIPTION, "xyz");
  EXPECT_EQ(c[4].STR_DESCRIPTION, "xyz");
  EXPECT_EQ(c[5].STR_KU, "\"U\"x");
  EXPECT_EQ(c[5].STR_DESCRIPTION, "xyz");
}

TEST_F(Loader, QuotedFieldsFollowTheScanner) {
  const Catalogue c = load(std::string(kHeader) +
                           "1,AL,\"Graphs, Trees\",2,t,en,,1,0,\"say \"\"hi\"\"\"\n"
                           "2,AL,\"a\"b,2,t,en,,1,0,\"open\n");
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].STR_KU, "Graphs, Trees");
  EXPECT_EQ(c[0].STR_DESCRIPTION, "say \"hi\"");
  EXPECT_EQ(c[1].STR_KU, "\"a\"b");  // malformed: kept as read
  EXPECT_EQ(c[1].STR_DESCRIPTION, "open");
}

TEST_F(Loader, RecordsTurnedDownAreReadButNotKept) {
  const fs::path path = dir_ / "VorTem.csv";
  std::ofstream(path, std::ios::binary) << kHeader << "1,AL,U,5,t,en,L,3,0,First\n"
                                        << "2,IM,V,6,o,en,L,0,0,Second\n"
                                        << "3,AL,U\n";
  Catalogue c;
  ASSERT_TRUE(CargarCatalogo(path.string(), c, [](std::string_view area, std::string_view) { return area == "AL"; }));
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].ID_KU, 1);
  EXPECT_EQ(c[1].ID_KU, 3);
  EXPECT_EQ(c[1].COD_T, 'o');  // the short line still takes the dropped line's columns
  EXPECT_EQ(c[1].STR_DESCRIPTION, "Second");
}

// Writes down what the loader tells, one line of text per call.
class Recorder : public LoadObserver {
 public:
  void quoteTrouble(std::size_t Linea, std::size_t Indice, bool open, std::string_view text) override {
    said += std::to_string(Linea) + " column " + std::to_string(Indice) + (open ? " open [" : " malformed [") +
            std::string(text) + "]\n";
  }
  void row(std::size_t Linea, std::size_t columns, const Fila& KA) override {
    said += std::to_string(Linea) + ": " + std::to_string(columns) + " columns, " + std::string(KA.STR_KU) + " " +
            KA.COD_T + " [" + std::string(KA.STR_DESCRIPTION) + "]\n";
  }
  std::string said;
};

TEST_F(Loader, AnObserverHearsOfEveryDataLineAndLoadingStaysTheSame) {
  const std::string contents = std::string(kHeader) +
                               "1,AL,U,1,k,en,,,,Text\r\n"
                               "\n"
                               "1,AL,U,2,t\n"                                   // short
                               "1,AL,V,3,o,en,L,,,Out,11,12\n"                  // long: the fast cut looks further
                               "1,AL,W,4,o,en,L,,,\"a\"b,\"\"\"c\"\"\",12\n"    // malformed, then a long line
                               "1,AL,X,5,o,en,\"L,,,open\n"                     // open: the line is short
                               "1,\"AL\",\"Y\",6,o,en,L,,,\"a \"\"b\"\"\"\r\n"  // quoted, well formed
                               "1,AL,Z,7,o,en,L,,,";                            // no final line feed
  const fs::path path = dir_ / "VorTem.csv";
  std::ofstream(path, std::ios::binary) << contents;
  Catalogue plain, observed;
  Recorder recorder;
  ASSERT_TRUE(CargarCatalogo(path.string(), plain));
  ASSERT_TRUE(CargarCatalogo(path.string(), observed, Conservar(), &recorder));
  EXPECT_EQ(recorder.said,
            "2: 10 columns, U k [Text]\n"
            "4: 5 columns, U t [Text]\n"
            "5: 12 columns, V o [Out]\n"
            "6 column 10 malformed [\"a\"b]\n"
            "6: 12 columns, W o [\"a\"b]\n"
            "7 column 7 open [L,,,open]\n"
            "7: 7 columns, X o [\"a\"b]\n"
            "8: 10 columns, Y o [a \"b\"]\n"
            "9: 10 columns, Z o []\n");
  ASSERT_EQ(observed.size(), plain.size());
  for (std::size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(observed[i], plain[i]) << "row " << i;
}

TEST_F(Loader, UnreadableCatalogueIsAFailure) {
  Catalogue c;
  EXPECT_FALSE(CargarCatalogo((dir_ / "missing.csv").string(), c));
  EXPECT_FALSE(CargarCatalogo(dir_.string(), c));  // a directory
  EXPECT_TRUE(c.empty());
}

TEST_F(Loader, LinesLongerThanOneReadLoadWhole) {
  const std::string description(3 << 20, 'x');
  const Catalogue c = load(std::string(kHeader) + "1,AL,U,2,k,en,L,1,2," + description + "\n2,AL,U\n");
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].STR_DESCRIPTION, description);
  EXPECT_EQ(c[1].ID_KU, 2);
}

// Lines of every kind the loader reads apart: plain and quoted rows, short
// and long ones, malformed and open quotes, NUL bytes, CR LF and lone CRs,
// lines longer than a read, runs of one unit's rows that the loader passes
// over, and keys that are the same bytes but another unit's.
std::string mixedCatalogue(unsigned seed, std::size_t size) {
  std::mt19937 random(seed);
  const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  const std::string units[] = {
      "AL,Basic", "AL,\"Basic\"", "\"A\"\"L\",Basic", "IM,\"Graphs, Trees\"", "IM,Other", std::string("AL,Ba\0sic", 9),
      "AL,",      "AL,Basic,"};
  std::string text = "ID_KU,STR_KA,STR_KU,NUM_SEC,COD_T,STR_LG,COD_LEVEL,T1,T2,DESC\r\n";
  while (text.size() < size) {
    const std::string unit = units[pick(8)];
    for (std::size_t run = 1 + pick(40); run-- > 0;) {
      const std::string id = std::to_string(pick(100));
      std::string line = id + "," + unit + "," + std::to_string(pick(1000)) + ",t,en,L,1,0,Text " + id;
      const std::size_t kind = pick(1920);
      switch (kind == 0 ? 9 : kind % 24 == 9 ? 11 : kind % 24) {
        case 0: line = id + "," + unit; break;                                 // short
        case 1: line += ",\"more, columns\",12"; break;                        // long
        case 2: line = id + "," + unit + ",2,o,en,\"open, to the end"; break;  // left open
        case 3: line += "\"q\"x"; break;                                       // quote in a plain field
        case 4: line = id + "," + unit + ",2,\"k\"x,en,L,1,0,bad"; break;      // text after a quote
        case 5: line += std::string(1, '\0') + "cut"; break;
        case 6: line += "\r"; break;  // a CR kept, or taken off
        case 7: line = ""; break;
        case 8: line = "   "; break;
        case 9: line += std::string(70000 + pick(200000), 'y'); break;  // longer than a read (rare)
        case 10: line = "\"" + id + "\",\"" + unit + "\",\"3\",\"t\",\"en\",\"\",\"0\",\"0\",\"say \"\"x\"\"\""; break;
        default: break;
      }
      text += line + (pick(3) == 0 ? "\r\n" : "\n");
    }
  }
  return text;
}

class LoaderPaths : public Loader, public testing::WithParamInterface<std::tuple<SimdPath, unsigned>> {};

// Loading keeps exactly the rows the format defines, on every path, whatever
// the filter: none, one unit, two.
TEST_P(LoaderPaths, GiveTheCatalogueTheFormatDefines) {
  const SimdPath path = std::get<0>(GetParam());
  SimdPathScope scope(path);
  VORTEM_SKIP_WITHOUT(scope, path);
  const unsigned seed = std::get<1>(GetParam());
  const std::string text = mixedCatalogue(seed, seed == 0 ? 2000 : 3 << 20);
  const fs::path file = dir_ / "VorTem.csv";
  std::ofstream(file, std::ios::binary) << text;
  const std::set<std::string> one = {"AL|Basic"}, two = {"IM|Graphs, Trees", "A\"L|Basic", "AL|Ba"};
  for (const std::set<std::string>* units : {static_cast<const std::set<std::string>*>(nullptr), &one, &two}) {
    Conservar keep;
    if (units != nullptr) {
      keep = [units](std::string_view area, std::string_view name) {
        return units->count(std::string(area) + "|" + std::string(name)) != 0;
      };
    }
    Catalogue loaded;
    ASSERT_TRUE(CargarCatalogo(file.string(), loaded, keep));
    const Catalogue expected = loadByDefinition(text, keep);
    ASSERT_EQ(loaded.size(), expected.size()) << (units == nullptr ? 0 : units->size()) << " units";
    for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(loaded[i], expected[i]) << "row " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, LoaderPaths,
                         testing::Combine(testing::ValuesIn(kSimdPaths), testing::Values(0u, 1u, 2u)),
                         [](const testing::TestParamInfo<LoaderPaths::ParamType>& info) {
                           return std::string(simdPathName(std::get<0>(info.param))) + "_seed_" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
