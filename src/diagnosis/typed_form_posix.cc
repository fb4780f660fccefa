#include "diagnosis/typed_form.h"

#include "diagnosis/display.h"

// sh reads ", \, $ and ` inside double quotes: between single quotes it
// reads nothing.
void appendTecleable(std::string& out, std::string_view text) {
  const std::string shown = mostrar(text);
  if (leidoAparte(text)) {
    out += formaSh(shown);
    return;
  }
  out += '"';
  out += shown;
  out += '"';
}
