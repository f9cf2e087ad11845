/*
 * Checks the rules of growth and sale against a test server: the cautions of items, the medals of
 * a sale, the gains in skills, big successes and the units that a power-up spares. Tests that need
 * owned units change the server's tables first, then sign in, then look records up by id. Those on
 * skill gains and big successes build their own data and need no sign-in.
 */
#include "base/sequences.h"
#include "model/owned/beasts_api.h"
#include "model/owned/cards_api.h"
#include "model/owned/growth_item_cautions.h"
#include "model/owned/user_beast_subbreak.h"
#include "tests/support/json_data.h"
#include "tests/support/road_test.h"
#include "units/grid/grid_sell_page.h"
#include "units/growth/powerup_tab_ctrl.h"

namespace olvane {
namespace {

using GrowthRules = RoadTest;

// The item is made with nothing but a name, so a caution here follows from that name and the unit.
// No caution comes back as an empty string, meaning that the item can serve.
template <class Unit>
std::string CautionOf(std::int64_t unitId, const std::string& itemName) {
  const Rec<Item> item = Item::Make([&](Item& made) { made.Name = itemName; });
  return ItemCaution(*Unit::Find(unitId), *item).value_or("");
}

TEST_F(GrowthRules, AnItemSaysWhyItCannotServe) {
  SignIn();
  // Orb 4 is at all its caps, orb 35 has no skill.
  EXPECT_EQ(CautionOf<UserCard>(4, "powerup_small"), "レベルが最大に到達しています。");
  EXPECT_EQ(CautionOf<UserCard>(4, "skillup_all"), "スキルレベルが最大に到達しています。");
  EXPECT_EQ(CautionOf<UserCard>(35, "skillup_all"), "強化できるスキルを持っていません。");
  EXPECT_EQ(CautionOf<UserCard>(35, "max_skillup_front"), "上限解放できるスキルを持っていません。");
  // Lacking a skill rules out only the items for skills: the same orb may still gain levels.
  EXPECT_EQ(CautionOf<UserCard>(35, "powerup_small"), "");

  EXPECT_EQ(CautionOf<UserBeast>(1, "evolup"), "最終進化に到達しています。");
  EXPECT_EQ(CautionOf<UserBeast>(7, "burst_beast_r3"), "選択中のドラゴンのレアリティと異なります。");
  // The rarity now fits, so the check gets as far as the suffix: a cost here, the id of a single
  // line below.
  EXPECT_EQ(CautionOf<UserBeast>(7, "burst_beast_r4_for#cost1"), "選択中のドラゴンのコストでは使用できません。");
  EXPECT_THAT(CautionOf<UserBeast>(7, "burst_beast_r4_for#40001"), testing::EndsWith("専用の覚醒アイテムです。"));
}

// A sale is expected to fetch rare medals by the rarity with which a unit's line begins, not by its own.
TEST_F(GrowthRules, ASaleFetchesRareMedalsByTheRarityItsLineBeginsWith) {
  server["user_cards"].At(35)["card_id"] = 999;  // an orb that this client's masters lack
  SignIn();
  // Orbs 27 and 37 are both R, yet fetch 1 and 0, since the line of 37 begins at N. Orb 6 is SR
  // but fetches the 1 of its R line, not the 10 of an SR one.
  const struct {
    int userCardId;
    int medals;
    const char* what;
  } cases[] = {{28, 0, "N"},
               {27, 1, "R"},
               {37, 0, "R of an N line"},
               {6, 1, "SR of an R line"},
               {12, 10, "SR"},
               {4, 10, "UR of an SR line"},
               {11, 50, "UR"},
               {9, 50, "LG"},
               {35, 0, "no master"}};
  for (const auto& c : cases) {
    EXPECT_EQ(GridSellPage::RareMedalsFor(UserCard::Find(c.userCardId)), c.medals) << c.what;
  }
  EXPECT_EQ(GridSellPage::RareMedalsFor(UserBeast::Find(6)), 50) << "a dragon of an LG line";
}

TEST_F(GrowthRules, TheIdInAnItemForOneLineIsNoCost) {
  // The cost is set apart from the id, 50000 against 40133, so an id read as an exact or highest
  // cost would bring a caution.
  server["beasts"].At(40133)["cost"] = 50000;
  SignIn();
  EXPECT_EQ(CautionOf<UserBeast>(7, "burst_beast_r4_for#40133"), "");
}

TEST_F(GrowthRules, SkillGainsAreDifferencesAndANewSkillsCapCountsFromTwenty) {
  const auto skill = [](int id, int level, int cap) {
    return UserCardSkill::Make([&](UserCardSkill& row) { row.Id = id, row.Level = level, row.MaxLevel = cap; });
  };
  const auto gains = [](const std::vector<SkillUp>& ups) {
    std::vector<std::pair<int, int>> pairs;
    for (const SkillUp& up : ups) pairs.emplace_back(up.UserCardSkill->Id, up.LevelUp);
    return pairs;
  };
  // Skill 5's cap was already past twenty: it gains from its own.
  const RecList<UserCardSkill> before{skill(1, 3, 10), skill(2, 5, 10), skill(5, 1, 22)};
  // The order differs from the one before, so skills have to be matched by id and not by place.
  const RecList<UserCardSkill> after{skill(3, 1, 25), skill(1, 3, 12), skill(2, 7, 10), skill(4, 1, 20),
                                     skill(5, 1, 24)};
  using testing::ElementsAre, testing::Pair;
  // Only skill 2 rose, from 5 to 7. The new skills 3 and 4 do not count as level gains, and
  // unchanged skills are left out.
  EXPECT_THAT(gains(CardBaseTabCtrl::SkillUps(before, after)), ElementsAre(Pair(2, 2)));
  // Skills held before come first: 12 - 10 = 2 and 24 - 22 = 2. New skill 3 counts 25 - 20 = 5,
  // while new skill 4, at 20, gains nothing and is left out.
  EXPECT_THAT(gains(CardBaseTabCtrl::SkillLimitUps(before, after)), ElementsAre(Pair(1, 2), Pair(5, 2), Pair(3, 5)));
}

TEST_F(GrowthRules, ABigSuccessNeedsAMessageAndARateAboveOne) {
  EXPECT_TRUE(PowerupTabCtrl::IsBigSuccess(JsonData(R"({"_messages": ["!"], "change_rate": 1.5})")));
  // A rate of exactly 1 is not enough, and a missing one counts no better.
  EXPECT_FALSE(PowerupTabCtrl::IsBigSuccess(JsonData(R"({"_messages": ["!"], "change_rate": 1})")));
  EXPECT_FALSE(PowerupTabCtrl::IsBigSuccess(JsonData(R"({"_messages": ["!"]})")));
  EXPECT_FALSE(PowerupTabCtrl::IsBigSuccess(JsonData(R"({"change_rate": 1.5})")));
}

TEST_F(GrowthRules, TheServerRaisesSkillsAndBoostsAndSparesUnitsInUse) {
  SignIn();
  // Looks the orb up anew at each call, so the sum is of the records as they stand after the
  // request.
  const auto levels = [] { return Seq::Sum(UserCard::Find(28)->UserCardSkills(), &UserCardSkill::Level); };
  Await(CardsApi::SkillupByItem(28, 201, 2));
  EXPECT_EQ(levels(), 3);
  Await(BeastsApi::SkillupByItem(3, 204, 1));
  EXPECT_EQ(UserBeast::Find(3)->UserBeastSubbreak()->Level, 4);
  Await(BeastsApi::BoostupByItem(7, 261, 1));
  EXPECT_EQ(UserBeast::Find(7)->BoostLevel, 2);
  // 1 to 6 stand in decks, and 8 is of the base's own line.
  EXPECT_THAT(Await(BeastsApi::FeedSelect(7, 20))["selected_user_beast_ids"].As<BeastsApi::Ids>(),
              testing::UnorderedElementsAre(9, 10, 11, 12, 13, 14, 15, 16, 17));

  Await(CardsApi::Powerup(28, {29, 38}));
  // Both feeds are still owned after the request, which would have used them up had it gone
  // through.
  EXPECT_TRUE(UserCard::Find(29) && UserCard::Find(38));
}

}  // namespace
}  // namespace olvane
