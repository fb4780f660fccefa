// The folder the pages go to, as this program finds and leaves it: the
// names its pages take there, and the removal of the pages it wrote for
// courses no longer in the plan. Nothing else in the folder is touched: a
// file that its list does not name keeps its name, a link is never written
// through, and only a file the list names that still ends as vortem ends
// its pages is removed.
#ifndef VORTEM_VORTEM_PLAN_OUTPUT_FOLDER_H_
#define VORTEM_VORTEM_PLAN_OUTPUT_FOLDER_H_

#include <string>
#include <utility>
#include <vector>

class CarpetaDeSalida {
 public:
  // Looks at the folder `carpeta`, which need not exist yet: its list of
  // pages, and its files.
  explicit CarpetaDeSalida(std::string carpeta);

  // The first of the files this program writes under fixed names (index.htm,
  // cobertura.csv, resumen.csv, the list) that the folder holds and that
  // is not this program's: there is no list of its own beside it, or it is
  // no regular file (a link, a folder). Such a file is never written; empty
  // where there is none.
  const std::string& ajeno() const { return ajeno_; }

  // The page names of `cursos` in it (see nombrarPaginas).
  std::vector<std::string> nombrar(const std::vector<std::string>& cursos) const;

  // `name` inside the folder.
  std::string ruta(const std::string& name) const;

  // The pages of the last run's list that are not in `paginas`: those to
  // remove, where they are still vortem's.
  std::vector<std::string> sobrantes(const std::vector<std::string>& paginas) const;

  // Removes the page `name` where it is a file that ends as vortem's pages
  // end; true where it is gone or was never there, false, with errno, where
  // it could not be removed.
  bool quitar(const std::string& name) const;

 private:
  std::string carpeta_;
  std::string ajeno_;
  std::vector<std::pair<std::string, std::string>> lista_;  // file, course
  std::vector<std::string> ocupados_;                       // in lower case
};

// Makes the folder `carpeta` where it does not exist; false, with errno,
// where it cannot (ENOTDIR: a file has its name).
bool crearCarpeta(const std::string& carpeta);

// Whether the file `path` ends as vortem ends its pages.
bool esPaginaDeVortem(const std::string& path);

#endif  // VORTEM_VORTEM_PLAN_OUTPUT_FOLDER_H_
