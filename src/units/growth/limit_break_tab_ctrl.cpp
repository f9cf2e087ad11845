/*
 * Runs the limit break tabs for orbs and dragons: a shared flow picks a base, lists feeds of its
 * line, checks the chosen feed and asks for confirmation before a request goes out. The shared
 * class gets its texts, candidate lists, prices and the request itself from the subclasses. A
 * click on a feed passes through OnClickLimitBreak, the confirm popup and OnDecide to LimitBreak.
 * The orb tab adds a bulk route that builds its own feed list and joins the single route in
 * LimitBreakBulk. Once the server answers, the result is shown with values captured before the
 * request.
 */
#include "units/growth/limit_break_tab_ctrl.h"

#include "base/sequences.h"
#include "framework/debug.h"
#include "framework/ks_strings.h"
#include "model/owned/beasts_api.h"
#include "model/owned/cards_api.h"
#include "model/preferences/setting_growth.h"
#include "shell/popups/popup_manager.h"
#include "units/grid/screens.h"
#include "units/growth/limit_break_confirm_popup.h"
#include "units/growth/limit_break_no_unit_popup.h"
#include "units/growth/line_feed_ctrl.h"

namespace olvane {
DEFINE_COMPONENT(BaseLimitBreakTabCtrl, ACTIONS(OnClickShowDetail));
DEFINE_COMPONENT(LimitBreakTabCtrl, ACTIONS(OnClickLimitBreakeBulk));
DEFINE_COMPONENT(BeastLimitbreakTabCtrl);

// The deck caution is written first because it is the one that stays when no base is chosen or
// when feeds are listed. The other two cases write over it, since all cautions share one label.
void BaseLimitBreakTabCtrl::Init(SELECT_TYPE openedWith, const Ref<PowerupPage>& page) {
  Base::Init(openedWith, page);
  const Subject& subject = GetSubject();
  ShowBase(subject.cardSelectType, subject.hint);
  ShowCaution(subject.deckCaution);
  if (!baseUserUnit) return;

  if (baseUserUnit->IsMaxLimitbreak()) {
    ShowCaution(KsStrings::CARD_NO_MORE_LIMITBREAK, TWO_LINE_CAUTION_HEIGHT);
  } else if (const Feeds feeds = FeedCandidates(); !feeds.empty()) {
    ShowFeeds(feeds);
  } else {
    ShowCaution(fmt::format("{0}\n{1}", subject.noFeedCaution, subject.deckCaution), TWO_LINE_CAUTION_HEIGHT);
  }
}

// Units that have reached the maximum are filtered out here, whatever the subclass lists. If none
// is left, the popup opens instead of an empty selection page.
void BaseLimitBreakTabCtrl::OnClickSelectBase() {
  const Subject& subject = GetSubject();
  const auto candidates = Seq::Where(BaseCandidates(), [](const auto& unit) { return !unit->IsMaxLimitbreak(); });
  if (candidates.empty()) {
    PopupManager::CreatePopup<LimitBreakNoUnitPopup>({.isOrb = subject.cardSelectType == SELECT_TYPE::LimitBreak});
    return;
  }
  GoSelect(subject.selectPage, subject.cardSelectType, {.selectable = candidates, .selected = BaseAsList()});
}

void BaseLimitBreakTabCtrl::OnClickLimitBreak(Rec<IUserUnit> feed) {
  const Subject& subject = GetSubject();
  // The base must be checked first, because Price dereferences it. Each failed check shows its own
  // alert and stops, so the player sees one complaint at a time.
  if (!Check(bool(baseUserUnit), subject.noBaseText)) return;
  if (!CheckPenny(Price(*feed))) return;
  if (!Check(!IsInAnyDeck(feed), subject.feedInDeckText)) return;
  // The feed is bound into the callback, so the decision applies to the unit that was clicked. A
  // feed at step 2 passes true here, one at step 0 passes false.
  subject.confirm(Bind(this, &BaseLimitBreakTabCtrl::OnDecide, feed), feed->LimitbreakStep > 0);
}

void BaseLimitBreakTabCtrl::OnDecide(Rec<IUserUnit> feed) {
  // Tested after the confirmation rather than before it, so that what counts is the lock at the
  // moment of deciding.
  if (!Check(!IsInLockedDeck(baseUserUnit), KsStrings::CARD_LIMITBREAKT_LOCKED_BY_BATTLE_TIME)) return;
  LimitBreak(feed);
}

void BaseLimitBreakTabCtrl::OnClickShowDetail() { LimitBreakNoUnitPopup::GoHelp(); }

const BaseLimitBreakTabCtrl::Subject& LimitBreakTabCtrl::GetSubject() const {
  // Static, because callers keep the returned reference beyond this call.
  static constexpr Subject ORBS{.cardSelectType = SELECT_TYPE::LimitBreak,
                                .hint = Hint::PAGE::LimitbreakCard,
                                .selectPage = ScreenOf<GridLimitBreakCardPage>::PATH,
                                .confirm = &LimitBreakConfirmPopup::Open,
                                .deckCaution = KsStrings::CARD_NO_LIMITBREAK_IN_DECK,
                                .noFeedCaution = KsStrings::CARD_NO_LIMITBREAK_FEED,
                                .noBaseText = KsStrings::CARD_SELECT_LIMITBREAK_CARD_BASE,
                                .feedInDeckText = KsStrings::CARD_IN_DECK};
  return ORBS;
}

RecList<IUserUnit> LimitBreakTabCtrl::BaseCandidates() const {
  return ListOf<IUserUnit>(UserCard::LimitbreakableUserCards());
}

// Needs a base: Init returns before asking for feeds when there is none.
LimitBreakTabCtrl::Feeds LimitBreakTabCtrl::FeedCandidates() const {
  return ListOf<IUserUnit>(BaseUserCard()->LimitbreakFeeds());
}

// Feed first, base second: both have the same type, so swapped arguments would still compile.
int LimitBreakTabCtrl::Price(const IUserUnit& feed) const { return OrbLimitBreakPrice(feed, *baseUserUnit); }

void LimitBreakTabCtrl::OnClickLimitBreakeBulk() {
  // Bulk use takes just unlocked feeds that are still the first form of their line; evolved ones
  // have to be used one by one.
  const auto isSpare = [](const auto& feed) { return !feed->IsLocked() && feed->Unit()->Id == feed->EvolOrigin(); };
  // Starts from the reloaded feeds, so a lock set since the tab was built is respected. With 3
  // steps remaining and 5 spare feeds, the first 3 are taken.
  const Feeds feeds = Seq::Take(Seq::Where(CurrentFeeds(), isSpare), baseUserUnit->LimitbreakRemainCount());
  if (!Check(!feeds.empty(), KsStrings::CARD_NO_LIMITBREAK_BULK_FEED)) {
    return;
  }
  // Charges one step per feed, unlike the single route, where Price can count several steps for
  // one feed.
  if (!CheckPenny(Seq::Count(feeds) * baseUserUnit->LimitBreakPenny())) return;

  // The popup holds the very list that was counted and priced, so what is sent matches what the
  // player agreed to.
  PopupManager::CreatePopup<LimitBreakConfirmPopup>({.onDecide = Bind(this, &LimitBreakTabCtrl::LimitBreakBulk, feeds),
                                                     .base = baseUserUnit,
                                                     .feeds = Seq::Count(feeds)});
}

void LimitBreakTabCtrl::LimitBreakBulk(Feeds feeds) {
  // Skills and medals are read while the lambda is built, before the request, so that the result
  // can be compared with the state before the limit break.
  const auto onDone = [this, feeds, skills = BaseUserCard()->UserCardSkills(), medals = MedalsHeld()](const Data&) {
    ShowResult(CreateLimitBreakCardEffectParam(feeds, baseUserUnit->LimitbreakStep, skills, medals),
               CreateAfterEffectParam(SELECT_TYPE::LimitBreak), Setting::Powerup::IsSkipEffectLimitBreak());
  };
  CardsApi::Limitbreak(baseUserUnit->Id, IdsOf(feeds), Bind(this, onDone));
}

const BaseLimitBreakTabCtrl::Subject& BeastLimitbreakTabCtrl::GetSubject() const {
  static constexpr Subject DRAGONS{.cardSelectType = SELECT_TYPE::BeastLimitBreak,
                                   .hint = Hint::PAGE::LimitbreakBeast,
                                   .selectPage = ScreenOf<GridLimitBreakBeastBasePage>::PATH,
                                   .confirm = &LimitBreakBeastConfirmPopup::Open,
                                   .deckCaution = KsStrings::CARD_NO_LIMITBREAK_BEAST_IN_DECK,
                                   .noFeedCaution = KsStrings::CARD_NO_LIMITBREAK_BEAST,
                                   .noBaseText = KsStrings::CARD_SELECT_LIMITBREAK_BEAST_BASE,
                                   .feedInDeckText = KsStrings::CARD_IN_DECK_BEAST};
  return DRAGONS;
}

RecList<IUserUnit> BeastLimitbreakTabCtrl::BaseCandidates() const {
  return ListOf<IUserUnit>(UserBeast::LimitbreakableUserBeasts());
}

int BeastLimitbreakTabCtrl::Price(const IUserUnit& feed) const { return DragonLimitBreakPrice(feed, *baseUserUnit); }

BeastLimitbreakTabCtrl::Feeds BeastLimitbreakTabCtrl::FeedCandidates() const {
  return ListOf<IUserUnit>(BaseUserBeast()->LimitbreakFeeds());
}

void BeastLimitbreakTabCtrl::LimitBreak(const Rec<IUserUnit>& feed) {
  // The break level and medals are likewise captured before the request is sent.
  const auto onDone = [this, feed, breakLevel = BreakLevel(), medals = MedalsHeld()](const Data&) {
    ShowResult(CreateLimitBreakBeastEffectParam({feed}, baseUserUnit->LimitbreakStep, breakLevel, medals),
               CreateAfterEffectParam(SELECT_TYPE::BeastLimitBreak), Setting::Powerup::IsSkipEffectLimitBreak());
  };
  // Takes a list of ids, though a dragon limit break passes just one feed. The last callback only
  // writes to the debug log.
  BeastsApi::Limitbreak(baseUserUnit->Id, {feed->Id}, Bind(this, onDone),
                        [](const auto&...) { Debug::Log("<color=red> うまく通ってないゼーー</color>"); });
}

}  // namespace olvane
