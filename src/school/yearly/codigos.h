#pragma once

#include <string>
#include <string_view>

#include "util/vector.h"

namespace tizaro {

inline constexpr int kCeldasDeCodigo = 15;

// What the user asks of each item of a fee's code: a code to put there ("0" to "9", "P", "I", "A", "D", "E", in
// either case), "Cn" to take item n of the source, or anything else to leave it.
using CeldasDeCodigo = Vector<std::string, 1, kCeldasDeCodigo>;

// The source code changed by the cells. A source shorter than 15 items is read as if padded with "I"; "Cn" always
// takes from the source as it was, so cells may exchange items.
std::string CvtCodigo(std::string_view codAnt, const CeldasDeCodigo& celdas);

// Gives the yearly change of fee codes by item, range after range until ESC.
void AutoCodigo();
// Copies each student's code of one fee from the fee before it.
void AutoCopia();

}  // namespace tizaro
