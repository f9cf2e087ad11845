/*
 * Extends the common popup hub with the popups and timers of the live battle, and lends the skill
 * popups a few static rules that need no hub instance. Those rules feed one another's callers:
 * ToPopupViewSkills gives the list to lay out, SkillUsableNum the count for each entry,
 * SkillUsableDisplayNum its text and ActualApCost the price to compare with the player's AP. The
 * popups themselves are reached through accessors, each paired with a template and a private
 * reference.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/params.h"
#include "base/rec.h"
#include "engine/content/template.h"
#include "guildbattle/live/battle_page_ways.h"
#include "guildbattle/live/guild_battle_popup_hub.h"

namespace olvane {

class GuildBattleApHealPopup;
class GuildBattleHeartPopup;
class GuildBattleInfoPopup;
class GuildBattleSkillDetailPopup;
class GuildBattleSkillSelectPopup;
class Label;
class SpriteAlign;
class SpriteLabel;
struct Skill;
struct UserDeckSkill;

// The battle screen's popup hub: besides what every hub does, it drives the time left that the popups borrow, opens
// the enemy's side and the battle's info, and holds the rules the skill popups share.
class PopupCtrl : public GuildBattlePopupHub {
  COMPONENT(PopupCtrl, GuildBattlePopupHub);

 public:
  // LayOutPages begins a page at each index that is a multiple of this, so 13 paged skills make
  // three pages of 6, 6 and 1.
  static constexpr int SKILL_ITEMS_PER_PAGE = 6;

  void AlwaysUpdate() override;

  static int ActualApCost(const Rec<Skill>& skill);
  // Gives -1 for a skill without a limit and 0 for one that is used up, so test for -1 before
  // treating the result as an amount.
  static int SkillUsableNum(const Rec<UserDeckSkill>& deckSkill);
  static std::string SkillUsableDisplayNum(int usableNum);
  // Keeps one entry for each SkillId, so the result can be shorter than the deck's own list.
  static RecList<UserDeckSkill> ToPopupViewSkills(const RecList<UserDeckSkill>& deckSkills);

  void ShowAssaultPopup();
  void ShowMagicPopup();
  void ShowHealPopup();
  void ShowBackupPopup();
  void ShowShootPopup();
  void ShowYellPopup();
  void ShowEnemyMemberListPopup();
  void ShowBattleInfoPopup();
  void ShowApHealPopup() override;
  void showEnemyActiveHeartPopup();
  void UpdateSkillSelectPopupHeart(bool isEnemy, bool emptyMain, bool emptySub, bool isActive, bool isEffective,
                                   std::optional<TimeSpan> time);
  void InvokeHeartReady(std::int64_t heartId) override;
  void InvokeSubbreakReady(std::int64_t subbreakId) override;
  void HideMemberListPopup() { AllPopupClose(); }
  void Skip3DEffect();
  void ManualUpdateForTutorial(int ap, int usableNum);
  void ShowTutorialTimeLeft(int seconds);
  void TestUsersApi();

  Ref<GuildBattleSkillSelectPopup> skillSelectPopup();
  Ref<GuildBattleSkillDetailPopup> SkillDetailPopup() override;
  Ref<GuildBattleInfoPopup> BattleInfoPopup();
  Ref<GuildBattleApHealPopup> ApHealPopup();
  Ref<GuildBattleHeartPopup> userHeartPopup() override;

  Template skillSelectPopupTemplate;
  Template skillDetailPopupTemplate;
  Template battleInfoPopupTemplate;
  Template apHealPopupTemplate;

 protected:
  bool PresentationAhead() const override;
  std::string ApGaugeText(int value) const override;

 private:
  void ShowRemainingTime();

  Wired<SceneObject> TimesRoot{this, "TimesRoot"};
  Wired<SceneObject> TimeHeadline{this, "PopupTimeHeadline"};
  Wired<SpriteLabel> TimeMinutes{this, "PopupTimeMinutes"};
  Wired<SpriteLabel> TimeSeconds{this, "PopupTimeSeconds"};
  Wired<SceneObject> TimeLossTime{this, "PopupTimeLossTime"};
  void ShowLossTimeAhead();
  std::optional<BattlePageWays::LossTimeShown> shownLossTimeAhead;
  Wired<Label> TimeLossTimeAhead{this, "PopupTimeLossTimeAhead"};

  Ref<GuildBattleSkillSelectPopup> _skillSelectPopup;
  Ref<GuildBattleSkillDetailPopup> _skillDetailPopup;
  Ref<GuildBattleInfoPopup> _battleInfoPopup;
  Ref<GuildBattleApHealPopup> _apHealPopup;
};

}  // namespace olvane
