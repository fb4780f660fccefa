#include "diagnosis/typed_form.h"

bool leidoAparte(std::string_view text) { return text.find_first_of("\"\\$`") != std::string_view::npos; }

std::string formaSh(std::string_view text) {
  std::string out = "'";
  for (const char c : text) {
    if (c == '\'')
      out += "'\\''";
    else
      out += c;
  }
  return out + "'";
}

// The C run-time library reads 2n backslashes before a quote as n and the
// quote as a quote, and "" inside quotes as one quote: so each run of
// backslashes that a quote follows is doubled.
std::string formaCmd(std::string_view text) {
  std::string out = "\"";
  std::size_t backslashes = 0;
  for (const char c : text) {
    if (c == '\\') {
      ++backslashes;
      out += c;
      continue;
    }
    if (c == '"') {
      out.append(backslashes, '\\');
      out += "\"\"";
    } else {
      out += c;
    }
    backslashes = 0;
  }
  out.append(backslashes, '\\');
  return out + "\"";
}

std::string formaPowerShell(std::string_view text) {
  if (text.find('"') != std::string_view::npos || (!text.empty() && text.back() == '\\'))
    return "--% " + formaCmd(text);
  if (text.find_first_of("$`") == std::string_view::npos) return "";
  std::string out = "'";
  for (const char c : text) {
    out += c;
    if (c == '\'') out += c;
  }
  return out + "'";
}

std::string tecleable(std::string_view text) {
  std::string out;
  appendTecleable(out, text);
  return out;
}
