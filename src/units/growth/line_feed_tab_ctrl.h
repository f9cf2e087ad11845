#pragma once

#include "framework/ks_strings.h"
#include "units/growth/list_tab_ctrl.h"

namespace olvane {

// A tab whose base grows by using up units of its own evolution line, each of which is listed on a panel.
class LineFeedTabCtrl : public ListTabCtrl {
  COMPONENT(LineFeedTabCtrl, ListTabCtrl);

 public:
  Routine RefreshFeedUnits();

 protected:
  // Asks whether to use that one feed.
  virtual void OnClickFeed(Rec<IUserUnit> feed) = 0;

  // Lists them below their title.
  void ShowFeeds(Feeds candidates);
  // The listed feeds as they are now: a lock may have changed since the tab was built.
  Feeds CurrentFeeds() const;
  static bool IsInAnyDeck(const Rec<IUserUnit>& unit);
  static std::vector<std::int64_t> IdsOf(const Feeds& units);

 private:
  void CreateFeedPanels();

  // The title and the bulk button.
  WiredList<SceneObject> feedHeads{this, "feedHead"};
  Template feedTemplate;
  Feeds listedFeeds;
  std::vector<Ref<SceneObject>> feedUnits;
};

}  // namespace olvane
