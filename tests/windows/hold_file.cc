// Holds a file open without sharing it, as a spreadsheet holds the file it
// has open: no other program may open, replace or remove it meanwhile.
// Says "held" on standard output once it holds the file, and lets it go
// when its standard input ends.
//
// usage: hold_file.exe FILE
#include <windows.h>

#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: hold_file FILE\n");
    return 2;
  }
  const HANDLE file =
      CreateFileA(argv[1], GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    std::printf("cannot hold %s: error %lu\n", argv[1], GetLastError());
    return 1;
  }
  std::printf("held\n");
  std::fflush(stdout);
  char byte;
  DWORD read = 0;
  while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), &byte, 1, &read, nullptr) && read == 1) {
  }
  CloseHandle(file);
  return 0;
}
