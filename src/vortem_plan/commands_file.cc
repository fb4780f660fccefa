#include "vortem_plan/commands_file.h"

#include <cstddef>

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowered(std::string text) {
  for (char& c : text) c = lower(c);
  return text;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Where a command ends, unquoted.
bool endsCommand(char c, Shell shell) {
  return c == '&' || c == '|' || c == '<' || c == '>' || (shell == Shell::kSh && (c == ';' || c == '(' || c == ')'));
}

bool allDigits(const std::string& word) {
  if (word.empty()) return false;
  for (const char c : word)
    if (c < '0' || c > '9') return false;
  return true;
}

// A shell variable set before the command: NAME=value.
bool isAssignment(const std::string& word) {
  const std::size_t equals = word.find('=');
  if (equals == std::string::npos || equals == 0) return false;
  for (std::size_t i = 0; i < equals; ++i) {
    const char c = word[i];
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    if (!letter && !(i > 0 && c >= '0' && c <= '9')) return false;
  }
  return true;
}

// The physical lines of `text` joined where one is continued (a last ^ in
// cmd, a last \ in sh, not inside quotes), each with the line it begins on.
struct Linea {
  std::size_t numero;
  std::string texto;
};

std::vector<Linea> logicalLines(std::string_view text, Shell shell) {
  std::vector<Linea> lines;
  std::size_t numero = 1;
  std::string joined;
  std::size_t first = 1;
  char quote = 0;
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
      if (quote != 0) {
        if (c == quote)
          quote = 0;
        else if (shell == Shell::kSh && quote == '"' && c == '\\')
          ++i;
      } else if (c == '"' || (shell == Shell::kSh && c == '\'')) {
        quote = c;
      } else if (c == (shell == Shell::kCmd ? '^' : '\\')) {
        ++i;
      }
    }
    const char escape = shell == Shell::kCmd ? '^' : '\\';
    // An odd run of escapes at the end continues the line.
    std::size_t escapes = 0;
    while (escapes < line.size() && line[line.size() - 1 - escapes] == escape) ++escapes;
    if (quote == 0 && escapes % 2 == 1) {
      joined.append(line.substr(0, line.size() - 1));
      continue;
    }
    if (shell == Shell::kCmd) quote = 0;
    joined.append(line);
    if (quote != 0) {
      joined += '\n';
      continue;
    }
    lines.push_back({first, joined});
    joined.clear();
  }
  if (!joined.empty()) lines.push_back({first, joined});
  return lines;
}

}  // namespace

Shell shellOf(const std::string& path) {
  const std::string name = lowered(path);
  return name.size() >= 3 && name.compare(name.size() - 3, 3, ".sh") == 0 ? Shell::kSh : Shell::kCmd;
}

bool esVortem(const std::string& word) {
  const std::size_t slash = word.find_last_of("/\\");
  const std::string name = lowered(word.substr(slash == std::string::npos ? 0 : slash + 1));
  return name == "vortem" || name == "vortem.exe";
}

std::vector<std::string> partirOrden(std::string_view line, Shell shell) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false, quotedWord = false;
  const auto finish = [&] {
    if (inWord) words.push_back(word);
    word.clear();
    inWord = quotedWord = false;
  };
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (isBlank(c)) {
      finish();
      continue;
    }
    if (shell == Shell::kSh && c == '#' && !inWord) break;
    if (endsCommand(c, shell)) {
      // "2>nul": the number is the redirection's, not an argument.
      if (!quotedWord && allDigits(word) && (c == '<' || c == '>')) word.clear(), inWord = false;
      break;
    }
    inWord = true;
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
      quotedWord = true;
      for (++i; i < line.size() && line[i] != '\''; ++i) word += line[i];
    } else if (c == (shell == Shell::kSh ? '\\' : '^')) {  // each shell's escape
      if (i + 1 < line.size()) word += line[++i];

    } else if (shell == Shell::kCmd && c == '%' && i + 1 < line.size() && line[i + 1] == '%') {
      word += '%';
      ++i;
    } else {
      word += c;
    }
  }
  finish();
  return words;
}

std::vector<FilaDelPlan> leerOrdenes(std::string_view text, Shell shell) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<FilaDelPlan> filas;
  for (const Linea& linea : logicalLines(text, shell)) {
    std::string_view line = linea.texto;
    while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
    if (shell == Shell::kCmd && !line.empty() && line.front() == '@') line.remove_prefix(1);
    std::vector<std::string> words = partirOrden(line, shell);
    std::size_t at = 0;
    if (shell == Shell::kCmd && at < words.size() && lowered(words[at]) == "call") ++at;
    if (shell == Shell::kSh)
      while (at < words.size() && isAssignment(words[at])) ++at;
    if (at >= words.size() || !esVortem(words[at])) continue;
    std::vector<std::string> arguments;
    for (++at; at < words.size(); ++at) arguments.push_back(textoDelPlan(words[at]));
    // As vortem takes them: the course is the first argument without "))".
    std::string curso;
    bool hay_curso = false;
    std::vector<std::string> temas;
    for (const std::string& argument : arguments) {
      if (!hay_curso && argument.find("))") == std::string::npos) {
        curso = argument;
        hay_curso = true;
      } else {
        temas.push_back(argument);
      }
    }
    if (!hay_curso) continue;  // vortem would say it got no arguments
    if (temas.empty()) temas.emplace_back();
    for (const std::string& tema : temas) filas.push_back({linea.numero, curso, tema, "", ""});
  }
  return filas;
}
