// The one encoding a page is written in: that of the catalogue's texts that
// reach it, with the course name written in it too.
#ifndef VORTEM_PAGE_PAGE_ENCODING_H_
#define VORTEM_PAGE_PAGE_ENCODING_H_

#include <string>
#include <string_view>

enum class PageEncoding {
  kCommandLine,  // no text that reaches the page goes beyond ASCII
  kUtf8,
  kWindows1252,
};

// Sees the texts a page is made of, each whole, and tells the encoding they
// are in: UTF-8 when every one that goes beyond ASCII is well-formed UTF-8,
// Windows-1252 as soon as one is not, the command line's when none goes
// beyond ASCII. That is how a catalogue's encoding is told (a spreadsheet's
// "CSV UTF-8", or Windows-1252 as the program wrote and read it on Windows).
class EncodingWatcher {
 public:
  EncodingWatcher& operator<<(std::string_view text);
  // The page's own words, string literals, are ASCII: nothing to look at.
  EncodingWatcher& operator<<(const char*) { return *this; }
  PageEncoding encoding() const;

 private:
  bool beyond_ascii_ = false;
  bool utf8_ = true;
};

// The course name as the user gave it.
struct NombreDelCurso {
  std::string tecleado;   // as argv holds it
  std::string utf8;       // as the system keeps it in UTF-8, where that holds more (Windows); empty otherwise
  bool cambiado = false;  // the code page changed a character of it (see changedByCodePage)
};

// The course name in `encoding`, where it converts, and as typed otherwise.
// In the command line's encoding it is as typed, unless the code page
// changed it: then it is in the UTF-8 the system kept, the whole name.
std::string cursoEn(PageEncoding encoding, const NombreDelCurso& curso);

#endif  // VORTEM_PAGE_PAGE_ENCODING_H_
