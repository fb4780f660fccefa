/*
 * Reads a cmd batch file or an sh script and extracts its vortem commands as rows of course and
 * unit. leerOrdenes drops a UTF-8 byte order mark and joins continued lines with logicalLines. For
 * cmd it reduces %% to %. It splits each line into commands and words with partirOrdenes, and
 * skips the words that come before a command's name. Each vortem command becomes one row per unit,
 * or a single row with an empty unit when only a course is given. Warnings, when a vector is
 * passed, report vortem inside if, for, while or until, and vortem commands that use variables.
 */
#include "vortem_plan/commands_file.h"

#include <cctype>
#include <cstddef>

#include "diagnosis/command_word.h"
#include "encoding/ascii.h"

namespace {

// \r counts as blank, so a CRLF line ending adds nothing to the last word.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool endsWith(const std::string& text, const char* end) {
  const std::string tail(end);
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool allDigits(const std::string& word) {
  if (word.empty()) return false;
  for (const char c : word)
    if (c < '0' || c > '9') return false;
  return true;
}

// A shell variable set before the command: NAME=value.
bool isAssignment(const std::string& word) {
  // E.g. "A_1=x" qualifies; "1A=x" and "=x" do not.
  const std::size_t equals = word.find('=');
  if (equals == std::string::npos || equals == 0) return false;
  for (std::size_t i = 0; i < equals; ++i) {
    const char c = word[i];
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    // Digits are allowed in a name after its first character only.
    if (!letter && !(i > 0 && c >= '0' && c <= '9')) return false;
  }
  return true;
}

bool isNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The physical lines of `text` joined where one is continued (a last ^ in
// cmd, a last \ in sh, not inside quotes), each with the line it begins on.
struct Linea {
  std::size_t numero;
  std::string texto;
};

// numero counts physical lines from 1; first takes the number of the line a logical line starts
// on, and is set only when nothing is pending in joined.
std::vector<Linea> logicalLines(std::string_view text, Shell shell) {
  std::vector<Linea> lines;
  std::size_t numero = 1;
  std::string joined;
  std::size_t first = 1;
  char quote = 0;
  // ^ in cmd, backslash in sh.
  const char escape = shell == Shell::kCmd ? '^' : '\\';
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (joined.empty()) first = numero;
    ++numero;
    // Quotes left open run on into the next line in sh; cmd closes them.
    for (std::size_t i = 0; i < line.size(); ++i) {
      const char c = line[i];
      // Inside quotes only the closing quote matters, except that in sh a backslash inside double
      // quotes skips the byte after it.
      if (quote != 0) {
        if (c == quote)
          quote = 0;
        else if (shell == Shell::kSh && quote == '"' && c == '\\')
          ++i;
      } else if (c == '"' || (shell == Shell::kSh && c == '\'')) {
        quote = c;
      } else if (c == escape) {
        // An escape outside quotes skips the next byte, so an escaped quote opens nothing.
        ++i;
      }
    }
    // An odd run of escapes at the end continues the line.
    std::size_t escapes = 0;
    while (escapes < line.size() && line[line.size() - 1 - escapes] == escape) ++escapes;
    // E.g. in sh a line ending in one backslash continues and one ending in two does not, since
    // that pair is a literal backslash. The continuing escape itself is dropped.
    if (quote == 0 && escapes % 2 == 1) {
      joined.append(line.substr(0, line.size() - 1));
      continue;
    }
    // Only sh carries an open quote into the next line; the newline is kept inside the joined
    // text.
    if (shell == Shell::kCmd) quote = 0;
    joined.append(line);
    if (quote != 0) {
      joined += '\n';
      continue;
    }
    lines.push_back({first, joined});
    joined.clear();
  }
  // A continuation or open quote at the end of the text still yields its line.
  if (!joined.empty()) lines.push_back({first, joined});
  return lines;
}

// cmd reads %% as % in a batch file, inside quotes too, before it splits
// the line; %NAME% and %1 stand for what only a run knows.
std::string percents(const std::string& line, bool& variables) {
  // E.g. "50%%" becomes "50%"; "%1", "%~dp0" and "%HOME%" are kept as written but set variables.
  std::string out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '%') {
      out += line[i];
      continue;
    }
    // Tested first, so a doubled percent never starts a variable.
    if (i + 1 < line.size() && line[i + 1] == '%') {
      out += '%';
      ++i;
      continue;
    }
    const std::size_t close = line.find('%', i + 1);
    if ((i + 1 < line.size() && (std::isdigit(static_cast<unsigned char>(line[i + 1])) || line[i + 1] == '~')) ||
        (close != std::string::npos && close > i + 1))
      variables = true;
    out += '%';
  }
  return out;
}

// Whether an sh line hands a variable's or a command's output to a command:
// $NAME, ${...}, $(...), `...`, outside single quotes.
bool shVariables(const std::string& line) {
  bool single = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // A single quote toggles the state, and nothing between single quotes is taken as a variable.
    if (c == '\'') single = !single;
    if (single) continue;
    // Outside single quotes a backslash makes the next byte literal: "\$HOME" is no variable.
    if (c == '\\') {
      ++i;
      continue;
    }
    if (c == '`') return true;
    // $ followed by a name character, {, (, @ or * counts; a lone $, or $ at the end of the line,
    // does not.
    if (c == '$' && i + 1 < line.size() &&
        (isNameCharacter(line[i + 1]) || line[i + 1] == '{' || line[i + 1] == '(' || line[i + 1] == '@' ||
         line[i + 1] == '*'))
      return true;
  }
  return false;
}

// The words that run a command as sh runs it before the command's name.
bool shPrefix(const std::string& word) {
  return isAssignment(word) || word == "exec" || word == "command" || word == "time" || word == "then" ||
         word == "do" || word == "else" || word == "!" || word == "{";
}

}  // namespace

// Decided by the extension, in any case; for any other name, a text that starts with #! is sh and
// anything else is cmd.
Shell shellOf(const std::string& path, std::string_view text) {
  const std::string name = asciiLower(path);
  if (endsWith(name, ".bat") || endsWith(name, ".cmd")) return Shell::kCmd;
  if (endsWith(name, ".sh") || endsWith(name, ".bash") || endsWith(name, ".ksh") || endsWith(name, ".zsh") ||
      endsWith(name, ".dash"))
    return Shell::kSh;
  return text.substr(0, 2) == "#!" ? Shell::kSh : Shell::kCmd;
}

// Splits a line into commands at & and |, and in sh also at ;, ( and ). Each command is split into
// words with quotes and escapes removed. Redirection targets are left out, and no empty command is
// kept.
std::vector<std::vector<std::string>> partirOrdenes(std::string_view line, Shell shell) {
  std::vector<std::vector<std::string>> commands(1);
  std::string word;
  bool inWord = false, quotedWord = false, redirected = false;
  const auto finish = [&] {
    // The first word after a redirection sign is its target: it is dropped, and the flag is
    // cleared with it.
    if (inWord && !redirected) commands.back().push_back(word);
    if (inWord) redirected = false;
    word.clear();
    inWord = quotedWord = false;
  };
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (isBlank(c) || c == '\n') {
      finish();
      continue;
    }
    // In sh, # starts a comment only at the start of a word.
    if (shell == Shell::kSh && c == '#' && !inWord) break;
    if (c == '<' || c == '>') {
      // "2>nul": the number is the redirection's; the word after the sign
      // is where it goes, no argument.
      if (!quotedWord && allDigits(word)) word.clear(), inWord = false;
      finish();
      while (i + 1 < line.size() && (line[i + 1] == '>' || line[i + 1] == '&')) ++i;
      redirected = true;
      continue;
    }
    if (c == '&' || c == '|' || (shell == Shell::kSh && (c == ';' || c == '(' || c == ')'))) {
      finish();
      // A separator ends any pending redirection: in "a > | b", b is still kept.
      redirected = false;
      while (i + 1 < line.size() && (line[i + 1] == '&' || line[i + 1] == '|')) ++i;
      // Runs such as && or || make one break, and an empty command is never started.
      if (!commands.back().empty()) commands.emplace_back();
      continue;
    }
    inWord = true;
    // An unclosed quote runs to the end of the line. In sh, a backslash before ", \, $ or ` keeps
    // only the next byte, and a backslash followed by a newline is removed.
    if (c == '"') {
      quotedWord = true;
      for (++i; i < line.size() && line[i] != '"'; ++i) {
        if (shell == Shell::kSh && line[i] == '\\' && i + 1 < line.size() &&
            (line[i + 1] == '"' || line[i + 1] == '\\' || line[i + 1] == '$' || line[i + 1] == '`')) {
          ++i;
        } else if (shell == Shell::kSh && line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '\n') {
          ++i;
          continue;
        }
        word += line[i];
      }
    } else if (shell == Shell::kSh && c == '\'') {
      // Single quotes keep every byte as written.
      quotedWord = true;
      for (++i; i < line.size() && line[i] != '\''; ++i) word += line[i];
    } else if (c == (shell == Shell::kSh ? '\\' : '^')) {  // each shell's escape
      // The escaped byte is kept literally; an escape at the end of the line adds nothing.
      if (i + 1 < line.size()) word += line[++i];
    } else {
      word += c;
    }
  }
  finish();
  // A trailing separator leaves an empty command, removed here; a blank line gives no command at
  // all.
  if (commands.back().empty()) commands.pop_back();
  return commands;
}

std::vector<std::string> partirOrden(std::string_view line, Shell shell) {
  const std::vector<std::vector<std::string>> commands = partirOrdenes(line, shell);
  // Only the first command is taken; with none, the result is empty.
  return commands.empty() ? std::vector<std::string>() : commands.front();
}

std::vector<FilaDelPlan> leerOrdenes(std::string_view text, Shell shell, std::vector<AvisoDelPlan>* avisos) {
  // A UTF-8 byte order mark is dropped, so it does not stick to the first word.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<FilaDelPlan> filas;
  const auto tell = [&](std::size_t linea, const std::string& texto) {
    if (avisos != nullptr) avisos->push_back({linea, texto});
  };
  for (const Linea& linea : logicalLines(text, shell)) {
    std::string line = linea.texto;
    bool variables = false;
    // Percents are reduced before splitting.
    if (shell == Shell::kCmd) line = percents(line, variables);
    for (std::vector<std::string> words : partirOrdenes(line, shell)) {
      std::size_t at = 0;
      if (shell == Shell::kCmd) {
        // A leading @, which in cmd hides the command's echo, is stripped; a lone @ leaves an
        // empty word, which is skipped.
        if (!words.empty() && !words[0].empty() && words[0][0] == '@') words[0].erase(0, 1);
        if (at < words.size() && words[at].empty()) ++at;
        if (at < words.size() && asciiLower(words[at]) == "call") ++at;
      } else {
        while (at < words.size() && shPrefix(words[at])) ++at;
      }
      // A command made only of prefix words has no name to test.
      if (at >= words.size()) continue;
      if (!esVortem(words[at])) {
        // vortem run only where a condition holds, or over a list.
        const std::string first = asciiLower(words[at]);
        // Only a vortem word after one of these keywords is reported; the command itself yields no
        // row.
        if (first == "if" || first == "for" || first == "while" || first == "until") {
          for (std::size_t k = at + 1; k < words.size(); ++k) {
            if (esVortem(words[k])) {
              tell(linea.numero, "vortem va dentro de un " + first +
                                     ", que vortem-plan no sigue: esa orden no cuenta; escrIbala en una lInea "
                                     "propia");
              break;
            }
          }
        }
        continue;
      }
      // The sh test scans the whole logical line, so a variable in another command on the same
      // line also warns.
      if (variables || (shell == Shell::kSh && shVariables(line)))
        tell(linea.numero, "la orden de vortem usa variables, que vortem-plan toma como estAn escritas");
      std::vector<std::string> arguments;
      for (++at; at < words.size(); ++at) arguments.push_back(textoDelPlan(words[at]));
      // As vortem takes them: the course is the first argument without "))".
      std::string curso;
      bool hay_curso = false;
      std::vector<std::string> temas;
      for (const std::string& argument : arguments) {
        // E.g. the arguments "a))", "Curso", "AL/U" give the course Curso and the units "a))" and
        // "AL/U".
        if (!hay_curso && argument.find("))") == std::string::npos) {
          curso = argument;
          hay_curso = true;
        } else {
          temas.push_back(argument);
        }
      }
      if (!hay_curso) continue;  // vortem would say it got no arguments
      // A course without units still gives one row, with an empty unit.
      if (temas.empty()) temas.emplace_back();
      for (const std::string& tema : temas) {
        FilaDelPlan fila;
        fila.linea = linea.numero;
        fila.curso = curso;
        fila.tema = tema;
        filas.push_back(fila);
      }
    }
  }
  return filas;
}
