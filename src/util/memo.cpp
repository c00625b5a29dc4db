/*
 * Converts between a list of lines and the packed memo text, with the same size limit in both
 * directions.
 */
#include "util/memo.h"

#include "util/bytes.h"

namespace tizaro {
namespace {

constexpr size_t kMayorMemo = 65520;

}  // namespace

std::vector<std::string> LineasDeMemo(std::string_view memo) {
  std::vector<std::string> lineas;
  for (LectorDeBytes bytes(memo.substr(0, kMayorMemo)); !bytes.AlFinal();) lineas.push_back(bytes.TextoJusto());
  return lineas;
}

std::string MemoDeLineas(std::span<const std::string> lineas) {
  EscritorDeBytes memo;
  // The strict comparison leaves one byte for the length. After a line is skipped, a shorter one
  // may still fit.
  for (const std::string& linea : lineas)
    if (memo.Bytes().size() + linea.size() < kMayorMemo) memo.TextoJusto(linea);
  return memo.Bytes();
}

}  // namespace tizaro
