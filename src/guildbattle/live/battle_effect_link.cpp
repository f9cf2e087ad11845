#include "guildbattle/live/battle_effect_link.h"

#include "model/livebattle/guild_battles_api.h"
#include "model/livebattle/guild_data_manager.h"
#include "net/api_common.h"
#include "shell/overlays/block_manager.h"

namespace olvane::BattleEffectLink {

// TODO(guildbattle): hand these to BattleEffectCtrl on "3DObjRoot" once the stage is in the scene; until then each
// action only releases the screen and the state holder shows its result.

Routine BeforeInitForTutorial(Host host) { co_return; }

void StartEffect(const Data& log, std::shared_ptr<AssetBundle> effect, Done lift) {
  if (lift) lift();
  if (const auto state = GuildDataManager::Instance()) state->EnableUIUpdate = true;
}

void Skip3DEffect() {}

Routine InvokeHeartReady(Host host, std::int64_t id, bool isSub, Done onEnd) {
  BlockManager::Show();
  const Data answer = co_await (isSub ? GuildBattlesApi::ActionSubbreak(id) : GuildBattlesApi::ActionHeart(id));
  BlockManager::Hide();
  if (!ApiCommon::HasError(answer)) {
    if (const auto state = GuildDataManager::Instance()) state->StatusRefresh(answer);
  }
  if (onEnd) onEnd();
}

void HeartEffect(const Rec<UserBeastHeart>& owned, bool isEnemy, Done onEnd) {
  if (onEnd) onEnd();
}

}  // namespace olvane::BattleEffectLink
