#include "base/sequences.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"
#include "model/preferences/setting_growth.h"
#include "model/user/user.h"
#include "shell/pages/page_manager.h"
#include "tests/support/growth_journey_test.h"
#include "tests/support/story_steps.h"
#include "units/growth/powerup_page.h"

namespace olvane {
namespace {

using testing::ElementsAre;
using Ids = std::vector<std::int64_t>;

class PowerupJourney : public GrowthJourneyTest {
 protected:
  static Ids FeedIds() { return Seq::Select(PowerupPage::PowerupFeedCards(), &UserCard::Id); }

  // Opens the tab as the player last left it.
  template <class Unit>
  Player& OpenTab(std::int64_t baseId, const Ids& feedIds = {}) {
    constexpr bool isBeast = std::same_as<Unit, UserBeast>;
    SignIn();
    SkipMiniTutorials();
    PowerupPage::Keep(isBeast ? SELECT_TYPE::BeastPowerup : SELECT_TYPE::Powerup, {Unit::Find(baseId)});
    PowerupPage::Keep(isBeast ? SELECT_TYPE::BeastPowerupFeed : SELECT_TYPE::PowerupFeed,
                      ListOf<IUserUnit>(Unit::FindByIds(feedIds)));
    using enum POWERUP_CARD_TAB_STATE;
    return OpenPage(PowerupPage::TEMPLATE, {{"tabState", isBeast ? BeastPowerup : Powerup}});
  }
};

TEST_F(PowerupJourney, OneGoldShortSendsNothingAndARefusalChangesNothing) {
  const auto price = server["user_cards"].At(11)["powerup_penny"].Int();
  auto& gold = server["user_items"].AtBy({{"user_id", 1}, {"item_id", 41}})["amount"];
  gold = 2 * price - 1;
  OpenTab<UserCard>(11, {28, 29}).Tap("強化する").Sees("所持ギルが足りません。").Tap("閉じる");
  EXPECT_EQ(server.Count("cards/powerup"), 0);

  gold = 2 * price;
  player.Tap("おまかせ").Tap("RareN").Tap("costMinButton").Tap("指定なし").Tap("やめる");
  EXPECT_TRUE(Setting::PowerupFeedAuto::RareN());
  server.Next("cards/feed_select2").Add({{"selected_user_card_ids", server::List{}}});
  player.Tap("おまかせ").Tap("決定").Sees("選択できるオーブがありません。").Shot("growth/no_feed").Tap("閉じる");

  server.Next("cards/powerup").Errors("混み合っています。");
  player.Tap("強化する").Sees("混み合っています。").Tap("閉じる");
  EXPECT_THAT(FeedIds(), ElementsAre(28, 29));
  EXPECT_EQ(Gold(), 2 * price);
}

TEST_F(PowerupJourney, TheAutomaticSettingsSurviveTheChoiceOfTheirOrb) {
  OpenPage("Page/AutoPowerupPage").Tap(Target("強化素材").Nth(0)).Tap(Target("売却").Nth(1)).Tap("オーブ選択");
  WaitForPage("Page/GridAutoPowerupCardBasePage");
  player.Tap("00001_Unit").Tap("longDecideBtn").Sees("設定する").Shot("growth/auto_powerup");
  player.Tap("設定する").Sees("設定を変更しました。").Shot("growth/auto_powerup_done");
  const auto sent = server.Last("my/change_auto_settings");
  EXPECT_EQ(sent.Int("r1"), 1);
  EXPECT_EQ(sent.Int("r2"), 2);
  EXPECT_TRUE(sent.Has("base_user_card_id"));
}

}  // namespace
}  // namespace olvane
