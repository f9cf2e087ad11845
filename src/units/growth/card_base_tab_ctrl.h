#pragma once

#include <optional>
#include <string_view>

#include "base/params.h"
#include "engine/scene/component.h"
#include "engine/scene/wired.h"
#include "framework/ks_strings.h"
#include "model/items/item.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"
#include "units/grid/screens.h"
#include "units/growth/powerup_effect_param.h"
#include "units/growth/screens.h"

namespace olvane {

class PowerupPage;

// The base of the growth page's tabs. A tab keeps the record of its base unit across a request, so that record tells
// the values before it, and the one found again by id those after it. Its links lead into the new tables, though: the
// skills, the break's level and the medals must be read before the request is sent.
class CardBaseTabCtrl : public Component {
  COMPONENT(CardBaseTabCtrl, Component);

 public:
  using Skills = RecList<UserCardSkill>;

  virtual POWERUP_CARD_TAB_STATE TabState() const = 0;
  // Takes the base unit that the page has for this tab.
  virtual void Init(SELECT_TYPE openedWith, const Ref<PowerupPage>& page);
  virtual void OnClickSelectBase() = 0;
  virtual void SetTabActive(bool active) { contents->SetActive(active); }

  // The skills whose level differs, and the orb's own skills whose cap has risen.
  static std::vector<SkillUp> SkillUps(const Skills& oldSkills, const Skills& newSkills);
  static std::vector<SkillUp> SkillLimitUps(const Skills& oldSkills, const Skills& newSkills);

 protected:
  // The growth page on this tab; the same with the grown unit chosen for `kind`.
  ScreenArgs<PowerupPage> CreateBaseParam() const { return {.tabState = TabState()}; }
  ScreenArgs<PowerupPage> CreateAfterEffectParam(SELECT_TYPE kind) const;

  // Opens a picker, which goes back to this tab with the units picked for `kind`.
  void GoSelect(std::string_view page, SELECT_TYPE kind, UnitPick pick) const;
  // Closes all popups and presents the result, on its page or else in the summary. `back` then opens the growth page.
  static void ShowResult(const PowerupEffectParam& result, const ScreenArgs<PowerupPage>& back,
                         bool skipEffect = false);

  // The base alone, or nothing.
  RecList<IUserUnit> BaseAsList() const;
  Rec<UserCard> BaseUserCard() const { return baseUserUnit.As<UserCard>(); }
  Rec<UserBeast> BaseUserBeast() const { return baseUserUnit.As<UserBeast>(); }
  static int PennyHeld();
  static int MedalsHeld();
  // Of the base dragon's sub break or dragon break; none if it has neither.
  std::optional<int> BreakLevel() const;

  Rec<UserCard> NewUserCard() const { return UserCard::Find(baseUserUnit->Id); }
  Rec<UserBeast> NewUserBeast() const { return UserBeast::Find(baseUserUnit->Id); }

  // Outcomes for `ShowResult`.
  using Feeds = RecList<IUserUnit>;
  PowerupEffectParam CreatePowerupByCardEffectParam(const Feeds& feeds, const Skills& oldSkills, int oldMedals,
                                                    bool bigSuccess) const;
  PowerupEffectParam CreatePowerupByItemEffectParam(const Rec<Item>& item, bool bigSuccess) const;
  PowerupEffectParam CreateSkillupEffectParam(const Skills& oldSkills, const Rec<Item>& item) const;
  PowerupEffectParam CreateSkillLimitupEffectParam(const Skills& oldSkills, const Rec<Item>& item) const;
  PowerupEffectParam CreateInheritEffectParam(const Rec<Item>& item, const Rec<Skill>& skill, int oldMedals) const;
  PowerupEffectParam CreateReInheritEffectParam(const Rec<Item>& item, const Rec<Skill>& skill) const;
  PowerupEffectParam CreateEvolEffectParam(const Skills& oldSkills, const Feeds& feeds, int oldMedals) const;
  PowerupEffectParam CreateBurstCardEffectParam(int oldMaxLevel) const;
  PowerupEffectParam CreateLimitBreakCardEffectParam(const Feeds& feeds, int oldStep, const Skills& oldSkills,
                                                     int oldMedals) const;
  PowerupEffectParam CreateBeastupByBeastEffectParam(std::optional<int> oldBreakLevel, const Feeds& feeds,
                                                     bool bigSuccess, int oldMedals) const;
  PowerupEffectParam CreateBeastupByItemEffectParam(std::optional<int> oldBreakLevel, const Rec<Item>& item,
                                                    bool bigSuccess) const;
  PowerupEffectParam CreateBeastHeartUpEffectParam(std::optional<int> oldBreakLevel, const Rec<Item>& item) const;
  PowerupEffectParam CreateBeastBoostUpEffectParam(const Rec<Item>& item) const;
  PowerupEffectParam CreateBurstBeastEffectParam(int oldMaxLevel) const;
  PowerupEffectParam CreateLimitBreakBeastEffectParam(const Feeds& feeds, int oldStep, std::optional<int> oldBreakLevel,
                                                      int oldMedals) const;

  // The selection that opened the page, if one did.
  SELECT_TYPE selectType = SELECT_TYPE::None;
  Rec<IUserUnit> baseUserUnit;
  Ref<PowerupPage> powerupPage;

 private:
  int LevelUpCount() const { return baseUserUnit->GetReloadedUserUnit()->Level - baseUserUnit->Level; }
  int BeastEvolCount() const { return NewUserBeast()->EvolStep - baseUserUnit->EvolStep; }
  PowerupStatus BeforeStatus() const { return PowerupStatus::Of(*baseUserUnit); }
  PowerupStatus AfterStatus() const { return PowerupStatus::Of(*baseUserUnit->GetReloadedUserUnit()); }
  static int MedalCount(int oldMedals) { return MedalsHeld() - oldMedals; }
  Skills NewSkills() const { return NewUserCard()->UserCardSkills(); }
  PowerupEffectParam::LevelGain LevelGain() const;
  PowerupEffectParam::EvolGain EvolGain() const;
  std::optional<HeartUp> Heartup(std::optional<int> oldBreakLevel) const;

  // All that the tab shows, its scroll view included.
  Wired<SceneObject> contents{this, "contents"};
};

}  // namespace olvane
