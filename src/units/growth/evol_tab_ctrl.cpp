/*
 * Runs the evolution tab for a base orb. Init shows either the final-step label, the list of feeds
 * or a caution. A tap on a feed or on the bulk button passes its checks, then opens a confirmation
 * whose decision sends the request, and both requests end in EndEvol, which shows the result. The
 * base stays in baseUserUnit throughout, while the chosen feeds travel inside the bound callbacks.
 */
#include "units/growth/evol_tab_ctrl.h"

#include "base/sequences.h"
#include "framework/ks_strings.h"
#include "model/owned/cards_api.h"
#include "model/preferences/setting_growth.h"
#include "shell/popups/popup_manager.h"
#include "units/grid/screens.h"
#include "units/growth/evol_confirm_popup.h"

namespace olvane {

DEFINE_COMPONENT(EvolTabCtrl, ACTIONS(OnClickEvolutionBulk));

void EvolTabCtrl::Init(SELECT_TYPE openedWith, const Ref<PowerupPage>& page) {
  Base::Init(openedWith, page);
  ShowBase(SELECT_TYPE::Evol, Hint::PAGE::CardEvol);
  ShowCaution(KsStrings::CARD_NO_EVOL_IN_DECK);
  if (!baseUserUnit) return;

  if (!BaseUserCard()->IsEvolable()) {
    finalEvolLabel->Show(KsStrings::CARD_NO_MORE_EVOL);
  } else if (const RecList<UserCard> feeds = BaseUserCard()->EvolFeeds(); !feeds.empty()) {
    ShowFeeds(ListOf<IUserUnit>(feeds));
  } else {
    ShowCaution("◆進化素材となるオーブがありません。\n◆デッキに設定中のオーブは素材として選択できません。",
                TWO_LINE_CAUTION_HEIGHT);
  }
}

void EvolTabCtrl::OnClickSelectBase() {
  const auto candidates = ListOf<IUserUnit>(UserCard::StrongestInEvolUserCards());
  if (!Check(!candidates.empty(), KsStrings::CARD_NO_EVOL_MAINCARD)) return;
  // A base that is not itself a candidate is dropped from the preselection, so the grid is not
  // handed a selected orb that it cannot offer.
  GoSelect(ScreenOf<GridEvolCardPage>::PATH, SELECT_TYPE::Evol,
           {.selectable = candidates, .selected = Seq::Intersect(BaseAsList(), candidates)});
}

void EvolTabCtrl::OnClickEvolution(Rec<IUserUnit> feed) {
  // The base is checked first because the price is read through it; with no base, the || stops
  // before that read.
  if (!Check(bool(baseUserUnit), KsStrings::CARD_SELECT_EVOL_CARD_BASE) || !CheckPenny(baseUserUnit->EvolPenny)) return;
  if (!Check(!IsInAnyDeck(feed), KsStrings::CARD_IN_DECK)) return;
  PopupManager::CreatePopup<EvolConfirmPopup>({.onDecide = Bind(this, &EvolTabCtrl::Evol, feed)});
}

void EvolTabCtrl::OnClickEvolutionBulk() {
  if (!Check(bool(baseUserUnit), KsStrings::CARD_SELECT_EVOL_CARD_BASE)) return;
  const Rec<Card> master = BaseUserCard()->Card();
  // Locked feeds and those standing in a deck are left out silently here, whereas a single tap on
  // a deck orb raises an alert.
  Feeds feeds = Seq::Where(CurrentFeeds(), [](const auto& feed) { return !feed->IsLocked() && !IsInAnyDeck(feed); });
  // The least developed feeds go first, by step and then by experience: (0, 500), (1, 0), (0, 20)
  // becomes (0, 20), (0, 500), (1, 0).
  feeds = Seq::OrderBy(feeds, [](const auto& feed) { return std::pair(feed->EvolStep, feed->Exp); });
  // One feed gives one step, so no more are taken than steps remain: at step 1 of 4, five feeds
  // are cut to three.
  feeds = Seq::Take(feeds, master->MaxEvolStep - master->EvolStep);

  // The price is per feed, so three feeds at 1000 cost 3000. It must be worked out after the cut,
  // or it would charge for feeds that stay.
  const int needPenny = baseUserUnit->EvolPenny * Seq::Count(feeds);
  if (!Check(!feeds.empty(), KsStrings::CARD_IN_DECK) || !CheckPenny(needPenny)) return;
  PopupManager::CreatePopup<EvolConfirmPopup>(
      {.onDecide = Bind(this, &EvolTabCtrl::EvolBulk, feeds), .bulkPenny = needPenny});
}

void EvolTabCtrl::Evol(Rec<IUserUnit> feed) {
  // The skills and medals are read before the request goes out, since EndEvol needs the state from
  // before the evolution for its effect.
  CardsApi::Evol(baseUserUnit->Id, feed->Id,
                 Bind(this, &EvolTabCtrl::EndEvol, Feeds{feed}, BaseUserCard()->UserCardSkills(), MedalsHeld()));
}

void EvolTabCtrl::EvolBulk(Feeds feeds) {
  CardsApi::EvolByFeeds(baseUserUnit->Id, IdsOf(feeds),
                        Bind(this, &EvolTabCtrl::EndEvol, feeds, BaseUserCard()->UserCardSkills(), MedalsHeld()));
}

void EvolTabCtrl::EndEvol(Feeds feeds, Skills oldSkills, int oldMedals, const Data&) {
  // The skip setting is read when the answer arrives, not when the confirmation opens.
  ShowResult(CreateEvolEffectParam(oldSkills, feeds, oldMedals), CreateAfterEffectParam(SELECT_TYPE::Evol),
             Setting::Powerup::IsSkipEffectEvol());
}

}  // namespace olvane
