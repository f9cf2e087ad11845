#pragma once

#include "net/data.h"
#include "units/growth/line_feed_tab_ctrl.h"

namespace olvane {

// Evolves an orb, one step for each feed: with one that the player picks, or in bulk as far as the feeds go.
class EvolTabCtrl : public LineFeedTabCtrl {
  COMPONENT(EvolTabCtrl, LineFeedTabCtrl);

 public:
  POWERUP_CARD_TAB_STATE TabState() const override { return POWERUP_CARD_TAB_STATE::Evol; }
  void Init(SELECT_TYPE openedWith, const Ref<PowerupPage>& page) override;
  void OnClickSelectBase() override;
  void OnClickEvolution(Rec<IUserUnit> feed);
  void OnClickEvolutionBulk();

 private:
  void OnClickFeed(Rec<IUserUnit> feed) override { OnClickEvolution(feed); }
  void Evol(Rec<IUserUnit> feed);
  void EvolBulk(Feeds feeds);
  void EndEvol(Feeds feeds, Skills oldSkills, int oldMedals, const Data& answer);

  Wired<Label> finalEvolLabel{this, "finalEvolLabel"};
};

}  // namespace olvane
