#pragma once

#include <optional>
#include <vector>

#include "base/date_time.h"
#include "base/rec.h"
#include "engine/content/template.h"
#include "guildbattle/live/guild_battle_ctrl_base.h"

namespace olvane {

class AsyncChanger;
class Bar;
class Label;
class SpriteLabel;
struct GuildBattleLog;

// The player's panel against the king: own HP and AP as moving figures with bars, the members standing, the stun
// balloon, the countdown to the next AP recovery and its effect, the balloons of what allies have just used, and the
// hero bonus counter. When the server does not drive the king's AP recovery, the panel applies it.
class PlayerInfoCtrlForGuildBattleEventKing : public GuildBattleCtrlBase {
  COMPONENT(PlayerInfoCtrlForGuildBattleEventKing, GuildBattleCtrlBase);

 public:
  static constexpr int HP_VALUE_SPRITE_MAX_WIDTH = 274;
  static constexpr int initBalloonDepth = 300;
  static constexpr int maxBalloonDepth = 1000;
  static constexpr int initBalloonDepthForAtlas = -800;
  static constexpr int maxBalloonDepthForAtlas = -100;
  static constexpr int BALLOON_SLOTS = 3;

  void Init() override;
  void AlwaysUpdate() override;
  void SyncUpdate() override;

  // Applies the recovery moments that are due; gives the next one, or none.
  std::optional<DateTime> RecoverAp(bool effectFlg);
  void ShowRecoverAPEffect();
  void ShowActionBalloon(const Rec<GuildBattleLog>& log);
  // Takes the balloons that stand away, as a banner of the king bursts over them; gives the deeds of those that had
  // only just risen, oldest first, which are to rise again after it.
  RecList<GuildBattleLog> PutBalloonsAway();
  void StartHeroBonusInfo();
  void HideHeroBonusInfo();
  void ShowHeroBonus(int bonus);
  void ManualUpdateForTutorial(int ap);

  Template RecoverApTemplate;
  Template BalloonBackTemplate;
  float UpdateDuration = 0.5f;

 private:
  void FitHp();
  // The front members still standing, of all who take part.
  void ShowMemberCount();
  // A faint is told as the strip, counting down, reaches 0: the balloon, and the count of those standing.
  void ShowFaint();
  int NextBalloonDepth();

  Wired<SpriteLabel> HpValue{this, "PlayerHpValue"};
  Wired<SpriteLabel> ApValue{this, "PlayerApValue"};
  Wired<Bar> HpBar{this, "PlayerHpBar"};
  Wired<Bar> ApBar{this, "PlayerApBar"};
  Wired<Label> MemberCountLabel{this, "MemberCountLabel"};
  Wired<SceneObject> StunBalloon{this, "StunBalloon"};
  Wired<Label> StunBalloonLabel{this, "StunBalloonLabel"};
  Wired<SceneObject> RecoverApEffectRoot{this, "RecoverApEffectRoot"};
  Wired<SceneObject> TimeToRecoverApBalloon{this, "TimeToRecoverApBalloon"};
  Wired<Label> TimeToRecoverApLabel{this, "TimeToRecoverApLabel"};
  Wired<SceneObject> HeroBonusInfo{this, "HeroBonusInfo"};
  Wired<SpriteLabel> HeroBonusInfoLabel{this, "HeroBonusInfoLabel"};
  WiredList<SceneObject> PlayerBalloonBackGenes{this, "PlayerBalloonBackGenes"};
  WiredList<SceneObject> EnemyBalloonBackGenes{this, "EnemyBalloonBackGenes"};
  Ref<AsyncChanger> hpAsyncChanger;
  Ref<AsyncChanger> apAsyncChanger;
  int prevMaxHitPoint = 0;
  // The HP that the strip shows, on its way to the state's.
  int shownHp = 0;
  // The blessing's uses that its badge shows.
  int shownHeroBonus = 0;
  struct ShownBalloon {
    Ref<SceneObject> balloon;
    Rec<GuildBattleLog> log;
    double at = 0;
  };
  std::vector<ShownBalloon> shownBalloons;
  int balloonDepth = initBalloonDepth;
  int balloonDepthForAtlas = initBalloonDepthForAtlas;
};

}  // namespace olvane
