/*
 * Checks which values an effect draws from a battle log once the log is wrapped in an
 * EffectParameter: combo count and cards, betrayer and damage totals. The logs are filled by small
 * functions, and member ids are resolved against the guild tables that the fixture loads. The test
 * variant of the parameter and the digit arithmetic of the combo counter are checked beside them.
 */
#include "guildbattle/effect/effect_parameter.h"

#include <gmock/gmock.h>

#include "guildbattle/effect/combo_ctrl.h"
#include "model/livebattle/enemy_guild_user.h"
#include "tests/support/json_data.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using testing::ElementsAre;

class EffectParameters : public testing::Test {
 protected:
  // The player's guild has members 1 and 2 and the enemy guild has member 9, each guild in its own
  // table. The betrayer and damage tests rely on these ids.
  EffectParameters() {
    LoadTable("guild_users", {{"id", "user_id", "guild_id"}, {1, 71, 1}, {2, 72, 1}});
    EnemyGuildUser::Reload(JsonData(R"([["id", "user_id", "guild_id"], [9, 79, 2]])").To2DArray());
  }

  static EffectParameter Over(std::function<void(GuildBattleLog&)> fill) {
    return EffectParameter(GuildBattleLog::Make(std::move(fill)), Template());
  }
};

TEST_F(EffectParameters, TheComboCountsOnlyWhatTheLogCallsACombo) {
  struct Case {
    bool hasCombo;
    std::optional<int> combos;
    std::vector<std::int64_t> cards;
    int count;
    std::vector<std::int64_t> cutin;
  };
  // Without the flag, the log's 12 and its cards are ignored: the count is 1 and only the log's
  // own card 3 remains. With the flag, a missing number counts as 0, and an empty card list falls
  // back to card 3.
  for (const Case& c : std::vector<Case>{{false, 12, {7, 8}, 1, {3}},
                                         {true, std::nullopt, {7, 8}, 0, {7, 8}},
                                         {true, 4, {}, 4, {3}},
                                         {true, 6, {7, 8, 9}, 6, {7, 8, 9}}}) {
    const EffectParameter ep = Over([&](GuildBattleLog& log) {
      log.HasCombo = c.hasCombo;
      log.Combos = c.combos;
      log.ComboCardIds = c.cards;
      log.CardId = 3;
    });
    EXPECT_EQ(ep.GetComboCount(), c.count);
    EXPECT_EQ(ep.GetPrevComboCardIds(), c.cutin);
  }
}

TEST_F(EffectParameters, TheBetrayerIsTheFirstMainEffectsOfEitherGuild) {
  const auto withBetrayers = [](std::vector<std::int64_t> ids) {
    return Over([ids](GuildBattleLog& log) {
      for (const std::int64_t id : ids)
        log.MainEffects.push_back(MainEffect::Make([id](MainEffect& e) { e.Betrayer = id; }));
    });
  };
  EXPECT_EQ(withBetrayers({}).GetBetrayer(), nullptr);
  EXPECT_EQ(withBetrayers({0, 2}).GetBetrayer(), nullptr) << "only the first counts";
  // Member 2 comes from the player's guild and 9 from the enemy's, so both tables are searched. An
  // id found in neither gives null.
  EXPECT_EQ(withBetrayers({2}).GetBetrayer()->Id, 2);
  EXPECT_EQ(withBetrayers({9}).GetBetrayer()->Id, 9);
  EXPECT_EQ(withBetrayers({44}).GetBetrayer(), nullptr) << "a member of neither guild";
}

TEST_F(EffectParameters, DamagesAddUpAndATestParameterGivesItsOwnValues) {
  const EffectParameter ep = Over([](GuildBattleLog& log) {
    // Each amount fits a signed 32-bit integer, which ends at 2,147,483,647, but their sum of
    // 3,500,000,000 does not, so the total needs a wider type.
    log.Damages.Set(GuildUser::Find(1), 1'500'000'000);
    log.Damages.Set(EnemyGuildUser::Models().Find(9), 2'000'000'000);
  });
  EXPECT_EQ(ep.GetTotalDamage(), 3'500'000'000);
  EXPECT_EQ(ep.GetTotalBarrierDamage(), 0);

  EffectParameterForTest test(GuildBattleLog::Make(), Template(), 1, 3, {4, 5, 6}, {10, 20, 30, 40, 50}, true, 999, 7,
                              3, "a", "b", Template::Find("GuildBattle/Effect/Skill/3D_00001"));
  // Five damages go in and three come back, each paired with an index that counts from 0.
  EXPECT_THAT(test.DamageTargetList(), ElementsAre(std::pair(0, 10), std::pair(1, 20), std::pair(2, 30)));
  EXPECT_THAT(test.GetPrevComboCardIds(), ElementsAre(5, 5, 5));
  // Of four cards set, three are given back, and 14 is cut off.
  test.SetPrevComboCardIds({11, 12, 13, 14});
  EXPECT_THAT(test.GetPrevComboCardIds(), ElementsAre(11, 12, 13));
  // The total is the value handed in and not a sum, as the three listed damages would make 60.
  EXPECT_EQ(test.GetTotalDamage(), 999);
  EXPECT_EQ(test.GetComboCount(), 7);
  EXPECT_EQ(test.HealTargets().size(), 1u);
  EXPECT_TRUE(test.GetSkillEffectTemplate()) << "its own template stands in";
}

TEST(ComboDigits, DigitsAndTheDigitsThatRoll) {
  // Zero still takes up one digit.
  for (const auto& [num, digits] : std::vector<std::pair<int, int>>{{0, 1}, {9, 1}, {10, 2}, {99999, 5}}) {
    EXPECT_EQ(BaseComboCtrl::GetDigit(num), digits) << num;
  }
  struct Case {
    int from, startDigit, endDigit, rolling;
  };
  // In these cases the nines at the end roll together with the digit before them: 19 and 109 end
  // in one nine and roll 2, while 99 grows to three digits and rolls all 3.
  for (const Case& c : std::vector<Case>{{0, 1, 1, 1}, {5, 1, 1, 1}, {19, 2, 2, 2}, {99, 2, 3, 3}, {109, 3, 3, 2}}) {
    EXPECT_EQ(BaseComboCtrl::GetDigitChangeCount(c.from, c.startDigit, c.endDigit), c.rolling) << c.from;
  }
}

}  // namespace
}  // namespace olvane
