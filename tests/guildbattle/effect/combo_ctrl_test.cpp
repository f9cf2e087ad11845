/*
 * Checks the two combo counters on screens built for the test. The cut-in's count is sampled while
 * its routine runs, whereas the button's counter is driven by updates and then asked for its
 * numbers, its active digit groups and their animator states. Time moves through the player's
 * waits, so a state read before a wait belongs to a roll under way and one read after it to the
 * result.
 */
#include "guildbattle/effect/combo_ctrl.h"

#include "engine/animation/animator.h"
#include "engine/widgets/label.h"
#include "tests/support/screen_test.h"

namespace olvane {
namespace {

using CutinCombo = ScreenTest;

// The number that the shown digit group reads.
std::string Shown(const SceneObject& cutin) {
  for (const Ref<SceneObject>& group : cutin.FindById("ComboDigitCtrl")->Children()) {
    // The first active group decides the answer. When none is active the result is an empty
    // string, which the sampling loop skips.
    if (!group->ActiveSelf()) continue;
    std::string text;
    for (const Ref<Label>& digit : group->Get<ComboDigit>()->ComboLabels()) text += digit->PlainText();
    return text;
  }
  return "";
}

TEST_F(CutinCombo, CountsUpToTheCombo) {
  struct Case {
    int combo, cards;
    std::vector<std::string> seen;
    int names;
  };
  // The count starts as far below the combo as there are cards, but not under 1: 8 with 3 cards
  // starts at 5, while 2 with 5 cards starts at 1. A combo of 1 has nothing to count up, and its
  // callback does not run.
  for (const Case& c : std::vector<Case>{{8, 3, {"5", "6", "7", "8"}, 1},
                                         {2, 5, {"1", "2"}, 1},
                                         {1, 3, {"1"}, 0},
                                         {101, 3, {"98", "99", "100", "101"}, 1}}) {
    const Ref<SceneObject> cutin = Show("GuildBattle/Effect/CutinCombo3");
    int names = 0;
    const Routine count = cutin->Get<CutinComboCtrl>()->PlayAnimaton(c.combo, c.cards, [&names] { names++; });
    std::vector<std::string> seen;
    while (count.IsRunning()) {
      // The steps are short so that no number passes unseen between two samples. Repeats are
      // dropped below, so 5, 5, 6 is kept as 5, 6.
      player.Wait(0.01f);
      const std::string now = Shown(*cutin);
      if (!now.empty() && (seen.empty() || seen.back() != now)) seen.push_back(now);
    }
    EXPECT_EQ(seen, c.seen) << c.combo;
    EXPECT_EQ(names, c.names) << c.combo;
    cutin->Destroy();
  }
}

TEST_F(CutinCombo, TheButtonsCounterKeepsToItsLimits) {
  const Ref<BattleComboCtrl> counter =
      ShowXml(R"(<BattleComboCtrl><Include template="GuildBattle/Effect/ComboDigits"/></BattleComboCtrl>)")
          ->Get<BattleComboCtrl>();
  counter->Init(0);
  EXPECT_EQ(counter->EndComboNum(), 0) << "Init(0) keeps what was there";
  // Six digits are more than the counter shows, so 150000 is held at 99999.
  counter->ComboUpdate(150000, false);
  EXPECT_EQ(counter->EndComboNum(), 99999);
  counter->Init(7);
  counter->ComboUpdate(7, true);
  EXPECT_FALSE(counter->IsPlayAnimation()) << "no roll without growth";
  counter->ComboUpdate(8, true);
  EXPECT_TRUE(counter->IsPlayAnimation());
  // The wait outlasts the roll, after which the start number has caught up with 8.
  player.Wait(0.2f);
  EXPECT_FALSE(counter->IsPlayAnimation());
  EXPECT_EQ(counter->StartComboNum(), 8);
}

// The button's counter rolls as many digits as change: from 9 the two-digit group takes over and rolls both, and the
// one-digit group is put away once its roll has started.
TEST_F(CutinCombo, TheButtonsCounterRollsTheDigitsThatChange) {
  const Ref<BattleComboCtrl> counter =
      ShowXml(R"(<BattleComboCtrl><Include template="GuildBattle/Effect/ComboDigits"/></BattleComboCtrl>)")
          ->Get<BattleComboCtrl>();
  const Ref<SceneObject> one = counter->Object()->FindDeep("Digits1");
  const Ref<SceneObject> two = counter->Object()->FindDeep("Digits2");
  // Reads the two-digit group whether or not it is active, which is enough for steps that run from
  // 10 to 20.
  const auto reads = [&] {
    std::string text;
    for (const Ref<Label>& digit : two->Get<ComboDigit>()->ComboLabels()) text += digit->PlainText();
    return text;
  };
  counter->ComboUpdate(9, false);
  ASSERT_TRUE(one->ActiveSelf());
  struct Step {
    int to;
    const char* rollOfTwo;
  };
  // From 9 to 10 and from 19 to 20 the tens change too, so both digits roll. From 10 to 11 and
  // from 11 to 19 only the ones change, however far the jump, so one digit rolls.
  for (const Step& step : {Step{10, "roll2"}, Step{11, "roll1"}, Step{19, "roll1"}, Step{20, "roll2"}}) {
    counter->ComboUpdate(step.to, true);
    EXPECT_TRUE(two->ActiveSelf()) << step.to;
    EXPECT_EQ(two->Get<Animator>()->StateName(), step.rollOfTwo) << step.to;
    if (step.to == 10) EXPECT_EQ(one->Get<Animator>()->StateName(), "roll1");
    player.Wait(0.2f);
    EXPECT_FALSE(one->ActiveSelf()) << step.to;
    EXPECT_EQ(reads(), std::to_string(step.to));
  }
}

}  // namespace
}  // namespace olvane
