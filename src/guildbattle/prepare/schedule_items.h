/*
 * Declares the three kinds of item that the prepare screens are built from: schedule rows, guild
 * cards and MVP items. Each is filled through an Init method that keeps the record it was given,
 * and the accessors and click handlers work from that stored record. An item must therefore be
 * initialised before its accessors give anything but empty values.
 */
#pragma once

#include <optional>

#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "model/guildbattle/guild_battle_history.h"
#include "model/guildbattle/guild_battle_schedule.h"
#include "model/guildbattle/guild_battle_special_rule_schedule.h"
#include "model/guildbattle/user_guild_battle_history.h"
#include "model/livebattle/guild_battle.h"

namespace olvane {

// Names are enough here for the fields and references; the source file includes the full types.
class Label;
class Picture;
class Sprite;
struct Guild;

// One row of the prepare page's grid: a slot to come, the current match, or a battle of today that has finished.
class ListItemBattleScheduleCtrl : public Component {
  COMPONENT(ListItemBattleScheduleCtrl, Component);

 public:
  enum class TYPE { Schedule, Match, History };
  // Decides both the date in the title and which set of back line wishes the row reads and writes.
  enum class SCHEDULE_DAY { Today, Tomorrow };
  // The last place of the front line, from 0.
  static constexpr int FRONT_INDEX_NUMBER = 4;

  // The place counts from 0 across both lines: 0 to 4 are the front, and 5 is the first of the
  // back.
  void InitWithSchedule(const Rec<GuildBattleSchedule>& schedule, SCHEDULE_DAY day, int place);
  void InitWithMatch(const Rec<GuildBattle>& match);
  // An empty rating means that the default label is left standing for that side.
  void InitWithHistory(const Rec<GuildBattleHistory>& history, std::optional<int> allyRating,
                       std::optional<int> enemyRating);
  // Redraws the line, the place and the mark without a full Init, so it can be called again
  // whenever the place changes.
  void UpdateHopeBackViews(int place);
  // False as well when the user has no guild record or the row has no slot from 1 to 3.
  bool IsHopeBack() const;
  // The slot that the row shows, where it shows one to come.
  const Rec<GuildBattleSchedule>& Schedule() const { return guildBattleSchedule; }
  // The past battle that the row shows, and the guild it was fought against.
  const Rec<GuildBattleHistory>& History() const { return guildBattleHistory; }
  const Rec<Guild>& EnemyGuild() const { return enemyGuild; }

  Routine OnClickHomeBack();
  Routine OnClickMemberRank();
  void OnClickResult();
  void OnClickBattleResultDetailCount();
  void OnClickEnemy();
  void OnClickSpecialRuleDetail();
  void OnClickShowBattleLog();

  // Init does not set this; it has to be assigned from outside before the rule detail button can
  // show anything.
  Rec<GuildBattleSpecialRuleSchedule> guildBattleSpecialRuleSchedule;

  // The fields from here on are public, so that code outside the row can fill and place them. Init
  // leaves the rule fields alone, but moves buttonTopLine and resizes bg for a history row.
  Wired<Label> ruleLabel{this, "ruleLabel"};
  WiredList<Label> ruleLabels{this, "ruleLabels"};
  Wired<Sprite> elmRule{this, "elmRule"};
  Wired<SceneObject> ruleTitle{this, "ruleTitle"};
  Wired<SceneObject> ruleDetailButton{this, "ruleDetailButton"};
  Wired<SceneObject> buttonTopLine{this, "buttonTopLine"};
  Wired<Sprite> bg{this, "bg"};
  Wired<SceneObject> buttonsRoot{this, "buttonsRoot"};
  Wired<Sprite> hopeBackButtons{this, "hopeBackButtons"};

 private:
  // Expects the record for the given type to be stored already, as it reads the fields and not a
  // parameter.
  void Init(TYPE type, int place, std::optional<int> allyRating, std::optional<int> enemyRating);
  int Number() const;

  Wired<Label> titleLabel{this, "titleLabel"};
  Wired<Label> myBpLabel{this, "myBpLabel"};
  Wired<Label> enemyBpLabel{this, "enemyBpLabel"};
  Wired<Label> enemyNameLabel{this, "enemyNameLabel"};
  Wired<Label> rankingLabel{this, "rankingLabel"};
  Wired<SceneObject> frontLabel{this, "frontLabel"};
  Wired<SceneObject> backLabel{this, "backLabel"};
  Wired<Label> decideTimeLabel{this, "decideTimeLabel"};
  Wired<SceneObject> aboutTimeLabel{this, "aboutTimeLabel"};
  Wired<Label> allyRatingLabel{this, "allyRatingLabel"};
  Wired<Label> enemyRatingLabel{this, "enemyRatingLabel"};
  // Stands in for the rating until a real one is shown, and is then hidden.
  Wired<SceneObject> allyRatingDefaultLabel{this, "allyRatingDefaultLabel"};
  Wired<SceneObject> enemyRatingDefaultLabel{this, "enemyRatingDefaultLabel"};
  Wired<Sprite> iconSprite{this, "iconSprite"};
  // Its active state is more than display: a click on the back line button sends the opposite of
  // it.
  Wired<SceneObject> hopeBackChecked{this, "hopeBackChecked"};
  Wired<SceneObject> lineRnakingLayout{this, "lineRnakingLayout"};
  Wired<SceneObject> bpLayout{this, "bpLayout"};
  Wired<SceneObject> resultButtons{this, "resultButtons"};
  Wired<SceneObject> enemyButtons{this, "enemyButtons"};
  Wired<SceneObject> memberRankButton{this, "memberRankButton"};
  Wired<SceneObject> detailButtons{this, "detailButtons"};

  // Each InitWith call sets one of these three records, and the others stay as they were, null in
  // a new row. The handlers test or pass on the record that belongs to their button.
  Rec<GuildBattleSchedule> guildBattleSchedule;
  Rec<GuildBattleHistory> guildBattleHistory;
  Rec<GuildBattle> guildBattle;
  // Only a row for a slot to come sets this; the other types never read it while being filled.
  SCHEDULE_DAY scheduleDay = SCHEDULE_DAY::Today;
  // Found during Init for a match or a history row. It can stay null there too, so users must
  // check it.
  Rec<Guild> enemyGuild;
};

// One of the two guild cards of a battle whose enemy is decided.
class MatchGuildItemCtrl : public Component {
  COMPONENT(MatchGuildItemCtrl, Component);

 public:
  // Local x of the rating block: the player's card has it left of its parent's origin, the enemy's
  // card right of it.
  static constexpr float allyRatingLayoutPosition = -93;
  static constexpr float enemyRatingLayoutPosition = 80;

  // The battle is kept for the member list popup, while the guild fills the card. A null guild is
  // accepted and leaves the card unfilled.
  void Init(const Rec<GuildBattle>& match, const Rec<Guild>& guild, bool isEnemy);
  void OnClickMember();
  void OnClickEnemyGuild();
  // The guild whose card this is, the player's or the one it faces.
  const Rec<Guild>& Shown() const { return guild; }

 private:
  Wired<Sprite> gradeSprite{this, "gradeSprite"};
  Wired<Sprite> aceBgSprite{this, "aceBgSprite"};
  Wired<Sprite> guildBgSprite{this, "guildBgSprite"};
  Wired<Label> enemyGuildNameLabel{this, "enemyGuildNameLabel"};
  Wired<Label> myGuildNameLabel{this, "myGuildNameLabel"};
  Wired<Label> aceNameLabel{this, "aceNameLabel"};
  Wired<Label> aceAtkDfnLabel{this, "aceAtkDfnLabel"};
  Wired<Label> guildMemberNumLabel{this, "guildMemberNumLabel"};
  Wired<Label> winCountLabel{this, "winCountLabel"};
  Wired<Label> loseCountLabel{this, "loseCountLabel"};
  Wired<Label> drawCountLabel{this, "drawCountLabel"};
  Wired<Label> ratingLabel{this, "ratingLabel"};
  Wired<SceneObject> defaultRatingLabel{this, "defaultRatingLabel"};
  Wired<Picture> aceImageTexture{this, "aceImageTexture"};
  // Only one of the two buttons is active: the member list on the player's card, the guild page on
  // the enemy's.
  Wired<SceneObject> memberButtonObj{this, "memberButtonObj"};
  Wired<SceneObject> enemyGuildButtonObj{this, "enemyGuildButtonObj"};
  Wired<SceneObject> rookieBadge{this, "rookieBadge"};
  Wired<SceneObject> rookieBonusBadge{this, "rookieBonusBadge"};
  Wired<SceneObject> ratingRoot{this, "ratingRoot"};

  Rec<GuildBattle> guildBattle;
  Rec<Guild> guild;
};

// The front line's MVP by damage, or the back line's by cheering.
class ListItemMvpUserCtrl : public Component {
  COMPONENT(ListItemMvpUserCtrl, Component);

 public:
  // The row must not be null, because its fields are read without a check. Its user may be
  // missing, and PlayerText() then takes the place of the name.
  void InitFront(const Rec<UserGuildBattleHistory>& row);
  void InitBack(const Rec<UserGuildBattleHistory>& row);
  void InitGuildUser(const Rec<UserGuildBattleHistory>& row);
  // Narrower, for the result popup.
  void PopupSize();
  // The member's record of the battle that the item shows, and whether as the front line's best.
  const Rec<UserGuildBattleHistory>& Shown() const { return shown; }
  // Also false before any Init, so it tells the back line only once the item is filled.
  bool IsFront() const { return isFront; }

 private:
  Rec<UserGuildBattleHistory> shown;
  bool isFront = false;
  Wired<Label> userNameLabel{this, "userNameLabel"};
  // Holds damage for the front line and cheering for the back line.
  Wired<Label> damegeLabel{this, "damegeLabel"};
  Wired<Label> guildServePLabel{this, "guildServePLabel"};
  Wired<Picture> userImageTexture{this, "userImageTexture"};
  Wired<Sprite> lineSprite{this, "lineSprite"};
  Wired<Sprite> damageSprite{this, "damageSprite"};
  Wired<Sprite> bgSprite{this, "bgSprite"};
  Wired<SceneObject> userObject{this, "userObject"};
  Wired<SceneObject> rookieBadge{this, "rookieBadge"};
};

}  // namespace olvane
