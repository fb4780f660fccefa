/*
 * Looks at the output folder before anything is written there, and removes stale pages afterwards.
 * The constructor trims the folder path and reads the page list when it is a regular file in the
 * list's form. It records the first fixed-name file that must not be overwritten, and gathers the
 * page-shaped names that the list does not cover or that are not regular files. nombrar and
 * sobrantes work from that snapshot, while quitar checks each file again at removal time.
 */
#include "vortem_plan/output_folder.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>

#include "encoding/ascii.h"
#include "vortem_plan/page_names.h"
#include "vortem_plan/plan_file.h"

namespace fs = std::filesystem;

bool esPaginaDeVortem(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  // The page's last line, and a CR where Windows wrote it.
  const std::string end = "<!-- EOF: Vortem.htm -->";
  file.seekg(0, std::ios::end);
  const std::streamoff size = file.tellg();
  // The marker plus room for a CR LF. The last `tail` bytes are read, or the whole file where it
  // is shorter.
  const std::streamoff tail = static_cast<std::streamoff>(end.size() + 2);
  if (size < tail - 1) return false;
  file.seekg(size >= tail ? size - tail : 0);
  std::string last((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // At most one LF and then one CR are stripped, so "-->\r\n" and "-->\n" both match, but a blank
  // line after the marker does not.
  if (!last.empty() && last.back() == '\n') last.pop_back();
  if (!last.empty() && last.back() == '\r') last.pop_back();
  return last.size() >= end.size() && last.compare(last.size() - end.size(), end.size(), end) == 0;
}

namespace {

// Whether `path` is a regular file itself, not a link to one.
bool regular(const std::string& path, bool& exists) {
  std::error_code error;
  // symlink_status looks at a link itself, so a link to a regular file exists here but is not
  // regular.
  const fs::file_status status = fs::symlink_status(path, error);
  exists = !error && fs::exists(status);
  return exists && fs::is_regular_file(status);
}

}  // namespace

CarpetaDeSalida::CarpetaDeSalida(std::string carpeta) : carpeta_(std::move(carpeta)) {
  // "Plan/" is "Plan"; "/" stays itself.
  while (carpeta_.size() > 1 && (carpeta_.back() == '/' || carpeta_.back() == '\\')) carpeta_.pop_back();
  bool exists;
  std::string text;
  // The list is this program's only where it is a regular file that reads and begins with the
  // list's first line. Anything else under its name is foreign.
  const bool ours = regular(ruta(kLista), exists) && leerArchivo(ruta(kLista), text) && esLista(text);
  if (exists && !ours) ajeno_ = kLista;
  if (ours) lista_ = leerLista(text);
  for (const char* fixed : {"index.htm", "cobertura.csv", "resumen.csv"}) {
    const bool file = regular(ruta(fixed), exists);
    // A fixed-name file is foreign where the list is not ours or the file is not regular. Only the
    // first foreign name is kept, and the list's own name comes before these.
    if (exists && !(ours && file) && ajeno_.empty()) ajeno_ = fixed;
  }
  std::set<std::string> listed;
  for (const auto& entry : lista_) listed.insert(asciiLower(entry.first));
  std::error_code error;
  // A folder that does not exist yet, or an error while listing it, ends the loop and leaves no
  // names occupied.
  for (fs::directory_iterator it(carpeta_, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    // A name a page could take, held by what is not one of ours.
    if (!esNombreDePagina(name)) continue;
    // Names are compared in lower case, so a listed "Algebra.htm" covers "algebra.htm" on disk,
    // but only where that is a regular file.
    if (listed.count(asciiLower(name)) != 0 && regular(it->path().string(), exists)) continue;
    ocupados_.push_back(asciiLower(name));
  }
}

std::vector<std::string> CarpetaDeSalida::nombrar(const std::vector<std::string>& cursos) const {
  return nombrarPaginas(cursos, lista_, std::set<std::string>(ocupados_.begin(), ocupados_.end()));
}

std::string CarpetaDeSalida::ruta(const std::string& name) const { return carpeta_ + "/" + name; }

bool crearCarpeta(const std::string& carpeta) {
  std::error_code error;
  if (fs::is_directory(carpeta, error)) return true;
  if (fs::exists(carpeta, error)) {
    errno = ENOTDIR;
    return false;
  }
  fs::create_directories(carpeta, error);
  if (error) errno = error.value();
  return !error;
}

std::vector<std::string> CarpetaDeSalida::sobrantes(const std::vector<std::string>& paginas) const {
  std::set<std::string> now;
  // Pages are matched without regard to case, so a page renamed only in its capitals is not taken
  // for a leftover.
  for (const std::string& pagina : paginas) now.insert(asciiLower(pagina));
  std::vector<std::string> left;
  for (const auto& entry : lista_)
    if (now.count(asciiLower(entry.first)) == 0) left.push_back(entry.first);
  return left;
}

bool CarpetaDeSalida::quitar(const std::string& name) const {
  const std::string path = ruta(name);
  std::error_code error;
  const fs::file_status status = fs::symlink_status(path, error);
  // Anything that is not a regular file ending as a vortem page, a link or a missing file
  // included, counts as done and stays in place.
  if (error || !fs::is_regular_file(status) || !esPaginaDeVortem(path)) return true;  // not ours to remove
  if (fs::remove(path, error)) return true;
  errno = error.value();
  return false;
}
