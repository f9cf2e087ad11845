#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/params.h"
#include "base/rec.h"
#include "engine/content/template.h"
#include "guildbattle/live/guild_battle_popup_hub.h"

namespace olvane {

class Animator;
class GuildBattleApHealPopupForEventKing;
class GuildBattleEventKingHeroPopup;
class GuildBattleSkillDetailPopup;
class GuildBattleSkillSelectPopupForEventKing;
class Sprite;
class SpriteLabel;
struct Skill;
struct Special;
struct UserDeckSkill;

// The popup hub of the king battle screen: besides what every hub does, it stretches the black backdrop behind the
// scrolling view, hands the player's dragon break and hero choices to the king's stage, and holds the rules its skill
// popups show: what a skill costs now against the king, how often it can still be used, and the order of the deck's
// skills.
class PopupCtrlForGuildBattleEventKing : public GuildBattlePopupHub {
  COMPONENT(PopupCtrlForGuildBattleEventKing, GuildBattlePopupHub);

 public:
  static constexpr int BG_DEFAULT_HEIGHT = 588;
  static constexpr int BG_MAX_HEIGHT = 1280;
  static constexpr int MAGIC_SUBTRACT_VALUE = 10;

  void Init() override;
  void AlwaysUpdate() override;
  // The hero's window while it is open, else null.
  Ref<GuildBattleEventKingHeroPopup> OpenHeroWindow() const;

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
  void ShowHeroPopup();
  void ShowApHealPopup() override;
  void InvokeSpecial(bool self, int damage, Rec<Special> sp);
  void Skip3DEffect();
  void PlayUIBlockForAttackOfDragon();
  void PlayUIRedisplayForAttackOfDragon();

  Ref<GuildBattleEventKingHeroPopup> HeroPopup();
  Ref<GuildBattleSkillSelectPopupForEventKing> SkillSelectPopup();
  Ref<GuildBattleSkillDetailPopup> SkillDetailPopup() override;
  Ref<GuildBattleApHealPopupForEventKing> ApHealPopup();

  PopupCtrlForGuildBattleEventKing();

  Template heroPopupTemplate;
  Template skillSelectPopupTemplate;
  Template skillDetailPopupTemplate;
  Template apHealPopupTemplate;

 protected:
  bool PresentationAhead() const override;
  std::string ApGaugeText(int value) const override;
  void InvokeHeartReady(std::int64_t heartId) override;
  void InvokeSubbreakReady(std::int64_t subbreakId) override;
  void PrepareMemberList(const Ref<MemberListPopup>& popup) override;

 private:
  Routine StretchBackdrop();

  Wired<Animator> PopupRootAnimator{this, "PopupRoot"};
  Wired<Sprite> BgBlack{this, "BgBlack"};
  Wired<SceneObject> FooterRoot{this, "FooterRoot"};
  Wired<SceneObject> ScrollView{this, "ScrollView"};

  Ref<GuildBattleEventKingHeroPopup> heroPopup;
  Ref<GuildBattleSkillSelectPopupForEventKing> _skillSelectPopup;
  Ref<GuildBattleSkillDetailPopup> _skillDetailPopup;
  Ref<GuildBattleApHealPopupForEventKing> _apHealPopup;
};

}  // namespace olvane
