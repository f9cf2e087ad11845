/*
 * Checks the saved order of skills in a guild battle: what a reset removes from it and how it
 * sorts a deck. Orders are saved under a number and read back by it, and the skills table supplies
 * the kinds of the skills.
 */
#include "model/preferences/setting_skill_order.h"

#include <gmock/gmock.h>

#include "base/sequences.h"
#include "model/decks/user_deck_skill.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using Order = Setting::GuildBattle;
using Position = Order::PLAYER_POSITION;
using testing::ElementsAre;

constexpr std::int64_t ASSAULT = 10, YELL = 20, REACTIVE = 30, UNKNOWN = 40;

void LoadSkills() { LoadTable("skills", {{"id", "kind"}, {ASSAULT, 1}, {YELL, 6}, {REACTIVE, 10}}); }

TEST(SkillOrder, AResetForgetsOnlyItsPart) {
  LoadSkills();
  // Every case starts from 30, 20, 30, 10, 40, and the second 30 is gone from each result. The
  // unknown 40 survives a reset by kind, but not one by Front or Back.
  const std::pair<Position, Order::SkillIds> cases[] = {{Position::Kind, {REACTIVE, ASSAULT, UNKNOWN}},
                                                        {Position::Front, {REACTIVE, YELL}},
                                                        {Position::Back, {REACTIVE, ASSAULT}},
                                                        {Position::All, {}}};
  // Order 12 must outlive the resets of order 1, whose number begins the same.
  Order::SaveSkillSort(12, {YELL});
  for (const auto& [position, kept] : cases) {
    Order::SaveSkillSort(1, {REACTIVE, YELL, REACTIVE, ASSAULT, UNKNOWN});
    Order::ResetSkillSortPlayerPosition(1, position, Skill::KIND::Yell);
    EXPECT_EQ(Order::LoadSkillSort(1), kept);
  }
  EXPECT_THAT(Order::LoadSkillSort(12), ElementsAre(YELL));
}

TEST(SkillOrder, SkillsWithoutAPlaceComeLast) {
  LoadSkills();
  LoadTable("user_deck_skills", {{"id", "skill_id"}, {1, ASSAULT}, {2, YELL}, {3, REACTIVE}, {4, nullptr}});
  const auto deck = UserDeckSkill::All();
  const auto ids = [](const auto& list) { return Seq::Select(list, [](const auto& skill) { return skill->Id; }); };
  Order::SaveSkillSort(1, {REACTIVE, UNKNOWN, ASSAULT});

  // Saved places put 3 before 1; then 2, which has no place, and 4, which has no skill, follow in
  // deck order.
  EXPECT_THAT(ids(Order::SortSwapDeckSkills(1, deck)), ElementsAre(3, 1, 2, 4));
  // The saved order holds no Yell skill, so sorting by that kind leaves the deck as it was.
  EXPECT_THAT(ids(Order::SortSwapSkillsKind(1, deck, Skill::KIND::Yell)), ElementsAre(1, 2, 3, 4));
  // Drops 40, which is in no deck row, without adding the unplaced 20.
  Order::ResetNoSkillSort(1, deck);
  EXPECT_THAT(Order::LoadSkillSort(1), ElementsAre(REACTIVE, ASSAULT));
}

}  // namespace
}  // namespace olvane
