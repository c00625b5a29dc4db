/*
 * Builds the spacing codes that carry a count, sent as one byte: 256 would go out as 0.
 */
#include "ui/impresion/escp.h"

namespace tizaro {

std::string Interlineado216(int n) { return {kEsc, '3', static_cast<char>(n)}; }
std::string Interlineado72(int n) { return {kEsc, 'A', static_cast<char>(n)}; }
std::string Avance(int n) { return {kEsc, 'J', static_cast<char>(n)}; }

}  // namespace tizaro
