/*
 * Declares the row for a battle that can be entered, be it the player's own or a request for help.
 * Each Init stores the battle's id and the error callback, and the tap uses both. The rescue
 * record is kept only for a request, which is how the entry tells the two apart.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "base/rec.h"
#include "engine/scene/component.h"
#include "model/raid/battle_data.h"

namespace olvane {

class AsyncChanger;
class Bar;
class Label;
class Picture;
class Sprite;
struct UserRaidBossBattle;

// A battle of the rescue lists: the boss, its HP and combo, who asks, and the way in.
class RaidEventSupportRequestListItem : public Component {
  COMPONENT(RaidEventSupportRequestListItem, Component);

 public:
  // For the player's own battle; the button then invites to the fight and no bonus box is shown.
  void Init(const Rec<UserRaidBossBattle>& ownBattle, std::function<void()> onClickError);
  // For somebody's request; adds the guild or follower icon and the bonus attacks.
  void Init(const Rec<Raid::RescueData>& request, std::function<void()> onClickError);
  void OnClickGoBattle();
  // The battle that the row calls to.
  std::int64_t BattleId() const { return battleDataID; }

 private:
  // Resets the optional parts as well as drawing the common ones, so it must run before an Init
  // turns any on.
  void battleDisp(const UserRaidBossBattle& battle);
  // attackCount is the number of attacks the player has already made in this battle, 0 if not
  // joined.
  void bonusAttackDisp(int attackCount, bool isGuildMember);
  Routine EntryImpl();

  Wired<Sprite> bgSprite{this, "bgSprite"};
  Wired<SceneObject> rareBossEncountLabelSprite{this, "rareBossEncountLabelSprite"};
  Wired<Picture> bossTexture{this, "bossTexture"};
  Wired<Label> bossLevelNumLabel{this, "bossLevelNumLabel"};
  Wired<Label> bossNameLabel{this, "bossNameLabel"};
  Wired<Label> magnificationRescuePoint{this, "magnificationRescuePoint"};
  Wired<AsyncChanger> bossHpAsyncChanger{this, "bossHpAsyncChanger"};
  Wired<Bar> bossHpMainColorProgressBar{this, "bossHpMainColorProgressBar"};
  // Moved by bossHpAsyncChanger's callback, apart from the main bar.
  Wired<Bar> bossHpSubColorProgressBar{this, "bossHpSubColorProgressBar"};
  Wired<Label> bossHpLabel{this, "bossHpLabel"};
  Wired<Label> supportNumLabel{this, "supportNumLabel"};
  Wired<SceneObject> comboRoot{this, "comboRoot"};
  Wired<Label> comboNumLabel{this, "comboNumLabel"};
  Wired<SceneObject> comboChanceObj{this, "comboChanceObj"};
  Wired<Picture> userLeaderOrbTexture{this, "userLeaderOrbTexture"};
  Wired<Label> userNameLabel{this, "userNameLabel"};
  Wired<Sprite> supportTypeTexture{this, "supportTypeTexture"};
  Wired<SceneObject> joinLabelSprite{this, "joinLabelSprite"};
  Wired<Label> supportButtonLabelSprite{this, "supportButtonLabelSprite"};
  Wired<Sprite> supportButtonBgSprite{this, "supportButtonBgSprite"};
  Wired<SceneObject> bonusAttackCountRoot{this, "bonusAttackCountRoot"};
  // The box's own picture: a guild mate's free first attack has its own.
  Wired<Sprite> bonusAttackCountSprite{this, "bonusAttackCountSprite"};
  Wired<Label> bonusAttackCountLabel{this, "bonusAttackCountLabel"};
  // 0 until an Init has run; sent with the entry request.
  std::int64_t battleDataID = 0;
  // Divisor for the sub bar's share, needed after battleDisp has returned.
  std::int64_t maxHp = 0;
  // Null for the player's own battle.
  Rec<Raid::RescueData> rescue;
  // Called after a failed entry, once the row is destroyed; may be empty.
  std::function<void()> onClickError;
};

}  // namespace olvane
