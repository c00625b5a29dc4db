#pragma once

#include <string_view>

#include "platform/archivos.h"

namespace tizaro {

// A new, empty work file with a name like "TMP04711.$$$" that nobody else is using. It is erased when this dies.
class ArchivoTemporal : public Archivo {
 public:
  // `carpeta` is empty, for the start folder, or ends in "\". Throws ErrorArchivo when no file can be made there.
  explicit ArchivoTemporal(std::string_view carpeta = {});
  ArchivoTemporal(const ArchivoTemporal&) = delete;
  ~ArchivoTemporal();

  // Leaves the file on the disk after all.
  void Conserva() { conservado_ = true; }

 private:
  bool conservado_ = false;
};

}  // namespace tizaro
