// Saving a file the way a careful editor does. What is saved is the
// caller's; this never looks inside it.
#ifndef VORTEM_PAGE_PAGE_FILE_H_
#define VORTEM_PAGE_PAGE_FILE_H_

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Has `write` produce the contents of `path` and saves them: in text mode
// (`texto`), where Windows writes each line feed as CR LF, or else the bytes
// as they are.
// Where replacing the file gives what writing into it would give (a regular
// file of the user's with one link, whose group and extended attributes a
// new file can take, or no file yet, in a folder the user can write),
// `write` fills a new file in the folder of `path`, which replaces it whole
// only when complete: with the old file's permission bits and group, and
// written through to the disk first. Until then `path` is as it was, and
// no failure, signal or crash leaves anything of the new file behind (but
// SIGKILL, on a file system that has no unnamed files: see replacement.h).
// Otherwise (a device, a FIFO, a file with other links or another owner, a
// file mounted over the name, a folder that refuses a new file for
// permission) it writes into `path` as a plain open does, one run at a time
// (flock). Any other failure to make the new file or to look at the old
// one (a full disk, no descriptor left, an I/O error) leaves `path` as it
// was. Symbolic links are followed as
// the kernel follows them; a link stays a link and the file it ends at is
// saved. A file that another run or an editor puts at `path` while the save
// looks at it is replaced in its turn, never written into; the old file is
// never opened for writing to ask whether it may be written. Returns false
// when the file cannot be opened, written whole or put in place; `write` is
// not called when opening fails.
bool GuardarArchivo(const std::string& path, const std::function<void(std::ostream&)>& write, bool texto = true);

// A file to save, whether in text mode, and whether a symbolic link at its
// name is followed as GuardarArchivo follows it, or refused (a program that
// writes into a folder others may write into).
struct ArchivoNuevo {
  std::string path;
  bool texto = true;
  bool enlaces = true;
};

// Saves each of `archivos` as GuardarArchivo saves it, `write(i, out)` giving
// the contents of file `i`; but new files that replace files of the same
// file system are written through to the disk together, with one flush,
// before any of them is put in place, so that each still lands whole or not
// at all. One that cannot be saved leaves the others to be saved;
// `failed(i)` is called right after file `i` failed, while the system's
// error still tells why. Returns, for each, whether it was saved.
std::vector<bool> GuardarArchivos(const std::vector<ArchivoNuevo>& archivos,
                                  const std::function<void(std::size_t, std::ostream&)>& write,
                                  const std::function<void(std::size_t)>& failed);

#endif  // VORTEM_PAGE_PAGE_FILE_H_
