#include "system/failure_reason.h"

#include "system/near_name.h"

void EscribirPorQue(const FileFailure& fallo, bool pagina, std::ostream& consola) {
  const char* archivo = pagina ? "Vortem.htm" : "VorTem.csv";
  switch (fallo.trouble) {
    case Trouble::kUnknown: return;
    case Trouble::kMissing:
      if (!pagina) return;  // the lines before say it
      consola << "No existe la carpeta donde irIa el archivo Vortem.htm.";
      break;
    case Trouble::kHeld:
      consola << "Otro programa tiene abierto el archivo " << archivo << ": ciErrelo y vuelva a intentarlo.";
      break;
    case Trouble::kDenied:
      if (pagina)
        consola << "No tiene permiso para escribir el archivo Vortem.htm en esta carpeta.";
      else
        consola << "No tiene permiso para leer el archivo VorTem.csv.";
      break;
    case Trouble::kFolder: consola << archivo << " es una carpeta, no un archivo."; break;
    case Trouble::kReadOnly: consola << "El archivo " << archivo << " es de solo lectura."; break;
    case Trouble::kReadOnlyDisk: consola << "El disco es de solo lectura."; break;
    case Trouble::kDiskFull: consola << "El disco estA lleno."; break;
    case Trouble::kTooLarge:
      consola << "El archivo " << archivo << " es mAs grande de lo que el sistema permite.";
      break;
    case Trouble::kOther:
      consola << "El sistema dio el error " << fallo.code << (pagina ? " al guardar" : " al leer") << " el archivo "
              << archivo << ".";
      break;
  }
  consola << std::endl;
}

void EscribirNombreParecido(const std::string& hallado, std::ostream& consola) {
  consola << "En esta carpeta hay un archivo " << hallado;
  if (!otherCapitals(hallado, "VorTem.csv"))
    consola << ", que Windows muestra como " << hallado.substr(0, hallado.size() - 4) << " si oculta las extensiones";
  consola << ": cAmbiele el nombre a VorTem.csv";
  if (otherCapitals(hallado, "VorTem.csv")) consola << ", con esas mayUsculas";
  consola << "." << std::endl;
}
