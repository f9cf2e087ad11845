/*
 * Turns each pack id in the first answer into a message for the guide, who has to be set through
 * Init beforehand. The messages do not overwrite, so several packs are spoken in turn.
 */
#include "home/hud/monthly_pack_manager.h"

#include "base/format.h"
#include "home/hud/home_dozuzu_ctrl.h"
#include "model/store/monthly_pack.h"
#include "model/store/user_monthly_pack.h"
#include "model/user/user.h"

namespace olvane {
namespace {

constexpr char RECEIVE_STRING[] = "{0}{1}日目のアイテムを獲得したよ♪\nアイテムはプレゼントから受け取ってね♪";

}  // namespace

DEFINE_COMPONENT(MonthlyPackManager);

Routine MonthlyPackManager::AfterInit(Rec<HomeApi::InitAnswer> home) {
  for (const std::int64_t id : home->MonthlyPackIds) playDozuzu(id);
  co_await NextFrame();
}

void MonthlyPackManager::playDozuzu(std::int64_t packId) {
  const Rec<MonthlyPack> pack = MonthlyPack::Find(packId);
  Rec<UserMonthlyPack> latest;
  for (const Rec<UserMonthlyPack>& owned : User::Me()->MonthlyPacks()) {
    // A pack may be owned more than once; the row that expires last supplies the day count.
    if (owned->MonthlyPackId == packId && (!latest || owned->ExpiredAt > latest->ExpiredAt)) latest = owned;
  }
  if (pack && latest) dozuzu->PublishMessage(Format(RECEIVE_STRING, pack->Label, latest->Counter), 0, false);
}

}  // namespace olvane
