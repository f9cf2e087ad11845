#include <algorithm>
#include <functional>
#include <string>
#include <tuple>

#include "base/format.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/placement.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/date_time_util.h"
#include "framework/times.h"
#include "guildbattle/effect/battle_effect_ctrl.h"
#include "guildbattle/effect/screens.h"
#include "guildbattle/king/guild_battle_event_king_hero_popup.h"
#include "guildbattle/king/popup_ctrl_for_guild_battle_event_king.h"
#include "guildbattle/king/screens.h"
#include "guildbattle/kingeffect/battle_effect_ctrl_for_guild_battle_event_king.h"
#include "guildbattle/kingeffect/check_battle_effect_for_guild_battle_event_king.h"
#include "model/king/guild_battle_king.h"
#include "model/king/special.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/units/skill.h"
#include "server/king_sim.h"
#include "shell/labels/sprite_label.h"
#include "shell/overlays/block_manager.h"
#include "shell/pages/page_manager.h"
#include "tests/support/drawn_over.h"
#include "tests/support/journey_test.h"
#include "tests/support/white_frames.h"

namespace olvane {

class BattleEffectCtrlForGuildBattleEventKingTestAccess {
 public:
  static Ref<SceneObject> SkillName(const BattleEffectCtrlForGuildBattleEventKing& stage) { return stage.skillName; }
};

namespace {

using Stage = BattleEffectCtrlForGuildBattleEventKing;
using Category = Stage::HeartEffectCategory;
using KIND = GuildBattleLog::KIND;

constexpr char BENCH_SCENE[] = "BattleEffectTest";
constexpr std::int64_t ASSAULT_3D = 104;
constexpr std::int64_t HEAL_2D = 301;

// The king battle's presentations on the bench's king stage, where no king's display stands.
class KingStageJourney : public JourneyTest {
 protected:
  void SetUp() override {
    SignIn();
    OpenPage<BattleEffectTestPage>({}, BENCH_SCENE);
    state = GuildDataManager::Instance();
    stage = Stage::Find();
    ASSERT_TRUE(state && stage);
  }

  // The king fought, by its kind: 1 the first, 2 the second.
  void FightKing(std::int64_t kingId) {
    state->GuildBattleKing = GuildBattleKing::Make([&](GuildBattleKing& king) { king.KingId = kingId; });
  }

  static Template EffectOf(const Rec<Skill>& skill) {
    return Template::Find("GuildBattle/Effect/Skill/" + skill->GetSkillEffectName());
  }

  // Plays it to its end, and tells how often the caller's block was lifted.
  int Present(const Rec<GuildBattleLog>& log, bool special = false, bool skip = false) {
    int released = 0;
    const Routine sequence = stage->startEffect(
        std::make_shared<EffectParameter>(log, EffectOf(log->Skill())), [&released] { released++; }, false, special);
    EXPECT_EQ(state->EnableUIUpdate(), special) << "an action holds the displays; the hero's special, its own way";
    if (skip) {
      player.WaitFor([&] { return stage->CanSkip3DEffect(); });
      stage->Skip3DEffect();
      EXPECT_FALSE(BattleEffectCtrlForGuildBattleEventKingTestAccess::SkillName(*stage)) << "the name goes at once";
    }
    shownDamage.clear();
    player.WaitFor([&] {
      if (const std::string now = DamageShown(); !now.empty()) shownDamage = now;
      return !sequence.IsRunning() && released > 0;
    });
    player.Wait(2.5f);
    return released;
  }

  static Rec<GuildBattleLog> Log(std::int64_t skillId, std::function<void(GuildBattleLog&)> fill = {}) {
    return GuildBattleLog::Make([&](GuildBattleLog& log) {
      log.Skill = Skill::Find(skillId);
      log.SkillId = skillId;
      log.CardId = 5;
      if (fill) fill(log);
    });
  }

  // The text of the last damage number shown.
  static std::string DamageShown() {
    std::string text;
    for (const Ref<SpriteLabel>& label : World::FindComponents<SpriteLabel>()) {
      for (Ref<SceneObject> up = label->Object(); up; up = up->Parent()) {
        if (up->Name() == "DamagePlayerSkill(Clone)") text = label->Text();
      }
    }
    return text;
  }

  Ref<GuildDataManager> state;
  Ref<Stage> stage;
  // The damage number of the last presentation.
  std::string shownDamage;
};

TEST_F(KingStageJourney, TheBenchPlaysEachKingPresentationAndGivesTheScreenBack) {
  const auto check = World::FindComponent<Check_BattleEffectForGuildBattleEventKing>();
  const Ref<SceneObject> displayBlock = PageManager::GetCurrentPageObject()->FindById("DisplayBlock");
  const auto freeAgain = [&] {
    player.WaitFor([&] { return !check->Playing().IsRunning(); }).Wait(0.5f);
    EXPECT_FALSE(BlockManager::IsBlock());
    EXPECT_TRUE(state->EnableUIUpdate());
    EXPECT_FALSE(displayBlock->ActiveSelf());
    player.Sees("竜王スキル");
  };

  // The skill's taps go to the block until the sequence lets them through.
  player.Tap("竜王スキル");
  EXPECT_TRUE(displayBlock->ActiveSelf());
  player.Wait(0.6f).Shot("king_stage/skill_cutin", 0);
  player.WaitFor([] { return Stage::SkillEffectWaiting(); }).Wait(0.9f).Shot("king_stage/skill_effect", 0);
  player.WaitFor([] { return !Stage::SkillEffectWaiting(); }).Wait(1.2f).Shot("king_stage/skill_damage", 0);
  freeAgain();

  player.Tap("竜王ドラブレ準備").Wait(1.5f).Shot("king_stage/heart_ready", 0);
  EXPECT_TRUE(World::Find("DragonPrepare(Clone)")) << "the bench summons a main dragon, not a sub";
  freeAgain();

  // A dragon break lights its band and, on the first king, the whole stage with its blast: glints that leave the
  // dragon, its words and the stage in sight on every frame.
  float bandWhitest = 0, stageWashed = 0;
  bool blasted = false;
  const auto lookAtTheBreak = [&] {
    if (const Ref<SceneObject> dragon = World::Find("DragonInvokePeriodKouryuu1(Clone)"))
      bandWhitest = std::max(bandWhitest, WhiteShareOf(*dragon->FindById("Band")));
    if (const Ref<SceneObject> blast = World::Find("EfExplosionKouryuu1(Clone)")) {
      blasted = true;
      stageWashed = std::max(stageWashed, WashedShareOf(*blast->FindById("Flash")));
    }
  };
  const auto watchTheBreakUntil = [&](const std::function<bool()>& done) {
    player.WaitFor([&] {
      lookAtTheBreak();
      return done();
    });
  };
  player.Tap("竜王1ドラブレ");
  const double tapped = Clock::SeenTime();
  watchTheBreakUntil([&] { return Clock::SeenTime() - tapped >= 1.2; });
  player.Shot("king_stage/heart_first_king", 0);
  player.Sees("Lv.1");
  watchTheBreakUntil([] { return !DamageShown().empty(); });
  player.Wait(0.3f).Shot("king_stage/heart_first_king_damage", 0);
  EXPECT_EQ(DamageShown(), "12,345");
  EXPECT_TRUE(blasted) << "the first king's break played no blast";
  EXPECT_LT(stageWashed, MOSTLY_PICTURE) << "the break's blast washed the stage out";
  EXPECT_LT(bandWhitest, MOSTLY_PICTURE) << "the break's band went white against the first king";
  freeAgain();

  player.WaitFor([] { return DamageShown().empty(); });
  bandWhitest = 0;
  player.Tap("竜王2ドラブレ");
  const double tappedAgain = Clock::SeenTime();
  watchTheBreakUntil([&] { return Clock::SeenTime() - tappedAgain >= 1.2; });
  player.Shot("king_stage/heart_second_king", 0);
  player.Sees("Lv.1");
  watchTheBreakUntil([] { return !DamageShown().empty(); });
  EXPECT_LT(bandWhitest, MOSTLY_PICTURE) << "the break's band went white against the second king";
  EXPECT_EQ(DamageShown(), "12,345") << "the second king takes the bench's damage too";
  freeAgain();

  player.Tap("英雄").Wait(0.8f).Shot("king_stage/hero_invoke", 0);
  player.WaitFor([] { return World::Find("HeroBonusForAtlas(Clone)") != nullptr; }).Wait(0.5f);
  player.Shot("king_stage/hero_bonus", 0);
  freeAgain();
}

TEST_F(KingStageJourney, EveryActionLiftsTheBlockOnceAndOnlyAnOrdinaryOneResumesTheScreen) {
  FightKing(1);
  EXPECT_EQ(Present(Log(ASSAULT_3D, [](GuildBattleLog& log) { log.Damages.Set(GuildUser::Make(), 1000); })), 1);
  EXPECT_TRUE(state->EnableUIUpdate());
  EXPECT_EQ(shownDamage, "1,000");
  EXPECT_FALSE(World::Find("SkillName(Clone)")) << "the skill's name stayed on after its skill";
  EXPECT_EQ(Present(Log(ASSAULT_3D, [](GuildBattleLog& log) { log.Damages.Set(GuildUser::Make(), 1); })), 1);
  EXPECT_EQ(shownDamage, "1") << "a single point off the king is a hit";

  EXPECT_EQ(Present(Log(ASSAULT_3D, [](GuildBattleLog& log) { log.BarrierDamages.Set(GuildUser::Make(), 1234); })), 1);
  EXPECT_EQ(shownDamage, "1,234") << "barrier damage alone takes the damage branch";
  EXPECT_EQ(Present(Log(ASSAULT_3D, [](GuildBattleLog& log) { log.BarrierDamages.Set(GuildUser::Make(), 1); })), 1);
  EXPECT_EQ(shownDamage, "1") << "a single point off the barrier is a hit too";

  EXPECT_EQ(Present(Log(ASSAULT_3D), false, true), 1) << "a skipped action that hit nothing";
  EXPECT_EQ(shownDamage, "") << "no damage, no number";
  EXPECT_TRUE(state->EnableUIUpdate());

  EXPECT_EQ(Present(Log(HEAL_2D)), 1) << "a 2D skill";
  EXPECT_TRUE(state->EnableUIUpdate());

  EXPECT_EQ(Present(Log(ASSAULT_3D, [](GuildBattleLog& log) { log.Damages.Set(GuildUser::Make(), 5); }), true), 1);
  EXPECT_TRUE(state->EnableUIUpdate()) << "the sequence left the displays to the hero's presentation";
}

// Against the first king the hero's presentation holds the screen through its bonus, which ends it once it has played.
TEST_F(KingStageJourney, TheFirstKingsHeroHoldsTheScreenUntilItsBonusHasShown) {
  FightKing(1);
  stage->InvokeSpecial(nullptr, false, 100, Special::Find(1));
  player.WaitFor([] { return World::Find("HeroBonusForVuvevu(Clone)") != nullptr; }, 30);
  EXPECT_TRUE(BlockManager::IsBlock()) << "the bonus shows over a held screen";
  EXPECT_FALSE(state->EnableUIUpdate());
  player.WaitFor([] { return World::Find("HeroBonusInfoEffect(Clone)") != nullptr; }, 5);
  EXPECT_FALSE(BlockManager::IsBlock());
  EXPECT_TRUE(state->EnableUIUpdate());
}

// The second king's scene has no display of the first king: a break there reads as an ordinary hit.
TEST_F(KingStageJourney, ABreakAgainstTheSecondKingPlaysToItsEnd) {
  FightKing(2);
  const auto broken = [](GuildBattleLog& log) {
    log.KingCommands = static_cast<int>(GuildBattleLog::KING_COMMANDS::GetBroken);
    log.Damages.Set(GuildUser::Make(), 800);
  };
  EXPECT_EQ(Present(Log(ASSAULT_3D, broken)), 1);
  EXPECT_EQ(Present(Log(ASSAULT_3D, broken), false, true), 1) << "skipped, the reaction plays after the skip";
  EXPECT_TRUE(state->EnableUIUpdate());
  EXPECT_FALSE(BlockManager::IsBlock());
}

TEST(KingStageRules, TheSecondKingsDragonBreakEndsByWhatItDidToThePlayer) {
  struct Case {
    KIND kind;
    bool ownBuff;
    bool sub;
    Category category;
    std::string state;
  };
  const std::vector<Case> cases{
      {KIND::BuffHeart, true, false, Category::Buff, "DragonBreakKD2Phase1"},
      {KIND::BuffHeart, false, false, Category::None, "DragonBreakKD2No"},
      {KIND::Heart, false, true, Category::Attack, "DragonBreakKD2Phase3_Sub"},
      {KIND::AttackBuffHeart, true, false, Category::AttackBuff, "DragonBreakKD2Phase2"},
      {KIND::AttackBuffHeart, false, false, Category::Attack, "DragonBreakKD2Phase3"},
      {KIND::Assault, true, true, Category::None, "DragonBreakKD2No_Sub"},
  };
  for (const Case& each : cases) {
    const Rec<GuildBattleLog> log =
        GuildBattleLog::Make([&](GuildBattleLog& entry) { entry.Kind = static_cast<int>(each.kind); });
    const Category category = Stage::CategoryOf(*log, each.ownBuff);
    EXPECT_EQ(category, each.category) << EnumName(each.kind) << " own buff " << each.ownBuff;
    EXPECT_EQ(Stage::CategoryState(category, each.sub), each.state);
  }
}

}  // namespace
}  // namespace olvane

namespace olvane {
namespace {

constexpr std::int64_t GUREN_ZAN = 102;
// An assault of three uses.
constexpr char SECOND[] = "雷光突き";

// The presentations in the king battles themselves, entered by the header's shortcut.
struct KingPageJourney : JourneyTest {
  explicit KingPageJourney(const std::string& scenario = "king_vuvevu") : JourneyTest(scenario) {}

  static Ref<GuildDataManager> State() { return GuildDataManager::Instance(); }

  Player& EnterBattle() {
    server.PauseActors();
    StartGame().Tap("battleButtonInBattle");
    return WaitForPage<GuildBattleEventKingPage>().Sees("攻撃").Wait(1);
  }

  // How many dragon-break strikes have been made on the stage so far.
  int Strikes() {
    const Ref<SceneObject> strike = World::Find("DragonInvokePeriodKouryuu1(Clone)");
    if (strike && strike != lastStrike) {
      lastStrike = strike;
      ++strikes;
    }
    return strikes;
  }

  // The king and the sky (layers 1 and 2) are each seen by one camera: the stage's while an effect plays, the king's
  // own otherwise. A second one would draw the additive effects twice as bright.
  static void ExpectEachWorldDrawnOnce(const std::string& when) {
    for (const int layer : {1, 2}) {
      const auto seeing = std::ranges::count_if(
          Camera::All(), [layer](const Camera* camera) { return camera->IsPerspective() && camera->Sees(layer); });
      EXPECT_EQ(seeing, 1) << "cameras that draw layer " << layer << " " << when << " action";
    }
  }

  Ref<SceneObject> lastStrike;
  int strikes = 0;
};

struct AtlasPageJourney : KingPageJourney {
  AtlasPageJourney() : KingPageJourney("king_atlas") {}
};

// How much of what lies under a point of the screen a sprite hides there: its art's own alpha at the texel that it
// draws there, nine-sliced as it draws, times its tint's and the alpha that it inherits.
float HidingAt(const Sprite& sprite, Vec2 point) {
  const AtlasSprite* art = sprite.GetAtlas() ? sprite.GetAtlas()->Find(sprite.SpriteName()) : nullptr;
  if (!art) return 0;
  const Placement placed(*sprite.Object());
  const Rect area = placed.Bounds();
  // Along one axis: the texel, from the low edge, that the box's point `at` draws, of a box `length` long whose
  // borders of `low` and `high` texels are drawn `scale` units a texel.
  const auto texel = [](float at, float length, int low, int high, int texels, float scale) {
    if (at < low * scale) return at / scale;
    if (at > length - high * scale) return texels - (length - at) / scale;
    const float middle = length - (low + high) * scale;
    return low + (at - low * scale) / std::max(middle, 1.f) * (texels - low - high);
  };
  const Vec2 unitsPerLocal = area.Size() / sprite.Object()->Size();
  const Vec2 borders(art->left + art->right, art->top + art->bottom);
  const Vec2 stretch = sprite.Object()->Size() / glm::max(borders, 1.f);
  const float scale = std::min({1.f, stretch.x, stretch.y});
  const Vec2 at = point - area.min;
  const float x = texel(at.x, area.Size().x, art->left, art->right, art->area.width, scale * unitsPerLocal.x);
  const float up = texel(at.y, area.Size().y, art->bottom, art->top, art->area.height, scale * unitsPerLocal.y);
  const int column = std::clamp(static_cast<int>(x), 0, art->area.width - 1);
  const int row = std::clamp(art->area.height - 1 - static_cast<int>(up), 0, art->area.height - 1);
  const Pixel pixel = sprite.GetAtlas()->GetTexture()->Pixels().At(art->area.x + column, art->area.y + row);
  return pixel.a / 255.f * sprite.GetColor().a * placed.Alpha();
}

// The least that a sprite hides of a part of the screen, looked at on a grid of points inside it.
float LeastHidden(const Sprite& sprite, const Rect& part) {
  float least = 1;
  constexpr int ACROSS = 24, UP = 4;
  for (int i = 0; i <= ACROSS; ++i) {
    for (int j = 0; j <= UP; ++j) {
      const Vec2 share(0.02f + 0.96f * i / ACROSS, 0.1f + 0.8f * j / UP);
      least = std::min(least, HidingAt(sprite, glm::mix(part.min, part.max, share)));
    }
  }
  return least;
}

std::string Described(const Rect& rect) {
  return Format("{0:F0},{1:F0} to {2:F0},{3:F0}", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

// A skill's name lies on the head's line of the king and on the line where the guild's chat runs: its plate covers
// both whole and hides them, the art's own alpha counted, nothing of the head is drawn over it, and it ends short of
// the hero's wait beside it. The lines read through the plate, at both ends and through its fill, and the wait lay
// half under its tip.
TEST_F(AtlasPageJourney, ASkillsNameHidesTheKingsLineAndLeavesTheHerosWaitWhole) {
  server["guild_battle_kings"].At(1)["special_enabled_at"] = server.World().Now() + 300;
  EnterBattle().Sees("呼べるまで").Tap("攻撃").Tap("雷光突き");
  player.WaitFor([] { return World::Find("SkillName(Clone)") != nullptr; }, 10).Wait(0.3f);
  const Ref<SceneObject> plate = World::Find("SkillName(Clone)")->FindById("Plate");
  ASSERT_TRUE(plate);
  player.Shot("king_stage/skill_name_over_the_head", 0);
  EXPECT_EQ(DrawnOver(*World::Find("SkillName(Clone)")), "");
  const Rect under = Placement(*plate).Bounds();
  const Rect wait = Placement(*World::Find("TimeBalloon")->Child(0)).Bounds();
  EXPECT_TRUE(under.Intersect(wait).Empty())
      << "the plate from " << Described(under) << " lies over the hero's wait from " << Described(wait);
  const Ref<Sprite> face = plate->Get<Sprite>();
  ASSERT_TRUE(face);
  const Ref<Label> line = World::Find("KingLineLabel")->Get<Label>();
  ASSERT_FALSE(line->PlainText().empty());
  // The king's words, and the whole strip where the chat's lines run by.
  const std::pair<std::string, Rect> covered[] = {
      {"the king's line", InkOf(*line)},
      {"the chat's line", Placement(*World::Find("_MarqueeAnimation")->Parent()).Bounds()},
  };
  for (const auto& [what, part] : covered) {
    EXPECT_EQ(under.Intersect(part).Size(), part.Size())
        << "the plate from " << Described(under) << " leaves a part of " << what << " from " << Described(part);
    EXPECT_GE(LeastHidden(*face, under.Intersect(part)), 0.99f) << "the plate lets " << what << " read through";
  }
}

TEST_F(KingPageJourney, AnAssaultCutsInStrikesTheKingAndGivesTheButtonsBack) {
  EnterBattle().Tap("攻撃").Tap("紅蓮斬").Wait(0.6f).Shot("king_stage/assault_cutin", 0);
  player.WaitFor([] { return Stage::SkillEffectWaiting(); }).Wait(0.8f).Shot("king_stage/assault_effect", 0);
  player.WaitFor([] { return World::Find("DamagePlayerSkill(Clone)") != nullptr; }).Wait(0.3f);
  player.Shot("king_stage/assault_damage", 0);
  player.WaitFor([] { return State()->EnableUIUpdate() && !BlockManager::IsBlock(); });
  player.Wait(1).Shot("king_stage/assault_after");
  EXPECT_TRUE(player.CanTap("攻撃"));
  ExpectEachWorldDrawnOnce("after the first");
  player.Tap("攻撃").Tap("紅蓮斬").WaitFor([] { return Stage::SkillEffectWaiting(); }).Wait(0.8f);
  ExpectEachWorldDrawnOnce("during the second");
  player.WaitFor([] { return State()->EnableUIUpdate() && !BlockManager::IsBlock(); }).Wait(1);
  ExpectEachWorldDrawnOnce("after the second");
}

// A hero that plays no skill of its own, as the records may have it, leaves the king's battle to open as any other.
TEST_F(KingPageJourney, AHeroWithoutASkillStillLetsTheBattleOpen) {
  for (server::Row& hero : server["specials"].All()) hero["skill_id"] = nullptr;
  EnterBattle();
  EXPECT_TRUE(player.CanTap("攻撃"));
}

// Taps ahead through an action against the king cut it short at its cut-in or its skill, and go on where they lead.
TEST_F(KingPageJourney, TapsAheadThroughAnActionSkipItAndFireTheSkillTappedNext) {
  EnterBattle();
  const Vec2 attacks = Placement(*player.Find("攻撃")).Bounds().Center();
  player.Tap("攻撃");
  const Vec2 skill = Placement(*player.Find(SECOND)).Bounds().Center();
  player.Tap("紅蓮斬");
  const auto free = [] { return State()->EnableUIUpdate() && !BlockManager::IsBlock(); };
  for (const bool atSkill : {false, true}) {
    player.WaitFor([&] { return atSkill ? Stage::SkillEffectWaiting() : World::Find("SkillName(Clone)") != nullptr; });
    EXPECT_TRUE(player.CanSee("タップでスキップ ▶▶")) << "nothing says that a tap skips the action";
    player.TapAt(attacks).WaitFor(free, 0.5f);
    EXPECT_FALSE(player.CanSee("タップでスキップ ▶▶"));
    EXPECT_FALSE(World::Find("SkillName(Clone)")) << "skipped at " << (atSkill ? "the skill" : "the cut-in");
    const int sent = server.Count("guild_battles/action_king");
    player.Wait(0.5f).TapAt(skill);
    player.WaitFor([&] { return server.Count("guild_battles/action_king") == sent + 1; }, 3);
  }
  player.WaitFor(free, 15).Wait(1).Shot("king_stage/after_skips");
  EXPECT_EQ(server.Count("guild_battles/action_king"), 3);
  EXPECT_TRUE(player.CanTap("攻撃"));
  ExpectEachWorldDrawnOnce("after the skipped");
}

// A dragon break that the server refuses says why, and the battle goes on behind the box for as long as it stands:
// the king's HP stood still behind 「ほかのドラゴンブレイクが発動中です。」 and leapt once it was closed.
TEST_F(KingPageJourney, TheBattleGoesOnBehindARefusedDragonBreak) {
  EnterBattle();
  server.Next("guild_battles/action_king").Errors("ほかのドラゴンブレイクが発動中です。");
  player.Tap("ドラブレ").Sees("ドラゴンブレイク").Tap("発動する").Sees("ほかのドラゴンブレイクが発動中です。");
  player.Wait(1);
  EXPECT_TRUE(State()->EnableUIUpdate()) << "the battle's displays stand still behind the refusal";
  player.Tap("閉じる");
  player.WaitFor([] { return State()->EnableUIUpdate() && !BlockManager::IsBlock(); }, 5);
  EXPECT_TRUE(player.CanTap("攻撃"));
}

TEST_F(KingPageJourney, ADragonBreakIsSummonedCountsDownAndStrikesOnce) {
  EnterBattle().Tap("ドラブレ").Sees("ドラゴンブレイク").Tap("発動する");
  player.WaitFor([this] { return server.Count("guild_battles/action_king") == 1; }, 3);
  EXPECT_EQ(server.Last("guild_battles/action_king").Field("kind"), "heart");
  player.Wait(1.5f).Shot("king_stage/heart_summoning", 0);
  player.WaitFor([] { return State()->EnableUIUpdate() && !BlockManager::IsBlock(); }, 6);
  // While the break waits to strike, its button gives way to its countdown, which runs.
  const auto countdown = [&] { return player.Find("PlayerDragonTimeLabel")->Get<Label>()->PlainText(); };
  player.Wait(0.5f);
  EXPECT_FALSE(player.CanSee("PlayerButtonRoot"));
  const std::string first = countdown();
  player.Wait(2);
  EXPECT_NE(countdown(), first);
  player.WaitFor([this] { return Strikes() > 0; }, 90);
  player.Wait(1.2f).Shot("king_stage/heart_strike", 0);
  player.WaitFor([] { return State()->EnableUIUpdate() && !BlockManager::IsBlock(); }, 10);
  player.Wait(8);
  EXPECT_EQ(Strikes(), 1) << "the fired break plays once";
  ExpectEachWorldDrawnOnce("after a dragon break's");
}

// The player's own dragon break, summoned and striking, and his call of the hero say that a tap skips them, as an
// action does: a tap on the band hurries each to its end, which gives the screen back, and the band's tap presses
// nothing under it. Neither showed the band, and each held the screen its 4-6 s whatever the player tapped.
TEST_F(KingPageJourney, TheOwnDragonBreakAndHeroCallSayATapSkipsThemAndATapDoes) {
  const auto free = [] { return State()->EnableUIUpdate() && !BlockManager::IsBlock(); };
  const auto tapTheBand = [&](const char* what) {
    SCOPED_TRACE(what);
    player.WaitFor([] { return World::Find("SkipBand") && World::Find("SkipBand")->ActiveInHierarchy(); }, 3);
    EXPECT_TRUE(player.CanSee("タップでスキップ ▶▶")) << what;
    player.Shot(std::string("king_stage/skip_band_") + what, 0);
    player.TapAt(Placement(*World::Find("SkipTaps")).Bounds().Center());
  };
  EnterBattle().Tap("ドラブレ").Sees("ドラゴンブレイク").Tap("発動する");
  player.WaitFor([this] { return server.Count("guild_battles/action_king") == 1; }, 3);
  player.WaitFor([&] { return World::Find("DragonPrepare(Clone)") != nullptr || !free(); }, 3);
  tapTheBand("summoning");
  // The summoning takes 4.5 s left alone.
  player.WaitFor(free, 1.5f);
  player.WaitFor([this] { return Strikes() > 0; }, 90);
  tapTheBand("strike");
  player.WaitFor(free, 1.5f);
  player.Wait(1);
  EXPECT_EQ(Strikes(), 1) << "the hurried break played once";
  EXPECT_FALSE(World::Find("DragonInvokePeriodKouryuu1(Clone)")) << "the hurried break's dragon stayed";

  player.Tap("英雄").Tap("英雄を呼ぶ");
  player.WaitFor([this] { return server.Count("guild_battles/action_king") == 2; }, 3);
  player.WaitFor([] { return World::Find("HeroInvokePlayer(Clone)") != nullptr; }, 5);
  tapTheBand("hero_call");
  player.WaitFor([] { return World::Find("HeroInvokePlayer(Clone)") == nullptr; }, 0.5f);
  player.WaitFor([] { return World::Find("SkillName(Clone)") != nullptr || Stage::SkillEffectWaiting(); }, 3);
  tapTheBand("hero_blow");
  // The bonus, which the player reads, still comes, and the screen comes back once it has shown.
  player.WaitFor([] { return World::Find("HeroBonusForVuvevu(Clone)") != nullptr; }, 1.5f);
  EXPECT_FALSE(World::Find("SkillName(Clone)"));
  player.WaitFor(free, 8);
  EXPECT_GT(State()->HeroBonusCountSelf(), 0);
  EXPECT_FALSE(player.CanSee("タップでスキップ ▶▶"));
  player.Wait(1);
  const Ref<SceneObject> chat = World::Find("ChatRoot");
  EXPECT_FALSE(chat && chat->ActiveInHierarchy()) << "a tap on the band opened the chat's tab under it";
}

// The hero's window that stands open as the wait runs out counts it down and then offers the call.
TEST_F(KingPageJourney, TheHerosWindowComesAliveWhenTheWaitRunsOut) {
  server["guild_battle_kings"].At(1)["special_enabled_at"] = server.World().Now() + 40;
  EnterBattle().Tap("英雄").Sees("準備中").Sees("呼べるまで").Shot("king/hero_waiting");
  const Ref<SceneObject> popup = World::FindComponent<GuildBattleEventKingHeroPopup>()->Object();
  // The window counts the wait down itself, under its button.
  EXPECT_TRUE(popup->FindById("callWaitLabel")->ActiveInHierarchy());
  EXPECT_THAT(popup->FindById("callWaitLabel")->Get<Label>()->PlainText(), testing::StartsWith("呼べるまで 0:"));
  player.WaitFor([&] { return popup->FindById("callButton")->ActiveInHierarchy(); }, 45);
  player.Sees("英雄を呼ぶ").DoesNotSee("準備中");
  EXPECT_FALSE(popup->FindById("callWaitLabel")->ActiveInHierarchy());
}

// The break's countdown and the hero's are clocks: they run on through an action's presentation, which holds the
// rest of the screen, where they stood still for its seconds and then jumped.
TEST_F(KingPageJourney, TheCountdownsRunOnThroughAnAction) {
  server["guild_battle_kings"].At(1)["special_enabled_at"] = server.World().Now() + 600;
  EnterBattle().Tap("ドラブレ").Sees("ドラゴンブレイク").Tap("発動する");
  player.WaitFor([this] { return server.Count("guild_battles/action_king") == 1; }, 3);
  player.WaitFor([] { return State()->EnableUIUpdate() && !BlockManager::IsBlock(); }, 6).Wait(0.5f);
  const auto shown = [&](const char* label) { return player.Find(label)->Get<Label>()->PlainText(); };
  player.Tap("攻撃").Tap("紅蓮斬").WaitFor([] { return !State()->EnableUIUpdate(); }, 3);
  const std::string breakLeft = shown("PlayerDragonTimeLabel");
  const std::string heroLeft = shown("TimeToEnable");
  ASSERT_FALSE(breakLeft.empty());
  ASSERT_FALSE(heroLeft.empty());
  player.Wait(2.2f);
  ASSERT_FALSE(State()->EnableUIUpdate()) << "the action's presentation is over too soon to tell";
  EXPECT_NE(shown("PlayerDragonTimeLabel"), breakLeft);
  EXPECT_NE(shown("TimeToEnable"), heroLeft);
  player.WaitFor([] { return State()->EnableUIUpdate() && !BlockManager::IsBlock(); }, 10);
}

// Against the second king a readied break counts down to the moment the server has published it, two seconds after
// its wait: the panel's minutes and seconds read the time left to that moment until the break acts.
TEST_F(AtlasPageJourney, ADragonBreakCountsDownToItsPublishingAndActs) {
  EnterBattle().Tap("ドラブレ").Sees("ドラゴンブレイク").Tap("発動する");
  player.WaitFor([this] { return server.Count("guild_battles/action_king") == 1; }, 3);
  player.WaitFor([] { return State()->EnableUIUpdate() && !BlockManager::IsBlock(); }, 6).Wait(0.5f);
  const server::Row* found = server::king::KingMatchOf(server.Peek(), server.Member(server.Me().Id())["guild_id"]);
  ASSERT_TRUE(found && !(*found)["heart_start_at"].IsNull());
  const server::Row& match = *found;
  const auto shownLeft = [&] {
    const std::string text = player.Find("PlayerDragonTimeLabel")->Get<Label>()->PlainText();
    const std::size_t colon = text.find(':');
    return colon == std::string::npos ? -1 : std::stoi(text.substr(0, colon)) * 60 + std::stoi(text.substr(colon + 1));
  };
  const double published = static_cast<double>(match["heart_start_at"].Int() + match["heart_latency_secs"].Int() + 2);
  const double left = published - DateTimeUtil::UnixTimeMilliseconds(Times::Now()) / 1000.0;
  ASSERT_GT(left, 3) << "the break's wait is too short to read";
  EXPECT_NEAR(shownLeft(), left, 1.0) << "the countdown does not run to the break's publishing";
  const Ref<SceneObject> label = player.Find("PlayerDragonTimeLabel");
  player.WaitFor([&] { return !label->ActiveInHierarchy() || label->Get<Label>()->PlainText().empty(); }, 90);
  player.Wait(8);
}

// A heal that only raises the fallen has no target while the front line stands: the window says so and sends nothing.
// Once a mate has fallen, the same heal goes out and plays over the members, among the second king's meteors too,
// though it breaks none of them.
TEST_F(AtlasPageJourney, AHealForTheFallenWaitsForAFallenMateAndPlaysAmongTheMeteors) {
  constexpr std::int64_t FOR_A_FALLEN_ALLY = 12;
  server["skills"].At(HEAL_2D)["activate_switch_kind"] = FOR_A_FALLEN_ALLY;
  EnterBattle().Tap("回復").Sees("ヒール");
  player.Tap("ヒール").Sees("対象の相手がいません。").Tap("閉じる");
  player.Wait(0.5f);
  EXPECT_EQ(server.Count("guild_battles/action_king"), 0) << "a heal with no one to raise went out";

  const server::Id me = server.Me().Id();
  for (server::Row& seat : server["guild_battle_members"].Where({{"guild_battle_match_id", 21}})) {
    if (seat["user_id"].Int() == me || seat["index"].Int() > 4) continue;
    seat["hp"] = 0;
    seat["stun_at"] = server.Peek().Now();
    break;
  }
  player.Restart();
  EnterBattle().Tap("回復").Tap("ヒール");
  player.WaitFor([this] { return server.Count("guild_battles/action_king") == 1; }, 3);
  EXPECT_EQ(server.Last("guild_battles/action_king").Field("skill_id"), std::to_string(HEAL_2D));
  // The window gives way to the heal's presentation, which holds the displays until it ends.
  player.WaitFor([this] { return !player.CanSee("回復スキル") && !State()->EnableUIUpdate(); }, 5);
  player.WaitFor([] { return State()->EnableUIUpdate() && !BlockManager::IsBlock(); }, 15).Wait(1);
  EXPECT_TRUE(player.CanTap("回復"));
}

// A dragon break that the server refuses summons nothing, and the screen is free again at once.
TEST_F(KingPageJourney, ARefusedDragonBreakSummonsNothing) {
  EnterBattle();
  server.Next("guild_battles/action_king").Errors("ドラゴンブレイクは発動できません。");
  player.Tap("ドラブレ").Tap("発動する").Sees("ドラゴンブレイクは発動できません。").Tap("閉じる");
  player.Wait(0.5f);
  EXPECT_FALSE(World::Find("DragonPrepare(Clone)"));
  EXPECT_TRUE(State()->EnableUIUpdate());
  EXPECT_FALSE(BlockManager::IsBlock());
  EXPECT_TRUE(player.CanTap("攻撃"));
  // Taken the next time, the same break summons its dragon.
  player.Tap("ドラブレ").Tap("発動する");
  player.WaitFor([] { return World::Find("DragonPrepare(Clone)") != nullptr; }, 5);
}

// A mate's call of the hero plays here too, as a call already made: the player's own call is not spent on it.
TEST_F(KingPageJourney, AMatesHeroCallPlaysWithoutCallingTheHeroAgain) {
  EnterBattle();
  State()->GuildBattleKing = State()->GuildBattleKing->With([](GuildBattleKing& king) {
    king.SpecialInvokedAt = Times::Now();
    king.SpecialLastDamage = 40000;
  });
  player.WaitFor([] { return World::Find("HeroInvokePlayer(Clone)") != nullptr; }, 5);
  player.WaitFor([] { return State()->EnableUIUpdate() && !BlockManager::IsBlock(); }, 20);
  EXPECT_EQ(server.Count("guild_battles/action_king"), 0);
}

TEST_F(KingPageJourney, TheHerosCallLeavesItsBonusAndFreeSkills) {
  EnterBattle().Tap("英雄").Tap("英雄を呼ぶ");
  player.WaitFor([this] { return server.Count("guild_battles/action_king") == 1; }, 3);
  EXPECT_EQ(server.Last("guild_battles/action_king").Field("kind"), "special");
  // The call's flash lights the screen and leaves the band and its words in sight.
  player.WaitFor([] { return World::Find("HeroInvokePlayer(Clone)") != nullptr; });
  float whitest = 0;
  for (int frame = 0; frame < 48; ++frame) {
    if (const Ref<SceneObject> call = World::Find("HeroInvokePlayer(Clone)"))
      whitest = std::max(whitest, WhiteShareOf(*call->FindById("Band")));
    player.Wait(1.0f / 60);
  }
  EXPECT_LT(whitest, MOSTLY_PICTURE) << "the hero's call washed the screen white";
  player.Shot("king_stage/hero_call", 0);
  player.WaitFor([] { return Stage::SkillEffectWaiting(); }).Wait(0.8f).Shot("king_stage/hero_special", 0);
  ExpectEachWorldDrawnOnce("during the hero's");
  // The panels stay in sight through the hero's call, and their backdrop stands only as far as they do: never a black
  // half without them.
  const float footer = Placement(*player.Find("FooterRoot")).Alpha();
  EXPECT_GT(footer, 0.9f);
  EXPECT_NEAR(Placement(*World::Find("BgBlack")).Alpha(), 0.8f * footer, 0.05f);
  // The band over the hero's strike names it: it named the members' plain たたかう.
  const Ref<SceneObject> named = World::Find("SkillName(Clone)");
  ASSERT_TRUE(named);
  EXPECT_EQ(named->Find("Label")->Get<Label>()->Text(), "勇者の一撃");
  player.WaitFor([] { return World::Find("HeroBonusForVuvevu(Clone)") != nullptr; }).Wait(0.6f);
  player.Shot("king_stage/hero_bonus_first_king", 0);
  const int bonus = State()->HeroBonusCountSelf();
  EXPECT_GT(bonus, 0);
  EXPECT_EQ(World::Find("HeroBonusForVuvevu(Clone)")->GetInChildren<SpriteLabel>()->Text(),
            "[" + std::to_string(bonus) + "]");
  // The player's panel comes up with the same count beside it, while the battle's updates are still held.
  const Ref<SceneObject> panelBonus = World::Find("HeroBonusInfo");
  ASSERT_TRUE(panelBonus && panelBonus->ActiveInHierarchy());
  EXPECT_EQ(panelBonus->GetInChildren<SpriteLabel>()->Text(), "[" + std::to_string(bonus) + "]");
  // The display's end gives the screen back, once its clip has played.
  player.WaitFor([] { return State()->EnableUIUpdate() && !BlockManager::IsBlock(); }, 8);
  ExpectEachWorldDrawnOnce("after the hero's");
  EXPECT_FALSE(player.CanSee("英雄を呼ぶ")) << "the hero's window went as he was called";
  // The hero button's countdown says what it counts down to.
  player.Wait(1).Sees("呼べるまで").Sees("9:5").Shot("king_stage/hero_cooldown");
  EXPECT_GT(Placement(*World::Find("BgBlack")).Alpha(), 0.7f) << "the backdrop comes back behind the panels";
  player.Tap("攻撃").Sees("紅蓮斬").Shot("king_stage/hero_free_skills");
  EXPECT_EQ(PopupCtrlForGuildBattleEventKing::ActualApCost(Skill::Find(GUREN_ZAN)), 0) << "skills cost no AP";
  // A free skill spends a use, which the panel counts as the answer comes while the skill still plays.
  player.Tap("紅蓮斬");
  player.WaitFor([&] { return State()->HeroBonusCountSelf() == bonus - 1; }, 3).Wait(0.3f);
  ASSERT_FALSE(State()->EnableUIUpdate()) << "the skill had played already";
  if (bonus > 1) {
    EXPECT_EQ(panelBonus->GetInChildren<SpriteLabel>()->Text(), "[" + std::to_string(bonus - 1) + "]");
  } else {
    EXPECT_FALSE(panelBonus->ActiveInHierarchy());
  }
}

// After the hero's blow its bonus takes the place of its damage, in a band of its own clear of the badge of the king's
// barrier, so that no more than two bands stand over the king.
TEST_F(KingPageJourney, TheHerosBonusTakesThePlaceOfItsDamageClearOfTheBarrierBadge) {
  EnterBattle().Sees("攻撃バリア展開中").Tap("英雄").Tap("英雄を呼ぶ");
  player.WaitFor([] { return World::Find("DamagePlayerSkill(Clone)") != nullptr; }, 15);
  player.WaitFor([] { return World::Find("HeroBonusForVuvevu(Clone)") != nullptr; }).Wait(0.5f);
  player.Shot("king_stage/hero_bonus_bands", 0);
  const auto band = [&](const std::string& text, const char* plate) {
    for (const Ref<Label>& label : World::FindComponents<Label>()) {
      if (StripMarkup(label->Text()) != text || !label->Object()->ActiveInHierarchy()) continue;
      const Ref<SceneObject> root = label->Object()->Parent();
      const Ref<SceneObject> back = root->Find(plate);
      return Placement(back ? *back : *label->Object()).Bounds();
    }
    ADD_FAILURE() << "no " << text;
    return Rect{};
  };
  const Rect bonus = band("英雄ボーナス", "Plate");
  const Rect barrier = band("攻撃バリア展開中", "Badge");
  EXPECT_FALSE(World::Find("DamagePlayerSkill(Clone)")) << "the damage gives the bonus its place";
  EXPECT_TRUE(bonus.Intersect(barrier).Empty()) << "the bonus and the badge: " << bonus.min.y << ".." << bonus.max.y
                                                << " and " << barrier.min.y << ".." << barrier.max.y;
}

TEST_F(AtlasPageJourney, AnAssaultAmongTheMeteorsBreaksThemOnTheSecondKing) {
  EnterBattle().Tap("攻撃").Tap("紅蓮斬");
  player.WaitFor([] { return Stage::SkillEffectWaiting(); }).Wait(0.8f).Shot("king_stage/meteor_effect", 0);
  ExpectEachWorldDrawnOnce("during the first");
  player.WaitFor([] { return !Stage::SkillEffectWaiting(); }).Wait(0.4f).Shot("king_stage/meteor_hit", 0);
  player.WaitFor([] { return State()->EnableUIUpdate() && !BlockManager::IsBlock(); });
  player.Wait(1).Shot("king_stage/meteor_after");
  EXPECT_TRUE(player.CanTap("攻撃"));
  ExpectEachWorldDrawnOnce("after the first");
  player.Tap("攻撃").Tap("紅蓮斬").WaitFor([] { return Stage::SkillEffectWaiting(); }).Wait(0.8f);
  ExpectEachWorldDrawnOnce("during the second");
}

}  // namespace
}  // namespace olvane
