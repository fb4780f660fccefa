#include "diagnosis/typed_form.h"

#include "diagnosis/display.h"

// cmd's form, and PowerShell's after it where the two differ.
void appendTecleable(std::string& out, std::string_view text) {
  const std::string shown = mostrar(text);
  if (!leidoAparte(text)) {
    out += '"';
    out += shown;
    out += '"';
    return;
  }
  out += formaCmd(shown);
  const std::string power_shell = formaPowerShell(shown);
  if (!power_shell.empty()) out += " (en PowerShell: " + power_shell + ")";
}
