// The official transcripts of secondary studies, printed on the province's pre-printed sheets.
#pragma once

namespace tizaro {

// Six years of study, three on each side of the sheet.
void Analiticos();
// The three years of the Polimodal level.
void AnaliticosPolimodal();

}  // namespace tizaro
