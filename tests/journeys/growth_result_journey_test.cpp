#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <set>

#include "assets/image_download_manager.h"
#include "base/enum.h"
#include "base/format.h"
#include "engine/controls/bar.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/world3d/material.h"
#include "engine/world3d/quad.h"
#include "model/items/item.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_beast_subbreak.h"
#include "model/owned/user_card.h"
#include "model/owned/user_card_skill.h"
#include "model/units/boost.h"
#include "model/units/skill.h"
#include "model/units/subbreak.h"
#include "shell/pages/page_manager.h"
#include "shell/sound/audio_manager.h"
#include "tests/support/journey_test.h"
#include "units/growth/result/limit_break_effect_ctrl.h"
#include "units/growth/result/powerup_effect_page.h"
#include "units/growth/result/powerup_skip_popup.h"
#include "units/growth/result/powerup_stage.h"
#include "units/growth/result/ui_fr_boost_status_ctrl.h"
#include "units/growth/result/ui_fr_skill.h"
#include "units/growth/screens.h"

namespace olvane {
namespace {

constexpr char PROMPT[] = "画面をタップ";
constexpr Vec2 CENTRE{360, 640};
// Three levels risen, to the stats that the unit's records hold: the result shows what the server keeps of it.
PowerupEffectParam::LevelGain ThreeLevelsOf(const IUserUnit& unit) {
  const PowerupStatus after = PowerupStatus::Of(unit);
  return {3, 0.2f, {after.AT - 90, after.DF - 60, after.MA - 75, after.MD - 45}, after};
}

// Plays made-up outcomes, so that every phase is reached without the growth that leads to it.
class GrowthResultJourney : public JourneyTest {
 protected:
  void SetUp() override { OpenPage<PowerupTopPage>(); }

  Player& Play() {
    return OpenPage<PowerupEffectPage>({.outcome = std::make_shared<const PowerupEffectParam>(outcome)},
                                       ScreenOf<PowerupEffectPage>::SCENE);
  }
  Player& Summarise() {
    return OpenPopup<PowerupSkipPopup>({.outcome = std::make_shared<const PowerupEffectParam>(outcome)});
  }

  // Fast-forwards to the next wait for a tap.
  Player& Hurry() {
    const Ref<PowerupEffectPage> page = World::FindComponent<PowerupEffectPage>();
    for (int taps = 0; taps < 100 && !page->IsWaitingForTap(); ++taps) {
      if (Clock::TimeScale() == 1) player.TapAt(CENTRE);
      player.Wait(0.1f);
    }
    EXPECT_EQ(Clock::TimeScale(), 1);
    return player;
  }
  // Plays on at its own pace to the next wait for a tap, and tells whether that held at any frame on the way.
  bool HeldOnTheWay(const std::function<bool()>& held) {
    const Ref<PowerupEffectPage> page = World::FindComponent<PowerupEffectPage>();
    bool seen = false;
    player.WaitFor([&] { return (seen = seen || held(), page->IsWaitingForTap()); }, 20);
    return seen;
  }
  void Phase(const std::string& text, const std::string& shot) {
    Hurry().Sees(text).Shot("growth_result/" + shot, 0.3f).TapAt(CENTRE);
  }

  // Counts from now on the sounds of that name: by default the chime of a skill column.
  static std::shared_ptr<int> Chimes(std::string sound = "se_kyoka_05") {
    const auto heard = std::make_shared<int>(0);
    AudioManager::Instance()->onEffect.Add([heard, sound](const std::string& name) { *heard += name == sound; });
    return heard;
  }

  static PowerupEffectParam::SkillUps SkillsOf(const Rec<UserCard>& orb) {
    PowerupEffectParam::SkillUps skillUps;
    for (const Rec<UserCardSkill>& skill : orb->UserCardSkills()) {
      if (skill->IsUseable()) skillUps.push_back({skill, 1});
    }
    return skillUps;
  }

  PowerupEffectParam outcome;
};

TEST_F(GrowthResultJourney, APowerUpReportsLevelsSkillsAndMedalsInTurn) {
  const Rec<UserCard> orb = UserCard::Find(4);
  const RecList<Card> cards = Card::All();
  outcome.InitPowerupByCard(orb, {cards.begin(), cards.begin() + 8}, true, ThreeLevelsOf(*orb), SkillsOf(orb), 3);
  const auto fanfares = Chimes("se_kyoka_04");
  Play();
  // Each feed stands on the stage in its own picture, up to the most the stage has room for.
  const auto pictured = [] {
    const Ref<PowerupStage> stage = World::FindComponent<PowerupStage>();
    return std::ranges::count_if(stage->Object()->GetAllInChildren<Quad>(Inactive::Include), [](const Ref<Quad>& quad) {
      return quad->Object()->Name() == "Orb" && quad->GetMaterial()->GetTexture();
    });
  };
  player.WaitFor([&] { return pictured() == PowerupStage::EFFECT_LIMIT_FEED_COUNT; }, 5);
  player.Shot("growth_result/feeds", 0.7f).Sees("result_big_success").Shot("growth_result/big_success", 0.3f);
  // A big success's gauge wears the bonus mark; an ordinary one's, below, does not.
  player.Sees("(+3)").Sees("(+90)").Sees("result_max").Sees("result_bonus").Shot("growth_result/gauges", 0.3f);
  // The level's band ends on the level reached and the levels gained, and shows no gain when none was.
  const auto levelBand = [] {
    const Ref<SceneObject> band = PageManager::GetCurrentPageObject()->FindDeep("Fr_Level");
    return band->Find("Level")->Get<Label>()->Text() + " " + band->Find("Diff")->Get<Label>()->Text();
  };
  const std::string reached = ToText(orb->Level);
  EXPECT_EQ(levelBand(), reached + " (+3)");
  EXPECT_TRUE(World::Find("UIFrStatus(Clone)")) << "no figures for the levels gained";
  EXPECT_GT(*fanfares, 0) << "a level risen at the gauge's own pace sounds its fanfare";
  Hurry().TapAt(CENTRE);
  Phase("(+1)", "skills");
  // Each report goes before the next comes: no skill's rise stands under the medals'.
  Hurry().Sees("レアメダルを 3 枚獲得しました。").DoesNotSee("(+1)").Shot("growth_result/medals", 0.3f).TapAt(CENTRE);
  WaitForPage<PowerupTopPage>();

  Summarise().Sees("強化に大成功しました！").Sees("70(+3)/70").Sees("レアメダルを3枚獲得しました").Sees("stateArea");
  player.Shot("growth_result/summary_orb");

  // A single skill that rises has its report too, and so has a single medal.
  outcome = {};
  PowerupEffectParam::SkillUps one = SkillsOf(orb);
  one.resize(1);
  PowerupEffectParam::LevelGain oneLevel = ThreeLevelsOf(*orb);
  oneLevel.levelupCount = 1;
  outcome.InitPowerupByCard(orb, {cards.begin(), cards.begin() + 1}, false, oneLevel, one, 1);
  Play();
  // At the gauge's own pace the level rises with its title and its effect, and its figures come.
  EXPECT_TRUE(HeldOnTheWay([] { return World::Find("UILevelUp(Clone)") && World::Find("EfLevelUp(Clone)"); }));
  EXPECT_EQ(levelBand(), reached + " (+1)");
  EXPECT_TRUE(World::Find("UIFrStatus(Clone)")) << "no figures for the one level gained";
  player.DoesNotSee("result_bonus").TapAt(CENTRE);
  Phase("(+1)", "one_skill");
  Phase("レアメダルを 1 枚獲得しました。", "one_medal");
  WaitForPage<PowerupTopPage>();
  // Its summary, as a skip shows it, tells the single level too.
  Summarise().Sees(reached + "(+1)/");

  // Skills that did not rise have no report: the levels' is the last.
  outcome = {};
  PowerupEffectParam::SkillUps none = SkillsOf(orb);
  for (SkillUp& skill : none) skill.LevelUp = 0;
  PowerupEffectParam::LevelGain noLevel = ThreeLevelsOf(*orb);
  noLevel.levelupCount = 0;
  outcome.InitPowerupByCard(orb, {cards.begin(), cards.begin() + 1}, false, noLevel, none, 0);
  Play();
  Hurry();
  EXPECT_EQ(levelBand(), reached + " ");
  EXPECT_FALSE(World::Find("UIFrStatus(Clone)")) << "figures shown for no level gained";
  player.TapAt(CENTRE);
  WaitForPage<PowerupTopPage>();
  // Nor a row in the summary.
  Summarise().Sees("強化に成功しました！");
  for (const SkillUp& skill : none) player.DoesNotSee(skill.UserCardSkill->Skill()->Label);
}

TEST_F(GrowthResultJourney, LeavingDuringAFastForwardRestoresTheSpeed) {
  outcome.InitSkillup(UserCard::Find(2), Item::First(), {});
  Play().TapAt(CENTRE).Wait(0.05f);
  EXPECT_EQ(Clock::TimeScale(), 10);
  OpenPage<PowerupTopPage>();
  EXPECT_EQ(Clock::TimeScale(), 1);

  Play();
  Hurry().Sees("スキルアップしませんでした。").Sees(PROMPT);
}

// A fast-forward from the start still leaves the EXP gauge where the orb's experience stands, though that is below
// where it began.
TEST_F(GrowthResultJourney, AFastForwardEndsTheGaugeWhereTheExperienceStands) {
  const Rec<UserCard> orb = UserCard::First(
      [](const UserCard& each) { return each.Level < each.MaxLevel() && each.ExpSliderValue() < 0.5f; });
  ASSERT_TRUE(orb);
  PowerupEffectParam::LevelGain gain = ThreeLevelsOf(*orb);
  gain.levelupCount = 1;
  gain.beforeExpSliderValue = 0.9f;
  const RecList<Card> cards = Card::All();
  outcome.InitPowerupByCard(orb, {cards.begin(), cards.begin() + 1}, false, gain, {}, 0);
  Play();
  Hurry().Sees("(+1)");
  EXPECT_NEAR(PageManager::GetCurrentPageObject()->FindDeep("Gauge")->Get<Sprite>()->FillAmount(),
              orb->ExpSliderValue(), 0.01f);
}

// The level's MAX mark is for a unit at its cap: one level short of it shows none.
TEST_F(GrowthResultJourney, OnlyAUnitAtItsCapWearsTheMaxMark) {
  const Rec<UserCard> orb = UserCard::Find(4)->With([](UserCard& grown) { grown.Level = grown.MaxLevel() - 1; });
  PowerupEffectParam::LevelGain gain = ThreeLevelsOf(*orb);
  gain.levelupCount = 1;
  const RecList<Card> cards = Card::All();
  outcome.InitPowerupByCard(orb, {cards.begin(), cards.begin() + 1}, false, gain, {}, 0);
  Play();
  Hurry().Sees("(+1)").Wait(1).DoesNotSee("result_max");
}

// An evolution fills the dragon's evolution gauge to the brim; a fast-forward through the gauges ends as the
// evolution's banner comes, which plays at its own pace.
TEST_F(GrowthResultJourney, AnEvolutionFillsItsGaugeAndItsBannerComesAtItsOwnPace) {
  const Rec<UserBeast> dragon = UserBeast::Find(2);
  outcome.InitDragonByItem(dragon, Item::First(), false, {dragon->Beast()->Origin(), dragon->Beast(), 1, 0.5f},
                           ThreeLevelsOf(*dragon), std::nullopt);
  Play().WaitFor([] {
    const Ref<SceneObject> gauge = PageManager::GetCurrentPageObject()->FindDeep("GaugeRed");
    return gauge && gauge->Get<Sprite>()->FillAmount() >= 1;
  });
  player.TapAt(CENTRE);
  ASSERT_GT(Clock::TimeScale(), 1);
  player.WaitFor([] { return World::Find("UIDragonEvolUp(Clone)") != nullptr; });
  EXPECT_EQ(Clock::TimeScale(), 1) << "the evolution's banner is hurried on by the tap that hurried the gauges";
}

// At its own pace a gauge comes up where the experience stood before, and rises from there.
TEST_F(GrowthResultJourney, TheGaugesComeUpWhereTheExperienceStood) {
  const auto fillOf = [](const char* gauge) {
    const Ref<SceneObject> found = PageManager::GetCurrentPageObject()->FindDeep(gauge);
    return found ? std::optional(found->Get<Sprite>()->FillAmount()) : std::nullopt;
  };
  const Rec<UserCard> orb = UserCard::Find(4);
  PowerupEffectParam::LevelGain gain = ThreeLevelsOf(*orb);
  gain.levelupCount = 1;
  gain.beforeExpSliderValue = 0.7f;
  const RecList<Card> cards = Card::All();
  outcome.InitPowerupByCard(orb, {cards.begin(), cards.begin() + 1}, false, gain, {}, 0);
  Play().WaitFor([&] { return fillOf("Gauge").has_value(); });
  EXPECT_NEAR(fillOf("Gauge").value(), 0.7f, 0.01f);
  Hurry().TapAt(CENTRE);
  WaitForPage<PowerupTopPage>();

  const Rec<UserBeast> dragon = UserBeast::Find(2);
  outcome = {};
  outcome.InitDragonByItem(dragon, Item::First(), false, {dragon->Beast()->Origin(), dragon->Beast(), 1, 0.4f},
                           ThreeLevelsOf(*dragon), std::nullopt);
  Play().WaitFor([&] { return fillOf("GaugeRed").has_value(); });
  EXPECT_NEAR(fillOf("GaugeRed").value(), 0.4f, 0.01f);
}

// Skills that rose light the stage up; caps that an item raised are only listed. Each column comes with its chime.
TEST_F(GrowthResultJourney, RisenSkillsAreCelebratedAndRaisedCapsAreNot) {
  const Rec<UserCard> orb = UserCard::Find(4);
  const auto celebrated = [] { return World::Find("EfSkillLevelUp(Clone)") != nullptr; };
  const auto chimes = Chimes();
  outcome.InitSkillup(orb, Item::First(), SkillsOf(orb));
  Play();
  EXPECT_TRUE(HeldOnTheWay(celebrated));
  player.Sees("result_skill_up").Sees("(+1)");
  EXPECT_EQ(*chimes, 1);
  player.TapAt(CENTRE);
  WaitForPage<PowerupTopPage>();

  outcome = {};
  *chimes = 0;
  outcome.InitSkillLimitup(orb, Item::First(), SkillsOf(orb));
  Play();
  EXPECT_FALSE(HeldOnTheWay(celebrated));
  player.Sees("result_skill_limit");
  EXPECT_EQ(*chimes, 1);
}

TEST_F(GrowthResultJourney, AnOrbEvolvesAndAwakens) {
  const Rec<UserCard> orb = UserCard::Find(3);
  outcome.InitEvol(orb, orb->Card(), orb->Card()->NextCard(), {orb->Card(), orb->Card()}, {0, 1}, {}, 0);
  // The old form stands on the altar first, and the new one takes its place.
  const auto standing = [](const char* stand) {
    return World::FindComponent<PowerupStage>()->Object()->FindById(stand)->Get<Quad>()->GetMaterial()->GetTexture();
  };
  const auto pictureOf = [](const Rec<Card>& card) {
    return ImageDownloadManager::LoadTexture(card, CARD_PING_TYPE::Stand512).Value();
  };
  Play().WaitFor([&] { return standing("stand") && standing("standAfter"); });
  EXPECT_EQ(standing("stand").get(), pictureOf(orb->Card()).get());
  EXPECT_EQ(standing("standAfter").get(), pictureOf(orb->Card()->NextCard()).get());
  player.Shot("growth_result/evol_orb", 4).Sees("result_evol").Shot("growth_result/evolved", 0.4f);
  Phase(outcome.evolCardAfter->TalkAppear, "words");
  WaitForPage<PowerupTopPage>();

  outcome = {};
  outcome.InitBurstCard(orb, orb->MaxLevel() - 5, 1);
  // The awakening stands the orb's seal on its rays, gives the seal over to the charge, and shatters it.
  bool stood = false, charged = false, shattered = false;
  const auto watch = [&] {
    const auto shown = [](std::string_view part) {
      return std::ranges::any_of(std::array{"R", "SR", "UR"},
                                 [&](const char* rarity) { return World::Find(Concat(part, rarity)) != nullptr; });
    };
    stood = stood || (shown("BurstStandOrb") && shown("BG_"));
    charged = charged || (stood && shown("Ef01_") && !shown("BurstStandOrb"));
    shattered = shattered || (charged && shown("Debris_"));
    return shattered;
  };
  Play().WaitFor([&] { return watch(), charged; }, 5).Shot("growth_result/awakening", 2);
  player.WaitFor(watch, 5).Sees("result_burst").Shot("growth_result/awakened", 0.4f);
  EXPECT_TRUE(shattered) << "stood " << stood << ", charged " << charged;
  // The cap's rise reads from the old cap to the new.
  Hurry().Sees("レベル上限");
  const Ref<SceneObject> caps = World::Find("UIFrBurst(Clone)");
  ASSERT_TRUE(caps);
  const auto cap = [&](const char* path) { return caps->Find(path)->Get<Label>()->PlainText(); };
  EXPECT_EQ(std::pair(cap("Root/Tx_Before"), cap("Root/Tx_After")),
            std::pair(ToText(orb->MaxLevel() - 5), ToText(orb->MaxLevel())));
  Phase("レベル上限", "level_cap");
  WaitForPage<PowerupTopPage>();
}

TEST_F(GrowthResultJourney, ADragonFillsBothGaugesAndEvolves) {
  const Rec<UserBeast> dragon = UserBeast::Find(2);
  const HeartUp heartUp{dragon->UserBeastHeart(), nullptr, 1};
  outcome.InitDragonByItem(dragon, Item::First(), false, {dragon->Beast()->Origin(), dragon->Beast(), 1, 0.5f},
                           ThreeLevelsOf(*dragon), heartUp);
  ASSERT_LT(dragon->Beast()->EvolStep, dragon->Beast()->MaxEvolStep);
  Play();
  // A dragon that evolves short of its last form is not told that its evolution is at its most.
  EXPECT_FALSE(HeldOnTheWay([] { return World::Find("UIFrSub(Clone)") != nullptr; }));
  Phase("result_dragon_evol", "dragon_gauges");
  const auto chimes = Chimes();
  // The dragon break's report is titled as a rise in level, not as a rise of the cap.
  Hurry().Sees("result_skill_up").DoesNotSee("result_skill_limit");
  EXPECT_EQ(*chimes, 1);
  // The row names the break that rose.
  Hurry().Sees(dragon->UserBeastHeart()->Heart()->Label);
  Phase("icon_heart", "dragon_break");
  player.Shot("growth_result/dragon_evolving", 3);
  // The break's report is gone before the evolution's comes.
  Hurry().Sees("成体に進化").DoesNotSee("icon_heart");
  Phase("成体に進化", "dragon_evolved");
  WaitForPage<PowerupTopPage>();

  outcome.powerupType = POWERUP_TYPE::DragonByDragon;
  // The summary's evolution gauge stands where the dragon's evolution does.
  outcome.powerupBeast = dragon->With([](UserBeast& after) {
    after.EvolStepExp = after.PrevEvolStepExp + (after.NextEvolStepExp - after.PrevEvolStepExp) / 2;
  });
  ASSERT_GT(outcome.powerupBeast->EvolStepExpSliderValue(), 0);
  Summarise().Shot("growth_result/summary_dragon");
  EXPECT_FLOAT_EQ(player.Find("beastEvolBar")->Get<Bar>()->Value(), outcome.powerupBeast->EvolStepExpSliderValue());
  player.Tap("閉じる");

  const Rec<UserBeast> boosted = dragon->With([](UserBeast& after) { after.BoostLevel += 2; });
  outcome = {};
  outcome.InitDragonBoostUp(boosted, dragon, Item::First());
  Play();
  // At its own pace the boost's gauge celebrates each level it rises on the stage, with the title of a boost's rise.
  EXPECT_TRUE(HeldOnTheWay([] { return World::Find("UISkillLevelUp(Clone)") && World::Find("EfLevelUp(Clone)"); }));
  Phase("(+2)", "boost");
  WaitForPage<PowerupTopPage>();

  // Boost EXP that raises no level, from a dragon whose own gauges stand empty, still fills the boost's gauge.
  const Rec<UserBeast> unfed = dragon->With([](UserBeast& before) {
    before.Exp = before.PrevLevelExp;
    before.EvolStepExp = before.PrevEvolStepExp;
    before.BoostExp = before.PrevLevelBoostExp;
  });
  const Rec<UserBeast> fed =
      unfed->With([](UserBeast& after) { after.BoostExp = (after.PrevLevelBoostExp + after.NextLevelBoostExp) / 2; });
  ASSERT_EQ(fed->ExpSliderValue(), 0);
  ASSERT_EQ(fed->EvolStepExpSliderValue(), 0);
  ASSERT_GT(fed->BoostExpSliderValue(), unfed->BoostExpSliderValue());
  outcome = {};
  outcome.InitDragonBoostUp(fed, unfed, Item::First());
  Play();
  Hurry().Sees("EXP").DoesNotSee("(+1)");
  EXPECT_NEAR(PageManager::GetCurrentPageObject()->FindDeep("GaugeRed")->Get<Sprite>()->FillAmount(),
              fed->BoostExpSliderValue(), 0.01f);
  player.TapAt(CENTRE);
  WaitForPage<PowerupTopPage>();

  // One that reaches its last form is told so.
  const Rec<Beast> last = Beast::First([&](const Beast& form) {
    return form.EvolOrigin == dragon->Beast()->EvolOrigin && form.EvolStep == form.MaxEvolStep;
  });
  ASSERT_TRUE(last);
  outcome = {};
  outcome.InitDragonByItem(dragon, Item::First(), false, {dragon->Beast(), last, 1, 0.5f}, ThreeLevelsOf(*dragon),
                           std::nullopt);
  Play();
  EXPECT_TRUE(HeldOnTheWay([] {
    const Ref<SceneObject> note = World::Find("UIFrSub(Clone)");
    return note && note->Find("Frame/Label")->Get<Label>()->Text() == "進化度が最大になりました！";
  }));
}

// A dragon's figures come with any level it gained, a single one too, and not without one.
TEST_F(GrowthResultJourney, ADragonShowsItsFiguresForEachLevelGainedEvenOne) {
  // Half way to its next level, from an empty gauge: experience gained, with or without a level.
  const Rec<UserBeast> dragon =
      UserBeast::Find(2)->With([](UserBeast& fed) { fed.Exp = (fed.PrevLevelExp + fed.NextLevelExp) / 2; });
  ASSERT_GT(dragon->ExpSliderValue(), 0);
  for (const int levels : {1, 0}) {
    outcome = {};
    PowerupEffectParam::LevelGain gain = ThreeLevelsOf(*dragon);
    gain.levelupCount = levels;
    gain.beforeExpSliderValue = 0;
    outcome.InitDragonByItem(dragon, Item::First(), false, {dragon->Beast(), dragon->Beast(), 0, 0}, gain,
                             std::nullopt);
    Play();
    Hurry();
    EXPECT_EQ(World::Find("UIFrStatus(Clone)") != nullptr, levels > 0) << levels << " levels";
    EXPECT_EQ(player.CanSee("(+90)"), levels > 0) << levels << " levels";
    player.TapAt(CENTRE);
    WaitForPage<PowerupTopPage>();
  }
}

TEST_F(GrowthResultJourney, ALimitBreakTakesATapAStepAndChangesBarsAtTheFifth) {
  const Rec<Card> tenSteps = Card::First([](const Card& card) { return card.MaxLimitbreakStep == 10; });
  const Rec<UserCard> orb = UserCard::Find(1)->With([&](UserCard& after) {
    after.CardId = tenSteps->Id;
    after.LimitbreakStep = 7;
  });
  PowerupEffectParam::LevelGain gain = ThreeLevelsOf(*orb);
  gain.levelupCount = 0;
  gain.beforeExpSliderValue = 1;
  outcome.InitLimitBreakCard(orb, {}, 4, gain, SkillsOf(orb), SkillsOf(orb), 0);
  // The made-up steps raise the stats past what the orb's record holds, which no limit break raised.
  figures.Pause();
  Play().Sees("result_limit_break").Shot("growth_result/limit_break", 0.4f);
  // The bar comes with a star for each step taken before.
  player.WaitFor([] { return World::FindComponent<LimitBreakEffectCtrl>() != nullptr; });
  const Ref<SceneObject> bar = World::FindComponent<LimitBreakEffectCtrl>()->Object();
  EXPECT_EQ(Target("yellowStar").Matches().size(), 4u);
  Phase("！", "step_skill");
  // The bar's row under the stars tells what the step gives.
  Hurry().Sees(Target("+120").In("LimitDetail"));
  Phase("(+120)", "step_all");
  // A step that raises one value leaves the others as they stood.
  const std::string allRaised = ToText(gain.stBefore.AT + 120, "#,0");
  Hurry().Sees(allRaised);
  EXPECT_FALSE(player.CanSee("(+1)")) << "a value that the step does not raise rose by one";
  const auto rises = [] {
    return std::ranges::count_if(PageManager::GetCurrentPageObject()->GetAllInChildren<Label>(), [](const auto& label) {
      return label->ActiveInHierarchy() && label->PlainText().starts_with("(+") && label->PlainText() != "(+0)";
    });
  };
  EXPECT_EQ(rises(), 1) << "only the value that the step raises rises";
  const auto chimes = Chimes();
  Phase(allRaised, "step_one_value");  // from where the step before has left it
  Hurry().Sees("result_skill_limit").Shot("growth_result/skill_caps", 0.3f);
  EXPECT_EQ(*chimes, 1);
  // The bar goes once its steps are told, and stands under none of the reports after them.
  EXPECT_FALSE(bar && bar->ActiveInHierarchy()) << "the bar stays under the skills";
  // The caps' report names each skill and gives it its new cap, not its level.
  std::multiset<std::string> shown, caps, levels, named, names;
  for (const Ref<UIFrSkill>& row : World::FindComponents<UIFrSkill>()) {
    shown.insert(row->Object()->FindById("skillLevelLabel")->Get<Label>()->Text());
    named.insert(row->Object()->FindById("skillNameLabel")->Get<Label>()->PlainText());
  }
  for (const auto& up : SkillsOf(orb)) {
    caps.insert(std::to_string(up.UserCardSkill->MaxLevel));
    levels.insert(std::to_string(up.UserCardSkill->Level));
    names.insert(up.UserCardSkill->Skill()->Label);
  }
  ASSERT_NE(caps, levels);
  EXPECT_EQ(shown, caps);
  EXPECT_EQ(named, names);
  player.TapAt(CENTRE);
  // The caps' rows go with their tap, and the levels' column stands alone.
  Hurry().Sees("result_skill_up").DoesNotSee("result_skill_limit");
  EXPECT_EQ(World::FindComponents<UIFrSkill>().size(), SkillsOf(orb).size());
  EXPECT_EQ(*chimes, 2);
  player.TapAt(CENTRE);
  WaitForPage<PowerupTopPage>();
  Summarise().Sees("限界突破結果").Sees("(+3)").Sees("上限Lv.").Shot("growth_result/summary_limit_break");
  // Past the fifth step the stars come in their rainbow row, one lit for each step past the fifth.
  const Ref<SceneObject> rainbow = player.Find("limitBrakeRainbow");
  const auto lit = std::ranges::count_if(rainbow->GetAllInChildren<Sprite>(),
                                         [](const Ref<Sprite>& star) { return star->SpriteName() == "star_on10"; });
  EXPECT_EQ(lit, 2);
  // A full gauge towards the next level reads as a whole.
  EXPECT_EQ(player.Find("lvPercentLabel")->Get<Label>()->Text(), "100%");
}

// A step that raises the skill caps is told by the bar's own row: it opens no figures of its own before the caps come.
TEST_F(GrowthResultJourney, AStepOfHigherSkillCapsOpensNoFiguresOfItsOwn) {
  const Rec<Card> tenSteps = Card::First([](const Card& card) { return card.MaxLimitbreakStep == 10; });
  const Rec<UserCard> orb = UserCard::Find(1)->With([&](UserCard& after) {
    after.CardId = tenSteps->Id;
    after.LimitbreakStep = 9;
  });
  PowerupEffectParam::LevelGain gain = ThreeLevelsOf(*orb);
  gain.levelupCount = 0;
  gain.beforeExpSliderValue = 1;
  outcome.InitLimitBreakCard(orb, {}, 8, gain, SkillsOf(orb), SkillsOf(orb), 0);
  Play();
  Hurry();
  EXPECT_FALSE(World::Find("UIFrStatus(Clone)")) << "figures for a step that raises none";
  player.TapAt(CENTRE);
  Hurry().Sees("result_skill_limit");
}

// A dragon's step that raises a value shows the values, and the step that brings a break names the break it became.
TEST_F(GrowthResultJourney, ADragonsLimitBreakTellsEachStepsRaiseAndItsBreak) {
  const Rec<UserBeast> dragon = UserBeast::Find(1)->With([](UserBeast& after) { after.LimitbreakStep = 3; });
  ASSERT_TRUE(dragon->UserBeastHeart() && dragon->UserBeastHeart()->Heart());
  const std::string evolved = dragon->UserBeastHeart()->Heart()->Label + "に進化した！";
  PowerupEffectParam::LevelGain gain = ThreeLevelsOf(*dragon);
  gain.levelupCount = 0;
  gain.beforeExpSliderValue = 1;
  outcome.InitLimitBreakBeast(dragon, {}, 1, gain, std::nullopt, 0, 1);
  Play();
  Hurry().Sees("(+200)").DoesNotSee(evolved).TapAt(CENTRE);
  Hurry().Sees("ブースト効果");
  // Each boost stands with its own power, as no mark raises it, and with what a step of limit break adds to it.
  std::multiset<std::string> shown, boosts;
  const Ref<UIFrBoostStatusCtrl> block = World::FindComponent<UIFrBoostStatusCtrl>();
  ASSERT_TRUE(block);
  for (const Ref<SceneObject>& row : block->Object()->FindById("table")->Children()) {
    if (!row->ActiveInHierarchy()) continue;
    const auto text = [&](const char* id) { return row->FindById(id)->Get<Label>()->PlainText(); };
    shown.insert(text("textLabel") + " " + text("powerLabel") + " " + text("powerUpLabel"));
  }
  for (const Rec<Boost>& boost : dragon->Boosts()) {
    ASSERT_NE(dragon->BoostPowerFloor(boost, false), dragon->BoostPowerFloor(boost, true));
    boosts.insert(Format(" {0} {1:0.#}% (+{2:0.#}%)", boost->Label, dragon->BoostPowerFloor(boost, false),
                         boost->LimitbreakFactor));
  }
  ASSERT_FALSE(boosts.empty());
  EXPECT_EQ(shown, boosts);
  player.TapAt(CENTRE);
  // The boosts go with their tap, before the next step's report.
  Hurry().Sees(evolved).DoesNotSee("ブースト効果");
  Phase(evolved, "dragon_step_break");
  Hurry().Sees("ブースト効果").TapAt(CENTRE);
  WaitForPage<PowerupTopPage>();
}

// A limit break from the fifth step on stands on the rainbow bar from the start; one of an orb that has only five
// steps keeps the yellow bar past its fifth.
TEST_F(GrowthResultJourney, TheRainbowBarIsForStepsPastTheFifthOfAnOrbThatHasThem) {
  const auto bar = [] { return World::FindComponent<LimitBreakEffectCtrl>()->Object(); };
  const auto shows = [&](const char* id) { return bar()->FindById(id)->ActiveInHierarchy(); };
  const auto fives = [&] { return bar()->FindById("limitBreakEveryFiveStepLabel")->Get<Label>()->PlainText(); };
  const auto orbOf = [](int maxSteps, int step) {
    const Rec<Card> card = Card::First([&](const Card& each) { return each.MaxLimitbreakStep == maxSteps; });
    return UserCard::Find(1)->With([&](UserCard& after) {
      after.CardId = card->Id;
      after.LimitbreakStep = step;
    });
  };
  const auto gainOf = [](const IUserUnit& orb) {
    PowerupEffectParam::LevelGain gain = ThreeLevelsOf(orb);
    gain.levelupCount = 0;
    gain.beforeExpSliderValue = 1;
    return gain;
  };
  const Rec<UserCard> tenSteps = orbOf(10, 6);
  outcome.InitLimitBreakCard(tenSteps, {}, 5, gainOf(*tenSteps), {}, {}, 0);
  // The made-up steps raise the stats past what the orb's record holds, which no limit break raised.
  figures.Pause();
  Play();
  player.WaitFor([] { return World::FindComponent<LimitBreakEffectCtrl>() != nullptr; });
  EXPECT_TRUE(shows("rainbowBar"));
  EXPECT_FALSE(shows("yellowBar"));
  EXPECT_EQ(fives(), "5");
  OpenPage<PowerupTopPage>();

  outcome = {};
  const Rec<UserCard> fiveSteps = orbOf(5, 5);
  outcome.InitLimitBreakCard(fiveSteps, {}, 4, gainOf(*fiveSteps), {}, {}, 0);
  Play();
  Hurry();
  EXPECT_TRUE(shows("yellowBar"));
  EXPECT_EQ(fives(), "");
  // A star is lit for each step reached, the one just taken too, and the step's row is lit as had.
  EXPECT_EQ(Target("yellowStar").Matches().size(), 5u);
  const Ref<SceneObject> row = bar()->FindById("limitBreakInfoRoot")->FindDeep("starSprite");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->Get<Sprite>()->SpriteName(), "star_on");
}

// A sub dragon's break that rises is reported under its own icon and name.
TEST_F(GrowthResultJourney, ASubDragonsBreakRisesUnderItsOwnName) {
  const RecList<UserBeast> subs = UserBeast::HasSubbreakBeasts();
  ASSERT_FALSE(subs.empty());
  const Rec<UserBeast> dragon = subs.front();
  const Rec<UserBeastSubbreak> subbreak = dragon->UserBeastSubbreak();
  outcome.InitDragonHeartUp(dragon, dragon->Beast(), Item::First(), HeartUp{nullptr, subbreak, 1});
  Play();
  Hurry().Sees("icon_subdrabure").Sees(subbreak->Subbreak()->Label).Sees("(+1)").DoesNotSee("icon_heart");
  Phase("icon_subdrabure", "sub_break");
  WaitForPage<PowerupTopPage>();
}

TEST_F(GrowthResultJourney, AStepWithoutAnEffectStillLeadsOut) {
  const Rec<UserBeast> dragon = UserBeast::Find(5)->With([](UserBeast& after) { after.LimitbreakStep = 6; });
  outcome.InitLimitBreakBeast(dragon, {}, 5, {0, 1}, std::nullopt, 0, 1);
  Play();
  Hurry().TapAt(CENTRE);
  Phase("%)", "step_boosts");
  WaitForPage<PowerupTopPage>();
  Summarise().Sees("(+1)").DoesNotSee("bgHighlightSprite");
}

TEST_F(GrowthResultJourney, TheDevelopersPanelPlaysAMadeUpOutcome) {
  OpenPage("Page/PowerupEffectTestPage", {}, "PowerupEffectTest").Tap("大成功").Sees("success_Big");
  player.Tap("継承").Sees("success_Normal").Shot("growth_result/test_panel").Tap("実行");
  Phase("を継承しました", "inherit");
}

// Each choice of the panel shows on it at once: one marker for the type, a success that only the types with a big one
// offer, the medal, and the three counts picked from their lists.
TEST_F(GrowthResultJourney, TheDevelopersPanelShowsEachChoiceAsItIsMade) {
  OpenPage("Page/PowerupEffectTestPage", {}, "PowerupEffectTest");
  const struct {
    const char *caption, *type;
  } TYPES[] = {
      {"アイテム強化", "PowerupByItem"},   {"スキルアップ", "SkillupItem"},    {"進化", "Evol"},
      {"オーブ覚醒", "BurstCard"},         {"ドラゴン育成", "DragonByDragon"}, {"ドラゴンアイテム", "DragonByItem"},
      {"ドラブレアップ", "DragonHeartUp"}, {"ドラゴン覚醒", "BurstDragon"},    {"オーブ強化", "PowerupByCard"}};
  for (const auto& [caption, type] : TYPES) {
    player.Tap(caption).Sees(type);
    for (const auto& other : TYPES) {
      if (other.type != std::string_view(type))
        EXPECT_FALSE(player.CanSee(other.type)) << caption << " shows " << other.type;
    }
    const bool canBeBig = PowerupEffectPage::CanBeBigSuccess(ParseEnum<POWERUP_TYPE>(type).value());
    EXPECT_EQ(player.CanTap("大成功"), canBeBig) << caption;
    if (canBeBig) player.Tap("大成功").Sees("success_Big").DoesNotSee("success_Normal");
  }
  player.Tap("成功").Sees("success_Normal").DoesNotSee("success_Big").Tap("大成功");
  // A type without a big success takes the big one back.
  player.Tap("スキルアップ").Sees("success_Normal").DoesNotSee("success_Big");

  player.Tap("メダルあり").Sees("medalGetColor").DoesNotSee("medalNoneColor");
  player.Tap("メダルなし").Sees("medalNoneColor").DoesNotSee("medalGetColor");

  player.DoesNotSee("levelupCountColor").DoesNotSee("skillupCountColor");
  player.Tap("1個").Tap("picker_item002").Sees("3個");
  player.Tap("+0").Tap("picker_item005").Sees("+5").Sees("levelupCountColor");
  player.Tap("0個")
      .Tap("picker_item002")
      .Sees("2個")
      .Sees("skillupCountColor")
      .Shot("growth_result/test_panel_choices");
  player.Tap("ドラブレアップ").Tap("実行");
  Phase("icon_heart", "test_panel_heart_up");
  WaitForPage<PowerupTopPage>();

  // An evolution run from the panel plays the first orb's evolution to the last of its line, with its words.
  OpenPage("Page/PowerupEffectTestPage", {}, "PowerupEffectTest").Tap("進化").Sees("Evol").Tap("実行");
  const RecList<Card> line = Card::First()->EvolCards();
  ASSERT_FALSE(line.empty());
  EXPECT_TRUE(HeldOnTheWay([&] { return player.CanSee("result_evol"); }));
  Phase(line.back()->TalkAppear, "test_panel_evol");
}

}  // namespace
}  // namespace olvane
