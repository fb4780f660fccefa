// The forms names are shown in to be typed: each shell, given the form,
// hands the program exactly the name's bytes. The shells' readings are
// written out here as their manuals (and, for the C run-time library, Wine)
// give them, and every form is read back through them.
#include "diagnosis/typed_form.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

struct FormCase {
  const char* name;
  std::string text;
  std::string sh, cmd, power_shell;
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

class TypedForms : public testing::TestWithParam<FormCase> {};

TEST_P(TypedForms, AreWrittenForEachShell) {
  EXPECT_EQ(formaSh(GetParam().text), GetParam().sh);
  EXPECT_EQ(formaCmd(GetParam().text), GetParam().cmd);
  EXPECT_EQ(formaPowerShell(GetParam().text), GetParam().power_shell);
}

INSTANTIATE_TEST_SUITE_P(
    Names, TypedForms,
    testing::Values(
        FormCase{"Quotes", "SE/Software Design \"clean\"", "'SE/Software Design \"clean\"'",
                 "\"SE/Software Design \"\"clean\"\"\"", "--% \"SE/Software Design \"\"clean\"\"\""},
        FormCase{"Dollar", "PL/Uso de $HOME", "'PL/Uso de $HOME'", "\"PL/Uso de $HOME\"", "'PL/Uso de $HOME'"},
        FormCase{"Backtick", "PL/a`b", "'PL/a`b'", "\"PL/a`b\"", "'PL/a`b'"},
        FormCase{"SingleQuoteBesideADollar", "PL/O'Neil $", "'PL/O'\\''Neil $'", "\"PL/O'Neil $\"", "'PL/O''Neil $'"},
        FormCase{"BackslashInside", "OS/C:\\Temp x", "'OS/C:\\Temp x'", "\"OS/C:\\Temp x\"", ""},
        FormCase{"BackslashAtTheEnd", "OS/C:\\Temp\\", "'OS/C:\\Temp\\'", "\"OS/C:\\Temp\\\\\"",
                 "--% \"OS/C:\\Temp\\\\\""},
        FormCase{"BackslashesBeforeAQuote", "X/a\\\\\"b", "'X/a\\\\\"b'", "\"X/a\\\\\\\\\"\"b\"",
                 "--% \"X/a\\\\\\\\\"\"b\""}),
    [](const testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });

// sh's reading of a word made of '...' pieces and \' between them.
std::string readSh(const std::string& word) {
  std::string out;
  bool quoted = false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (word[i] == '\'') {
      quoted = !quoted;
    } else if (!quoted && word[i] == '\\' && i + 1 < word.size()) {
      out += word[++i];
    } else {
      EXPECT_TRUE(quoted) << "unquoted [" << word[i] << "] in " << word;
      out += word[i];
    }
  }
  EXPECT_FALSE(quoted) << word;
  return out;
}

// The C run-time library's cut of a command line into arguments (msvcrt,
// as Wine runs it): 2n backslashes and a quote give n and a quote that
// opens or closes; 2n+1 give n and a quote; "" inside quotes gives one
// quote; blanks outside quotes part arguments.
std::vector<std::string> readCrt(const std::string& line) {
  std::vector<std::string> args;
  std::string arg;
  bool quoted = false, any = false;
  for (std::size_t i = 0; i < line.size();) {
    std::size_t n = 0;
    while (i + n < line.size() && line[i + n] == '\\') ++n;
    if (n != 0) {
      if (i + n < line.size() && line[i + n] == '"') {
        arg.append(n / 2, '\\');
        i += n;
        if (n % 2 == 1) {
          arg += '"';
          ++i;
        }
      } else {
        arg.append(n, '\\');
        i += n;
      }
      any = true;
      continue;
    }
    const char c = line[i];
    if (c == '"') {
      if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
        arg += '"';
        i += 2;
      } else {
        quoted = !quoted;
        ++i;
      }
      any = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (any) args.push_back(arg);
      arg.clear();
      any = false;
      ++i;
    } else {
      arg += c;
      any = true;
      ++i;
    }
  }
  if (any) args.push_back(arg);
  return args;
}

// cmd reads & | < > ^ wherever its own count of quotes, which every quote
// turns, is even: no character of the name may stand there.
bool insideCmdsQuotes(const std::string& form) {
  bool quoted = false;
  for (const char c : form) {
    if (c == '"')
      quoted = !quoted;
    else if (!quoted)
      return false;
  }
  return !quoted;
}

// PowerShell's reading of a text between single quotes: '' is one quote.
std::string readPowerShellLiteral(const std::string& form) {
  EXPECT_GE(form.size(), 2u);
  EXPECT_EQ(form.front(), '\'');
  EXPECT_EQ(form.back(), '\'');
  std::string out;
  for (std::size_t i = 1; i + 1 < form.size(); ++i) {
    out += form[i];
    if (form[i] == '\'') ++i;
  }
  return out;
}

TEST(FormsReadBack, EveryShellHandsBackTheBytes) {
  std::mt19937 random(31);
  const char alphabet[] = "a \"\\$`'&";
  for (int n = 0; n < 20000; ++n) {
    std::string text(random() % 10, 'a');
    for (char& c : text) c = alphabet[random() % (sizeof alphabet - 1)];
    EXPECT_EQ(readSh(formaSh(text)), text);
    const std::string cmd = formaCmd(text);
    EXPECT_EQ(readCrt(cmd), std::vector<std::string>{text}) << cmd;
    EXPECT_TRUE(insideCmdsQuotes(cmd)) << cmd;
    const std::string power_shell = formaPowerShell(text);
    if (power_shell.rfind("--% ", 0) == 0) {
      // After --% PowerShell passes the line on as it stands.
      EXPECT_EQ(power_shell.substr(4), cmd);
    } else if (!power_shell.empty()) {
      EXPECT_EQ(readPowerShellLiteral(power_shell), text);
    } else {
      // cmd's form, which PowerShell reads alike: no ", no $ nor `, no
      // backslash at the end.
      EXPECT_EQ(text.find_first_of("\"$`"), std::string::npos) << text;
      EXPECT_TRUE(text.empty() || text.back() != '\\') << text;
    }
  }
}

#ifndef _WIN32
// On Linux: today's double quotes, or sh's single quotes; the text is
// shown as mostrar shows it, escapes and all.
TEST(Tecleable, DoubleQuotesUnlessTheShellReadsACharacterApart) {
  EXPECT_EQ(tecleable("AL/Basic Analysis"), "\"AL/Basic Analysis\"");
  EXPECT_EQ(tecleable("AL/Dise\xC3\xB1o O'Neil"), "\"AL/Dise\xC3\xB1o O'Neil\"");
  EXPECT_EQ(tecleable("AL/Tree\rs"), "\"AL/Tree\\rs\"");
  EXPECT_EQ(tecleable("SE/Software Design \"clean\""), "'SE/Software Design \"clean\"'");
  EXPECT_EQ(tecleable("SE/\"a\"\x07"), "'SE/\"a\"\\x07'");
}
#endif

}  // namespace
