/*
 * Checks the pane that shows a dragon's drop rate: the time it has left, and whether the rate can
 * be raised. A test loads the dragon, and for the raise the user's fangs, and then opens a pane
 * for a made-up user row. The tables come first, since the pane is filled from them when Init
 * runs.
 */
#include <gmock/gmock.h>

#include "base/format.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/label.h"
#include "events/dragon/droprate/dragon_drop_rate_pane.h"
#include "events/dragon/droprate/drop_rate_texts.h"
#include "framework/times.h"
#include "model/dragon/user_dragon.h"
#include "tests/support/screen_test.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

class DropRatePaneTest : public ScreenTest {
 protected:
  DropRatePaneTest() { LoadTable("users", {{"id"}, {1}}); }

  // The row points at dragon 1, so the test must have loaded that dragon before. The empty
  // callback is enough, as no test here raises the rate.
  Ref<SceneObject> PaneOf(double dropRate, double maxDropRate) {
    const Ref<SceneObject> pane = Show("DragonBattle/Prepare/Popup/DragonDropRatePane");
    const auto row = UserDragon::Make([&](UserDragon& made) {
      made.DragonId = 1;
      // The rates are held as floats, so 29.999 reaches the pane as the nearest float.
      made.DropRate = static_cast<float>(dropRate);
      made.MaxDropRate = static_cast<float>(maxDropRate);
    });
    pane->Get<DragonDropRatePane>()->Init(row, [] {});
    return pane;
  }
  static std::string Text(const Ref<SceneObject>& pane, std::string_view id) {
    return pane->FindById(id)->Get<Label>()->PlainText();
  }
};

// Each boundary is passed by half a minute, as showing the pane lets a frame go by.
TEST_F(DropRatePaneTest, TheTimeLeftReadsInTheLargestWholeUnit) {
  // The half minute is part of each time below. One minute is really 90 seconds left and reads 1分,
  // while a second less than now is still 29 seconds ahead and already reads as ended. Eight days
  // or more give the date; a minute less gives 7日, as parts of a unit are dropped.
  const DateTime now = Times::Now().AddSeconds(30);
  const struct {
    std::optional<DateTime> endAt;
    bool guerrilla;
    std::string shown;
  } cases[] = {
      {now.AddDays(9), false,
       Format("{0}月{1}日 {2}まで", now.AddDays(9).Month(), now.AddDays(9).Day(), now.AddDays(9).ToString("HH:mm"))},
      {now.AddDays(8), false,
       Format("{0}月{1}日 {2}まで", now.AddDays(8).Month(), now.AddDays(8).Day(), now.AddDays(8).ToString("HH:mm"))},
      {now.AddDays(8).AddMinutes(-1), false, "あと7日"},
      {now.AddDays(1), false, "あと1日"},
      {now.AddHours(3).AddMinutes(30), false, "あと3時間"},
      {now.AddMinutes(1), false, "あと1分"},
      {now.AddSeconds(-1), false, "期間終了"},
      {std::nullopt, true, "ゲリラ出現"},
      {std::nullopt, false, "---"},
  };
  for (const auto& one : cases) {
    // A dragon without an end gets an empty cell; the guerrilla flag then chooses between its own
    // word and the dashes.
    LoadTable("dragons", {{"id", "end_at", "guerrilla"}, {1, one.endAt ? Cell(*one.endAt) : Data(), one.guerrilla}});
    const Ref<SceneObject> pane = PaneOf(10, 30);
    EXPECT_EQ(Text(pane, "RemainTimeTextLabel"), one.shown);
    // A term says what it counts down or dates: the dragon's time of appearance.
    EXPECT_EQ(pane->FindById("RemainTimeWord")->ActiveSelf(), one.endAt.has_value()) << one.shown;
    pane->Destroy();
  }
}

// The raise takes the dragon's price in fangs; a pane says which of the two stops it, the limit first.
TEST_F(DropRatePaneTest, TheButtonRaisesOnlyBelowTheLimitWithFangsEnough) {
  LoadTable("dragons", {{"id", "drop_rate_up_cost_v2"}, {1, 5}});
  // With a price of 5, 4 fangs are short by 1. At the limit the shortage is not mentioned even
  // with 0 fangs. A rate of 29.999 counts as the limit of 30, so what can be raised agrees with
  // what is shown.
  const struct {
    int fangs;
    double rate, limit;
    bool enabled, atLimit, short_;
    std::string missing;
  } cases[] = {
      {5, 10, 30, true, false, false, ""},  {4, 10, 30, false, false, true, "1"},
      {0, 10, 30, false, false, true, "5"}, {9, 30, 30, false, true, false, ""},
      {0, 30, 30, false, true, false, ""},  {5, 29.999, 30, false, true, false, ""},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(testing::Message() << one.fangs << " fangs, " << one.rate << " of " << one.limit);
    // Item 81 is the fangs that the raise is paid with.
    LoadTable("user_items", {{"id", "user_id", "item_id", "amount"}, {1, 1, 81, one.fangs}});
    const Ref<SceneObject> pane = PaneOf(one.rate, one.limit);
    EXPECT_EQ(pane->FindById("EnableButton")->ActiveSelf(), one.enabled);
    // Exactly one of the two buttons shows, whichever of the reasons stops the raise.
    EXPECT_EQ(pane->FindById("DisableButton")->ActiveSelf(), !one.enabled);
    EXPECT_EQ(pane->FindById("MaxBalloon")->ActiveSelf(), one.atLimit);
    EXPECT_EQ(pane->FindById("FangShortageBalloon")->ActiveSelf(), one.short_);
    // The label holds what is missing, not the price, and is read just where its balloon shows.
    if (one.short_) EXPECT_EQ(Text(pane, "ShortageFangLabel"), one.missing);
    // As the other screens write it: 29.999 is the 30 that the limit is.
    EXPECT_EQ(Text(pane, "CurrentDropRateLabel"), DropRateTexts::Shown(one.rate, false));
    pane->Destroy();
  }
}

}  // namespace
}  // namespace olvane
