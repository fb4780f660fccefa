// The one encoding a page is written in: that of the catalogue's texts that
// reach it, with the course name written in it too, and the name the page
// gives it in its head, so that a browser never has to guess.
#ifndef VORTEM_PAGE_PAGE_ENCODING_H_
#define VORTEM_PAGE_PAGE_ENCODING_H_

#include <string>
#include <string_view>

enum class PageEncoding {
  kCommandLine,  // no text that reaches the page goes beyond ASCII
  kUtf8,
  kCodePage,  // Windows-1252 (on Windows, the ANSI code page)
};

// Sees the texts a page is made of, each whole, and tells the encoding they
// are in: UTF-8 when one that goes beyond ASCII is well-formed UTF-8, the
// code page when every one is not, the command line's when none goes beyond
// ASCII. That is how a catalogue's encoding is told (a spreadsheet's "CSV
// UTF-8", or Windows-1252 as the program wrote and read it on Windows); a
// catalogue with rows of both makes a page in UTF-8, its other texts
// converted (see mixed).
class EncodingWatcher {
 public:
  EncodingWatcher& operator<<(std::string_view text);
  // The page's own words, string literals, are ASCII: nothing to look at.
  EncodingWatcher& operator<<(const char*) { return *this; }
  PageEncoding encoding() const;
  // Whether texts of both kinds reach the page: those in the code page are
  // then converted to UTF-8.
  bool mixed() const { return utf8_ && code_page_; }

 private:
  bool utf8_ = false;       // a text beyond ASCII in well-formed UTF-8
  bool code_page_ = false;  // a text beyond ASCII that is not
};

// The course name as the user gave it.
struct NombreDelCurso {
  std::string tecleado;   // as argv holds it
  std::string utf8;       // as the system keeps it in UTF-8, where that holds more (Windows); empty otherwise
  bool cambiado = false;  // the code page changed a character of it (see changedByCodePage)
};

// What a page's head says, decided before it is written.
struct Cabecera {
  PageEncoding encoding = PageEncoding::kCommandLine;
  bool convertir = false;  // texts not in UTF-8 are converted to it (see EncodingWatcher::mixed)
  std::string curso;       // the course name as the page writes it
  // The encoding's name in the page's head ("utf-8", "windows-1252"), or
  // nullptr for a page all ASCII, which needs none, or in a code page no
  // browser knows by name.
  const char* charset = nullptr;
};

// The head of a page whose texts `textos` saw, for the course `curso`. The
// name is written in the page's encoding where it converts: in UTF-8 from
// the code page where it is not UTF-8; in the code page from UTF-8, each
// letter the code page lacks as a character reference ("&#955;"); and as
// typed otherwise. In the command line's encoding it is as typed, unless the
// code page changed it: then it is in the UTF-8 the system kept, the whole
// name.
Cabecera cabeceraDe(const EncodingWatcher& textos, const NombreDelCurso& curso);

// A catalogue text, in the code page, in UTF-8 for a page whose encoding
// is UTF-8; nothing is lost (see codePageToUtf8).
void convertirTexto(std::string_view text, std::string& utf8);

#endif  // VORTEM_PAGE_PAGE_ENCODING_H_
