#include "guildbattle/king/king_battle_link.h"

#include "assets/simple_assets.h"
#include "engine/scene/scene_object.h"
#include "guildbattle/effect/effect_parameter.h"
#include "model/king/special.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_data_manager.h"

namespace olvane::KingBattleLink {

namespace {

// Without a stage nothing plays: the screen is let go at once.
void Release(const Done& cancel) {
  if (cancel) cancel();
  if (const auto state = GuildDataManager::Instance()) state->EnableUIUpdate = true;
}

}  // namespace

void InitResource(const Ref<SceneObject>&, std::shared_ptr<SimpleAssets>) {}

void SetLevelToDragonAttackGuildBattleLog(const Ref<SceneObject>&, const Rec<GuildBattleLog>&) {}

GuildBattleKing::BATTLE_PHASE BattlePhase(const Ref<SceneObject>&) { return GuildBattleKing::BATTLE_PHASE::Default; }
bool IsMeteorPhase(const Ref<SceneObject>&) { return false; }
bool IsDefendPhase(const Ref<SceneObject>&) { return false; }
bool IsDefeatPhase(const Ref<SceneObject>&) { return false; }
bool IsAssaultBarrier(const Ref<SceneObject>&) { return false; }
bool IsMagicBarrier(const Ref<SceneObject>&) { return false; }
bool IsNormalStatus(const Ref<SceneObject>&) { return true; }

void StartEffect(std::shared_ptr<EffectParameter>, Done cancel, bool, bool) { Release(cancel); }

void InvokeSpecial(const Ref<SceneObject>&, bool, int, const Rec<Special>&) {}

void Skip3DEffect(const Ref<SceneObject>&) {}

Routine InvokeHeartReady(Host, std::int64_t, bool) { co_return; }

void HeartEffectForLog(const Rec<GuildBattleLog>&) {}

void HeartEffectForAtlas(const Rec<GuildBattleLog>&) {}

void ShowHeroBonusInfoEffect() {}

}  // namespace olvane::KingBattleLink
