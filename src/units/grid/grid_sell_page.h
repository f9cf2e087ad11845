#pragma once

#include "net/data.h"
#include "units/grid/base_grid_page.h"

namespace olvane {

// Sells orbs, or dragons when its `UnitPick` says so. It shows what they should fetch; the server sets the price.
class GridSellPage : public ConsumingGridPage {
  COMPONENT(GridSellPage, ConsumingGridPage);

 public:
  static constexpr int SELL_SELECTABLE_LIMIT_COUNT = 100;

  Routine Init(Params param) override;
  SORT_TYPE SortType() const override { return _isBeastSell ? SORT_TYPE::SellBeast : SORT_TYPE::SellCard; }
  int SelectableCount() const override { return SELL_SELECTABLE_LIMIT_COUNT; }
  bool IsBeastView() const { return _isBeastSell; }
  // The rare medals that a unit is expected to fetch, by the rarity with which its line begins.
  static int RareMedalsFor(const Rec<IUserUnit>& unit);

 private:
  void UpdateLabels() override;
  void OnClickDecide() override;
  // Alerts when nothing is picked.
  bool CheckSelection() const;
  void OnSellCards();
  void AfterSell(const Data& answer);

  bool _isBeastSell = false;
};

}  // namespace olvane
