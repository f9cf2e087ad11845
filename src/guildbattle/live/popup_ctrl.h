#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/params.h"
#include "base/rec.h"
#include "engine/content/template.h"
#include "guildbattle/live/guild_battle_ctrl_base.h"

namespace olvane {

class AsyncChanger;
class Bar;
class GuildBattleApHealPopup;
class GuildBattleHeartPopup;
class GuildBattleInfoPopup;
class GuildBattleSkillDetailPopup;
class GuildBattleSkillSelectPopup;
class MemberListPopup;
class SpriteAlign;
class SpriteLabel;
struct Skill;
struct UserDeckSkill;

// Owns the battle screen's popups, each made on first use and afterwards only shown and hidden; drives the AP and HP
// gauges and the time left that they borrow; and holds the rules the skill popups share.
class PopupCtrl : public GuildBattleCtrlBase {
  COMPONENT(PopupCtrl, GuildBattleCtrlBase);

 public:
  static constexpr int SKILL_ITEMS_PER_PAGE = 6;
  static constexpr int HP_VALUE_SPRITE_MAX_WIDTH = 270;

  void Init() override;
  void AlwaysUpdate() override;

  static int ActualApCost(const Rec<Skill>& skill);
  static int SkillUsableNum(const Rec<UserDeckSkill>& deckSkill);
  static std::string SkillUsableDisplayNum(int usableNum);
  static RecList<UserDeckSkill> ToPopupViewSkills(const RecList<UserDeckSkill>& deckSkills);

  void ShowAssaultPopup();
  void ShowMagicPopup();
  void ShowHealPopup();
  void ShowBackupPopup();
  void ShowShootPopup();
  void ShowYellPopup();
  void ShowAllyMemberListPopup();
  void ShowEnemyMemberListPopup();
  void ShowBattleInfoPopup();
  void ShowApHealPopup();
  void ShowHeartPopup();
  void showAllyActiveHeartPopup();
  void showEnemyActiveHeartPopup();
  void UpdateSkillSelectPopupHeart(bool isEnemy, bool emptyMain, bool emptySub, bool isActive, bool isEffective,
                                   std::optional<TimeSpan> time);
  void InvokeHeartReady(std::int64_t heartId);
  void InvokeSubbreakReady(std::int64_t subbreakId);
  void AllPopupClose();
  void HideMemberListPopup() { AllPopupClose(); }
  void Skip3DEffect();
  void ManualUpdateForTutorial(int ap, int usableNum);
  void TestUsersApi();

  Ref<GuildBattleSkillSelectPopup> skillSelectPopup();
  Ref<GuildBattleSkillDetailPopup> SkillDetailPopup();
  Ref<GuildBattleInfoPopup> BattleInfoPopup();
  Ref<GuildBattleApHealPopup> ApHealPopup();
  Ref<MemberListPopup> memberListPopup();
  Ref<GuildBattleHeartPopup> userHeartPopup();
  Ref<GuildBattleHeartPopup> userSubbreakPopup();

  float gaugeDuration = 1;
  Template skillSelectPopupTemplate;
  Template skillDetailPopupTemplate;
  Template battleInfoPopupTemplate;
  Template apHealPopupTemplate;
  Template memberListPopupTemplate;
  Wired<SceneObject> DisplayBlock{this, "DisplayBlock"};
  Wired<SceneObject> Gauges{this, "Gauges"};

 private:
  Ref<SceneObject> MakePopup(const Template& source, Params param);
  Ref<SceneObject> MakePopup(std::string_view path, Params param);
  Ref<GuildBattleHeartPopup> ActiveHeartPopup();
  void ShowRemainingTime();
  void FitHp();

  Wired<SceneObject> PopupRoot{this, "PopupRoot"};
  Wired<AsyncChanger> ApValue{this, "ApValue"};
  Wired<Bar> ApProgress{this, "ApProgress"};
  Wired<AsyncChanger> HpValue{this, "HpValue"};
  Wired<Bar> HpProgress{this, "HpProgress"};
  Wired<SceneObject> TimesRoot{this, "TimesRoot"};
  Wired<SceneObject> TimeHeadline{this, "PopupTimeHeadline"};
  Wired<SpriteLabel> TimeMinutes{this, "PopupTimeMinutes"};
  Wired<SpriteLabel> TimeSeconds{this, "PopupTimeSeconds"};
  Wired<SceneObject> TimeLossTime{this, "PopupTimeLossTime"};

  Ref<GuildBattleHeartPopup> _userHeartPopup;
  Ref<GuildBattleHeartPopup> _userSubbreakPopup;
  bool heartPopupsMade = false;
  Ref<MemberListPopup> _memberListPopup;
  Ref<SceneObject> memberListPopupRoot;
  Ref<GuildBattleSkillSelectPopup> _skillSelectPopup;
  Ref<GuildBattleSkillDetailPopup> _skillDetailPopup;
  Ref<GuildBattleInfoPopup> _battleInfoPopup;
  Ref<GuildBattleApHealPopup> _apHealPopup;
  Ref<GuildBattleHeartPopup> activeHeartPopup;
  std::vector<Ref<SceneObject>> popups;
  // Where the gauges stand while no popup borrows them.
  Ref<SceneObject> gaugesHome;
  Vec3 gaugesHomePosition;
  int prevMaxHitPoint = 0;
};

}  // namespace olvane
