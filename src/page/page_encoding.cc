#include "page/page_encoding.h"

#include "encoding/utf8.h"
#include "encoding/windows1252.h"

EncodingWatcher& EncodingWatcher::operator<<(std::string_view text) {
  if (!isAscii(text)) {
    beyond_ascii_ = true;
    utf8_ = utf8_ && isUtf8(text);
  }
  return *this;
}

PageEncoding EncodingWatcher::encoding() const {
  if (!beyond_ascii_) return PageEncoding::kCommandLine;
  return utf8_ ? PageEncoding::kUtf8 : PageEncoding::kWindows1252;
}

std::string cursoEn(PageEncoding encoding, const NombreDelCurso& curso) {
  // The system's UTF-8, where it keeps one, is what the user typed;
  // elsewhere argv is all there is, in whatever encoding it came.
  const std::string& typed = curso.utf8.empty() ? curso.tecleado : curso.utf8;
  std::string converted;
  switch (encoding) {
    case PageEncoding::kUtf8:
      if (isUtf8(typed)) return typed;
      return windows1252ToUtf8(typed, converted) ? converted : curso.tecleado;
    case PageEncoding::kWindows1252:
      if (isAscii(typed) || !isUtf8(typed)) return curso.tecleado;
      return utf8ToWindows1252(typed, converted) ? converted : curso.tecleado;
    case PageEncoding::kCommandLine: break;
  }
  return curso.cambiado ? typed : curso.tecleado;
}
