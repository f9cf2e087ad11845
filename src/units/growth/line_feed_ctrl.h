#pragma once

#include "units/grid/base_card_item_ctrl.h"

namespace olvane {

// What a limit break with this feed costs: the price that its panel shows, which the tab checks and the server takes.
// An orb gives a step for each of its forms and each of its own steps; a dragon one step more than it has.
int OrbLimitBreakPrice(const IUserUnit& feed, const IUserUnit& base);
int DragonLimitBreakPrice(const IUserUnit& feed, const IUserUnit& base);

// The panel of a feed from the base's own evolution line, with its price and the button that uses it.
class LineFeedCtrl : public BaseCardItemCtrl {
  COMPONENT(LineFeedCtrl, BaseCardItemCtrl);

 public:
  // `onUnlock` also runs when the unit's details are closed, since its lock can be changed there.
  void Init(const Rec<IUserUnit>& feed, const Rec<IUserUnit>& base, std::function<void()> onDecide,
            std::function<void()> onUnlock);

 protected:
  using FOOTER_TYPE = CardItemLayoutCtrl::FOOTER_TYPE;

  virtual FOOTER_TYPE Footer() const { return FOOTER_TYPE::LimitBreak; }
  virtual int Price(const IUserUnit& feed, const IUserUnit& base) const = 0;
};

class EvolFeedCtrl : public LineFeedCtrl {
  COMPONENT(EvolFeedCtrl, LineFeedCtrl);

  FOOTER_TYPE Footer() const override { return FOOTER_TYPE::Evol; }
  int Price(const IUserUnit& feed, const IUserUnit& base) const override;
};

class LimitBreakFeedCardsCtrl : public LineFeedCtrl {
  COMPONENT(LimitBreakFeedCardsCtrl, LineFeedCtrl);

  int Price(const IUserUnit& feed, const IUserUnit& base) const override { return OrbLimitBreakPrice(feed, base); }
};

class LimitBreakFeedBeastCtrl : public LineFeedCtrl {
  COMPONENT(LimitBreakFeedBeastCtrl, LineFeedCtrl);

  int Price(const IUserUnit& feed, const IUserUnit& base) const override { return DragonLimitBreakPrice(feed, base); }
};

}  // namespace olvane
