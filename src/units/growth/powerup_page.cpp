/*
 * Opens the growth screen on one tab and answers which units each tab works on. `Init` takes the
 * parameters, writes their selection to the preferences, weeds out locked feeds, downloads the
 * faces and only then sets up the tabs. Picks whose kind has a preference key are looked up anew
 * at each call of the static getters, which filter out what no longer fits; the others live in
 * `selectedUnit` as long as the page does.
 */
#include "units/growth/powerup_page.h"

#include "assets/image_download_manager.h"
#include "common/story/story_manager.h"
#include "model/core/data_manager.h"
#include "model/preferences/prefs_x.h"
#include "model/units/beast.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "shell/pages/page_manager.h"
#include "units/growth/card_base_tab_ctrl.h"
#include "units/growth/growth_tab_button.h"

namespace olvane {
namespace {

// Empty for a pick that lasts only one visit.
std::string_view PreferenceKey(SELECT_TYPE kind) {
  switch (kind) {
    case SELECT_TYPE::Powerup: return "last_powerup_card_long";
    case SELECT_TYPE::PowerupFeed: return "last_powerup_feed_cards_long";
    case SELECT_TYPE::Inherit: return "last_inherit_card_long";
    case SELECT_TYPE::InheritFeed: return "last_inherit_feed_card_long";
    case SELECT_TYPE::ReInherit: return "last_re_inherit_card_long";
    case SELECT_TYPE::ReInheritFeed: return "last_re_inherit_feed_card_long";
    case SELECT_TYPE::BeastPowerup: return "last_beast_powerup_card_long";
    case SELECT_TYPE::BeastPowerupFeed: return "last_beast_powerup_feed_card_long";
    // `Evol`, `Burst`, `LimitBreak` and `BeastLimitBreak` end here: `Keep` stores nothing for
    // them, and `BaseOf` answers from `selectedUnit` instead.
    default: return {};
  }
}

template <class Unit>
Rec<Unit> Kept(SELECT_TYPE kind) {
  return Unit::Find(PrefsX::GetLong(PreferenceKey(kind)));
}

// Keeps the stored order and leaves the preference as it is. With the ids 5, 8 and 9 stored, 8
// being the base and 9 in a deck, the result is 5 alone.
template <class Unit>
RecList<Unit> KeptFeeds(SELECT_TYPE kind, const Rec<Unit>& base, const RecList<Unit>& outsideDecks) {
  RecList<Unit> feeds;
  for (const std::int64_t id : PrefsX::GetLongArray(PreferenceKey(kind))) {
    const Rec<Unit> feed = Unit::Find(id);
    if (feed && feed != base && std::ranges::count(outsideDecks, feed) > 0) feeds.push_back(feed);
  }
  return feeds;
}

void DropLockedFeeds(SELECT_TYPE kind, RecList<IUserUnit> feeds) {
  // Writes back only if a locked feed was found; the new list then also lacks the ids that
  // `KeptFeeds` had skipped.
  if (std::erase_if(feeds, [](const auto& feed) { return feed->IsLocked(); }) > 0) PowerupPage::Keep(kind, feeds);
}

}  // namespace

DEFINE_COMPONENT(PowerupPage,
                 ACTIONS(ChangeTabPowerup, ChangeTabEvolution, ChangeTabBurst, ChangeTabInherit, ChangeTabReInherit,
                         ChangeTabLimitBreak, ChangeTabBeast, ChangeTabBeastLimitBreak));

void PowerupPage::GoWith(POWERUP_CARD_TAB_STATE state, SELECT_TYPE kind, const Rec<IUserUnit>& unit) {
  const ScreenArgs<PowerupPage> args{.tabState = state, .selectType = kind, .selected = {unit}};
  // `Init` prefers a stored table to its argument, so an older one would win over `args` if this
  // did not replace it.
  DataManager::Instance()->SetBeforeSceneParam(ScreenOf<PowerupPage>::PATH, ScreenParams<PowerupPage>(args));
  PageManager::Go<PowerupPage>(args, {.refreshType = REFRESH_TYPE::Force});
}

Routine PowerupPage::Init(Params param) {
  param = DataManager::Instance()->GetBeforeSceneParam(ScreenOf<PowerupPage>::PATH).value_or(param);
  const ScreenArgs<PowerupPage> args = ArgsOf<PowerupPage>(param);
  tabState = args.tabState;
  // Has to precede the feed getters below, which read the preferences that this may write.
  TakeSelection(args);
  DropLockedFeeds(SELECT_TYPE::PowerupFeed, ListOf<IUserUnit>(PowerupFeedCards()));
  DropLockedFeeds(SELECT_TYPE::BeastPowerupFeed, ListOf<IUserUnit>(PowerupFeedBeasts()));
  co_await DownloadFaces();

  tabCtrls = tabsRoot->GetAllInChildren<CardBaseTabCtrl>();
  // Every tab is set up, not just the one to be shown, so `ChangeCardTab` later only has to switch
  // them on and off.
  for (const Ref<CardBaseTabCtrl>& tab : tabCtrls) tab->Init(selectType, this);
  ChangeCardTab(tabState);
  co_await Base::Init(param);

  if (tabState == State::Powerup) StoryManager::StartMiniTutorial(MiniTutorialType::OrbPowerup);
  if (tabState == State::BeastPowerup) StoryManager::StartMiniTutorial(MiniTutorialType::BeastPowerup);
}

void PowerupPage::TakeSelection(const ScreenArgs<PowerupPage>& args) {
  selectType = args.selectType;
  const RecList<IUserUnit>& units = args.selected;
  // The history hands an old table in again, whose unit may have grown or gone since.
  selectedUnit = units.empty() || !units.front() ? nullptr : units.front()->GetReloadedUserUnit();
  // Only ids are stored, so units from an old table will do. An empty selection clears the pick of
  // a kept kind, while `None` has no key and changes nothing.
  Keep(selectType, units);
}

Routine PowerupPage::DownloadFaces() {
  RecList<IUserUnit> units{InheritFeedCard(), ReInheritFeedCard()};
  for (const State state : EnumValues<State>()) units.push_back(BaseOf(state));
  std::ranges::copy(PowerupFeedCards(), std::back_inserter(units));
  std::ranges::copy(PowerupFeedBeasts(), std::back_inserter(units));

  for (const Rec<IUserUnit>& unit : units) {
    const Rec<IUnit> master = unit ? unit->Unit() : nullptr;
    if (const Rec<Card> card = master.As<Card>()) {
      co_await ImageDownloadManager::DownloadTexture(card, CARD_PING_TYPE::Face256);
    } else if (const Rec<Beast> beast = master.As<Beast>()) {
      co_await ImageDownloadManager::DownloadTexture(beast, BEAST_PING_TYPE::Face);
    }
  }
}

void PowerupPage::ChangeCardTab(State state) {
  tabState = state;
  for (const Ref<CardBaseTabCtrl>& tab : tabCtrls) tab->SetTabActive(tab->TabState() == state);

  const bool isBeast = state == State::BeastPowerup || state == State::BeastLimitBreak;
  const bool isEvolGroup = state == State::Evol || state == State::LimitBreak;
  const bool isInheritGroup = state == State::Inherit || state == State::ReInherit;
  cardStrip->SetActive(!isBeast);
  beastStrip->SetActive(isBeast);
  evolStrip->SetActive(isEvolGroup);
  inheritStrip->SetActive(isInheritGroup);
  evolGroupTab->SetChosen(isEvolGroup);
  inheritGroupTab->SetChosen(isInheritGroup);
  for (const State each : EnumValues<State>()) {
    // The button's id is built from the enumerator's name, `Burst` giving `tabBurst`, so a new or
    // renamed state needs a button in the layout to match.
    Root()->FindById("tab" + EnumName(each))->Get<GrowthTabButton>()->SetChosen(each == state);
  }
}

Rec<IUserUnit> PowerupPage::BaseOf(State state) const {
  // These tabs have a base only if the page was opened with their own kind: after `Evol`, the
  // `Burst` tab starts with none.
  const auto selectedFor = [this](SELECT_TYPE kind) { return selectType == kind ? selectedUnit : nullptr; };
  switch (state) {
    case State::Powerup: return PowerupBaseCard();
    case State::Evol: return selectedFor(SELECT_TYPE::Evol);
    case State::Burst: return selectedFor(SELECT_TYPE::Burst);
    case State::Inherit: return InheritBaseCard();
    case State::ReInherit: return ReInheritBaseCard();
    case State::LimitBreak: return selectedFor(SELECT_TYPE::LimitBreak);
    case State::BeastPowerup: return PowerupBaseBeast();
    case State::BeastLimitBreak: return selectedFor(SELECT_TYPE::BeastLimitBreak);
  }
  return nullptr;
}

void PowerupPage::Keep(SELECT_TYPE kind, const RecList<IUserUnit>& units) {
  const std::string_view key = PreferenceKey(kind);
  if (key.empty()) return;
  std::vector<std::int64_t> ids;
  for (const Rec<IUserUnit>& unit : units) {
    if (unit) ids.push_back(unit->Id);
  }
  // The store refuses an empty array, and no unit has the id 0.
  if (ids.empty()) ids.push_back(0);

  // Has to match the readers: `KeptFeeds` reads an array, `Kept` a single number. For a single
  // pick the first unit that is not null counts, so null followed by 7 stores 7.
  if (kind == SELECT_TYPE::PowerupFeed || kind == SELECT_TYPE::BeastPowerupFeed) {
    PrefsX::SetLongArray(key, ids);
  } else {
    PrefsX::SetLong(key, ids.front());
  }
}

Rec<UserCard> PowerupPage::PowerupBaseCard() { return Kept<UserCard>(SELECT_TYPE::Powerup); }

Rec<UserCard> PowerupPage::InheritBaseCard() { return Kept<UserCard>(SELECT_TYPE::Inherit); }

Rec<UserCard> PowerupPage::ReInheritBaseCard() { return Kept<UserCard>(SELECT_TYPE::ReInherit); }

Rec<UserBeast> PowerupPage::PowerupBaseBeast() { return Kept<UserBeast>(SELECT_TYPE::BeastPowerup); }

RecList<UserCard> PowerupPage::PowerupFeedCards() {
  return KeptFeeds(SELECT_TYPE::PowerupFeed, PowerupBaseCard(), User::Me()->UserCardsNotInDeck());
}

RecList<UserBeast> PowerupPage::PowerupFeedBeasts() {
  return KeptFeeds(SELECT_TYPE::BeastPowerupFeed, PowerupBaseBeast(), User::Me()->UserBeastsNotInDeck());
}

Rec<UserCard> PowerupPage::InheritFeedCard() {
  const Rec<UserCard> base = InheritBaseCard();
  const Rec<UserCard> feed = Kept<UserCard>(SELECT_TYPE::InheritFeed);
  // The feed must also offer the base at least one skill to inherit, so changing the base can make
  // a stored feed read as none.
  if (!base || !feed || feed == base || base->InheritableSkillsByFeedUserCard(feed).empty()) return nullptr;
  return std::ranges::count(User::Me()->UserCardsNotInDeck(), feed) > 0 ? feed : nullptr;
}

Rec<UserCard> PowerupPage::ReInheritFeedCard() {
  const Rec<UserCard> base = ReInheritBaseCard();
  const Rec<UserCard> feed = Kept<UserCard>(SELECT_TYPE::ReInheritFeed);
  // Neither decks nor skills are looked at here, unlike for the inherit feed. A feed that is gone
  // is null already and is returned as such.
  return base && feed != base ? feed : nullptr;
}

}  // namespace olvane
