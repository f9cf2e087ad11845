#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/rec.h"
#include "guildbattle/live/battle_page_ways.h"
#include "guildbattle/live/guild_battle_ctrl_base.h"
#include "model/units/skill.h"

namespace olvane {

class AsyncChanger;
class Label;
class MarqueeAnimation;
class SpriteLabel;

// The battle header: both guilds' names and points, the tug of war between them, the time left and the running line.
class HeaderCtrl : public GuildBattleCtrlBase {
  COMPONENT(HeaderCtrl, GuildBattleCtrlBase);

 public:
  void Init() override;
  void AlwaysUpdate() override;
  void SyncUpdate() override;
  void ManualUpdateForTutorial(int playerBP, int enemyBP);
  // The lesson's loss time left, beside its marker.
  void ShowTutorialTimeLeft(int seconds);
  std::int64_t currentPlayerBP() const;
  std::int64_t currentEnemyBP() const;

  float bpGaugeDuration = 1;
  float maxBpGage = 1.6f;
  float minBpGage = 0.4f;

 private:
  void UpdateGauges(std::int64_t own, std::int64_t enemy, bool evenWhenNone);
  void ShowTime();
  void NextMarquee();
  void AdvanceSkillKind();

  Wired<Label> _GuildNameLabel{this, "_GuildNameLabel"};
  Wired<Label> _EnemyGuildNameLabel{this, "_EnemyGuildNameLabel"};
  Wired<SceneObject> TimeGroup{this, "TimeGroup"};
  Wired<SceneObject> TimeHeadline{this, "TimeHeadline"};
  Wired<SpriteLabel> TimeMinutes{this, "TimeMinutes"};
  Wired<SpriteLabel> TimeSeconds{this, "TimeSeconds"};
  Wired<SceneObject> TimeLossTime{this, "TimeLossTime"};
  void ShowLossTimeAhead();
  std::optional<BattlePageWays::LossTimeShown> shownLossTimeAhead;
  Wired<Label> TimeLossTimeAhead{this, "TimeLossTimeAhead"};
  Wired<SceneObject> PlayerBPGauge{this, "PlayerBPGauge"};
  Wired<SceneObject> EnemyBPGauge{this, "EnemyBPGauge"};
  Wired<AsyncChanger> AsyncPlayerBP{this, "AsyncPlayerBP"};
  Wired<AsyncChanger> AsyncEnemyBP{this, "AsyncEnemyBP"};
  Wired<AsyncChanger> AsyncPlayerBPGauge{this, "AsyncPlayerBPGauge"};
  Wired<AsyncChanger> AsyncEnemyBPGauge{this, "AsyncEnemyBPGauge"};
  Wired<SceneObject> BPEffect{this, "BPEffect"};
  Wired<MarqueeAnimation> _MarqueeAnimation{this, "_MarqueeAnimation"};

  std::int64_t lastMessageCreatedAt = -1;
  // The whole seconds left that the clock shows, so that a re-read within the same second writes nothing.
  std::int64_t shownSecondsLeft = -1;
  bool beforeMarqueeRule = false;
  Skill::KIND skillKind = Skill::KIND::Assault;
};

}  // namespace olvane
