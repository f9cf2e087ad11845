/*
 * Reads a draw's stamp card and tells which reward the current step pays and which came earlier.
 * Filling the record indexes the rewards by step, and the lookup of the current reward relies on
 * that index. The earlier rewards are filtered from the list itself.
 */
#include "model/gacha/gacha_stamp_param.h"

#include "base/sequences.h"
#include "model/core/table.h"
#include "model/gacha/gacha_data.h"
#include "model/items/item.h"
#include "model/units/beast.h"
#include "model/units/card.h"

namespace olvane {

RECORD(GachaStampParam::StampReward, COLUMNS(Rank, Step, CardId, BeastId, ItemId), COUNTS(Amount), LINK(Card, CardId),
       LINK(Beast, BeastId), LINK(Item, ItemId));
RECORD(GachaStampParam, COLUMNS(CurrentStep, Rewards));

Rec<Item> GachaStampParam::StampReward::ItemData() const { return Item(); }

Rec<GachaStampParam> GachaStampParam::StampGachaData(const Data& answer) {
  return answer[GachaData::GACHA_TYPE_STAMP].As<GachaStampParam>();
}

Rec<GachaStampParam::StampReward> GachaStampParam::CurrentGetReward() const {
  const auto found = rewardsByStep.find(CurrentStep);
  return found == rewardsByStep.end() ? nullptr : found->second;
}

RecList<GachaStampParam::StampReward> GachaStampParam::ReceivedRewards() const {
  // The current step is left out: at step 5, rewards at steps 2, 5 and 8 give only that of step 2.
  const auto earlier = Seq::Where(Rewards, [&](const auto& reward) { return reward->Step < CurrentStep; });
  return Seq::OrderBy(earlier, &StampReward::Step);
}

void GachaStampParam::OnFilled() {
  rewardsByStep.clear();
  // emplace keeps the first of two rewards with the same step, hence the clearing before a refill.
  for (const auto& reward : Rewards) rewardsByStep.emplace(reward->Step, reward);
}

}  // namespace olvane
