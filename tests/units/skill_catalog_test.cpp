#include "units/books/skill_catalog.h"

#include <gmock/gmock.h>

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

}  // namespace
}  // namespace olvane
