/*
 * Keeps the list of feeds and builds a panel for each, handing clicks on to the subclass.
 * ShowFeeds stores the candidates, and each build reloads them through CurrentFeeds, so locks and
 * vanished units are picked up on a refresh.
 */
#include "units/growth/line_feed_tab_ctrl.h"

#include "base/sequences.h"
#include "model/user/user.h"
#include "units/growth/line_feed_ctrl.h"

namespace olvane {

DEFINE_COMPONENT(LineFeedTabCtrl, FIELDS(feedTemplate));

void LineFeedTabCtrl::ShowFeeds(Feeds candidates) {
  listedFeeds = std::move(candidates);
  for (const Ref<SceneObject>& head : feedHeads) head->SetActive(true);
  CreateFeedPanels();
}

LineFeedTabCtrl::Feeds LineFeedTabCtrl::CurrentFeeds() const {
  Feeds feeds = Seq::Select(listedFeeds, &IUserUnit::GetReloadedUserUnit);
  // Reloading yields null for a unit that is no longer there, and the panels dereference their
  // feed.
  std::erase_if(feeds, [](const Rec<IUserUnit>& feed) { return !feed; });
  return feeds;
}

void LineFeedTabCtrl::CreateFeedPanels() {
  // Only forgets the old panels; RefreshFeedUnits has to destroy them beforehand.
  feedUnits.clear();
  for (const Rec<IUserUnit>& feed : CurrentFeeds()) {
    const auto panel = feedTemplate.Instantiate<LineFeedCtrl>(table->Object());
    // The table sorts by name, so the number is padded: without it, 10 would come before 2.
    panel->Object()->SetName(fmt::format("05_card_{:03}", feedUnits.size()));
    panel->Init(feed, baseUserUnit, Bind(this, &LineFeedTabCtrl::OnClickFeed, feed),
                Bind(this, [this] { RefreshFeedUnits(); }));
    feedUnits.push_back(panel->Object());
  }
}

// The new panels come before the old ones are gone, so that the list neither flickers nor loses its scroll position.
Routine LineFeedTabCtrl::RefreshFeedUnits() {
  // The request comes from a panel's own callback, which can thus return before that panel is
  // destroyed.
  co_await NextFrame();
  for (const Ref<SceneObject>& panel : feedUnits) {
    panel->SetActive(false);
    panel->Destroy();
  }
  CreateFeedPanels();
  table->Reposition();
}

bool LineFeedTabCtrl::IsInAnyDeck(const Rec<IUserUnit>& unit) {
  const Rec<User> me = User::Me();
  const Rec<UserBeast> dragon = unit.As<UserBeast>();
  // Whatever is not a dragon is looked up as an orb.
  if (!dragon) return Seq::Contains(me->UserCardsInDeck(), unit.As<UserCard>());
  return Seq::Contains(me->UserBeastsInDeck(), dragon) || Seq::Contains(me->UserBeastsInDeckBoost(), dragon);
}

std::vector<std::int64_t> LineFeedTabCtrl::IdsOf(const Feeds& units) { return Seq::Select(units, &IUserUnit::Id); }

}  // namespace olvane
