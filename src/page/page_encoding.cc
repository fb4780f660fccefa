#include "page/page_encoding.h"

#include "encoding/utf8.h"
#include "system/code_page.h"

EncodingWatcher& EncodingWatcher::operator<<(std::string_view text) {
  if (!isAscii(text)) {
    if (isUtf8(text))
      utf8_ = true;
    else
      code_page_ = true;
  }
  return *this;
}

PageEncoding EncodingWatcher::encoding() const {
  if (utf8_) return PageEncoding::kUtf8;
  return code_page_ ? PageEncoding::kCodePage : PageEncoding::kCommandLine;
}

void convertirTexto(std::string_view text, std::string& utf8) { codePageToUtf8(text, utf8); }

namespace {

// `utf8` in the code page, a letter it lacks as a numeric character
// reference, which a page in any encoding shows as that letter.
std::string inCodePage(std::string_view utf8) {
  std::string out;
  while (!utf8.empty()) {
    char32_t code;
    if (!nextUtf8(utf8, code)) break;  // never: the name is well-formed
    if (!appendInCodePage(out, code)) out += "&#" + std::to_string(static_cast<unsigned long>(code)) + ";";
  }
  return out;
}

}  // namespace

Cabecera cabeceraDe(const EncodingWatcher& textos, const NombreDelCurso& curso) {
  Cabecera cabecera;
  cabecera.encoding = textos.encoding();
  cabecera.convertir = textos.mixed();
  // The system's UTF-8, where it keeps one, is what the user typed;
  // elsewhere argv is all there is, in whatever encoding it came.
  const std::string& typed = curso.utf8.empty() ? curso.tecleado : curso.utf8;
  switch (cabecera.encoding) {
    case PageEncoding::kUtf8:
      if (isUtf8(typed))
        cabecera.curso = typed;
      else
        codePageToUtf8(typed, cabecera.curso);
      cabecera.charset = "utf-8";
      break;
    case PageEncoding::kCodePage:
      cabecera.curso = isAscii(typed) || !isUtf8(typed) ? curso.tecleado : inCodePage(typed);
      cabecera.charset = codePageCharset();
      break;
    case PageEncoding::kCommandLine:
      cabecera.curso = curso.cambiado ? typed : curso.tecleado;
      cabecera.charset = curso.cambiado ? "utf-8" : argumentCharset(curso.tecleado);
      break;
  }
  // A page all ASCII reads the same in every encoding a browser guesses.
  if (isAscii(cabecera.curso) && cabecera.encoding == PageEncoding::kCommandLine) cabecera.charset = nullptr;
  return cabecera;
}
