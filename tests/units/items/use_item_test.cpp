#include "home/settings/screens.h"
#include "model/items/item.h"
#include "model/owned/user_card.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "shell/pages/page_manager.h"
#include "tests/support/journey_test.h"
#include "units/items/use_item_ctrl.h"
#include "units/items/use_item_popup.h"

namespace olvane {
namespace {

TEST(UseItemCtrl, OffersEverFewerAmountsAndAlwaysTheMost) {
  EXPECT_EQ(UseItemCtrl::AmountChoices(3), (std::vector{1, 2, 3}));
  EXPECT_EQ(UseItemCtrl::AmountChoices(33),
            (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 20, 22, 24, 25, 30, 33}));
  // Awakenings left and amounts held come from the server: a claim of billions offers no more than a row can use.
  const std::vector<int> claimed = UseItemCtrl::AmountChoices(2'000'000'000);
  EXPECT_EQ(claimed.back(), UseItemCtrl::MOST_CHOSEN);
  EXPECT_LT(claimed.size(), 250u);
}

using UseItemJourney = JourneyTest;

TEST_F(UseItemJourney, ChoosesAnAmountAndDecidesOnlyWithEnoughGold) {
  OpenPage<SettingsPage>();
  const Rec<UserCard> orb = UserCard::First();
  const Rec<UserItem> item = UserItem::First([](const UserItem& held) { return held.Item()->IsPowerup(); });
  const int affordable = User::Me()->Amount(Item::Types::Penny) / orb->PowerupPenny;
  int used = 0;
  const auto onDecide = [&](Rec<UserItem>, int amount, std::int64_t) { used = amount; };

  const auto row = Template::Load(UseItemCtrl::TEMPLATE).Instantiate<UseItemCtrl>(PageManager::GetCurrentPageObject());
  int chosen = 0;
  row->InitParams(item, [&](int amount) { chosen = amount; }, 2);
  player.Shot("items/row").Tap("SelectAmountButton").Sees("個数選択").Tap("2").Tap("使用する");
  EXPECT_EQ(chosen, 2);

  UseItemPopup::Open(orb, item, affordable + 1, onDecide);
  // The heading of what the item does, over the orb it is used on.
  player.Sees("アイテムで強化").Sees(orb->Card()->Label).DoesNotSee("スキルを強化").DoesNotSee("アイテムで進化");
  player.Shot("items/use").Tap("決定").Sees("所持ギルが足りません。").Tap("閉じる").Tap("やめる").DoesNotSee("決定");
  EXPECT_EQ(used, 0);
  UseItemPopup::Open(orb, item, affordable, onDecide);
  player.Tap("決定").WaitFor([&] { return used == affordable; });
}

}  // namespace
}  // namespace olvane
