// The free-text observations kept in memo columns: each line behind its length byte, and nothing else.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tizaro {

// A damaged last line gives the characters that are there.
std::vector<std::string> LineasDeMemo(std::string_view memo);

// A memo holds 65520 bytes; a line that no longer fits is left out.
std::string MemoDeLineas(std::span<const std::string> lineas);

}  // namespace tizaro
