/*
 * Gives the king battle's presentations one way to reach what surrounds the stage. Parts of the
 * page come from `Attach` and may be missing, so the methods that use them check first or fall
 * back on the stage's own; the king displays and the player's panel are searched for in the world.
 * A presentation takes the screen with `Hold`, moves cameras and the page's root while it plays,
 * and gives the screen back through the returned release.
 */
#include "guildbattle/kingeffect/king_stage_screen.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "guildbattle/king/action_buttons_ctrl_for_guild_battle_event_king.h"
#include "guildbattle/king/guild_battle_event_king_page.h"
#include "guildbattle/king/player_info_ctrl_for_guild_battle_event_king.h"
#include "guildbattle/kingdragon/king_dragon_info_ctrl_base.h"
#include "guildbattle/kingdragon/king_dragon_info_ctrl_for_atlas.h"
#include "guildbattle/kingdragon/king_dragon_info_ctrl_for_vuvevu.h"
#include "model/king/guild_battle_king.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_data_manager.h"
#include "shell/overlays/block_manager.h"

namespace olvane {

namespace {

// Searches the world only while the cache is empty. As long as no such component exists, each call
// searches again and returns null, so callers check the result.
template <class T>
Ref<T> FindCached(Ref<T>& cache) {
  if (!cache) cache = World::FindComponent<T>();
  return cache;
}

bool IsVuvevuKing() {
  const Rec<GuildBattleKing> king = LiveKing();
  return king && king->IsVuvevu();
}

}  // namespace

KingStageScreen::KingStageScreen(Component* owner) : owner(owner) {}

Ref<KingDragonInfoCtrlBase> KingStageScreen::KingDisplay() { return FindCached(kingDisplay); }

Ref<KingDragonInfoCtrlForVuvevu> KingStageScreen::VuvevuDisplay() { return FindCached(vuvevuDisplay); }

Ref<KingDragonInfoCtrlForAtlas> KingStageScreen::AtlasDisplay() { return FindCached(atlasDisplay); }

Ref<PlayerInfoCtrlForGuildBattleEventKing> KingStageScreen::PlayerInfo() { return FindCached(playerInfo); }

bool KingStageScreen::IsAtlasKing() {
  const Rec<GuildBattleKing> king = LiveKing();
  return king && king->IsAtlas();
}

bool KingStageScreen::IsAtlasMeteorPhase() {
  if (!IsAtlasKing()) return false;
  const Ref<KingDragonInfoCtrlForAtlas> atlas = AtlasDisplay();
  return atlas && atlas->IsMeteorPhase();
}

bool KingStageScreen::BannerHolds(double since) {
  const Ref<KingDragonInfoCtrlBase> king = KingDisplay();
  return king && king->BannerHolds(since);
}

// A break needs the first king's display; without one it falls through and is shown as a plain hit
// on the king now standing.
void KingStageScreen::PlayKingReaction(const Rec<GuildBattleLog>& log) {
  if (log && log->IsGetBroken()) {
    if (const Ref<KingDragonInfoCtrlForVuvevu> vuvevu = VuvevuDisplay()) {
      vuvevu->PlayBreakMotion(std::nullopt, true);
      vuvevu->Play2DBreakEffect();
      return;
    }
  }
  if (IsAtlasKing()) {
    if (const Ref<KingDragonInfoCtrlForAtlas> atlas = AtlasDisplay()) {
      // The motion is given the total of the log's meteors: entries of 2 and 1 pass 3, and no log
      // passes 0.
      atlas->PlayDamageMotion(log ? static_cast<int>(SumOf(log->Meteors)) : 0);
    }
  } else if (IsVuvevuKing()) {
    if (const Ref<KingDragonInfoCtrlForVuvevu> vuvevu = VuvevuDisplay()) vuvevu->PlayDamageMotion();
  }
}

void KingStageScreen::BringMeteorsBack() {
  if (!IsAtlasMeteorPhase()) return;
  // Not checked again, since `IsAtlasMeteorPhase` is true only when this display was found.
  const Ref<KingDragonInfoCtrlForAtlas> atlas = AtlasDisplay();
  atlas->MeteoriteAllAppearance();
  atlas->SyncUpdate();
}

// The two cameras go opposite ways: `rest` true stops the king's and enables the stage's, false
// turns both back. Each call with true needs its match with false.
void KingStageScreen::RestKingCamera(bool rest) {
  if (const Ref<KingDragonInfoCtrlBase> king = KingDisplay()) rest ? king->CameraControlOff() : king->CameraControlOn();
  if (skillCamera) skillCamera->SetEnabled(rest);
}

ReleaseOnce KingStageScreen::Hold() const {
  const UIUpdateHold display = GuildDataManager::HoldUIUpdate();
  const SharedBlockHold block(BlockHold::ForEffect{});
  ResetScrollPosition();
  // The lambda keeps copies of both holds, so they last as long as the returned object and not
  // just this call. The touch block goes first, then the display hold.
  return ReleaseOnce([display, block] {
    block.Release();
    display.Release();
  });
}

void KingStageScreen::ResetScrollPosition() const {
  if (parts.Page) {
    parts.Page->ResetScrollPosition();
  } else if (stageScrollView) {
    stageScrollView->SetLocalY(0);
  }
}

const Ref<SceneObject>& KingStageScreen::ScrollView() const {
  // The cast gives both arms one type. With mixed types the choice could make a temporary, and the
  // returned reference would outlive it.
  return parts.ScrollView ? parts.ScrollView : static_cast<const Ref<SceneObject>&>(stageScrollView);
}

void KingStageScreen::PlayRoot(const char* state) const {
  if (!parts.RootAnimator) return;
  // Enabled first, since the animator may be standing disabled; the state then plays from its
  // start, even if it was already running.
  parts.RootAnimator->SetEnabled(true);
  parts.RootAnimator->Play(state, 0);
}

void KingStageScreen::EnableRoot() const {
  if (parts.RootAnimator) parts.RootAnimator->SetEnabled(true);
}

void KingStageScreen::RefreshActionButtons() const {
  if (parts.ActionButtons) parts.ActionButtons->updateActionButtonSprite();
}

}  // namespace olvane
