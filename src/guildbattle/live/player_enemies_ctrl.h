#pragma once

#include <array>

#include "base/date_time.h"
#include "base/rec.h"
#include "engine/content/template.h"
#include "guildbattle/live/guild_battle_ctrl_base.h"

namespace olvane {

class AsyncChanger;
struct GuildBattleLog;

// The five front-line members of each side with their faces and HP, the player's mark, the balloons of the skills
// just used, and the hint that a further attack is possible.
class PlayerEnemiesCtrl : public GuildBattleCtrlBase {
  COMPONENT(PlayerEnemiesCtrl, GuildBattleCtrlBase);

 public:
  static constexpr int initBalloonDepth = 300;
  static constexpr int maxBalloonDepth = 900;
  static constexpr int SLOTS = 5;
  // Where a front player sees themselves, under the mark "YOU".
  static constexpr int OWN_SLOT = 0;
  static constexpr int BACK_ANCHORS = 3;

  void Init() override;
  void SyncUpdate() override;
  void ShowActionBalloon(const Rec<GuildBattleLog>& log);
  void OnTapAdditionalAttackInfo();
  Routine BeforeInitForTutorial();
  void ManualUpdateForTutorial(std::array<float, SLOTS> ratios);

  float MinWaitSecs = 2;
  float MaxWaitSecs = 5;
  float HPGaugeDuration = 0.5f;
  Template BalloonFrontTemplate;
  Template BalloonBackTemplate;

 private:
  struct Side {
    std::array<Ref<SceneObject>, SLOTS> slots;
    std::array<Ref<SceneObject>, SLOTS> knocked;
    std::array<Ref<AsyncChanger>, SLOTS> bars;
    std::array<Ref<SceneObject>, SLOTS> balloons;
    std::array<Ref<SceneObject>, BACK_ANCHORS> backBalloons;
    // The member of the slot is down, as the battle holds it, and as the slot shows it.
    std::array<bool, SLOTS> down{};
    std::array<bool, SLOTS> shownDown{};
  };
  void Awake() override;
  // A member who falls is shown knocked out as the bar, counting down, reaches 0 (the player's own slot, as the
  // player's HP strip does too), never beside HP that still falls.
  void Update() override;
  void ShowKnocked(Side& side, int at, bool isEnemy);
  void ShowFaces(Side& side, bool isEnemy);
  void UpdateSide(Side& side, bool isEnemy);
  static void SetFainted(const Ref<SceneObject>& slot, bool fainted);

  std::array<Side, 2> sides;
  Wired<SceneObject> YouMark{this, "YouMark"};
  Wired<SceneObject> AdditionalAttackInfo{this, "AdditionalAttackInfo"};
  DateTime lastCloseAdditionalAttackInfo = DateTime::MinValue();
  int balloonDepth = initBalloonDepth;
};

}  // namespace olvane
