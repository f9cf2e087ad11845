/*
 * Fills in the dragon side of the power-up tab: which dragons and items are offered, which
 * requests are sent and which effect plays afterwards. Feeding goes from ConfirmPowerup, through a
 * warning or a confirmation where one is due, to Powerup and then the result. Items take a shorter
 * way, from OnClickDecideUserItem straight to a request and on to EndPowerup. Both ways note the
 * break level before the request, so that the result can set the old state against the new one.
 * The chosen feeds also drive a gauge that previews the next evolution.
 */
#include "units/growth/beast_powerup_tab_ctrl.h"

#include "base/sequences.h"
#include "engine/controls/bar.h"
#include "engine/widgets/sprite.h"
#include "framework/ks_strings.h"
#include "model/core/answer.h"
#include "model/items/user_item.h"
#include "model/owned/beasts_api.h"
#include "model/owned/user_beast_heart.h"
#include "model/owned/user_beast_subbreak.h"
#include "model/preferences/setting_growth.h"
#include "model/units/beast.h"
#include "shell/popups/popup_manager.h"
#include "units/grid/screens.h"
#include "units/growth/alert_limit_feed_popup.h"
#include "units/growth/powerup_page.h"

namespace olvane {
namespace {

bool IsDragonItem(const Item& item) {
  return item.IsBeastup() || item.IsSkillupBeast() || item.IsSkillupAll() || item.IsEvolup() || item.IsBurstBeast() ||
         item.IsBoostup();
}

}  // namespace

DEFINE_COMPONENT(BeastPowerupTabCtrl);

// The subject is static, so the returned reference stays valid after the call.
const PowerupTabCtrl::Subject& BeastPowerupTabCtrl::GetSubject() const {
  static constexpr Subject DRAGONS{.isBeast = true,
                                   .cardSelectType = SELECT_TYPE::BeastPowerup,
                                   .feedCardsSelectType = SELECT_TYPE::BeastPowerupFeed,
                                   .BaseSelectPagePath = ScreenOf<GridPowerupBeastBasePage>::PATH,
                                   .FeedSelectPagePath = ScreenOf<GridPowerupBeastFeedPage>::PATH,
                                   .feedHint = Hint::PAGE::DragonPowerupFeed,
                                   .itemHint = Hint::PAGE::DragonPowerupItem,
                                   .noCandidateText = KsStrings::CARD_NO_SELECTABLE_BEASTS,
                                   .noBaseText = KsStrings::CARD_SELECT_POWERUP_BEAST_BASE,
                                   .noFeedText = KsStrings::CARD_SELECT_FEED_BEAST,
                                   .noBaseForItemText = KsStrings::CARD_SELECT_POWERUP_BEAST,
                                   .noBaseInItemRowText = KsStrings::CARD_SELECT_BASE_DRAGON};
  return DRAGONS;
}

RecList<IUserUnit> BeastPowerupTabCtrl::KeptFeeds() const {
  return ListOf<IUserUnit>(PowerupPage::PowerupFeedBeasts());
}

RecList<IUserUnit> BeastPowerupTabCtrl::BaseCandidates() const {
  return ListOf<IUserUnit>(UserBeast::PowerupableUserBeasts());
}

// Reads the base without a test, so one must be chosen before this is called.
RecList<IUserUnit> BeastPowerupTabCtrl::FeedCandidates() const {
  return ListOf<IUserUnit>(BaseUserBeast()->PowerupFeeds());
}

// Feeds count as the base's own line when both have the same EvolOrigin. Needs a base unless there
// are no feeds.
RecList<IUserUnit> BeastPowerupTabCtrl::FeedsOfOwnLine() const {
  return Seq::Where(powerupFeedUserUnits,
                    [this](const auto& feed) { return feed->EvolOrigin() == baseUserUnit->EvolOrigin(); });
}

void BeastPowerupTabCtrl::UpdateFeeds() {
  // The gauge adds up the current feeds, so it is refreshed after the base class has done its
  // part.
  Base::UpdateFeeds();
  UpdateEvolExpInfo();
}

void BeastPowerupTabCtrl::UpdateEvolExpInfo() {
  const Rec<UserBeast> dragon = BaseUserBeast();
  // A badge is lit once the dragon has reached its step: at EvolStep 2 the first is lit and the
  // second is not. Without a base both are off.
  const auto badge = [&](int step) { return dragon && dragon->EvolStep >= step ? "badge_evol" : "badge_evol_off"; };
  evolStep2Sprite->SetSprite(badge(2));
  evolStep3Sprite->SetSprite(badge(3));
  const bool isMaxEvol = dragon && dragon->IsMaxEvol();
  maxEvolLabel->SetActive(isMaxEvol);
  // Neither case has a next step to measure against. A fully evolved dragon shows a full bar, an
  // empty slot an empty one, and there is no gain to preview in either.
  if (!dragon || isMaxEvol) {
    currentExpSlider->SetValue(isMaxEvol ? 1 : 0);
    getExpSlider->SetValue(0);
    return;
  }

  // Only feeds of the own line add to the evolution, each with the EvolExp it has gathered itself.
  const int gain = Seq::Sum(FeedsOfOwnLine(), [](const Rec<IUserUnit>& feed) { return feed.As<UserBeast>()->EvolExp; });
  const auto span = static_cast<float>(dragon->NextEvolStepExp - dragon->PrevEvolStepExp);
  currentExpSlider->SetValue(dragon->EvolStepExpSliderValue());
  // The preview includes what the dragon already has, measured from the start of its present step.
  // With steps at 100 and 300, 150 gathered and a gain of 50, it is (150 + 50 - 100) / 200 = 0.5.
  // A span of zero or less gives 0 instead of a division.
  getExpSlider->SetValue(span > 0 ? (dragon->EvolStepExp + gain - dragon->PrevEvolStepExp) / span : 0);
}

std::vector<std::string> BeastPowerupTabCtrl::Cautions() const {
  const Rec<UserBeast> dragon = BaseUserBeast();
  // A dragon may have no such record yet, and that does not count as being at the maximum.
  const auto isAtMax = [](const auto& ownedBreak) { return ownedBreak && ownedBreak->IsMaxLevel(); };
  std::vector<std::string> lines;
  if (dragon->IsMaxLevel()) lines.emplace_back(KsStrings::CARD_CAUTION_LV_MAX_DRAGON);
  if (dragon->Beast()->IsMainBeast() && isAtMax(dragon->UserBeastHeart()))
    lines.emplace_back(KsStrings::CARD_CAUTION_SKILL_LV_MAX_DRAGON);
  if (dragon->Beast()->IsSubBeast() && isAtMax(dragon->UserBeastSubbreak()))
    lines.emplace_back(KsStrings::CARD_CAUTION_SKILL_LV_MAX_DRAGON);
  if (dragon->IsMaxEvol()) lines.emplace_back("[fff579]◆最終進化に到達しているため、これ以上進化できません。[-]");
  return lines;
}

// True when the base is fully evolved and can still be limit-broken, and a feed of its own line
// has not been limit-broken itself.
bool BeastPowerupTabCtrl::HasLimitBreakFeed() const {
  return baseUserUnit->IsMaxEvol() && baseUserUnit->Unit()->CanLimitbreak() && !baseUserUnit->IsMaxLimitbreak() &&
         Seq::Any(FeedsOfOwnLine(), [](const auto& feed) { return feed->LimitbreakStep == 0; });
}

void BeastPowerupTabCtrl::ConfirmPowerup() {
  const std::vector<std::string> cautions = Cautions();
  const auto isAboveRare = [](const auto& feed) { return feed->Unit()->RarityEnum() > IUnit::RARITY::R; };
  // This case comes first because such a feed could serve a limit break instead. Its popup gets
  // the confirmation as a callback, so choosing the power-up there still leads through the
  // cautions. They are not empty here, since the base is at its last evolution.
  if (HasLimitBreakFeed()) {
    PopupManager::CreatePopup<AlertLimitFeedPopup>(
        {.userUnit = baseUserUnit,
         .showRarityCautionPopup = Bind(this, &BeastPowerupTabCtrl::OpenConfirmation, cautions)});
  } else if (!cautions.empty() || Seq::Any(powerupFeedUserUnits, isAboveRare)) {
    // Feeds of rarity N or R with no cautions skip this and are used at once.
    OpenConfirmation(cautions);
  } else {
    Powerup();
  }
}

void BeastPowerupTabCtrl::Powerup() {
  // The break level and the medals are read when this function is made, before the request goes
  // out. The feeds are read from the member only when the answer arrives, so the list must stay
  // untouched until then.
  const auto onDone = [this, breakLevel = BreakLevel(), medals = MedalsHeld()](const Data& answer) {
    ShowResult(CreateBeastupByBeastEffectParam(breakLevel, powerupFeedUserUnits, IsBigSuccess(answer), medals),
               CreateBaseParam(), Setting::Powerup::IsSkipEffect());
  };
  BeastsApi::Powerup(baseUserUnit->Id, FeedIds(), Bind(this, onDone));
}

void BeastPowerupTabCtrl::RequestFeeds() {
  const auto onDone = [this](const Data& answer) {
    // The server answers with ids only, which are turned back into owned dragons here.
    TakeChosenFeeds(
        ListOf<IUserUnit>(UserBeast::FindByIds(AnswerOf<BeastsApi::FeedSelectAnswer>(answer)->SelectedUserBeastIds)));
  };
  BeastsApi::FeedSelect(baseUserUnit->Id, SELECTABLE_COUNT, Bind(this, onDone));
}

RecList<UserItem> BeastPowerupTabCtrl::PowerupItems() const {
  // With a base the list holds what that dragon can take; without one it shows every owned item of
  // a dragon kind.
  return baseUserUnit ? BaseUserBeast()->BeastupAllItems() : OwnedItems(IsDragonItem);
}

int BeastPowerupTabCtrl::MaxUse(const UserItem& userItem) const {
  if (!baseUserUnit || !userItem.Item()->IsBurstBeast()) return MAX_ITEM_USE;
  // A burst item is capped by the dragon as well as by the stock: 12 held and a BurstPotential of
  // 5 allow 5.
  return std::min(userItem.Amount, baseUserUnit->BurstPotential);
}

void BeastPowerupTabCtrl::OnClickDecideUserItem(Rec<UserItem> userItem, int amount, std::int64_t) {
  const Rec<Item> item = userItem->Item();
  const std::int64_t id = baseUserUnit->Id;
  // The break level is bound now, as it may have changed by the time the answer comes.
  const OnSuccess onDone = Bind(this, &BeastPowerupTabCtrl::EndPowerup, BreakLevel(), item);
  if (item->IsBeastup()) {
    BeastsApi::PowerupByItem(id, item->Id, amount, onDone);
  } else if (item->IsSkillup()) {
    BeastsApi::SkillupByItem(id, item->Id, amount, onDone);
  } else if (item->IsEvolup()) {
    BeastsApi::EvolupByItem(id, item->Id, amount, onDone);
  } else if (item->IsBurstBeast()) {
    BeastsApi::Burst(id, item->Id, amount, onDone);
  } else if (item->IsBoostup()) {
    BeastsApi::BoostupByItem(id, item->Id, amount, onDone);
  }
}

void BeastPowerupTabCtrl::EndPowerup(std::optional<int> oldBreakLevel, Rec<Item> item, const Data& answer) {
  const auto result = [&] {
    if (item->IsSkillup()) return CreateBeastHeartUpEffectParam(oldBreakLevel, item);
    // MaxLevel is read after the answer, unlike the break level, which comes from before the
    // request.
    if (item->IsBurstBeast()) return CreateBurstBeastEffectParam(baseUserUnit->MaxLevel());
    if (item->IsBoostup()) return CreateBeastBoostUpEffectParam(item);
    // Evolution items have no effect of their own and share this one with the power-up items.
    return CreateBeastupByItemEffectParam(oldBreakLevel, item, IsBigSuccess(answer));
  };
  // Passes no skip setting, which only the power-up by feeds does.
  ShowResult(result(), CreateBaseParam());
}

}  // namespace olvane
