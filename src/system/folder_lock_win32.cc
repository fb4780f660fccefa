#include <windows.h>

#include "system/folder_lock.h"

// A file in the folder that no one else may open, deleted by the system
// when its handle closes, however the process ends.
CerrojoDeCarpeta::CerrojoDeCarpeta(const std::string& carpeta) {
  const std::string name = carpeta + "\\.vortem-plan.lock";
  for (int i = 0; i < 500; ++i) {  // ten seconds, 20 ms a try
    const HANDLE file = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      handle_ = reinterpret_cast<long long>(file);
      tomado_ = true;
      return;
    }
    if (GetLastError() != ERROR_SHARING_VIOLATION && GetLastError() != ERROR_ACCESS_DENIED) return;
    Sleep(20);
  }
}

CerrojoDeCarpeta::~CerrojoDeCarpeta() {
  if (tomado_) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}
