#include "guildbattle/king/king_battle_link.h"

#include "assets/simple_assets.h"
#include "engine/scene/scene_object.h"
#include "guildbattle/effect/effect_parameter.h"
#include "guildbattle/kingdragon/king_dragon_info_ctrl_for_atlas.h"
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

Ref<KingDragonInfoCtrlBase> Display(const Ref<SceneObject>& page) {
  return page ? page->Get<KingDragonInfoCtrlBase>() : nullptr;
}

Ref<KingDragonInfoCtrlForAtlas> AtlasDisplay(const Ref<SceneObject>& page) {
  return page ? page->Get<KingDragonInfoCtrlForAtlas>() : nullptr;
}

}  // namespace

void InitResource(const Ref<SceneObject>& page, std::shared_ptr<SimpleAssets> assets) {
  if (const auto display = Display(page)) display->InitResource(std::move(assets));
}

void SetLevelToDragonAttackGuildBattleLog(const Ref<SceneObject>& page, const Rec<GuildBattleLog>& log) {
  if (const auto display = Display(page)) display->SetLevelToDragonAttackGuildBattleLog(log);
}

GuildBattleKing::BATTLE_PHASE BattlePhase(const Ref<SceneObject>& page) {
  const auto display = AtlasDisplay(page);
  return display ? display->battlePhase() : GuildBattleKing::BATTLE_PHASE::Default;
}
bool IsMeteorPhase(const Ref<SceneObject>& page) { return AtlasDisplay(page) && AtlasDisplay(page)->IsMeteorPhase(); }
bool IsDefendPhase(const Ref<SceneObject>& page) { return AtlasDisplay(page) && AtlasDisplay(page)->IsDefendPhase(); }
bool IsDefeatPhase(const Ref<SceneObject>& page) { return AtlasDisplay(page) && AtlasDisplay(page)->IsDefeatPhase(); }
bool IsAssaultBarrier(const Ref<SceneObject>& page) {
  return AtlasDisplay(page) && AtlasDisplay(page)->IsAssaultBarrier();
}
bool IsMagicBarrier(const Ref<SceneObject>& page) { return AtlasDisplay(page) && AtlasDisplay(page)->IsMagicBarrier(); }
bool IsNormalStatus(const Ref<SceneObject>& page) {
  const auto display = AtlasDisplay(page);
  return !display || display->IsNormalStatus();
}

void StartEffect(std::shared_ptr<EffectParameter>, Done cancel, bool, bool) { Release(cancel); }

void InvokeSpecial(const Ref<SceneObject>&, bool, int, const Rec<Special>&) {}

void Skip3DEffect(const Ref<SceneObject>&) {}

Routine InvokeHeartReady(Host, std::int64_t, bool) { co_return; }

void HeartEffectForLog(const Rec<GuildBattleLog>&) {}

void HeartEffectForAtlas(const Rec<GuildBattleLog>&) {}

void ShowHeroBonusInfoEffect() {}

}  // namespace olvane::KingBattleLink
