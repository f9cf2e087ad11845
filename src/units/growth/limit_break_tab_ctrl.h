#pragma once

#include "units/growth/line_feed_tab_ctrl.h"

namespace olvane {

// Raises a unit beyond its final form with others of its line.
class BaseLimitBreakTabCtrl : public LineFeedTabCtrl {
  COMPONENT(BaseLimitBreakTabCtrl, LineFeedTabCtrl);

 public:
  void Init(SELECT_TYPE openedWith, const Ref<PowerupPage>& page) override;
  void OnClickSelectBase() override;
  void OnClickLimitBreak(Rec<IUserUnit> feed);
  void OnClickShowDetail();

 protected:
  // What differs between orbs and dragons in values only.
  struct Subject {
    SELECT_TYPE cardSelectType;
    Hint::PAGE hint;
    const char* selectPage;
    // Asks before the limit break, with what it runs once decided and whether the feed is itself limit-broken.
    void (*confirm)(std::function<void()> onDecide, bool isLimitBreakingFeed);
    const char* deckCaution;
    const char* noFeedCaution;
    const char* noBaseText;
    const char* feedInDeckText;
  };

 private:
  virtual const Subject& GetSubject() const = 0;
  virtual RecList<IUserUnit> BaseCandidates() const = 0;
  virtual Feeds FeedCandidates() const = 0;
  // The price that the feed's panel shows, which the player must hold before being asked.
  virtual int Price(const IUserUnit& feed) const = 0;
  virtual void LimitBreak(const Rec<IUserUnit>& feed) = 0;

  void OnClickFeed(Rec<IUserUnit> feed) override { OnClickLimitBreak(feed); }
  void OnDecide(Rec<IUserUnit> feed);
};

// For orbs, whose unevolved feeds can also be used in bulk.
class LimitBreakTabCtrl : public BaseLimitBreakTabCtrl {
  COMPONENT(LimitBreakTabCtrl, BaseLimitBreakTabCtrl);

 public:
  POWERUP_CARD_TAB_STATE TabState() const override { return POWERUP_CARD_TAB_STATE::LimitBreak; }
  void OnClickLimitBreakeBulk();

 private:
  const Subject& GetSubject() const override;
  RecList<IUserUnit> BaseCandidates() const override;
  Feeds FeedCandidates() const override;
  int Price(const IUserUnit& feed) const override;
  void LimitBreak(const Rec<IUserUnit>& feed) override { LimitBreakBulk({feed}); }
  void LimitBreakBulk(Feeds feeds);
};

// For dragons.
class BeastLimitbreakTabCtrl : public BaseLimitBreakTabCtrl {
  COMPONENT(BeastLimitbreakTabCtrl, BaseLimitBreakTabCtrl);

 public:
  POWERUP_CARD_TAB_STATE TabState() const override { return POWERUP_CARD_TAB_STATE::BeastLimitBreak; }

 private:
  const Subject& GetSubject() const override;
  RecList<IUserUnit> BaseCandidates() const override;
  Feeds FeedCandidates() const override;
  int Price(const IUserUnit& feed) const override;
  void LimitBreak(const Rec<IUserUnit>& feed) override;
};

}  // namespace olvane
