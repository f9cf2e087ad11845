#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/params.h"
#include "base/rec.h"
#include "engine/content/template.h"
#include "guildbattle/live/guild_battle_ctrl_base.h"

namespace olvane {

class Animator;
class AsyncChanger;
class Bar;
class GuildBattleApHealPopupForEventKing;
class GuildBattleEventKingHeroPopup;
class GuildBattleHeartPopup;
class GuildBattleSkillDetailPopup;
class GuildBattleSkillSelectPopupForEventKing;
class MemberListPopup;
class Sprite;
class SpriteLabel;
struct Skill;
struct Special;
struct UserDeckSkill;

// The popup hub of the king battle screen: it makes each popup on first use and afterwards only shows and hides it,
// keeps the header's AP and HP gauges, which the popups borrow, stretches the black backdrop behind the scrolling
// view, hands the player's dragon break and hero choices to the stage, and holds the rules its skill popups show:
// what a skill costs now against the king, how often it can still be used, and the order of the deck's skills.
class PopupCtrlForGuildBattleEventKing : public GuildBattleCtrlBase {
  COMPONENT(PopupCtrlForGuildBattleEventKing, GuildBattleCtrlBase);

 public:
  static constexpr int BG_DEFAULT_HEIGHT = 588;
  static constexpr int BG_MAX_HEIGHT = 1280;
  static constexpr int HP_VALUE_SPRITE_MAX_WIDTH = 270;
  static constexpr int MAGIC_SUBTRACT_VALUE = 10;

  void Init() override;
  void AlwaysUpdate() override;

  static int ActualApCost(const Rec<Skill>& skill);
  // -1 for unlimited.
  static int SkillUsableNum(const Rec<UserDeckSkill>& deckSkill);
  static std::string SkillUsableDisplayNum(int usableNum);
  static RecList<UserDeckSkill> ToPopupViewSkills(const RecList<UserDeckSkill>& deckSkills);
  // The backdrop's height for the scroll view's local and world height.
  static int BackdropHeight(float localY, float worldY);

  void ShowAssaultPopup();
  void ShowMagicPopup();
  void ShowHealPopup();
  void ShowHeartPopup();
  void showAllyActiveHeartPopup();
  void ShowHeroPopup();
  void ShowApHealPopup();
  void ShowAllyMemberListPopup();
  void AllPopupClose();
  void InvokeSpecial(bool self, int damage, Rec<Special> sp);
  void Skip3DEffect();
  void PlayUIBlockForAttackOfDragon();
  void PlayUIRedisplayForAttackOfDragon();

  Ref<GuildBattleEventKingHeroPopup> HeroPopup();
  Ref<GuildBattleSkillSelectPopupForEventKing> SkillSelectPopup();
  Ref<GuildBattleSkillDetailPopup> SkillDetailPopup();
  Ref<GuildBattleApHealPopupForEventKing> ApHealPopup();
  Ref<MemberListPopup> memberListPopup();

  float gaugeDuration = 0.6f;
  Template heroPopupTemplate;
  Template memberListPopupTemplate;
  Template skillSelectPopupTemplate;
  Template skillDetailPopupTemplate;
  Template apHealPopupTemplate;
  Wired<SceneObject> DisplayBlock{this, "DisplayBlock"};
  Wired<SceneObject> Gauges{this, "Gauges"};

 private:
  Ref<SceneObject> MakePopup(const Template& source, Params param);
  Ref<GuildBattleHeartPopup> userHeartPopup();
  Ref<GuildBattleHeartPopup> userSubbreakPopup();
  Ref<GuildBattleHeartPopup> ActiveHeartPopup();
  void InvokeHeartReady(std::int64_t heartId);
  void InvokeSubbreakReady(std::int64_t subbreakId);
  void FitHp();
  Routine StretchBackdrop();

  Wired<SceneObject> PopupRoot{this, "PopupRoot"};
  Wired<Animator> PopupRootAnimator{this, "PopupRoot"};
  Wired<AsyncChanger> ApValue{this, "ApValue"};
  Wired<Bar> ApProgress{this, "ApProgress"};
  Wired<AsyncChanger> HpValue{this, "HpValue"};
  Wired<Bar> HpProgress{this, "HpProgress"};
  Wired<Sprite> BgBlack{this, "BgBlack"};
  Wired<SceneObject> ScrollView{this, "ScrollView"};

  std::vector<Ref<SceneObject>> popups;
  Ref<GuildBattleHeartPopup> _userHeartPopup;
  Ref<GuildBattleHeartPopup> _userSubbreakPopup;
  bool heartPopupsMade = false;
  Ref<GuildBattleHeartPopup> activeHeartPopup;
  Ref<GuildBattleEventKingHeroPopup> _heroPopup;
  Ref<MemberListPopup> _memberListPopup;
  Ref<GuildBattleSkillSelectPopupForEventKing> _skillSelectPopup;
  Ref<GuildBattleSkillDetailPopup> _skillDetailPopup;
  Ref<GuildBattleApHealPopupForEventKing> _apHealPopup;
  // Where the gauges stand while no popup borrows them.
  Ref<SceneObject> gaugesHome;
  Vec3 gaugesHomePosition;
  int prevMaxHitPoint = 0;
};

}  // namespace olvane
