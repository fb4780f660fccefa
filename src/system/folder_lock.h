// One run at a time in a folder: a program that writes many files into one
// folder holds it while it does, so that two runs at once never mix their
// files. It locks; it never writes a file of its own that outlives the run.
#ifndef VORTEM_SYSTEM_FOLDER_LOCK_H_
#define VORTEM_SYSTEM_FOLDER_LOCK_H_

#include <string>

class CerrojoDeCarpeta {
 public:
  // Takes the folder `carpeta`, which must exist, waiting up to ten seconds
  // for another run that holds it.
  explicit CerrojoDeCarpeta(const std::string& carpeta);
  CerrojoDeCarpeta(const CerrojoDeCarpeta&) = delete;
  CerrojoDeCarpeta& operator=(const CerrojoDeCarpeta&) = delete;
  // Lets it go.
  ~CerrojoDeCarpeta();

  // Whether the folder is held: false where another run kept it.
  bool tomado() const { return tomado_; }

 private:
  bool tomado_ = false;
  long long handle_ = -1;  // the platform's: a descriptor, or a HANDLE
};

#endif  // VORTEM_SYSTEM_FOLDER_LOCK_H_
