// Page generation from an arbitrary catalogue and arguments: it ends with the
// page complete, and keeping only the rows of the named units (as the program
// does) writes the same page and report as keeping them all. A page with a
// byte beyond ASCII names its encoding first thing in its head, and one that
// says UTF-8 is well-formed UTF-8 throughout; a page all ASCII names none.
//
// Input: the first line holds the arguments separated by '|' (the course
// first); the rest is the catalogue file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/loader.h"
#include "catalogue/lookup.h"
#include "catalogue/selection.h"
#include "encoding/utf8.h"
#include "page/course_page.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t line_end = std::min(input.find('\n'), input.size());
  std::vector<std::string> args;
  std::stringstream first(input.substr(0, line_end));
  for (std::string arg; std::getline(first, arg, '|');) args.push_back(arg);
  if (args.empty()) args.push_back("");

  static const std::string path = "/tmp/vortem-page-fuzz-" + std::to_string(getpid()) + ".csv";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) std::abort();
  std::fwrite(input.data() + line_end, 1, input.size() - line_end, file);
  std::fclose(file);

  // Each unit argument in every form it is looked up in, as the program
  // keeps them.
  std::vector<TemaBuscado> forms;
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < args.size(); ++i) {
    forms.push_back(temaBuscado(args[i], args[i]));
    if (i > 0) keys.insert(keys.end(), forms.back().formas.begin(), forms.back().formas.end());
  }
  Catalogue all, kept;
  if (!CargarCatalogo(path, all) || !CargarCatalogo(path, kept, FiltroTemas(keys))) std::abort();

  std::ostringstream page_all, console_all, page_kept, console_kept;
  const Resumen r_all = EscribirPagina(args, all, page_all, console_all, forms);
  const Resumen r_kept = EscribirPagina(args, kept, page_kept, console_kept, forms);
  if (page_all.str() != page_kept.str() || console_all.str() != console_kept.str()) std::abort();
  if (r_all.Encontrados + r_all.NoEncontrados != args.size() - 1) std::abort();
  const std::string end = "<!-- EOF: Vortem.htm -->\n";
  const std::string page = page_all.str();
  if (page.size() < end.size() || page.compare(page.size() - end.size(), end.size(), end) != 0) std::abort();
  const std::string head = "<html>\n\n<head>\n";
  const std::string meta = head + "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=";
  if (isAscii(page)) {
    if (page.compare(0, head.size() + 7, head + "<title>") != 0) std::abort();
  } else if (page.compare(0, meta.size(), meta) != 0) {
    std::abort();
  } else if (page.compare(meta.size(), 7, "utf-8\">") == 0 && !isUtf8(page)) {
    std::abort();
  }
  (void)r_kept;
  return 0;
}
