#pragma once

#include <string>

namespace tizaro {

// An amount in words, for receipts and transcripts: " CIENTO VEINTICINCO CON 50/100". Every word has a blank before
// it, zero has no words and the sign is not told.
std::string Traductor(double importe, int decimales);

}  // namespace tizaro
