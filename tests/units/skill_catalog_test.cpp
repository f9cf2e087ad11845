#include "units/books/skill_catalog.h"

#include <gmock/gmock.h>

#include "base/sequences.h"
#include "model/units/skill.h"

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

}  // namespace
}  // namespace olvane
