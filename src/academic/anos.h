// The years of study of each school year: their names on the screens and on transcripts, and the end of the year.
#pragma once

namespace tizaro {

void AbmAnos();

}  // namespace tizaro
