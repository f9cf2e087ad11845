/*
 * Reads the UR ticket's board from a draw's answer and works out which panel the light passes
 * last. Panels won earlier drop out of the ring, so the neighbour of the hit panel is sought among
 * the remaining ones.
 */
#include "model/gacha/roulette_data.h"

#include "base/sequences.h"
#include "framework/ks_const.h"
#include "model/core/table.h"

namespace olvane {

RECORD(RoulettePanelData, COLUMNS(rate, grade, received_at));
RECORD(RouletteData, COLUMNS(receive_panel_index, cut_in, panels));

RecList<RoulettePanelData> RouletteData::GetRemainPanelList() const {
  return Seq::Where(panels, &RoulettePanelData::IsRemaining);
}

bool RouletteData::IsRareBeforeHitPanel() const {
  const RecList<RoulettePanelData> ring = GetRemainPanelList();
  // receive_panel_index counts all panels, so it is turned into a place in the ring. With panel 1
  // of five already won, a hit on panel 2 is place 1, and its neighbour is panel 0.
  const int hit = Seq::IndexOf(ring, Seq::AtOrNull(panels, receive_panel_index));
  if (hit < 0) return false;
  // The first place wraps round to the last.
  return (hit == 0 ? ring.back() : ring.at(hit - 1))->IsGold();
}

int RouletteGachaParam::GetCurrentRate(const Data& answer) {
  return answer[KsConst::GACHA_RESPONSE_KEY_ROULETTE_PARENT][KsConst::GACHA_RESPONSE_KEY_ROULETTE_RATE].ToInt();
}

Rec<RouletteData> RouletteGachaParam::GetRouletteData(const Data& answer) {
  const Data ticket = answer[KsConst::GACHA_RESPONSE_KEY_ROULETTE_PARENT];
  return ticket[KsConst::GACHA_RESPONSE_KEY_ROULETTE_ROULETTEDATA].As<RouletteData>();
}

}  // namespace olvane
