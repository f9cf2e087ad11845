#include <fmt/format.h>

#include "base/sequences.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "tests/support/journey_test.h"
#include "units/grid/base_grid_page.h"
#include "units/grid/card_select_setting_popup.h"
#include "units/grid/grid_unit_item_ctrl.h"
#include "units/sort/sort_popup.h"

namespace olvane {
namespace {

using testing::ElementsAre;
using Ids = std::vector<std::int64_t>;

class UnitGridJourney : public JourneyTest {
 protected:
  static Ref<GridSelectCtrl> Grid() { return PageManager::GetCurrentPage()->Get<BaseGridPage>()->GridCtrl(); }
  static Ids Picked() { return Seq::Select(Grid()->SelectedUserUnitList(), &IUserUnit::Id); }
  static Ids Listed() {
    return Seq::Select(Grid()->UnitItemCtrlList(), [](const auto& cell) { return cell->UserUnit()->Id; });
  }
  static std::string Cell(int position) { return fmt::format("{:05}_Unit", position); }

  // The pick number on a cell; empty for none.
  static std::string NumberOn(int position) {
    const Ref<SceneObject> number = Grid()->UnitItemCtrlList().at(position)->Object()->FindById("selectedNumLabel");
    return number->ActiveInHierarchy() ? number->Get<Label>()->Text() : "";
  }

  // Newest first: 38 (locked), 37, 36 and so on down to 11.
  Player& OpenOrbSale() {
    SignIn();
    return OpenPage("Page/GridSelectSellPage", {{"selectableUserCards", UserCard::SellableUserCards()}});
  }

  void LockLastPick() {
    player.Tap("detailButton").Tap("LockOffButton").Sees("LockOnButton").Tap("閉じる");
    player.WaitFor([] { return !KsDialogManager::IsDialogShowing(); }).Tap("閉じる");
    player.WaitFor([] { return !PopupManager::IsPopupShowing(); });
  }
};

TEST_F(UnitGridJourney, AnOrbLockedInItsDetailsLeavesThePicksOfTheSale) {
  OpenOrbSale().Tap("一括選択").Tap("Lv.1のみ").Shot("units/auto_sell").Tap("決定");
  const Ids automatic = Picked();
  ASSERT_FALSE(automatic.empty());
  for (const auto& unit : Grid()->SelectedUserUnitList()) EXPECT_TRUE(unit->Level == 1 && unit->Rarity == 1);

  player.Tap(Cell(1));
  EXPECT_EQ(NumberOn(1), std::to_string(automatic.size() + 1));
  LockLastPick();
  EXPECT_EQ(server.Last("cards/toggle_lock").Int("user_card_id"), 37);
  EXPECT_EQ(Picked(), automatic);
  EXPECT_EQ(NumberOn(1), "");
  player.WaitFor(Target("blackMaskSprite").In(Cell(1)), 1).Shot("units/sell_locked");

  player.Tap(Cell(1)).Sees("LockOnButton");
  EXPECT_EQ(Picked(), automatic);
}

TEST_F(UnitGridJourney, ASingleChoiceFollowsTheLastTap) {
  SignIn();
  OpenPage("Page/GridInheritFeedPage", {{"selectableUserCards", UserCard::SellableUserCards()},
                                        {"selectUserCards", RecList<IUserUnit>{UserCard::Find(37)}}});
  player.Tap(Cell(2)).Tap("rightArrow").WaitFor([] { return Listed().size() == 24; }).Tap("leftArrow");
  player.Shot("units/single_choice");
  EXPECT_THAT(Picked(), ElementsAre(36));
  EXPECT_FALSE(player.CanSee(Target("selectedRoot").In(Cell(1))));

  LockLastPick();
  EXPECT_THAT(Picked(), ElementsAre());
}

TEST_F(UnitGridJourney, TheDragonPickersPopupComesBackOnItsBoostTab) {
  SignIn();
  OpenPage("Page/GridPowerupBeastBasePage", {{"selectableUserCards", UserBeast::PowerupableUserBeasts()}});
  player.Tap("sortButton").Tap("minCostButton").Tap("指定なし").Shot("units/sort_dragon_base");
  player.Tap("ブースト").Tap("ブースト効果").Tap("boostCategory").Tap("指定無し").Shot("units/sort_dragon_boost");
  player.Tap("決定").Sees("sort_boost_effect").Tap(Cell(0)).Shot("units/dragon_base");
  player.Tap("sortLongButton").Sees("ブーストLv.").Back().DoesNotSee("ブーストLv.");
}

TEST_F(UnitGridJourney, AFilterKeepsItsLastButtonAndThePicksInSight) {
  SignIn();
  OpenPage("Page/GridEvolCardPage", {{"selectableUserCards", RecList<UserCard>{UserCard::Find(28)}}});
  player.Tap("sortButton").Tap("rarityN").Tap("rarityR").Tap("raritySR").Tap("rarityUR").Shot("units/sort_evol");
  player.Tap("決定").Sees("ソート条件にあてはまるオーブがありません。").Sees("表示できるユニットがありません。").Back();
  EXPECT_THAT(Grid()->SortOption().detail.rarities, ElementsAre(IUnit::RARITY::UR, IUnit::RARITY::LG));

  player.Shot("units/grid_empty").Tap("sortButton").Tap("リセット").Tap("決定").Tap(Cell(0));
  player.Tap("sortButton").Tap("デッキ編成中のみ").Tap("決定").Wait(1);
  EXPECT_THAT(Listed(), ElementsAre(28));
}

TEST_F(UnitGridJourney, TheListsWithoutAGridHaveTheirOwnSections) {
  SignIn();
  SortOption decided;
  const SortPopup::OnDecide keep = [&](const SortOption& option) { decided = option; };
  OpenPopup("Card/SortPopup", {{"sortType", SORT_TYPE::CardDictionary}, {"onClickDecide", keep}});
  player.Tap("神").Type("騎士").Shot("units/sort_dictionary").Tap("決定");
  EXPECT_THAT(decided.cardKinds, ElementsAre(Card::KIND::Human, Card::KIND::Daemon));
  EXPECT_EQ(decided.searchWord, "騎士");

  using ORDER = CardSelectSettingPopup::CARD_ORDER;
  ORDER order = ORDER::HIGH_COST;
  const CardSelectSettingPopup::OnDecide keepOrder = [&](bool, bool, ORDER chosen) { order = chosen; };
  OpenPopup("Powerup/CardSelectSetting", {{"useCardOrders", std::vector{ORDER::NEW, ORDER::HIGH_COST}},
                                          {"cardOrder", order},
                                          {"level1", true},
                                          {"inDeck", false},
                                          {"showLevel1", true},
                                          {"showInDeck", true},
                                          {"onDecideAction", keepOrder}});
  player.Tap("コスト高い順").Tap("新着順").Shot("units/card_select_setting").Tap("決定");
  EXPECT_EQ(order, ORDER::NEW);
}

}  // namespace
}  // namespace olvane
