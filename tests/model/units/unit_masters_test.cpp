/*
 * Writes small tables by hand and checks what the records of orbs, dragons, skills, boosts and
 * potentials work out from them. A test calls LoadTable, whose first row names the columns, and
 * then reads records through Find, Where or All. An answer often hangs on rows of several tables,
 * so the data also holds links that name no row, unset columns and unknown codes. Most lists are
 * compared by id and in order, which makes the order of a table's rows part of the test.
 */
#include <gmock/gmock.h>

#include "base/sequences.h"
#include "base/wall_clock.h"
#include "model/units/beast.h"
#include "model/units/beast_skill.h"
#include "model/units/card.h"
#include "model/units/skill.h"
#include "model/units/user_potential.h"
#include "tests/support/shorthands.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The line 1, 2, 3, out of order in its table.
void LoadOrbLine() {
  LoadTable("cards", {{"id", "evol_origin", "evol_step", "next_card_id", "evolution_up", "base_magic_dfn", "rarity"},
                      {3, 1, 3, 0, 100, 7, 3},
                      {1, 1, 1, 2, 1, 7, 1},
                      {2, 1, 2, 3, 10, 7, 2}});
}

TEST(UnitMasters, AnOrbKnowsItsLine) {
  LoadOrbLine();
  const Rec<Card> middle = Card::Find(2);
  // PrevCards ends with the orb itself. CardsInEvol runs from the first orb to the last, while
  // EvolCards keeps the order of the table, hence 3, 1, 2.
  EXPECT_THAT(Ids(middle->PrevCards()), ElementsAre(1, 2));
  EXPECT_THAT(Ids(middle->CardsInEvol()), ElementsAre(1, 2, 3));
  EXPECT_THAT(Ids(middle->EvolCards()), ElementsAre(3, 1, 2));
  EXPECT_EQ(middle->CardInEvol(3)->Id, 3);
  // The line has no step 9, so the orb asked comes back rather than null.
  EXPECT_EQ(middle->CardInEvol(9)->Id, 2);
  // The base 7 plus the evolution_up of steps 1 and 2: 7 + 1 + 10 = 18. The 100 of the later orb 3
  // stays out.
  EXPECT_EQ(middle->BaseEvolMagicDfn(), 18);
  EXPECT_FALSE(middle->IsGetableMedal()) << "the line starts at N";
  EXPECT_FALSE(Card::Find(3)->CanEvolution());
}

TEST(UnitMasters, LoopingLinesAndMissingRowsEndQuietly) {
  // The next_card_id links run 1, 2, 3 and back to 1, and the origin 99 has no row, so neither
  // walking the line nor looking up its origin comes to a natural end.
  LoadTable("cards", {{"id", "evol_origin", "next_card_id"}, {1, 99, 2}, {2, 99, 3}, {3, 99, 1}});
  LoadTable("beasts", {{"id", "evol_origin", "next_beast_id", "evolution_up"}, {1, 99, 2, 1}, {2, 99, 1, 10}});
  LoadTable("card_skills", {{"id", "card_id"}, {1, 99}});
  LoadTable("card_illusts", {{"id", "evol_origin", "illustrator_id"}, {1, 99, 99}});
  // Backwards from orb 2 lie 1 and 3, forwards 3 and 1. Both walks stop on meeting orb 2 again, so
  // the other two orbs appear twice but the list stays finite.
  EXPECT_THAT(Ids(Card::Find(2)->CardsInEvol()), ElementsAre(3, 1, 2, 3, 1));
  // The two dragons point at each other, and each one's value is added once: 1 + 10.
  EXPECT_EQ(Beast::Find(1)->EvolutionUpSum(), 11);
  EXPECT_FALSE(Beast::Find(1)->IsGetableMedal());
  EXPECT_EQ(Card::Find(1)->EvolOriginRarity(), Card::RARITY{});
  EXPECT_EQ(Card::Find(1)->IllustratorName(), "");
  EXPECT_FALSE(CardSkill::Find(1)->IsLearnedSecret());
  EXPECT_THAT(Card::Make()->SecretSkills(), IsEmpty());
}

TEST(UnitMasters, SkillsAlongALineAndTheirSortKeys) {
  LoadOrbLine();
  LoadTable("skills", {{"id", "kind", "marker"}, {1, 2, 0}, {2, 6, 0}, {3, 10, 2}});
  LoadTable("card_skills", {{"id", "card_id", "skill_id"}, {11, 1, 1}, {21, 2, 1}, {31, 3, 1}, {32, 3, 2}, {33, 3, 3}});
  // Links 11, 21 and 31 all bring skill 1. The earliest along the line stands for them, so orb 3
  // lists 11 beside its own 32 and 33.
  EXPECT_THAT(Ids(Card::Find(3)->SkillsInCurrentEvol()), ElementsAre(11, 32, 33));
  // Asked of the first orb, the secret skills are the links of the line's last orb.
  EXPECT_THAT(Ids(Card::Find(1)->SecretSkills()), ElementsAre(31, 32, 33));
  EXPECT_TRUE(CardSkill::Find(11)->IsSecret());
  // Links 11, 21 and 31 share skill 1, and their keys differ in the middle part alone, so that
  // part depends on the orb as well. Parts padded to two digits compare as text in the order of
  // their numbers.
  EXPECT_THAT(Seq::Select(CardSkill::All(), &CardSkill::librarySkillSort),
              ElementsAre("_00_00_01", "_00_00_01", "_00_02_01", "_01_02_02", "_02_01_00"));
}

// Each resonance test holds for its own kind only, and none for an unset column; the skills with icons are those
// whose icon is in the table.
TEST(UnitMasters, SkillsTellTheirResonanceAndWhichHaveAnIcon) {
  LoadTable("icons", {{"id"}, {5}});
  LoadTable("skills", {{"id", "resonance_kind", "icon_id"},
                       {1, 0, 5},
                       {2, 1, 9},
                       {3, 2, nullptr},
                       {4, 3, 5},
                       {5, 4, 5},
                       {6, nullptr, nullptr}});
  // The answers stand in the order of the kinds' numbers, so that the position in the vector is
  // the kind.
  const auto tests = [](const Skill& skill) {
    return std::vector{skill.IsResonanceNone(), skill.IsResonanceAll(), skill.IsResonanceGround(),
                       skill.IsResonanceAngel(), skill.IsResonanceDarkness()};
  };
  // The skill of a kind has the id kind + 1: kind 3 is read from row 4 and must answer yes at
  // position 3 alone.
  for (int kind = 0; kind <= 4; ++kind) {
    std::vector<bool> expected(5, false);
    expected[kind] = true;
    EXPECT_EQ(tests(*Skill::Find(kind + 1)), expected) << kind;
  }
  EXPECT_EQ(tests(*Skill::Find(6)), std::vector<bool>(5, false));
  EXPECT_THAT(Ids(Skill::SkillsHasIcon()), ElementsAre(1, 4, 5));
}

TEST(UnitMasters, LimitbreakEffectsStopAtTheFormsLastStep) {
  for (const char* table : {"card_limitbreak_patterns", "beast_limitbreak_patterns"}) {
    // Pattern 5 has its steps out of order and one step more than the units' maximum of 3; the
    // last row belongs to another pattern and must not show up.
    LoadTable(table, {{"id", "limitbreak_pattern_id", "step", "effect_kind"},
                      {1, 5, 2, 10},
                      {2, 5, 1, 7},
                      {3, 5, 3, 10},
                      {4, 5, 4, 1},
                      {5, 6, 1, 1}});
  }
  for (const char* table : {"cards", "beasts"}) {
    LoadTable(table,
              {{"id", "evol_origin", "limitbreak_pattern_id", "max_limitbreak_step"}, {1, 1, 5, 3}, {2, 1, 5, 3}});
  }
  LoadTable("card_limitbreak_skills", {{"id", "evol_origin", "step"}, {7, 1, 1}, {8, 1, 2}, {9, 1, 2}});
  const auto effects = Card::Find(1)->LimitbreakInfo().Effects;
  // Step 4 lies past max_limitbreak_step and is left out; the others keep the order of the table.
  ASSERT_THAT(Seq::Select(effects, &LimitbreakStepEffect::Step), ElementsAre(2, 1, 3));
  // Step 2 has two skill rows, 8 and 9, and the first is taken. Step 1 also has a row, but its
  // effect kind 7 gives no skill. Step 3 is of the giving kind 10 and has no row, so it ends in
  // null too.
  EXPECT_EQ(effects[0].GiveSkill->Id, 8);
  EXPECT_FALSE(effects[1].GiveSkill);
  EXPECT_EQ(effects[1].EffectKind(), CardLimitbreakPattern::EFFECT_KIND{});
  EXPECT_FALSE(effects[2].GiveSkill);

  LoadTable("hearts", {{"id"}, {1}, {2}});
  LoadTable("subbreaks", {{"id"}, {3}});
  LoadTable("beast_hearts", {{"id", "beast_id"}, {1, 1}});
  LoadTable("beast_limitbreak_hearts", {{"id", "evol_origin", "heart_id"}, {1, 1, 2}, {2, 1, 1}});
  LoadTable("beast_limitbreak_subbreaks", {{"id", "evol_origin", "subbreak_id"}, {1, 1, 3}});
  // Both dragons share the line and its rows. Dragon 1 has a row in beast_hearts and so exchanges
  // a heart, the first one listed; dragon 2 has none and gets the subbreak.
  const auto mainDragon = Beast::Find(1)->LimitbreakInfo().Effects.back();
  const auto subDragon = Beast::Find(2)->LimitbreakInfo().Effects.back();
  EXPECT_EQ(mainDragon.ExchangeHeart->Id, 2);
  EXPECT_FALSE(mainDragon.ExchangeSubbreak);
  EXPECT_EQ(subDragon.ExchangeSubbreak->Id, 3);
}

TEST(UnitMasters, DragonsGrowAndCarryMarks) {
  LoadTable("beasts", {{"id", "evol_origin", "evol_step", "max_evol_step", "mark"},
                       {1, 1, 1, 1, nullptr},
                       {2, 1, 2, 3, 5},
                       {3, 1, 3, 3, 8}});
  using enum Unit::UnitStandViewScale;
  // Dragon 1 is at the last step of its line and still Normal, because that line has a single
  // step.
  EXPECT_THAT(Seq::Select(Beast::All(), &Beast::StandViewScale), ElementsAre(Normal, Large, ExLarge));
  // An unset mark and the unknown code 8 both read as the single mark 0.
  EXPECT_THAT(Seq::Select(Beast::All(), &Beast::BoostMarks),
              ElementsAre(ElementsAre(0), ElementsAre(1, 3), ElementsAre(0)));
  // One mark in common is enough: dragon 2 carries 1 and 3.
  EXPECT_TRUE(Beast::Find(2)->HaveBoostMark({2, 3}));
  EXPECT_FALSE(Beast::Find(2)->HaveBoostMark({2}));
  // Each code stands for a set of the three marks.
  const std::vector<std::vector<int>> marksOfCode{{0}, {1}, {2}, {3}, {1, 2}, {1, 3}, {2, 3}, {1, 2, 3}};
  // The codes are no bit mask: 3 is the third mark alone, and 4 is the first two together.
  for (int code = 0; code < std::ssize(marksOfCode); ++code) {
    EXPECT_EQ(Beast::Make([&](Beast& dragon) { dragon.Mark = code; })->BoostMarks(), marksOfCode[code]) << code;
  }
}

TEST(UnitMasters, UnionsPutOrbsAndDragonBreaksFirst) {
  LoadTable("cards", {{"id"}, {2}});
  LoadTable("beasts", {{"id"}, {1}, {2}});
  LoadTable("hearts", {{"id", "label"}, {1, "main"}});
  LoadTable("subbreaks", {{"id", "label"}, {1, "sub"}});
  // The orb comes first although the dragons have a lower id, and id 2 is listed once for each
  // kind of unit.
  EXPECT_THAT(Ids(Unit::Models()), ElementsAre(2, 1, 2));
  EXPECT_THAT(Ids(Unit::Where(&IUnit::IsBeast)), ElementsAre(1, 2));
  // Id 2 exists in both tables and the orb wins; id 1 has no orb, so the search goes on to the
  // dragons.
  EXPECT_FALSE(Unit::Find(2)->IsBeast());
  EXPECT_TRUE(Unit::Find(1)->IsBeast());
  EXPECT_EQ(BeastSkill::Find(1)->Label, "main");
}

TEST(UnitMasters, AUnitIsPublishedFromItsMomentOn) {
  const DateTime now(2024, 5, 1, 12);
  const ManualWallClock clock(now);
  // An unset moment counts as published, and the moment itself is included; one second later is
  // not.
  LoadTable("cards", {{"id", "publish_at"}, {1, nullptr}, {2, Cell(now)}, {3, Cell(now.AddSeconds(1))}});
  EXPECT_THAT(Ids(Card::PublishingCards()), ElementsAre(1, 2));
}

TEST(UnitMasters, AnUnsetOrUnknownColumnPassesNoTestButReadsAsZero) {
  LoadTable("skills", {{"id", "kind", "activate_switch_kind"}, {1, 8, 5}});
  const Rec<Skill> skill = Skill::Find(1);
  // Kind 8 and switch kind 5 are unknown, and the marker and the resonance are unset. The enum
  // getters fall back to the zero value, but the Is tests compare the stored column and fail.
  // MarkerEnum() == NoMarker and IsNoMarker() are therefore not interchangeable.
  EXPECT_EQ(skill->KindEnum(), Skill::KIND{});
  EXPECT_EQ(skill->DisplayKindLabel(), "特性");
  EXPECT_EQ(skill->MarkerEnum(), Skill::MARKER::NoMarker);
  EXPECT_EQ(skill->ActivateSwitchKindEnum(), Skill::ACTIVATE_SWITCH_KIND::Always);
  EXPECT_FALSE(skill->IsNoMarker() || skill->IsAlways() || skill->IsResonanceNone());
}

TEST(UnitMasters, SkillEffectsDefaultToTheSkillsOwnId) {
  LoadTable("skill_effects", {{"id", "fire_kind", "target_can_extend"}, {1, 10, true}});
  LoadTable("skills", {{"id", "effect_type", "effect_3d_id", "skill_effect_id", "refactored"},
                       {12, 0, 7, 1, false},
                       {13, 1, 7, 1, true},
                       {14, 2, 7, 9, false}});
  // Type 0 uses the skill's own id, type 1 the effect_3d_id, and the unknown type 2 gives -1. The
  // number is padded to five digits, with the minus sign in front of them.
  EXPECT_THAT(Seq::Select(Skill::All(), &Skill::GetSkillEffectName), ElementsAre("2D_00012", "3D_00007", "2D_-00001"));
  // Skill 13 names the same effect row but is refactored, and skill 14 names effect 9, which has
  // no row; neither takes anything from the effect.
  EXPECT_THAT(Ids(Skill::Where(&Skill::IsInternalFire)), ElementsAre(12));
  EXPECT_THAT(Ids(Skill::Where(&Skill::IsTargetCanExtend)), ElementsAre(12));
}

TEST(UnitMasters, BoostCategoriesGoByTheTensOfTheKind) {
  using enum Boost::CATEGORY;
  // Kinds 1 to 9 share the tens digit 0 with kind 0, which has no category. The negative kind
  // matters because -5 / 10 is 0 in C++, which would put it among the Status kinds.
  for (const auto& [kind, category] : {std::pair{0, None},
                                       {1, Status},
                                       {7, Status},
                                       {15, None},
                                       {24, AssaultDamage},
                                       {45, MagicDamage},
                                       {63, Yell},
                                       {80, Reactive},
                                       {109, Reactive},
                                       {110, None},
                                       {-5, None}}) {
    EXPECT_EQ(Boost::Make([&](Boost& boost) { boost.Kind = kind; })->Category(), category) << kind;
  }
  LoadTable("boosts", {{"id", "kind", "label"}, {1, 41, "a"}, {2, 21, "b"}, {3, 1, "a"}});
  // Kinds 41 and 1 share the label "a", which is listed once.
  EXPECT_THAT(Boost::KindLabelNames(), ElementsAre("a", "b"));
}

TEST(UnitMasters, PotentialStepsAreGainedAtTheirPoints) {
  LoadTable("potentials", {{"id"}, {1}});
  // The steps are stored from the last to the first, so the expected order 1, 2 shows that they
  // are sorted.
  LoadTable("potential_steps", {{"id", "potential_id", "point"}, {3, 1, 30}, {2, 1, 20}, {1, 1, 10}});
  LoadTable("user_potentials", {{"id", "potential_id", "point"}, {1, 1, 20}, {2, 1, 30}, {3, 1, 35}, {4, 9, 0}});
  EXPECT_THAT(Ids(UserPotential::Find(1)->GetGainedSteps()), ElementsAre(1, 2));
  EXPECT_EQ(UserPotential::Find(1)->GetNextStep()->Id, 3);
  EXPECT_FALSE(UserPotential::Find(2)->GetNextStep());
  // The points must equal those of the last step: 30 passes and 35 does not. Row 4 names a
  // potential without a row and is not at its maximum either.
  EXPECT_THAT(Ids(UserPotential::Where(&UserPotential::IsLevelMax)), ElementsAre(2));
}

}  // namespace
}  // namespace olvane
