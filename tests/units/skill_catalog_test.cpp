#include "units/books/skill_catalog.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "base/sequences.h"
#include "base/wall_clock.h"
#include "model/units/skill.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

// A keyword finds a skill by any of what the dictionary shows of it: its name, its text or one of its tags.
TEST(SkillCatalog, AKeywordFindsASkillByItsNameItsTextOrItsTag) {
  RecList<Skill> skills;
  for (const auto& [id, label, text, tag] : std::vector<std::tuple<int, const char*, const char*, const char*>>{
           {1, "紅蓮斬", "敵2体に炎の物理ダメージを与える。", "複数"},
           {2, "氷結", "敵1体に氷の魔法ダメージを与える。", "単体:氷"},
           {3, "癒し", "味方を回復する。", "回復"}}) {
    skills.push_back(Skill::Make([&](Skill& made) {
      made.Id = id;
      made.Label = label;
      made.Text = text;
      made.Tag = tag;
    }));
  }
  const auto found = [&](const std::string& keyword) {
    return Seq::Select(SkillCatalog::searchKeyWordMatchSkills(keyword, skills),
                       [](const auto& one) { return one->Id; });
  };
  using testing::ElementsAre;
  EXPECT_THAT(found("紅蓮"), ElementsAre(1));
  EXPECT_THAT(found("魔法"), ElementsAre(2)) << "in its text alone";
  EXPECT_THAT(found("回復"), ElementsAre(3));
  EXPECT_THAT(found("複数"), ElementsAre(1)) << "in its tag alone";
  EXPECT_THAT(found("ダメージ"), ElementsAre(1, 2));
  EXPECT_THAT(found("雷"), testing::IsEmpty());
  EXPECT_EQ(found("").size(), 3u);
}

// A dragon line's book entry is its first break that is out: one not out yet is passed over for the next.
TEST(SkillCatalog, ALinesBreakNotOutYetIsPassedOverForTheNextThatIs) {
  const DateTime now(2024, 5, 1, 12);
  const ManualWallClock clock(now);
  LoadTable("beasts", {{"id", "evol_origin"}, {1, 1}, {2, 2}});
  LoadTable("hearts", {{"id", "publish_at"}, {10, Cell(now.AddDays(1))}, {11, Cell(now)}, {20, Cell(now.AddDays(1))}});
  LoadTable("beast_hearts", {{"id", "beast_id", "heart_id"}, {1, 1, 10}, {2, 1, 11}, {3, 2, 20}});
  const SkillCatalog::BreakEntries entries = SkillCatalog::AllHearts();
  ASSERT_EQ(entries.size(), 1u) << "the second line has no break out";
  EXPECT_EQ(entries[0].beast->Id, 1);
  EXPECT_EQ(entries[0].skill->Id, 11);
}

// A break's entry is found by its dragon's name or by the break's own, and lists the breaks that the line's limit
// breaks bring, leaving out a row that names no break.
TEST(SkillCatalog, ABreaksEntryIsFoundByItsDragonOrItsBreakAndListsTheLimitBreaksThatExist) {
  const DateTime now(2024, 5, 1, 12);
  const ManualWallClock clock(now);
  LoadTable("beasts", {{"id", "evol_origin", "label"}, {1, 1, "炎竜"}, {2, 2, "氷竜"}});
  LoadTable("hearts", {{"id", "publish_at", "label", "text", "tag"},
                       {10, Cell(now), "フレイムブレス", "敵全体を焼く。", ""},
                       {11, Cell(now), "アイスブレス", "敵全体を凍らせる。", ""},
                       {12, Cell(now), "真フレイムブレス", "敵全体を強く焼く。", ""}});
  LoadTable("beast_hearts", {{"id", "beast_id", "heart_id"}, {1, 1, 10}, {2, 2, 11}});
  LoadTable("beast_limitbreak_hearts", {{"id", "evol_origin", "heart_id"}, {1, 1, 12}, {2, 1, 99}});
  const SkillCatalog::BreakEntries entries = SkillCatalog::AllHearts();
  const auto dragons = [&](const std::string& keyword) {
    return Seq::Select(SkillCatalog::searchKeyWordMatchBeastHearts(keyword, entries),
                       [](const auto& entry) { return entry.beast->Id; });
  };
  using testing::ElementsAre;
  EXPECT_THAT(dragons("炎竜"), ElementsAre(1)) << "by the dragon's name alone";
  EXPECT_THAT(dragons("アイス"), ElementsAre(2)) << "by the break's name alone";
  EXPECT_THAT(dragons("全体"), testing::UnorderedElementsAre(1, 2));
  const auto fire = std::ranges::find_if(entries, [](const auto& entry) { return entry.beast->Id == 1; });
  ASSERT_NE(fire, entries.end());
  EXPECT_THAT(Seq::Select(fire->limitbreakSkills, [](const auto& skill) { return skill ? skill->Id : 0; }),
              ElementsAre(12));
}

}  // namespace
}  // namespace olvane
