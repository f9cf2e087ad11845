/*
 * Gives the growth tabs their base unit, their way to the pickers and the outcomes they present. A
 * tab notes the values that a request will change, sends it, and then has one of the
 * `Create...EffectParam` methods set the kept base record against the record found again by id.
 * The outcome goes to `ShowResult`, together with the parameters for the return to the growth
 * page. Built before the reply, an outcome would compare the unit with itself and show no gain.
 */
#include "units/growth/card_base_tab_ctrl.h"

#include "model/core/data_manager.h"
#include "model/owned/user_beast_heart.h"
#include "model/owned/user_beast_subbreak.h"
#include "model/units/beast.h"
#include "model/units/card.h"
#include "model/units/skill.h"
#include "model/user/user.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "units/growth/powerup_page.h"
#include "units/growth/result/screens.h"

namespace olvane {
namespace {

// The result of a power-up has stands for so many feeds.
constexpr std::size_t MAX_SHOWN_FEEDS = 8;
// The cap that `SkillLimitUps` assumes for a skill the orb did not have before.
constexpr int UNRAISED_SKILL_CAP = 20;

// Takes the units in their order and stops at `most`: of 10 feeds, a limit of 8 keeps the first 8,
// while the default keeps all. `Master` must suit the kind of the units.
template <class Master>
RecList<Master> MastersOf(const RecList<IUserUnit>& units, std::size_t most = SIZE_MAX) {
  RecList<Master> masters;
  for (std::size_t i = 0; i < std::min(units.size(), most); ++i) masters.push_back(units[i]->Unit().As<Master>());
  return masters;
}

// Callers compare levels and caps of the two rows afterwards, so they rely on an old and a new
// record of one skill being equal under `==`. Returns null if there is none.
Rec<UserCardSkill> FindSame(const RecList<UserCardSkill>& rows, const Rec<UserCardSkill>& wanted) {
  const auto found = std::ranges::find(rows, wanted);
  return found == rows.end() ? nullptr : *found;
}

// Of the dragon's sub break or dragon break; none if it has neither.
std::optional<int> BreakLevelOf(const UserBeast& dragon) {
  if (dragon.IsSubBeast()) return dragon.UserBeastSubbreak()->Level;
  if (dragon.IsMainBeast()) return dragon.UserBeastHeart()->Level;
  return std::nullopt;
}

}  // namespace

DEFINE_COMPONENT(CardBaseTabCtrl, ACTIONS(OnClickSelectBase));

void CardBaseTabCtrl::Init(SELECT_TYPE openedWith, const Ref<PowerupPage>& page) {
  selectType = openedWith;
  powerupPage = page;
  // The base may be null when nothing is chosen. `BaseAsList` allows for that, but the methods
  // that build outcomes do not.
  baseUserUnit = page->BaseOf(TabState());
}

ScreenArgs<PowerupPage> CardBaseTabCtrl::CreateAfterEffectParam(SELECT_TYPE kind) const {
  // Looks the unit up again, so that the page opens with its grown state and not with the record
  // from before the request.
  return {.tabState = TabState(), .selectType = kind, .selected = {baseUserUnit->GetReloadedUserUnit()}};
}

// The pickers share their `Args`, so any of them is opened with those of the orb picker.
void CardBaseTabCtrl::GoSelect(std::string_view page, SELECT_TYPE kind, UnitPick pick) const {
  // Captures plain values and not `this`, since the picker calls it after this tab's page has been
  // left.
  pick.back = [tab = TabState(), kind](const RecList<IUserUnit>& picks) {
    return ScreenParams<PowerupPage>({.tabState = tab, .selectType = kind, .selected = picks});
  };
  PageManager::Go(page, ScreenParams<GridPowerupCardBasePage>(std::move(pick)), {.refreshType = REFRESH_TYPE::Force});
}

void CardBaseTabCtrl::ShowResult(const PowerupEffectParam& result, const ScreenArgs<PowerupPage>& back,
                                 bool skipEffect) {
  PopupManager::DestroyAllPopup();
  // The caller's `result` may be a temporary, so the screen that shows it later shares ownership
  // of a copy.
  const auto outcome = std::make_shared<const PowerupEffectParam>(result);
  const Params table = ScreenParams<PowerupPage>(back);
  // The short way: the summary popup stays over the current page, which is reloaded with the new
  // parameters by the callback.
  if (skipEffect) {
    PopupManager::CreatePopup<PowerupSkipPopup>({.outcome = outcome}, [table] { PageManager::ReloadPage(table); });
    return;
  }
  // Stored under the growth page's path before the scene changes, so the parameters are in place
  // when the effect page leads back there. The effect page itself stays out of the history.
  DataManager::Instance()->SetBeforeSceneParam(ScreenOf<PowerupPage>::PATH, table);
  PageManager::GoScene<PowerupEffectPage>({.outcome = outcome},
                                          {.refreshType = REFRESH_TYPE::Force, .addHistory = false});
}

RecList<IUserUnit> CardBaseTabCtrl::BaseAsList() const {
  // Without this, a tab with no base would hand the picker a list holding a null entry.
  if (!baseUserUnit) return {};
  return {baseUserUnit};
}

int CardBaseTabCtrl::PennyHeld() { return User::Me()->Amount(Item::Types::Penny); }

int CardBaseTabCtrl::MedalsHeld() { return User::Me()->Amount(Item::Types::Medal); }

// Needs a dragon as the base, since the cast is dereferenced at once. Call it before the request
// and keep the value for `Heartup`.
std::optional<int> CardBaseTabCtrl::BreakLevel() const { return BreakLevelOf(*BaseUserBeast()); }

// A dragon with neither break, before or after, gains nothing to show.
std::optional<HeartUp> CardBaseTabCtrl::Heartup(std::optional<int> oldBreakLevel) const {
  const Rec<UserBeast> dragon = NewUserBeast();
  // The lookup can come back empty, which counts as having no break.
  const std::optional<int> level = dragon ? BreakLevelOf(*dragon) : std::nullopt;
  if (!level || !oldBreakLevel) return std::nullopt;
  // From level 3 to 5 the gain is 2. An unchanged level still yields a `HeartUp`, with a gain of
  // 0.
  const int gain = *level - *oldBreakLevel;
  // Tests the sub break first, as `BreakLevelOf` does, so the record and the level belong to the
  // same break. Past this line the dragon must be a main one, or `level` would have been empty.
  if (dragon->IsSubBeast()) return HeartUp{.UserBeastSubbreak = dragon->UserBeastSubbreak(), .LevelUp = gain};
  return HeartUp{.UserBeastHeart = dragon->UserBeastHeart(), .LevelUp = gain};
}

std::vector<SkillUp> CardBaseTabCtrl::SkillUps(const Skills& oldSkills, const Skills& newSkills) {
  std::vector<SkillUp> gains;
  for (const Rec<UserCardSkill>& row : newSkills) {
    const Rec<UserCardSkill> old = FindSame(oldSkills, row);
    // A skill at level 3 before and 5 now gives 2. Skills without an old row are left out, as
    // there is no level to compare with.
    if (old && old->Level != row->Level) gains.push_back({row, row->Level - old->Level});
  }
  return gains;
}

// Works in two passes, so skills the orb already had come before those it has gained. A row whose
// old counterpart was a placeholder falls through both.
std::vector<SkillUp> CardBaseTabCtrl::SkillLimitUps(const Skills& oldSkills, const Skills& newSkills) {
  std::vector<SkillUp> gains;
  const auto add = [&](const Rec<UserCardSkill>& row, int oldCap) {
    // Equal or lower caps add nothing, so the gains listed are above 0.
    if (row->MaxLevel > oldCap) gains.push_back({row, row->MaxLevel - oldCap});
  };
  for (const Rec<UserCardSkill>& row : newSkills) {
    const Rec<UserCardSkill> old = FindSame(oldSkills, row);
    if (old && !old->IsPlaceholder()) add(row, old->MaxLevel);
  }
  for (const Rec<UserCardSkill>& row : newSkills) {
    // A new skill with a cap of 25 counts as a rise of 5; with a cap of 20 it is not listed.
    if (!FindSame(oldSkills, row) && !row->IsPlaceholder()) add(row, UNRAISED_SKILL_CAP);
  }
  return gains;
}

// The counts and the second status need the new record, while the slider value is the old one,
// where the bar stood before the gain.
PowerupEffectParam::LevelGain CardBaseTabCtrl::LevelGain() const {
  return {LevelUpCount(), baseUserUnit->ExpSliderValue(), BeforeStatus(), AfterStatus()};
}

// For dragons only: both forms, the steps gained between them and the evolution bar as it stood
// before.
PowerupEffectParam::EvolGain CardBaseTabCtrl::EvolGain() const {
  return {BaseUserBeast()->Beast(), NewUserBeast()->Beast(), BeastEvolCount(),
          BaseUserBeast()->EvolStepExpSliderValue()};
}

PowerupEffectParam CardBaseTabCtrl::CreatePowerupByCardEffectParam(const Feeds& feeds, const Skills& oldSkills,
                                                                   int oldMedals, bool bigSuccess) const {
  PowerupEffectParam result;
  // Feeds past `MAX_SHOWN_FEEDS` are missing from the result but still count in the level gain,
  // which is taken from the records.
  result.InitPowerupByCard(NewUserCard(), MastersOf<Card>(feeds, MAX_SHOWN_FEEDS), bigSuccess, LevelGain(),
                           SkillUps(oldSkills, NewSkills()), MedalCount(oldMedals));
  return result;
}

// Hands over neither skills nor medals, so the caller has nothing to note before the request but
// the base itself.
PowerupEffectParam CardBaseTabCtrl::CreatePowerupByItemEffectParam(const Rec<Item>& item, bool bigSuccess) const {
  PowerupEffectParam result;
  result.InitPowerupByItem(NewUserCard(), item, bigSuccess, LevelGain());
  return result;
}

PowerupEffectParam CardBaseTabCtrl::CreateSkillupEffectParam(const Skills& oldSkills, const Rec<Item>& item) const {
  PowerupEffectParam result;
  result.InitSkillup(NewUserCard(), item, SkillUps(oldSkills, NewSkills()));
  return result;
}

PowerupEffectParam CardBaseTabCtrl::CreateSkillLimitupEffectParam(const Skills& oldSkills,
                                                                  const Rec<Item>& item) const {
  PowerupEffectParam result;
  // Compares caps where `CreateSkillupEffectParam` compares levels; the same old skills serve for
  // both.
  result.InitSkillLimitup(NewUserCard(), item, SkillLimitUps(oldSkills, NewSkills()));
  return result;
}

PowerupEffectParam CardBaseTabCtrl::CreateInheritEffectParam(const Rec<Item>& item, const Rec<Skill>& skill,
                                                             int oldMedals) const {
  PowerupEffectParam result;
  // The skill is named by the caller, not found by comparison. The medal count is the difference
  // from `oldMedals`: 120 before and 150 now gives 30.
  result.InitInherit(NewUserCard(), item, skill, baseUserUnit->ExpSliderValue(), MedalCount(oldMedals));
  return result;
}

PowerupEffectParam CardBaseTabCtrl::CreateReInheritEffectParam(const Rec<Item>& item, const Rec<Skill>& skill) const {
  PowerupEffectParam result;
  result.InitReInherit(NewUserCard(), item, skill, baseUserUnit->ExpSliderValue());
  return result;
}

PowerupEffectParam CardBaseTabCtrl::CreateEvolEffectParam(const Skills& oldSkills, const Feeds& feeds,
                                                          int oldMedals) const {
  PowerupEffectParam result;
  // Passes the orb's form before and after, and all feeds, without the limit used for feeding.
  result.InitEvol(NewUserCard(), BaseUserCard()->Card(), NewUserCard()->Card(), MastersOf<Card>(feeds), LevelGain(),
                  SkillUps(oldSkills, NewSkills()), MedalCount(oldMedals));
  return result;
}

// The old cap is a parameter because the caller has to read it before the request, as
// `BurstTabCtrl::Burst` does.
PowerupEffectParam CardBaseTabCtrl::CreateBurstCardEffectParam(int oldMaxLevel) const {
  PowerupEffectParam result;
  result.InitBurstCard(NewUserCard(), oldMaxLevel, baseUserUnit->ExpSliderValue());
  return result;
}

PowerupEffectParam CardBaseTabCtrl::CreateLimitBreakCardEffectParam(const Feeds& feeds, int oldStep,
                                                                    const Skills& oldSkills, int oldMedals) const {
  PowerupEffectParam result;
  // One limit break can raise both levels and caps of skills, so the same old list is compared
  // twice.
  result.InitLimitBreakCard(NewUserCard(), MastersOf<Card>(feeds), oldStep, LevelGain(),
                            SkillUps(oldSkills, NewSkills()), SkillLimitUps(oldSkills, NewSkills()),
                            MedalCount(oldMedals));
  return result;
}

PowerupEffectParam CardBaseTabCtrl::CreateBeastupByBeastEffectParam(std::optional<int> oldBreakLevel,
                                                                    const Feeds& feeds, bool bigSuccess,
                                                                    int oldMedals) const {
  PowerupEffectParam result;
  // `oldBreakLevel` must come from `BreakLevel` before the request; if it is empty, no break gain
  // is shown.
  result.InitDragonByDragon(NewUserBeast(), MastersOf<Beast>(feeds, MAX_SHOWN_FEEDS), bigSuccess, EvolGain(),
                            LevelGain(), Heartup(oldBreakLevel), MedalCount(oldMedals));
  return result;
}

PowerupEffectParam CardBaseTabCtrl::CreateBeastupByItemEffectParam(std::optional<int> oldBreakLevel,
                                                                   const Rec<Item>& item, bool bigSuccess) const {
  PowerupEffectParam result;
  // The break gain is looked up only for a skill-up item; with any other item it stays empty,
  // whatever `oldBreakLevel` holds.
  result.InitDragonByItem(NewUserBeast(), item, bigSuccess, EvolGain(), LevelGain(),
                          item->IsSkillup() ? Heartup(oldBreakLevel) : std::nullopt);
  return result;
}

PowerupEffectParam CardBaseTabCtrl::CreateBeastHeartUpEffectParam(std::optional<int> oldBreakLevel,
                                                                  const Rec<Item>& item) const {
  PowerupEffectParam result;
  // Takes the old form of the dragon but no level gain, so a change in level would not show here.
  result.InitDragonHeartUp(NewUserBeast(), BaseUserBeast()->Beast(), item, Heartup(oldBreakLevel));
  return result;
}

PowerupEffectParam CardBaseTabCtrl::CreateBeastBoostUpEffectParam(const Rec<Item>& item) const {
  PowerupEffectParam result;
  // Hands over the old and the new record whole and leaves the comparison to the outcome.
  result.InitDragonBoostUp(NewUserBeast(), BaseUserBeast(), item);
  return result;
}

PowerupEffectParam CardBaseTabCtrl::CreateBurstBeastEffectParam(int oldMaxLevel) const {
  PowerupEffectParam result;
  // Unlike the orb's version, this also passes the evolution bar, which dragons have beside the
  // level bar.
  result.InitBurstDragon(NewUserBeast(), oldMaxLevel, baseUserUnit->ExpSliderValue(),
                         BaseUserBeast()->EvolStepExpSliderValue());
  return result;
}

PowerupEffectParam CardBaseTabCtrl::CreateLimitBreakBeastEffectParam(const Feeds& feeds, int oldStep,
                                                                     std::optional<int> oldBreakLevel,
                                                                     int oldMedals) const {
  PowerupEffectParam result;
  // Passes all feeds and the old evolution bar, but not the forms or steps that `EvolGain` would
  // add.
  result.InitLimitBreakBeast(NewUserBeast(), MastersOf<Beast>(feeds), oldStep, LevelGain(), Heartup(oldBreakLevel),
                             MedalCount(oldMedals), BaseUserBeast()->EvolStepExpSliderValue());
  return result;
}

}  // namespace olvane
