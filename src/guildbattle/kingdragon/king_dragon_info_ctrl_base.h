#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/rec.h"
#include "engine/content/template.h"
#include "engine/scene/routine.h"
#include "guildbattle/live/guild_battle_ctrl_base.h"
#include "model/livebattle/guild_data_manager.h"

namespace olvane {

class IAssets;
struct GuildBattleLog;

// The king's display on the king battle page, whichever king is fought. The page hands it the king's bundle before
// `Init`; the battle log hands it the king's attacks; the stage asks it to refresh its gauges after an action and to
// move its models out of the way of a 3D skill effect and back.
class KingDragonInfoCtrlBase : public GuildBattleCtrlBase {
  COMPONENT(KingDragonInfoCtrlBase, GuildBattleCtrlBase);

 public:
  virtual void InitResource(std::shared_ptr<IAssets> assets) {}
  virtual void SetLevelToDragonAttackGuildBattleLog(const Rec<GuildBattleLog>& log) {}
  virtual void UpdateHpAndBarrier() {}
  // The king's HP as its gauge says it, while the gauge is shown: it takes the HP of an action once the action's
  // damage plays, so the other places that name the king's HP follow it rather than the answer.
  virtual std::optional<std::int64_t> ShownKingHp() { return std::nullopt; }
  // The level of the king that the display shows, in every phase: the one its panels and bands name, which stays the
  // fallen king's while its fall plays and comes to the next once the display has gone round to it.
  virtual std::optional<int> ShownKingLevel() { return std::nullopt; }
  // And the most HP that the panel of the gauge names beside it, a fallen king's own while its fall plays.
  virtual std::optional<std::int64_t> ShownKingMaxHp() { return std::nullopt; }
  virtual void PositionSaveFor3DObject() {}
  virtual void OutOfScreenFor3DObject() {}
  virtual void InOfScreenFor3DObject() {}
  virtual void CameraControlOff() {}
  virtual void CameraControlOn() {}

  // Whether one of the king's banners stands over the stage now, or is about to burst: its fall, the words that end a
  // phase, the band that names the king risen. While one stands and fades, the rest of the battle's presentations
  // wait for it (a mate's balloon, a cut-in, a dragon's summoning, a barrier's badge), and the balloons that stood
  // when it burst go from under it.
  virtual bool BannerStands() const { return false; }
  // Whether what waits since `since` waits on: a banner stands, and the wait is not yet longer than any banner lasts.
  bool BannerHolds(double since) const;
  // What an action leaves over the middle of the stage once its total has gone, such as the hero's bonus: the words
  // that end a phase wait for it to go as they wait for a damage number, rather than burst over it unread.
  void KeepPhaseWordsOff(const Ref<SceneObject>& shown);

 protected:
  // Finds the stage's parts as the display starts: the camera rig, made from `rigTemplate` beside the models unless the
  // scene has one, and its home; the background; and where damage numbers play, else `effectRootOr`.
  void TakeStage(const Template& rigTemplate, std::string_view dataRootPath, const Ref<SceneObject>& effectRootOr);

  // A motion of the king holds the battle's displays from its start to its end; a second start keeps the one hold.
  void HoldDisplaysForMotion();
  void ReleaseDisplaysAfterMotion() { std::exchange(motionHold, {}).Release(); }

  // Whether a damage number stands where the stage plays them: an action's total, or the king's blow on the player.
  // The king's banners and phase words burst over the same middle of the stage, so they wait for it to go, which it
  // does by itself in a couple of seconds; a tap that cuts an action short leaves its total standing.
  bool DamageNumberStands() const;
  Routine UntilDamageNumbersGone();
  Routine UntilBannersGone();
  // A banner bursts: the mates' balloons that stand go from under it, and those it cut short come again after it.
  void ClearStageForBanner();

  // The display's cover over the screen while the king moves keeps the taps for after, but the one on the skip band's
  // place, which is the band's.
  void LetTheBandTakeTaps(const Ref<SceneObject>& cover);

  Ref<SceneObject> _13UIEffectRoot;
  Ref<SceneObject> StgBGDayRoot;
  Ref<SceneObject> CameraControlRoot;
  Ref<SceneObject> cameraControlOriginParent;

 private:
  UIUpdateHold motionHold;
  std::vector<Ref<SceneObject>> keptOff;
};

}  // namespace olvane
