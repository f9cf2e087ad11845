/*
 * Makes the lottery slime appear when the user's capture row brings a token other than the one
 * last shown. The shown token is shared by ReCreateSlime and ResetLotterySlimeToken.
 */
#include "model/capture/lottery_slime.h"

#include "base/per_run.h"
#include "model/capture/user_capture.h"
#include "model/core/table.h"
#include "model/user/user.h"

namespace olvane {
namespace {

constexpr int LOTTERY_SLIME_ID = 92;

PerRun<std::optional<int>> appearedToken;

}  // namespace

RECORD(LotterySlime, COLUMNS(Id));
RECORD(ParamLotterySlimeReward, COLUMNS(ItemId), COUNTS(Amount), LINK(Item, ItemId));

Rec<LotterySlime> LotterySlime::Instance() {
  return Make([](LotterySlime& slime) { slime.Id = LOTTERY_SLIME_ID; });
}

Rec<LotterySlime> LotterySlime::ReCreateSlime() {
  const Rec<UserCapture> capture = User::Me()->UserCapture();
  // Leaves before the token is noted, so a slime held back by a battle can still appear
  // afterwards.
  if (!capture || !capture->LotteryToken || User::Me()->InBattle()) return nullptr;
  // Token 7 gives a slime once; the next call with 7 gives null, and 8 gives a slime again.
  if (*appearedToken == capture->LotteryToken) return nullptr;
  *appearedToken = capture->LotteryToken;
  return Instance();
}

// After this the same token can bring the slime once more.
void LotterySlime::ResetLotterySlimeToken() { appearedToken->reset(); }

}  // namespace olvane
