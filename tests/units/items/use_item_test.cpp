/*
 * Checks how an amount of a growth item is chosen and how the popup that uses it looks and
 * behaves. The first test calls AmountChoices directly; the journeys open the settings page, put a
 * row or a popup over it and act through the player. The first journey goes from the row's picker
 * to the popup's decision, each reporting through a callback that fills a local variable. The
 * second opens the popup for one item after another, measures its parts and closes it before the
 * next.
 */
#include <optional>

#include "engine/render/placement.h"
#include "home/settings/screens.h"
#include "model/items/item.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "shell/pages/page_manager.h"
#include "tests/support/journey_test.h"
#include "units/display/card_item_layout_ctrl.h"
#include "units/items/popup_user_item_ctrl.h"
#include "units/items/use_item_ctrl.h"
#include "units/items/use_item_popup.h"

namespace olvane {
namespace {

// The choices thin out as they grow, yet the amount itself closes the list: for 33 they go one by
// one up to 16, then by wider steps, and 30 is followed by 33.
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

// The item popup's window as its template draws it.
constexpr float WINDOW_HEIGHT = 970;

TEST_F(UseItemJourney, ChoosesAnAmountAndDecidesOnlyWithEnoughGold) {
  OpenPage<SettingsPage>();
  const Rec<UserCard> orb = UserCard::First();
  const Rec<UserItem> item = UserItem::First([](const UserItem& held) { return held.Item()->IsPowerup(); });
  // Integer division rounds down, so this is the largest amount the gold covers: with 1000 held
  // and a price of 300 it gives 3, and one more would cost 1200.
  const int affordable = User::Me()->Amount(Item::Types::Penny) / orb->PowerupPenny;
  int used = 0;
  const auto onDecide = [&](Rec<UserItem>, int amount, std::int64_t) { used = amount; };

  const auto row = Template::Load(UseItemCtrl::TEMPLATE).Instantiate<UseItemCtrl>(PageManager::GetCurrentPageObject());
  int chosen = 0;
  // The limit of 2 is below the amount held, so a 3 missing from the picker comes from the limit
  // and not from the stock.
  row->InitParams(item, [&](int amount) { chosen = amount; }, 2);
  ASSERT_GE(item->Amount, 3) << "held no more than the row may use";
  player.Shot("items/row").Tap("SelectAmountButton").Sees("個数選択").Sees(Target("2").In("PickerTable"));
  EXPECT_FALSE(player.CanSee(Target("3").In("PickerTable"))) << "the picker offers more than the row may use";
  player.Tap("2").Tap("使用する");
  EXPECT_EQ(chosen, 2);

  UseItemPopup::Open(orb, item, affordable + 1, onDecide);
  // The heading of what the item does, over the orb it is used on.
  player.Sees("アイテムで強化").Sees(orb->Card()->Label).DoesNotSee("スキルを強化").DoesNotSee("アイテムで進化");
  // Deciding without the gold brings up the shortage message and must not reach onDecide, so used
  // stays 0. Both windows are closed before the next popup opens, so that the later tap meets the
  // new one.
  player.Shot("items/use").Tap("決定").Sees("所持ギルが足りません。").Tap("閉じる").Tap("やめる").DoesNotSee("決定");
  EXPECT_EQ(used, 0);
  UseItemPopup::Open(orb, item, affordable, onDecide);
  player.Tap("決定").WaitFor([&] { return used == affordable; });
}

// Each growth item heads the popup with what it does, and the window holds it all: the heading on its top edge, what
// is lost under it, then the unit and the item block, none over another.
TEST_F(UseItemJourney, EachItemHeadsThePopupWithWhatItDoesInAWindowThatHoldsItAll) {
  OpenPage<SettingsPage>();
  const Rec<IUserUnit> orb = UserCard::First();
  const Rec<IUserUnit> dragon = UserBeast::First();
  const std::string headings[] = {"アイテムで強化", "スキルを強化", "アイテムで進化"};
  const std::string exp = "※最大レベルを超えた分の経験値は失われます。";
  const std::string evol = "※最終進化を超えた分の効果は失われます。";
  struct Case {
    std::int64_t item;
    Rec<IUserUnit> unit;
    std::string heading;
    std::string note;
  };
  // Items 101 and 111 share a heading, as do 201, 204, 214 and 261. An empty note means that
  // neither of the two notes may show.
  const Case cases[] = {{101, orb, headings[0], exp},  {111, dragon, headings[0], exp},
                        {201, orb, headings[1], ""},   {204, dragon, headings[1], ""},
                        {214, orb, headings[1], ""},   {251, dragon, headings[2], evol},
                        {261, dragon, headings[1], ""}};
  std::optional<Rect> firstUnit;
  for (const Case& c : cases) {
    const Rec<UserItem> item = UserItem::Make([&](UserItem& held) {
      held.ItemId = c.item;
      held.Amount = 1;
    });
    const Ref<SceneObject> popup = UseItemPopup::Open(c.unit, item, 1, [](Rec<UserItem>, int, std::int64_t) {});
    player.Sees(c.heading).Wait(0.5f);
    for (const std::string& heading : headings) EXPECT_EQ(player.CanSee(heading), heading == c.heading) << c.item;
    for (const std::string& note : {exp, evol}) EXPECT_EQ(player.CanSee(note), note == c.note) << c.item;
    if (c.item == 204) player.Shot("items/use_skill_dragon");
    if (c.item == 261) player.Shot("items/use_boost_dragon");

    // A larger y is higher up: one part lies under another when its max.y is at most the other's
    // min.y.
    const auto bounds = [](const Ref<SceneObject>& object) { return Placement(*object).Bounds(); };
    const Ref<SceneObject> frame = popup->FindById("popupFrame");
    const Ref<SceneObject> ribbon = player.Find(c.heading)->Parent();
    const Ref<SceneObject> panel = popup->GetInChildren<CardItemLayoutCtrl>()->Object();
    const Rect window = bounds(frame);
    const Rect heading = bounds(ribbon);
    const Rect unit = bounds(panel->FindById("bgSprite"));
    const Rect block = bounds(popup->GetInChildren<PopupUserItemCtrl>()->Object());
    // Two opposite corners inside an upright rectangle put the whole part inside.
    const auto inside = [&](const Rect& part) { return window.Contains(part.min) && window.Contains(part.max); };
    EXPECT_TRUE(inside(unit) && inside(block)) << c.item << ": the window holds the unit and the item";
    EXPECT_TRUE(window.Contains(heading.Center()) && heading.max.y > window.max.y)
        << c.item << ": the heading sits on the window's top edge";
    EXPECT_LE(unit.max.y, heading.min.y) << c.item << ": the unit lies under the heading";
    if (!c.note.empty()) {
      const Rect note = bounds(player.Find(c.note));
      EXPECT_LE(note.max.y, heading.min.y) << c.item;
      EXPECT_LE(unit.max.y, note.min.y) << c.item << ": the note lies between the heading and the unit";
    }
    EXPECT_LE(block.max.y, unit.min.y) << c.item << ": the item block lies under the unit";
    // The window is drawn for a heading: the heading 35 up, the unit 65 down and the window 45 taller than it stands
    // without one, the unit's panel as high whatever the unit.
    EXPECT_FLOAT_EQ(ribbon->LocalPosition().y, 35) << c.item;
    EXPECT_FLOAT_EQ(panel->LocalPosition().y, -65) << c.item;
    EXPECT_FLOAT_EQ(frame->Size().y, WINDOW_HEIGHT + 45) << c.item;
    if (c.unit == dragon) {
      EXPECT_EQ(panel->FindById("heartLayout")->ActiveInHierarchy(), c.item != 261)
          << c.item << ": a dragon's break shows beside every item but the boost, which shows the boost alone";
    }
    // The first case sets the measure. The whole rectangle is compared, so the panel must keep its
    // place and width too, from orb to dragon.
    if (!firstUnit) firstUnit = unit;
    EXPECT_EQ(unit, *firstUnit) << c.item << ": the unit's panel keeps its height";
    // The heading must be gone before the next turn: the next item may have the same one, and Sees
    // would then be content with the old popup.
    player.Tap("やめる").DoesNotSee(c.heading);
  }
}

}  // namespace
}  // namespace olvane
