/*
 * Writes the single console line, in Spanish, that tells a user why a file failed, or that the
 * catalogue sits in the folder under a near name. EscribirPorQue picks its sentence from the
 * Trouble in the failure; the two-argument form names the file as the page when saving and as the
 * catalogue when reading. EscribirNombreParecido grades the found name with nearness against
 * "VorTem.csv" and adds hints about hidden extensions or about saving as CSV. Every line it writes
 * ends with std::endl.
 */
#include "system/failure_reason.h"

#include "system/near_name.h"

void EscribirPorQue(const FileFailure& fallo, bool pagina, std::ostream& consola) {
  // A page is always a save (`escribir` true), and the catalogue is always a read.
  EscribirPorQue(fallo, pagina ? "Vortem.htm" : "VorTem.csv", pagina, consola);
}

void EscribirPorQue(const FileFailure& fallo, const std::string& archivo, bool escribir, std::ostream& consola) {
  // A file named without a folder is in the working one.
  const bool aqui = archivo.find_first_of("/\\") == std::string::npos;
  switch (fallo.trouble) {
    // No reason means no output at all, not even the line's end.
    case Trouble::kUnknown: return;
    case Trouble::kMissing:
      if (!escribir) return;  // the lines before say it
      consola << "No existe la carpeta donde irIa el archivo " << archivo << ".";
      break;
    case Trouble::kHeld:
      consola << "Otro programa tiene abierto el archivo " << archivo << ": ciErrelo y vuelva a intentarlo.";
      break;
    case Trouble::kDenied:
      if (escribir)
        consola << "No tiene permiso para escribir el archivo " << archivo << (aqui ? " en esta carpeta." : ".");
      else
        consola << "No tiene permiso para leer el archivo " << archivo << ".";
      break;
    case Trouble::kFolder: consola << archivo << " es una carpeta, no un archivo."; break;
    case Trouble::kReadOnly: consola << "El archivo " << archivo << " es de solo lectura."; break;
    case Trouble::kReadOnlyDisk: consola << "El disco es de solo lectura."; break;
    case Trouble::kDiskFull: consola << "El disco estA lleno."; break;
    case Trouble::kTooLarge:
      consola << "El archivo " << archivo << " es mAs grande de lo que el sistema permite.";
      break;
    case Trouble::kOther:
      consola << "El sistema dio el error " << fallo.code << (escribir ? " al guardar" : " al leer") << " el archivo "
              << archivo << ".";
      break;
  }
  consola << std::endl;
}

void EscribirNombreParecido(const std::string& hallado, std::ostream& consola) {
  // The grade chooses the hints: 2, 3 and 6 or more add how Windows shows the name with extensions
  // hidden, 1 adds that the capitals matter, and 7 replaces the rename with spreadsheet advice.
  const int cerca = nearness(hallado, "VorTem.csv", true);
  // A name with blanks is shown between quotes, so that its blanks are seen.
  consola << "En esta carpeta hay un archivo "
          << (hallado.find(' ') == std::string::npos ? hallado : "\"" + hallado + "\"");
  if (cerca == 2 || cerca == 3 || cerca >= 6)
    consola << ", que Windows muestra como " << hallado.substr(0, hallado.rfind('.')) << " si oculta las extensiones";
  if (cerca == 7) {
    consola << ": es una hoja de cAlculo, no un CSV; guArdela como \"CSV UTF-8 (delimitado por comas)\" con el "
               "nombre VorTem.csv."
            << std::endl;
    // The spreadsheet advice ends the line itself, so the rename sentence is skipped.
    return;
  }
  consola << ": cAmbiele el nombre a VorTem.csv";
  if (cerca == 1) consola << ", con esas mayUsculas";
  consola << "." << std::endl;
}
