#include <algorithm>
#include <functional>
#include <ranges>
#include <set>
#include <tuple>

#include "base/format.h"
#include "engine/animation/animator.h"
#include "engine/render/atlas.h"
#include "engine/render/placement.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/text/font.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "events/dragon/battle/boss_scene_controls.h"
#include "events/dragon/battle/dragon_battle_core_target_ctrl.h"
#include "events/dragon/battle/home_battle_ctrl.h"
#include "events/dragon/battle/home_boss_page.h"
#include "events/dragon/dragon_battle_rate_setting.h"
#include "events/dragon/droprate/dragon_drop_rate_popup.h"
#include "events/dragon/lists/dragon_battle_mission_list_popup.h"
#include "events/dragon/map/screens.h"
#include "framework/text_operations.h"
#include "framework/time_texts.h"
#include "guild/guild_page.h"
#include "model/core/encryption_util.h"
#include "model/dragon/dragon.h"
#include "model/dragon/dragon_battle_setting.h"
#include "model/dragon/user_dragon.h"
#include "model/dragon/user_dragon_battle.h"
#include "model/owned/user_card.h"
#include "model/units/beast.h"
#include "model/user/user.h"
#include "platform/crypto.h"
#include "server/rewards.h"
#include "shell/labels/sprite_label.h"
#include "shell/pages/page_manager.h"
#include "startup/title/screens.h"
#include "tests/support/journey_test.h"
#include "tests/support/logged_errors.h"
#include "tests/support/result_card_steps.h"
#include "units/display/thumb_card_ctrl.h"

namespace olvane {
namespace {

constexpr Vec2 SCREEN_CENTRE{360, 640};
constexpr char ATTACK[] = "dragon_battles/attack_dragon";

class BossBattleJourney : public JourneyTest {
 protected:
  BossBattleJourney() : JourneyTest("dragon_battle") { server.PauseActors(); }

  static Ref<HomeBossPage> Page() { return World::FindComponent<HomeBossPage>(); }

  // Dragons whose HP one attack of the player's orbs takes, or that none can.
  void SetDragonHp(int hp) {
    for (server::Row& row : server["dragon_parameters"].All()) row["hp"] = hp;
  }

  int OpenBattle(std::int64_t mapId = 1) {
    SignIn();
    const RecList<UserCard> orbs = User::Me()->DragonBattleMembers();
    OpenPage<HomeBossPage>(
        {.dragonBattleMapID = mapId, .bossParam = HomeBossPage::Param(orbs), .orbCount = static_cast<int>(orbs.size())},
        ScreenOf<HomeBossPage>::SCENE);
    return static_cast<int>(orbs.size());
  }

  void WaitForPrompt() {
    player.WaitFor([] { return Page() && Page()->CanStartAttackTap(); }, 30);
  }

  // Taps each target as its ring closes on it.
  // The words that burst over the battle (the orb's シュバッ!, a hit's), once they have landed, stand whole on the
  // screen: the first that lay past an edge, or "".
  std::string wordOffTheScreen;
  void NoteAWordOffTheScreen() {
    const Ref<SceneObject> root = World::Find("uiAfter2DCamera14Root");
    if (!root || !wordOffTheScreen.empty()) return;
    for (const Ref<Sprite>& art : root->GetAllInChildren<Sprite>()) {
      if (!art->Object()->ActiveInHierarchy() || Placement(*art->Object()).Alpha() < 0.05f) continue;
      const Rect box = Placement(*art->Object()).Bounds();
      // Still slamming in from large.
      if (box.Size().x > art->Width() * 1.2f) continue;
      if (box.min.x < 0 || box.max.x > 720)
        wordOffTheScreen =
            art->SpriteName() + " from " + std::to_string(box.min.x) + " to " + std::to_string(box.max.x);
    }
  }

  void HitTargets(int count, const std::string& shotAfterTwo = "") {
    for (int i = 0; i < count; ++i) {
      player.WaitFor([&] { return NoteAWordOffTheScreen(), Page()->InHitTime(); }, 10).TapAt(SCREEN_CENTRE);
      player.WaitFor([&] { return NoteAWordOffTheScreen(), !Page()->InHitTime(); }, 5);
      if (i == 1 && !shotAfterTwo.empty()) player.Shot(shotAfterTwo, 0.15f);
      if (i == 2 && !shotAfterTwo.empty()) {
        player.WaitFor([] { return static_cast<bool>(World::FindComponent<AnimEventHeroAttacRoot>()); }, 3);
        player.Shot(shotAfterTwo + "_orb", 0.1f);
      }
    }
  }

  server::Row& Fought() { return server["user_dragons"].AtBy({{"user_id", 1}, {"chased", true}}); }

  // The server counts the win, and its answer is lost on the way as the fault makes it: sent again, the result is found
  // counted, and the player goes back to the map with no result of its own.
  void ALostWinIsFoundCountedWhenSentAgain(const std::function<void(server::Fault&)>& lose) {
    SetDragonHp(300);
    const int orbs = OpenBattle();
    const std::int64_t dragonRow = Fought().Id();
    lose(server.Next(ATTACK));
    WaitForPrompt();
    player.TapAt(SCREEN_CENTRE);
    HitTargets(orbs);
    player.WaitFor("再送信", 40).Tap("再送信");
    WaitForPage<DragonBattleMapPage>();
    EXPECT_EQ(server.Count(ATTACK), 2);
    EXPECT_EQ(server["user_dragons"].At(dragonRow)["win_count"].Int(), 1) << "counted once";
    EXPECT_FALSE(player.CanSee("獲得報酬")) << "a result counted before shows no result of its own";
  }

  // The hero is a cut-out of parts a hair apart: from the camera that shows it, each lies where it belongs, the face
  // on the head, the head on the body, the cape and the far arm and leg behind it.
  static void ExpectTheHeroWhole(const std::string& where) {
    const Ref<SceneObject> hero = World::FindComponent<AnimEventHeroBattle>()->Object();
    const auto part = [&](const char* id) { return Placement(*hero->FindById(id)).Order(); };
    for (const auto& [front, back] :
         {std::pair{"face", "heroFaceCtrl"}, std::pair{"heroFaceCtrl", "torso"}, std::pair{"torso", "cape"},
          std::pair{"torso", "armFar"}, std::pair{"armNear", "torso"}, std::pair{"torso", "legFar"}}) {
      EXPECT_GT(part(front), part(back)) << front << " behind " << back << " " << where;
    }
    // The aura of a strong deck glows round the hero, not over its face.
    for (const Ref<HomeBattleCtrl>& battle : World::FindComponents<HomeBattleCtrl>()) {
      for (const Ref<SceneObject>& child : battle->Object()->FindDeep("HeroRoot")->Children()) {
        if (!child->Name().starts_with("Aura") || !child->ActiveInHierarchy()) continue;
        EXPECT_LT(Placement(*child->Child(0)).Order(), part("heroFaceCtrl")) << "the aura over the hero " << where;
      }
    }
  }
};

TEST_F(BossBattleJourney, ChainedHitsFellTheDragonAndTheServerCountsTheDecryptedResult) {
  SetDragonHp(300);
  for (server::Row& row : server["dragons"].All()) row["drop_rate"] = 1;
  // Fangs enough to raise the rate to its limit on the result.
  (*server["user_items"].FindBy({{"user_id", 1}, {"item_id", server::item::kHomePoint}}))["amount"] = 1000;
  const std::int64_t mpBefore = server.Me()["stamina"].Int();
  const int orbs = OpenBattle();
  ASSERT_GE(orbs, 2);
  WaitForPrompt();
  player.Shot("boss/prompt");
  ExpectTheHeroWhole("at the prompt");
  // The prompt stands beside the hero, clear of its face.
  const Rect face = Placement(*World::FindComponent<AnimEventHeroBattle>()->Object()->FindById("face")).Bounds();
  ASSERT_FALSE(face.Empty());
  EXPECT_TRUE(Placement(*player.Find("hb_tap_prompt")).Bounds().Intersect(face).Empty()) << "the prompt over the face";
  const std::int64_t dragonRow = Fought().Id();
  const int pointsBefore = UserDragonBattle::CurrentUserDragonBattle()->DragonMissionP;
  // The rate reads as on every screen: a dragon that is not ultra rare in whole points.
  ASSERT_FALSE(UserDragon::ChasedDragon()->Dragon()->Beast()->IsUltraRare());
  EXPECT_EQ(player.Find("dropRateLabel")->Get<SpriteLabel>()->Text(), "1%");

  player.TapAt(SCREEN_CENTRE);
  HitTargets(orbs, "boss/chained_attack");
  // Once every orb has struck, their tray goes rather than stand empty.
  const Ref<SceneObject> tray = Page()->Object()->FindById("cardRoot");
  player.WaitFor([&] { return NoteAWordOffTheScreen(), !tray->ActiveSelf(); }, 8);
  EXPECT_FALSE(player.CanSee("獲得報酬")) << "the tray stood empty until the result";
  player.Shot("boss/orbs_all_struck", 0);
  player.WaitFor([&] { return NoteAWordOffTheScreen(), server.Count(ATTACK) == 1; }, 30);
  EXPECT_EQ(wordOffTheScreen, "") << "a word of the battle lay past the screen's edge";
  player.WaitFor([&] { return server.Count(ATTACK) == 1; }, 30);

  const Ref<HomeBossPage> page = Page();
  EXPECT_EQ(page->TargetResultDataText(), std::string(orbs, '1') + ",");
  EXPECT_EQ(page->TotalMaxChain(), orbs);
  const DragonEncryptParam cipher(DragonBattleSetting::Instance()->Initial);
  const AesCbc aes{.key = cipher.key, .iv = cipher.iv};
  EXPECT_EQ(aes.Decrypt(FromBase64(server.Last(ATTACK).Field("encrypted_token"))),
            fmt::format(R"({{"damage": {}, "result": "{}", "combo": {}, "token": "{}"}})", page->TotalDamage(),
                        std::string(orbs, '1') + ",", orbs, server["user_dragons"].At(dragonRow)["token"].Text()));
  EXPECT_GT(page->TotalDamage(), 300);
  const server::Row& row = server["user_dragons"].At(dragonRow);
  EXPECT_EQ(row["hp"].Int(), 0);
  EXPECT_FALSE(row["chased"].Bool());
  EXPECT_EQ(row["win_count"].Int(), 1);

  // The result, a tap for each of its sections, and the map with the points won.
  player.WaitFor("獲得報酬", 30).Wait(ResultCard::READ_SECONDS).Shot("boss/result_rewards");
  ExpectButtonsWholeAboveTheFooter("the dragon's result");
  ExpectTheHeroWhole("in the result");
  // Under what it brought, how this battle went (a chase's earlier battles are not in it): the damage that the dragon
  // took, which is no more than the HP it had.
  player.Sees("今回のバトル");
  // It follows the tiles' last row, with no empty band where the room holds more rows than the battle brought.
  const std::vector<Ref<SceneObject>> tiles = player.Find("rewardGrid")->Children();
  ASSERT_FALSE(tiles.empty());
  const float lastRowBottom =
      std::ranges::min(tiles | std::views::transform([](const auto& tile) { return Placement(*tile).Bounds().min.y; }));
  EXPECT_LT(lastRowBottom - Placement(*player.Find("今回のバトル")).Bounds().max.y, 60) << "a band between them";
  // And what the battle brought stands lower by half the rows it leaves empty, so that the page under it is not left
  // bare while it crowds the title.
  const float above =
      Placement(*player.Find("hb_result_title")).Bounds().min.y - Placement(*player.Find("獲得報酬")).Bounds().max.y;
  const float below =
      Placement(*player.Find("battleSummary")).Bounds().min.y - Placement(*player.Find("hb_tap_next")).Bounds().max.y;
  EXPECT_LT(below, 2 * above) << "the rewards stand " << above << " under the title and " << below
                              << " over the prompt";
  const std::int64_t taken = server["user_dragons"].At(dragonRow)["_taken"].Int();
  EXPECT_EQ(player.Find("totalDamageLabel")->Get<Label>()->Text(), Format("{0:N0}", taken));
  EXPECT_EQ(taken, std::min<std::int64_t>(page->TotalDamage(), server["user_dragons"].At(dragonRow)["max_hp"].Int()));
  EXPECT_EQ(player.Find("maxChainLabel")->Get<Label>()->Text(), std::to_string(page->TotalMaxChain()));
  // Gacha points wear the home header's icon, not the jewels'.
  EXPECT_EQ(player.Find("gachaPLabel")->Parent()->Child(0)->Get<Sprite>()->SpriteName(), "hud_gacha_point");
  EXPECT_EQ(Clock::TimeScale(), 1);
  player.TapAt(SCREEN_CENTRE).WaitFor("獲得ドラゴンP", 5).Wait(ResultCard::READ_SECONDS).Shot("boss/result_missions");
  player.TapAt(SCREEN_CENTRE)
      .WaitFor("卵ドロップ率の上限", 5)
      .Wait(ResultCard::READ_SECONDS)
      .Shot("boss/result_drop_rate");
  ExpectButtonsWholeAboveTheFooter("the dragon's drop rate");
  // A win without an egg lifted the ceiling by a point, and the result says so.
  const std::int64_t ceiling = server["user_dragons"].At(dragonRow)["max_drop_rate"].Int();
  EXPECT_EQ(ceiling, server["dragons"].At(row["dragon_id"])["max_drop_rate"].Int() + 1);
  player.Sees("卵ドロップ率の上限がUPしました").Sees(std::to_string(ceiling));
  EXPECT_EQ(player.Find("卵ドロップ率の上限がUPしました")->Get<Label>()->GetColor(), Color::White());
  // Below the raised ceiling the rate can still be raised, and the result says so.
  player.Sees("まだ確率UPできます").DoesNotSee("確率は上限です");
  // The pane's UP raises the rate from here: the tap that goes on lies under it, and takes none meant for it.
  player.Tap("EnableButton").Sees("卵ドロップ率UP").Shot("boss/result_raise");
  EXPECT_TRUE(player.CanSee("卵ドロップ率の上限がUPしました")) << "the tap on UP went on from the result";
  player.Back().WaitFor([] { return !World::FindComponent<DragonDropRatePopup>(); }, 5);
  // Raised to its limit from here, the plate under the pane says so in place of the promise.
  player.Tap("EnableButton").Sees("卵ドロップ率UP");
  player.LongPress("EnabledPlusButton", 4).Sees("MaxAlertBalloon").Tap("決定");
  player.WaitFor("確率は上限です", 5).DoesNotSee("まだ確率UPできます").Sees("MaxBalloon");
  player.Shot("boss/result_raised_to_limit");
  EXPECT_EQ(server["user_dragons"].At(dragonRow)["drop_rate"].Real(), ceiling);
  player.Wait(ResultCard::READ_SECONDS).TapAt(SCREEN_CENTRE);
  WaitForPage<DragonBattleMapPage>();
  EXPECT_EQ(UserDragonBattle::CurrentUserDragonBattle()->DragonMissionP,
            server["user_dragon_battles"].AtBy({{"user_id", 1}})["dragon_mission_p"].Int());
  EXPECT_GT(UserDragonBattle::CurrentUserDragonBattle()->DragonMissionP, pointsBefore);
  EXPECT_LT(User::Me()->Stamina, mpBefore);
  EXPECT_EQ(User::Me()->Stamina, server.Me()["stamina"].Int());
}

TEST_F(BossBattleJourney, ThePicturesAndGlyphsOfTheBattlesStartAreReadBeforeItShows) {
  OpenBattle();
  for (const Ref<Sprite>& sprite : Page()->Object()->GetAllInChildren<Sprite>(Inactive::Include)) {
    const std::shared_ptr<Atlas>& atlas = sprite->GetAtlas();
    EXPECT_TRUE(!atlas || atlas->HasTexture()) << sprite->Object()->Path() << " waits for " << atlas->Name();
  }
  // The dragon's name and level, its drop rate and the gauges come in with the start, each frame making a few glyphs
  // at most.
  std::int64_t most = 0;
  for (int frame = 0; frame < 1800 && !Page()->CanStartAttackTap(); ++frame) {
    const std::int64_t before = Font::RasterizedGlyphs();
    RunFrame();
    Draw();
    most = std::max(most, Font::RasterizedGlyphs() - before);
  }
  ASSERT_TRUE(Page()->CanStartAttackTap());
  EXPECT_LE(most, 16);
}

// A battle opened without where it is fought or without its orbs never starts: it says the connection failed and goes
// back to the map, and the server is asked for no battle.
TEST_F(BossBattleJourney, ABattleWithoutItsMapOrItsOrbsGoesBackToTheMap) {
  SignIn();
  const HomeBossPage::Param orbs(User::Me()->DragonBattleMembers());
  for (const HomeBossPage::Args& args :
       {HomeBossPage::Args{.bossParam = orbs}, HomeBossPage::Args{.dragonBattleMapID = 1}}) {
    PageManager::GoScene<HomeBossPage>(args, {.refreshType = REFRESH_TYPE::Force, .addHistory = false});
    player.WaitFor("通信エラーが発生しました。", 10).Tap("閉じる");
    WaitForPage<DragonBattleMapPage>();
  }
  EXPECT_EQ(server.Count("dragon_battles/seek_dragon"), 0);
}

// A chase whose answer cannot be read, or holds no token, says the connection failed as well, and goes back to the map.
TEST_F(BossBattleJourney, AChaseWhoseAnswerCannotBeReadSaysSoAndGoesBackToTheMap) {
  SignIn();
  const RecList<UserCard> orbs = User::Me()->DragonBattleMembers();
  for (const bool holdsNone : {false, true}) {
    holdsNone ? server.Next("dragon_battles/seek_dragon").Body("\x80")
              : server.Next("dragon_battles/seek_dragon").Mistype();
    PageManager::GoScene<HomeBossPage>(
        {.dragonBattleMapID = 1, .bossParam = HomeBossPage::Param(orbs), .orbCount = static_cast<int>(orbs.size())},
        {.refreshType = REFRESH_TYPE::Force, .addHistory = false});
    // The dragon that the server met waits by the map, which offers to chase it.
    player.WaitFor("通信エラーが発生しました。", 10).Tap("閉じる").WaitFor("追撃する", 10);
    EXPECT_FALSE(Page()) << holdsNone;
  }
}

TEST_F(BossBattleJourney, NoTargetHitLetsTheDragonBreakTheShield) {
  SetDragonHp(1000000);
  const int orbs = OpenBattle();
  WaitForPrompt();
  // The HP gauge says its figure, which the round then takes down.
  const auto hpShown = [] { return Page()->Object()->FindById("dragonHpLabel")->Get<Label>()->Text(); };
  EXPECT_EQ(hpShown(), "1,000,000 / 1,000,000");
  player.TapAt(SCREEN_CENTRE);
  player.WaitFor([] { return World::FindComponent<HomeBattleCtrl>()->ImpactCount() >= 2; }, 30);
  player.Shot("boss/shield_cracking", 0.3f);
  ExpectTheHeroWhole("in the counterattack");
  player.WaitFor([&] { return server.Count(ATTACK) == 1; }, 30);
  EXPECT_EQ(hpShown(), Extentions::ToCommaString(1000000 - Page()->TotalDamage()) + " / 1,000,000");
  // The player fell to the counterattack; the dragon did not flee, and the banner says how long it can be chased.
  player.Sees("ドラゴンの反撃に倒れてしまった").Shot("boss/defeat", 0.8f);
  ASSERT_TRUE(UserDragon::IsChased());
  const std::string chase = World::Find("chase")->Get<Label>()->Text();
  bool saysTheTimeLeft = false;
  for (int seconds = 0; seconds <= 5; ++seconds) {
    const TimeSpan left = UserDragon::ChasedDragonEscapeTime() + TimeSpan::FromSeconds(seconds);
    saysTheTimeLeft |= chase == "逃亡まであと" + KsCommon::RemainTimeFormatMS(left) + "　マップから追撃できます";
  }
  EXPECT_TRUE(saysTheTimeLeft) << chase;

  EXPECT_EQ(Page()->TargetResultDataText(), std::string(orbs, '0') + ",");
  EXPECT_TRUE(World::FindComponent<HomeBattleCtrl>()->IsEnd());
  EXPECT_EQ(Fought()["battle_count"].Int(), 1);
  EXPECT_EQ(Fought()["hp"].Int(), 1000000 - Page()->TotalDamage());
}

// The dragon's turn is told to hurry by a tap, and the band says so while a tap can: a tap in each of its stretches
// plays the rest at speed, and the turn ends in a fraction of the time it takes untouched, at the game's own pace
// again.
TEST_F(BossBattleJourney, ATapHurriesTheDragonsTurnAndTheBandSaysSo) {
  SetDragonHp(1000000);
  OpenBattle();
  WaitForPrompt();
  player.TapAt(SCREEN_CENTRE);
  player.WaitFor([] { return Page()->Phase() == HomeBossPage::PhaseName::DRAGON_ATTACK; }, 30);
  player.WaitFor([] { return Page()->CanSceneCutTap(); }, 5);
  player.Sees("タップで早送り ▶▶").Shot("boss/hurry_band");
  const double started = Clock::RealTime();
  bool hurried = false;
  for (int frames = 0; frames < 600 && !player.CanSee("ドラゴンの反撃に倒れてしまった"); ++frames) {
    if (Page()->CanSceneCutTap() && !Page()->IsSceneCut()) player.TapAt(SCREEN_CENTRE);
    hurried |= Clock::TimeScale() > 1;
    player.Wait(0.05f);
  }
  EXPECT_TRUE(hurried) << "no tap hurried the turn";
  EXPECT_LT(Clock::RealTime() - started, 3) << "the turn took as long as untouched";
  EXPECT_FALSE(player.CanSee("タップで早送り ▶▶")) << "the band outstays the turn";
  EXPECT_EQ(Clock::TimeScale(), 1) << "the speed outstays the turn";
}

// The first attack says what the rings ask before its first ring closes, and says it until a target is hit: a new
// player who tapped off the ring met MISS and nothing more, and then the hint came only after a MISS.
TEST_F(BossBattleJourney, TheFirstAttackSaysWhenToTapUntilATargetIsHit) {
  SetDragonHp(1000000);
  const int orbs = OpenBattle();
  ASSERT_GE(orbs, 2);
  WaitForPrompt();
  player.DoesNotSee("重なった瞬間にタップ");
  player.TapAt(SCREEN_CENTRE);
  player.WaitFor([] { return Page()->ShowsMissHint(); }, 10).Sees("重なった瞬間にタップ");
  EXPECT_FALSE(Page()->InHitTime());
  EXPECT_TRUE(Page()->TargetResultDataText().empty()) << "the hint came after a ring had closed";
  player.Shot("boss/miss_hint", 0.2f);
  // A ring that goes by untouched leaves it up.
  player.WaitFor([] { return Page()->InHitTime(); }, 10).WaitFor([] { return !Page()->InHitTime(); }, 5);
  EXPECT_TRUE(Page()->ShowsMissHint());
  HitTargets(1);
  player.WaitFor([] { return !Page()->ShowsMissHint(); }, 5).DoesNotSee("重なった瞬間にタップ");
  EXPECT_EQ(Page()->TargetResultDataText().substr(0, 2), "01");
}

// A later target takes one early tap as meant for the target before it while that one is undecided, and a first early
// tap as its own miss once the one before is decided: the player who let the first ring pass, tapped the second too
// soon and again in time hits it, and one who tapped the third too soon has missed it, whatever the next tap. Each miss
// says under its mark what timing it missed: the first had no tap, the third one too soon. The damage of the blows
// springs up clear of the targets still shown.
TEST_F(BossBattleJourney, AnEarlyTapIsForgivenOnlyWhileTheTargetBeforeIsUndecided) {
  SetDragonHp(1000000);
  const int orbs = OpenBattle();
  ASSERT_GE(orbs, 3);
  WaitForPrompt();
  player.TapAt(SCREEN_CENTRE);
  std::set<std::string> said, covered;
  // The words under each miss, and the damage numbers that lay on a target still to be tapped.
  const auto look = [&] {
    for (const Ref<Label>& label : World::FindComponents<Label>()) {
      if (label->Object()->Id() == "missReason" && label->Object()->ActiveInHierarchy()) said.insert(label->Text());
    }
    for (const Ref<SpriteLabel>& number : World::FindComponents<SpriteLabel>()) {
      if (number->Object()->Name() != "Number" || !number->Object()->ActiveInHierarchy()) continue;
      for (const Ref<Sprite>& digit : number->Object()->GetAllInChildren<Sprite>()) {
        const Rect shown = Placement(*digit->Object()).Bounds();
        for (const Ref<DragonBattleCoreTargetCtrl>& target : World::FindComponents<DragonBattleCoreTargetCtrl>()) {
          for (const char* part : {"cursorBody", "cursorArrow"}) {
            const Ref<SceneObject> drawn = target->Object()->FindById(part);
            if (drawn && drawn->ActiveInHierarchy() && !shown.Intersect(Placement(*drawn).Bounds()).Empty()) {
              covered.insert(number->Text());
            }
          }
        }
      }
    }
  };
  const auto early = [&](int window) {
    player.WaitFor(
        [&] {
          look();
          return Page()->TargetWindowsOpened() == window && !Page()->InHitTime();
        },
        10);
    player.TapAt(SCREEN_CENTRE);
  };
  const auto inTime = [&] {
    player.WaitFor(
        [&] {
          look();
          return Page()->InHitTime();
        },
        10);
    player.TapAt(SCREEN_CENTRE);
    player.WaitFor(
        [&] {
          look();
          return !Page()->InHitTime();
        },
        5);
  };
  // The first ring runs out untouched; the second is tapped early, then in time.
  early(2);
  inTime();
  // The third is tapped early; had that tap been forgiven, a tap in its hit time would hit it.
  early(3);
  for (int frame = 0; frame < 120 && Page()->TargetWindowsOpened() == 3; ++frame) {
    look();
    if (Page()->InHitTime()) {
      player.TapAt(SCREEN_CENTRE);
      break;
    }
    player.Wait(1.0f / 60);
  }
  for (int slot = 3; slot < orbs; ++slot) {
    player.WaitFor([&] { return Page()->TargetWindowsOpened() == slot + 1; }, 10);
    inTime();
  }
  player.WaitFor(
      [&] {
        look();
        return Page()->Phase() != HomeBossPage::PhaseName::PLAYER_ATTACK;
      },
      30);
  EXPECT_EQ(Page()->TargetResultDataText().substr(0, orbs + 1), "010" + std::string(orbs - 3, '1') + ",");
  EXPECT_THAT(covered, testing::IsEmpty()) << "damage numbers over the targets";
  EXPECT_TRUE(said.contains("タップなし")) << "the ring that ran out untouched";
  EXPECT_TRUE(std::ranges::any_of(said, [](const std::string& words) { return words.ends_with("秒早い！"); }))
      << "the ring tapped too soon";
}

// A tap while no ring's window is open counts for nothing, since the window that opens next clears it: the ring to open
// next says at once to wait, and when it then runs out untouched its miss says how soon the tap came, not that none
// came.
TEST_F(BossBattleJourney, ATapBeforeAnyWindowSaysToWaitAndHowSoonItCame) {
  SetDragonHp(1000000);
  const int orbs = OpenBattle();
  WaitForPrompt();
  player.TapAt(SCREEN_CENTRE);
  const auto ringCloses = [] {
    return std::ranges::any_of(World::FindComponents<DragonBattleCoreTargetCtrl>(), [](const auto& target) {
      const Ref<SceneObject> ring = target->Object()->FindById("ringTap");
      return ring && ring->ActiveInHierarchy();
    });
  };
  player.WaitFor([&] { return ringCloses() && Page()->TargetWindowsOpened() == 0; }, 10);
  player.TapAt(SCREEN_CENTRE).Wait(0.1f);
  ASSERT_EQ(Page()->TargetWindowsOpened(), 0);
  EXPECT_TRUE(player.CanSee("まだ！")) << "a tap that counts for nothing went without a word";
  player.Shot("boss/too_soon", 0);
  std::multiset<std::string> said;
  std::set<const DragonBattleCoreTargetCtrl*> heard;
  player.WaitFor(
      [&] {
        for (const Ref<DragonBattleCoreTargetCtrl>& target : World::FindComponents<DragonBattleCoreTargetCtrl>()) {
          const Ref<Label> reason = target->Object()->FindById("missReason")->Get<Label>();
          if (reason->Object()->ActiveInHierarchy() && heard.insert(&*target).second) said.insert(reason->Text());
        }
        return Page()->Phase() != HomeBossPage::PhaseName::PLAYER_ATTACK;
      },
      30);
  EXPECT_EQ(said.count("タップなし"), static_cast<std::size_t>(orbs - 1)) << "the rings after it had no tap";
  EXPECT_EQ(std::ranges::count_if(said, [](const std::string& words) { return words.ends_with("秒早い！"); }), 1)
      << "the ring tapped before its window";
  EXPECT_EQ(Page()->TargetResultDataText().substr(0, orbs + 1), std::string(orbs, '0') + ",");
}

// Of the rings on the screen, the arrow stands over the one that the next tap is for, the first undecided from the
// left, and that cursor glows for just as long as a tap would hit it: a player who taps whenever a cursor glows hits
// every target, wherever on the screen the taps fall.
TEST_F(BossBattleJourney, TheArrowMarksTheTargetThatTheNextTapIsForAndItGlowsWhileATapHits) {
  SetDragonHp(1000000);
  const int orbs = OpenBattle();
  ASSERT_GE(orbs, 3);
  WaitForPrompt();
  player.TapAt(SCREEN_CENTRE);
  player.WaitFor([] { return Page()->Phase() == HomeBossPage::PhaseName::PLAYER_ATTACK; }, 5);
  bool tappedThisGlow = false, shot = false;
  int framesSeen = 0;
  while (Page()->Phase() == HomeBossPage::PhaseName::PLAYER_ATTACK && framesSeen < 60 * 30) {
    ++framesSeen;
    std::vector<Ref<DragonBattleCoreTargetCtrl>> waiting;
    for (const Ref<DragonBattleCoreTargetCtrl>& target : World::FindComponents<DragonBattleCoreTargetCtrl>()) {
      if (target->Object()->FindById("cursor")->ActiveInHierarchy()) waiting.push_back(target);
    }
    std::ranges::sort(waiting, {}, [](const auto& target) { return target->Object()->LocalPosition().x; });
    if (!waiting.empty()) {
      EXPECT_TRUE(waiting.front()->IsMarkedNext()) << "the first undecided target lacks the arrow";
      EXPECT_EQ(std::ranges::count_if(waiting, [](const auto& target) { return target->IsMarkedNext(); }), 1)
          << "arrows over " << waiting.size() << " targets";
      const auto lit = std::ranges::count_if(waiting, [](const auto& target) { return target->IsLit(); });
      EXPECT_EQ(lit > 0, Page()->InHitTime()) << "a glow that is not the hit time";
      if (lit > 0) EXPECT_TRUE(waiting.front()->IsLit()) << "a glow on a target that the next tap is not for";
    }
    if (Page()->InHitTime() && !tappedThisGlow) {
      if (!shot && Page()->TargetWindowsOpened() == 2) {
        player.Wait(0.1f).Shot("boss/next_target_glows", 0);
        shot = true;
      }
      // Far from every cursor: the tap goes to the arrowed one wherever it falls.
      player.TapAt({60, 1100});
      tappedThisGlow = true;
    } else if (!Page()->InHitTime()) {
      tappedThisGlow = false;
    }
    player.Wait(1.0f / 60);
  }
  EXPECT_EQ(Page()->TargetResultDataText().substr(0, orbs + 1), std::string(orbs, '1') + ",");
}

// The hint is the first attack's, and a hit ends it for the battle: it goes at the hit, a ring missed after it brings
// it back no more, and the next attack starts without it.
TEST_F(BossBattleJourney, AHitEndsTheMissHintForTheBattle) {
  SetDragonHp(1000000);
  // An attack that hits wins the chance of another.
  server["dragon_battle_settings"].First()["attack_chance_lot_A_base_rate"] = 100;
  const int orbs = OpenBattle();
  ASSERT_GE(orbs, 3);
  WaitForPrompt();
  player.TapAt(SCREEN_CENTRE);
  player.WaitFor([] { return Page()->ShowsMissHint(); }, 10);
  HitTargets(1);
  ASSERT_EQ(Page()->Phase(), HomeBossPage::PhaseName::PLAYER_ATTACK);
  EXPECT_FALSE(Page()->ShowsMissHint()) << "the hint stayed up over the rings after the hit";
  player.WaitFor([] { return Page()->InHitTime(); }, 10).WaitFor([] { return !Page()->InHitTime(); }, 5);
  EXPECT_EQ(Page()->TargetResultDataText().substr(0, 2), "10");
  EXPECT_FALSE(Page()->ShowsMissHint()) << "a miss after a hit brought the hint back";
  player.WaitFor([] { return Page()->Phase() != HomeBossPage::PhaseName::PLAYER_ATTACK; }, 20);
  WaitForPrompt();
  EXPECT_FALSE(Page()->ShowsMissHint());
  player.TapAt(SCREEN_CENTRE);
  player.WaitFor([] { return Page()->InHitTime(); }, 10).WaitFor([] { return !Page()->InHitTime(); }, 5);
  EXPECT_FALSE(Page()->ShowsMissHint()) << "the next attack asked for its taps again";
  EXPECT_FALSE(player.CanSee("重なった瞬間にタップ"));
}

// The hint speaks of the rings, so through the dragon's attack, when none can be tapped, it steps aside.
TEST_F(BossBattleJourney, TheMissHintStepsAsideThroughTheDragonsAttack) {
  SetDragonHp(1000000);
  OpenBattle();
  WaitForPrompt();
  player.TapAt(SCREEN_CENTRE);
  player.WaitFor([] { return Page()->ShowsMissHint(); }, 10);
  player.WaitFor([] { return Page()->Phase() == HomeBossPage::PhaseName::DRAGON_ATTACK; }, 30);
  EXPECT_FALSE(Page()->ShowsMissHint());
  player.Wait(1);
  EXPECT_FALSE(player.CanSee("重なった瞬間にタップ")) << "the hint over the dragon's attack";
}

// The 予想ダメージ of the preparation is what an attack deals in which every orb hits: it read 45,823 beside rounds of
// 3,124 that hit no ring, where one that hit all five did nearly twice the figure with its chain and the united bonus.
// The weakest dragon still takes more than one orb's share of it.
TEST_F(BossBattleJourney, TheForecastIsWhatAnAttackOfHitsDeals) {
  std::int64_t weakest = std::numeric_limits<std::int64_t>::max();
  for (const server::Row& row : server["dragon_parameters"].All()) weakest = std::min(weakest, row["hp"].Int());
  SetDragonHp(1000000);
  // The power stays at its first level, which the forecast takes.
  server["dragon_battle_settings"].First().Set(
      {{"attack_power_level_2_base_rate", -100}, {"attack_power_level_3_base_rate", -100}});
  StartGame().Tap("bossButton");
  WaitForPage<DragonBattleMapPage>().Sees("そよ風の丘").Tap("そよ風の丘");
  WaitForPage<DragonBattlePreparePage>().Sees("予想ダメージ").Sees("3人");
  std::string figure = player.Find("DamageLabel")->Get<Label>()->Text();
  std::erase(figure, ',');
  const int forecast = std::stoi(figure);
  const int orbs = static_cast<int>(User::Me()->DragonBattleMembers().size());
  player.Tap("探索する");
  WaitForPage<HomeBossPage>();
  WaitForPrompt();
  player.TapAt(SCREEN_CENTRE);
  HitTargets(orbs);
  player.WaitFor([] { return Page()->Phase() != HomeBossPage::PhaseName::PLAYER_ATTACK; }, 20);
  EXPECT_EQ(Page()->TargetResultDataText().substr(0, orbs), std::string(orbs, '1'));
  // Each blow spreads by a twentieth either way.
  const int dealt = Page()->TotalDamage();
  EXPECT_NEAR(static_cast<double>(dealt) / forecast, 1, 0.05) << "dealt " << dealt << " of a forecast " << forecast;
  EXPECT_GT(weakest, forecast / orbs);
}

// A player of fewer orbs than the battle has places fights with those he has: each stands in a place with its face,
// and the places beyond stay empty.
TEST_F(BossBattleJourney, FewerOrbsThanPlacesStandWithTheirFacesAndTheRestStayEmpty) {
  SignIn();
  RecList<UserCard> orbs = User::Me()->DragonBattleMembers();
  ASSERT_GT(orbs.size(), 3u);
  orbs.resize(3);
  OpenPage<HomeBossPage>({.dragonBattleMapID = 1, .bossParam = HomeBossPage::Param(orbs), .orbCount = 3},
                         ScreenOf<HomeBossPage>::SCENE);
  WaitForPrompt();
  const auto places = [] { return Page()->Object()->GetAllInChildren<ThumbCardCtrl>(); };
  player.WaitFor([&] {
    return std::ranges::all_of(places(),
                               [](const auto& place) { return place->GetThumbTexture()->GetTexture() != nullptr; });
  });
  player.Shot("boss/three_orbs");
  EXPECT_EQ(places().size(), 3u);
  for (const Ref<ThumbCardCtrl>& place : places()) {
    EXPECT_TRUE(place->GetThumbTexture()->GetTexture()) << place->Object()->Place() << " shows no face";
  }
}

// The members who fought together lately stand inside the popup's frame, whose height follows the guild's size.
TEST_F(BossBattleJourney, TheUnitedMembersStandInsideTheirFrame) {
  StartGame().Tap("bossButton");
  WaitForPage<DragonBattleMapPage>().Sees("そよ風の丘");
  player.Swipe("StageSelectButtonController", Toward::Left).Wait(0.5f).Tap("白波の湖畔");
  // The estimate says what it estimates: one round in which every one of the player's orbs hits.
  WaitForPage<DragonBattlePreparePage>().Sees("予想ダメージ").Sees("全オーブ命中時").Shot("boss/estimate");
  // The note and the figure read apart: a space of a character's width between them.
  const float noteEnd = Placement(*player.Find("damageNote")).Bounds().max.x;
  const float figure = Placement(*player.Find("DamageLabel")).Bounds().min.x;
  EXPECT_GE(figure - noteEnd, 16) << "the note runs into the figure";
  player.Tap("OpenButton").Wait(1).Shot("boss/united_members");
  const Rect frame = Placement(*player.Find("PopupSprite")).Bounds();
  const auto panes = player.Find("PopupTableObject")->GetAllInChildren<GuildMemberPane>();
  ASSERT_FALSE(panes.empty());
  for (const auto& pane : panes) {
    const Rect shown = Placement(*pane->Object()).Bounds();
    EXPECT_TRUE(frame.Contains(shown.min) && frame.Contains(shown.max))
        << "a pane at " << shown.min.y << ".." << shown.max.y << " in a frame of " << frame.min.y << ".."
        << frame.max.y;
  }
  // 閉じる puts the members away and gives the button back.
  player.Tap("CloseButton").Wait(0.5f);
  EXPECT_FALSE(player.CanSee("PopupSprite"));
  EXPECT_TRUE(player.CanTap("OpenButton"));
}

// A guild's worth of united members is counted, drawn and listed whole; an answer that names more counts and lists a
// guild's worth, so that the count and its list agree.
TEST_F(BossBattleJourney, TheUnitedMembersAreCountedAndListedUpToAGuildsWorth) {
  StartGame().Tap("bossButton");
  WaitForPage<DragonBattleMapPage>().Sees("そよ風の丘");
  for (const std::size_t named : {std::size_t{100}, std::size_t{101}, std::size_t{5000}}) {
    server.Next("dragon_battles/prepare_chase").Lengthen(named);
    player.Tap("そよ風の丘");
    WaitForPage<DragonBattlePreparePage>().Sees("100人");
    EXPECT_EQ(player.Find("unitedBlock")->FindById("BonusSpriteLabel")->Get<SpriteLabel>()->Text(), "100") << named;
    // Three digits keep clear of the factor's sign.
    EXPECT_LE(Placement(*player.Find("100人")).Bounds().max.x, Placement(*player.Find("×")).Bounds().min.x);
    player.Tap("OpenButton").Wait(0.5f);
    EXPECT_EQ(player.Find("PopupTableObject")->GetAllInChildren<GuildMemberPane>().size(), 100u) << named;
    // The list scrolls in the whole of its frame, down to near its bottom edge.
    const Rect frame = Placement(*player.Find("PopupSprite")).Bounds();
    const Rect list = Placement(*player.Find("PopupScrollView")).Bounds();
    EXPECT_TRUE(frame.Contains(list.min) && frame.Contains(list.max));
    EXPECT_LT(list.min.y - frame.min.y, 40) << "the list stops short of its frame";
    player.Shot(Format("boss/united_{0}", named)).Tap("CloseButton").Back();
    WaitForPage<DragonBattleMapPage>();
  }
}

// The battle counts its united players as the preparation does: a guild's worth at most, and none below none.
TEST_F(BossBattleJourney, TheBattleCountsAGuildsWorthOfUnitedPlayersAtMost) {
  const struct {
    std::int64_t named;
    std::string shown;
  } counts[] = {{100, "100"}, {101, "100"}, {1000000, "100"}, {-3, ""}};
  for (const auto& [named, shown] : counts) {
    server.Next("dragon_battles/seek_dragon").Add({{"united_count", named}});
    OpenBattle();
    WaitForPrompt();
    const Ref<SceneObject> count = World::Find("ContinueCount");
    EXPECT_EQ(count ? count->Find("Number")->Get<SpriteLabel>()->Text() : "", shown) << named;
    player.Restart();
  }
}

// A missed orb deals a twentieth of a hit: its number is drawn small and grey and says MISS, where a hit's is not,
// so that a round of misses is not read as hits that fell far short of the forecast.
TEST_F(BossBattleJourney, AMissedOrbsBlowSaysItMissedAndAHitsDoesNot) {
  SetDragonHp(1000000);
  const int orbs = OpenBattle();
  ASSERT_GE(orbs, 2);
  WaitForPrompt();
  player.TapAt(SCREEN_CENTRE);
  // Each damage number shown: whether it says MISS, and whether its digits are the small grey ones.
  struct Number {
    Ref<SceneObject> shown;
    bool saysMiss = false;
    bool small = false;
  };
  std::vector<Number> numbers;
  const auto look = [&] {
    const Ref<SceneObject> root = World::Find("uiAfter2DCamera14Root");
    for (const Ref<SceneObject>& shown : root ? root->Children() : std::vector<Ref<SceneObject>>{}) {
      const Ref<SceneObject> missed = shown->FindById("Missed");
      if (!missed) continue;
      auto seen = std::ranges::find_if(numbers, [&](const Number& number) { return number.shown == shown; });
      if (seen == numbers.end()) seen = numbers.insert(numbers.end(), {shown});
      seen->saysMiss = missed->ActiveSelf();
      seen->small = shown->Find("Number")->Get<SpriteLabel>()->getSpriteName("0").starts_with("font_bossnum2");
    }
    return std::ranges::any_of(numbers, &Number::saysMiss);
  };
  player.WaitFor([&] { return look(), Page()->InHitTime(); }, 10).TapAt(SCREEN_CENTRE);
  player.WaitFor(look, 20).Shot("boss/missed_blow", 0.25f);
  player.WaitFor([&] { return look(), Page()->Phase() != HomeBossPage::PhaseName::PLAYER_ATTACK; }, 30);
  const std::string result = Page()->TargetResultDataText().substr(0, orbs);
  ASSERT_EQ(result, "1" + std::string(orbs - 1, '0'));
  ASSERT_EQ(numbers.size(), static_cast<std::size_t>(orbs)) << "one number for each orb";
  int missesSaid = 0;
  for (const Number& number : numbers) {
    EXPECT_EQ(number.saysMiss, number.small) << "a number that says MISS drawn as a hit, or a hit drawn as a miss";
    missesSaid += number.saysMiss ? 1 : 0;
  }
  EXPECT_EQ(missesSaid, orbs - 1);
}

// Misses alone do not fell even the first level of the weakest dragon; the hits of one attack do.
TEST_F(BossBattleJourney, AFightOfMissesLeavesTheDragonStanding) {
  const int orbs = OpenBattle();
  WaitForPrompt();
  player.TapAt(SCREEN_CENTRE);
  player.WaitFor([&] { return server.Count(ATTACK) == 1; }, 60);
  EXPECT_EQ(Page()->TargetResultDataText(), std::string(orbs, '0') + ",");
  const server::Row& fought = server["user_dragons"].AtBy({{"user_id", 1}, {"battle_count", 1}});
  EXPECT_EQ(fought["win_count"].Int(), 0) << "dealt " << Page()->TotalDamage();
  EXPECT_TRUE(fought["chased"].Bool());
}

TEST_F(BossBattleJourney, AFailedResultIsSentAgainUnchangedAfterTheResendDialog) {
  SetDragonHp(1000000);
  OpenBattle();
  server.Always(ATTACK).Status(500);
  WaitForPrompt();
  player.TapAt(SCREEN_CENTRE);
  player.WaitFor("再送信", 40).Sees("タイトルへ戻るとMPは消費しますがプレイ結果は反映されません").Shot("boss/resend");
  EXPECT_EQ(server.Count(ATTACK), 1);
  const std::string sent = server.Last(ATTACK).Field("encrypted_token");

  player.Tap("再送信").Wait(0.9f);
  EXPECT_EQ(server.Count(ATTACK), 1);
  player.WaitFor([&] { return server.Count(ATTACK) == 2; }, 2);
  EXPECT_EQ(server.Last(ATTACK).Field("encrypted_token"), sent);

  // Going to the title gives the result up: nothing more is sent.
  player.WaitFor("タイトルへ", 10).Tap("タイトルへ");
  WaitForPage<TitlePage>();
  player.Wait(3);
  EXPECT_EQ(server.Count(ATTACK), 2);
}

// The server counted the win, but its answer was lost on the way: sent again, the result is found counted, and the
// player goes back to the map with no result of its own.
TEST_F(BossBattleJourney, AWinWhoseAnswerWasLostIsFoundCountedWhenSentAgainAndLeadsToTheMap) {
  ALostWinIsFoundCountedWhenSentAgain([](server::Fault& fault) { fault.Cut(); });
}

// So is one whose answer came but cannot be read, where the battle stood for good after its last blow.
TEST_F(BossBattleJourney, AWinWhoseAnswerCannotBeReadIsFoundCountedWhenSentAgainAndLeadsToTheMap) {
  AllowLoggedError("The body is not an answer");
  ALostWinIsFoundCountedWhenSentAgain([](server::Fault& fault) { fault.Garble(); });
}

TEST_F(BossBattleJourney, AResultThatCannotBeEncryptedIsKeptForTheResendDialogAndSentOnceItCan) {
  SetDragonHp(1000000);
  server::Row& setting = server["dragon_battle_settings"].At(1);
  const std::string initial = setting["initial"].Text();
  setting["initial"] = "short";
  OpenBattle();
  WaitForPrompt();
  player.TapAt(SCREEN_CENTRE);
  player.WaitFor("再送信", 40).Sees("タイトルへ戻るとMPは消費しますがプレイ結果は反映されません");
  EXPECT_EQ(server.Count(ATTACK), 0);
  const std::string plain = Page()->BattleDataText();

  // Still no vector that fits: the dialog again, and still nothing sent.
  player.Tap("再送信").WaitFor("再送信", 5);
  EXPECT_EQ(server.Count(ATTACK), 0);

  // With the settings mended, the same result goes out.
  DragonBattleSetting::Reload(Data::Array({Data::Array({"id", "initial"}), Data::Array({1, initial})}).To2DArray());
  player.Tap("再送信");
  player.WaitFor([&] { return server.Count(ATTACK) == 1; }, 5);
  const DragonEncryptParam cipher(initial);
  EXPECT_EQ(
      (AesCbc{.key = cipher.key, .iv = cipher.iv}.Decrypt(FromBase64(server.Last(ATTACK).Field("encrypted_token")))),
      plain);
}

TEST_F(BossBattleJourney, AGameEndedInTheBattleStartsAgainWithTheMpThatTheServerSpent) {
  SetDragonHp(1000000);
  OpenBattle();
  WaitForPrompt();
  EXPECT_EQ(server.Count("dragon_battles/seek_dragon"), 1);
  const std::int64_t mp = server.Me()["stamina"].Int();
  player.TapAt(SCREEN_CENTRE).Wait(0.5f);
  player.Restart();

  // The chase goes on, so the map sends the player on to its preparation.
  StartGame().Tap("bossButton");
  WaitForPage<DragonBattlePreparePage>();
  EXPECT_EQ(User::Me()->Stamina, mp);
  EXPECT_EQ(server.Count(ATTACK), 0);
}

TEST_F(BossBattleJourney, AWinFromHomeLeadsThroughTheMapPreparationAndResultBackToTheMap) {
  SetDragonHp(300);
  // No egg, and a ceiling already at the top: the win cannot lift it.
  for (server::Row& row : server["dragons"].All()) row.Set({{"drop_rate", 0}, {"max_drop_rate", 100}});
  StartGame().Tap("bossButton");
  WaitForPage<DragonBattleMapPage>().Sees("そよ風の丘");
  player.Swipe("StageSelectButtonController", Toward::Left).Wait(0.5f).Tap("白波の湖畔");
  WaitForPage<DragonBattlePreparePage>().Tap("探索する");
  WaitForPage<HomeBossPage>();
  EXPECT_EQ(server.Last("dragon_battles/seek_dragon").Field("map_id"), "2");
  const int points = UserDragonBattle::CurrentUserDragonBattle()->DragonMissionP;
  WaitForPrompt();
  player.TapAt(SCREEN_CENTRE);
  HitTargets(static_cast<int>(User::Me()->DragonBattleMembers().size()));
  player.WaitFor("獲得報酬", 40).Wait(ResultCard::READ_SECONDS).TapAt(SCREEN_CENTRE);
  player.WaitFor("獲得ドラゴンP", 5).Wait(ResultCard::READ_SECONDS).TapAt(SCREEN_CENTRE);
  player.WaitFor("卵ドロップ率の上限は上がりませんでした", 5).Wait(ResultCard::READ_SECONDS);
  EXPECT_FALSE(World::Find("maxDropRateAnimator")->Get<Animator>()->Enabled()) << "the ceiling did not move";
  player.Shot("boss/result_ceiling_at_top").TapAt(SCREEN_CENTRE);
  WaitForPage<DragonBattleMapPage>().Shot("boss/map_after_win");
  EXPECT_GT(UserDragonBattle::CurrentUserDragonBattle()->DragonMissionP, points);
  EXPECT_EQ(User::Me()->Stamina, server.Me()["stamina"].Int());
  EXPECT_EQ(Clock::TimeScale(), 1);
}

// A player who goes on tapping at a fast beat from the last blow reads each part of the result: what the battle
// brought, the missions and the egg's rate each stand to be read before a tap moves on, and the next tap does.
TEST_F(BossBattleJourney, EachPartOfTheResultStandsToBeReadUnderFastTaps) {
  SetDragonHp(300);
  const int orbs = OpenBattle();
  WaitForPrompt();
  player.TapAt(SCREEN_CENTRE);
  HitTargets(orbs);
  const auto only = [&](const char* shown, const char* next) {
    return [&, shown, next] { return player.CanSee(shown) && !player.CanSee(next); };
  };
  // The missions under the beat of the rings' taps, a little over a second, which went through each page once it had
  // stood its seconds.
  for (const auto& [part, shown, next, pace] : {std::tuple{"rewards", "獲得報酬", "獲得ドラゴンP", 0.1f},
                                                std::tuple{"missions", "獲得ドラゴンP", "卵ドロップ率の上限", 1.2f}}) {
    SCOPED_TRACE(part);
    ExpectTheCardReadThenDismissed(TapEveryTenthThroughTheCard(player, SCREEN_CENTRE, only(shown, next), 40, pace));
  }
  ExpectTheCardReadThenDismissed(TapEveryTenthThroughTheCard(player, SCREEN_CENTRE, [&] {
    return player.CanSee("卵ドロップ率の上限") && !PageManager::CurrentPageName().ends_with("DragonBattleMapPage");
  }));
  WaitForPage<DragonBattleMapPage>();
}

// A tap given to a part of the result once its opening is over is the player's: it is kept, and the part goes as soon
// as it has been read, with no second tap and no prompt for one. A tap in a part's opening pauses moves nothing, and a
// kept tap turns one part only.
TEST_F(BossBattleJourney, ATapGivenBeforeAPartHasBeenReadTurnsItOnceItHas) {
  SetDragonHp(300);
  const int orbs = OpenBattle();
  WaitForPrompt();
  player.TapAt(SCREEN_CENTRE);
  HitTargets(orbs);
  player.WaitFor("獲得報酬", 40).Wait(0.5f).TapAt(SCREEN_CENTRE);
  player.Wait(ResultCard::READ_SECONDS + ResultCard::HAND_RESTS_SECONDS);
  EXPECT_TRUE(player.CanSee("tapNextPrompt")) << "a tap in the rewards' opening pauses turned them";
  EXPECT_FALSE(player.CanSee("獲得ドラゴンP"));

  player.TapAt(SCREEN_CENTRE).WaitFor("獲得ドラゴンP", 5);
  const double shown = Clock::SeenTime();
  player.Wait(0.6f).TapAt(SCREEN_CENTRE);
  bool prompted = false;
  bool turned = false;
  for (const double until = shown + ResultCard::READ_SECONDS + 2; !turned && Clock::SeenTime() < until;) {
    player.Wait(0.05f);
    prompted = prompted || player.CanSee("tapNextPrompt");
    turned = player.CanSee("卵ドロップ率の上限");
  }
  EXPECT_TRUE(turned) << "the tap given to the missions at 0.6 s was lost";
  EXPECT_FALSE(prompted) << "the missions asked again for the tap they had been given";
  EXPECT_GE(Clock::SeenTime() - shown, ResultCard::READ_SECONDS - 0.1) << "the missions went unread";

  player.Wait(ResultCard::READ_SECONDS + ResultCard::HAND_RESTS_SECONDS).Sees("tapNextPrompt");
  EXPECT_FALSE(PageManager::CurrentPageName().ends_with("DragonBattleMapPage")) << "one tap turned two parts";
  player.TapAt(SCREEN_CENTRE);
  WaitForPage<DragonBattleMapPage>();
}

// The defeat's card says where the dragon went, and stands to be read under the same taps before the preparation.
TEST_F(BossBattleJourney, TheDefeatsCardStandsToBeReadUnderFastTaps) {
  OpenBattle();
  WaitForPrompt();
  const CardUnderTaps card = TapEveryTenthThroughTheCard(
      player, SCREEN_CENTRE, [&] { return player.CanSee("ドラゴンの反撃に倒れてしまった"); }, 60);
  EXPECT_GE(card.stood, ResultCard::READ_SECONDS - 0.15) << "the defeat's card went unread";
  WaitForPage<DragonBattlePreparePage>();
}

// With the rate raised after each battle, the result says what the fangs did: none held left the rate where it was
// though the ceiling rose; then, with fangs, a step up, which the rate shows.
TEST_F(BossBattleJourney, TheRaiseAfterEachWinSaysWhatTheFangsDid) {
  SetDragonHp(300);
  for (server::Row& row : server["dragons"].All()) row.Set({{"drop_rate", 0}, {"max_drop_rate", 50}});
  server["user_settings"].FindOrInsert({{"user_id", 1}})["auto_raise_dragon_drop_rate"] = true;
  server["dragon_rewards"].Clear();  // which would bring fangs
  const std::int64_t fangs = server::AmountOf(server.World(), 1, server::item::kHomePoint);
  server::SpendItem(server.World(), 1, server::item::kHomePoint, fangs);
  for (const bool hasFangs : {false, true}) {
    SCOPED_TRACE(hasFangs);
    if (hasFangs) server::GrantItem(server.World(), 1, server::item::kHomePoint, fangs);
    const int orbs = OpenBattle();
    WaitForPrompt();
    player.TapAt(SCREEN_CENTRE);
    HitTargets(orbs);
    player.WaitFor("獲得報酬", 40).Wait(ResultCard::READ_SECONDS).TapAt(SCREEN_CENTRE);
    player.WaitFor("獲得ドラゴンP", 5).Wait(ResultCard::READ_SECONDS).TapAt(SCREEN_CENTRE);
    player.WaitFor(
        hasFangs ? "ドラゴンの牙を消費して確率UPさせました" : "ドラゴンの牙が足りないため確率UPできませんでした", 5);
    player.Sees("卵ドロップ率の上限がUPしました").Wait(ResultCard::READ_SECONDS);
    player.Shot(hasFangs ? "boss/result_auto_raised" : "boss/result_auto_no_fangs");
    EXPECT_EQ(World::Find("currentDropRateAnimator")->Get<Animator>()->Enabled(), hasFangs);
    if (hasFangs) {
      const server::Rows raised = server["user_dragons"].Where({{"user_id", 1}}).Filter([](const server::Row& row) {
        return row["drop_rate"].Real() > 0;
      });
      ASSERT_EQ(raised.size(), 1u);
      EXPECT_EQ(player.Find("CurrentDropRateLabel")->Get<Label>()->Text(),
                std::to_string(static_cast<int>(raised.front().get()["drop_rate"].Real())));
    }
    player.TapAt(SCREEN_CENTRE);
    WaitForPage<DragonBattleMapPage>();
  }
}

// A sure egg: the result shows the egg on its dragon's tile, the pay that the server gave, and the rate that the egg
// started over.
TEST_F(BossBattleJourney, AWonEggStandsOnItsDragonsTileAndTheResultShowsWhatTheServerGave) {
  SetDragonHp(300);
  // Gil and points in the thousands, which the result writes with their digits grouped as every other screen does.
  for (server::Row& row : server["dragons"].All()) {
    row.Set({{"drop_rate", 100}, {"max_drop_rate", 100}, {"reward_penny", 12500}, {"reward_gacha_p", 1500}});
  }
  // Sure rewards, one of each rarity, for every dragon.
  server["dragon_rewards"].Clear();
  for (const int set : {1, 2}) {
    for (int rarity = 1; rarity <= 4; ++rarity) {
      server["dragon_rewards"].Insert({{"reward_set_id", set},
                                       {"level_from", 1},
                                       {"kind", 1},
                                       {"item_id", 81},
                                       {"amount_from", rarity},
                                       {"amount_to", rarity},
                                       {"rate", 100},
                                       {"rarity", rarity}});
    }
  }
  const std::int64_t pennyBefore = server::AmountOf(server.World(), 1, server::item::kPenny);
  const std::int64_t pointsBefore = server["user_dragon_battles"].AtBy({{"user_id", 1}})["dragon_mission_p"].Int();
  // Each day mission one dragon short of its goal, so that the battle ends those that it counts for.
  for (server::Row& mine : server["user_dragon_battle_missions"].All()) mine["amount"] = mine["goal"].Int() - 1;
  StartGame().Tap("bossButton");
  WaitForPage<DragonBattleMapPage>().Tap("そよ風の丘");
  WaitForPage<DragonBattlePreparePage>().Tap("探索する");
  WaitForPage<HomeBossPage>();
  WaitForPrompt();
  player.TapAt(SCREEN_CENTRE);
  HitTargets(static_cast<int>(User::Me()->DragonBattleMembers().size()));
  // 「卵ドロップ!」 stands whole on the screen on every frame on which it can be read, where it came in cut at both
  // edges.
  bool eggWordSeen = false;
  std::string eggWordCut;
  player.WaitFor(
      [&] {
        for (const Ref<Sprite>& art : World::FindComponents<Sprite>()) {
          if (art->SpriteName() != "hb_word_egg" || !art->Object()->ActiveInHierarchy()) continue;
          if (Placement(*art->Object()).Alpha() < 0.3f) continue;
          eggWordSeen = true;
          const Rect box = Placement(*art->Object()).Bounds();
          if ((box.min.x < 0 || box.max.x > 720) && eggWordCut.empty())
            eggWordCut = "from " + std::to_string(box.min.x) + " to " + std::to_string(box.max.x);
        }
        return player.CanSee("獲得報酬");
      },
      40);
  EXPECT_TRUE(eggWordSeen);
  EXPECT_EQ(eggWordCut, "") << "「卵ドロップ!」 past the screen's edges";
  player.WaitFor("獲得報酬", 40).Wait(2.5f).Shot("boss/result_egg");
  // The egg lies on its own tile, below the dragon, over nothing else.
  const auto boxOf = [](const Ref<SceneObject>& object) {
    const Rect box = object->Box();
    return Rect{Vec2(object->LocalToWorld(Vec3(box.min, 0))), Vec2(object->LocalToWorld(Vec3(box.max, 0)))};
  };
  const Ref<SceneObject> tile = player.Find("10000");
  const Ref<SceneObject> egg = tile->FindDeep("EggSR");
  ASSERT_TRUE(egg && egg->ActiveInHierarchy());
  const Rect eggBox = boxOf(egg), tileBox = boxOf(tile);
  EXPECT_TRUE(eggBox.min.x >= tileBox.min.x && eggBox.min.y >= tileBox.min.y && eggBox.max.x <= tileBox.max.x &&
              eggBox.max.y <= tileBox.max.y);
  EXPECT_TRUE(eggBox.Intersect(boxOf(tile->FindDeep("beastTexture"))).Empty());
  EXPECT_TRUE(eggBox.Intersect(boxOf(player.Find("20000"))).Empty());
  const server::Row& fought = server["user_dragons"].AtBy({{"user_id", 1}, {"drop_count", 1}});
  const server::Row& dragon = server["dragons"].At(fought["dragon_id"]);
  EXPECT_EQ(server::AmountOf(server.World(), 1, server::item::kPenny), pennyBefore + dragon["reward_penny"].Int());
  EXPECT_EQ(player.Find("pennyLabel")->Get<Label>()->Text(), "12,500");
  EXPECT_EQ(player.Find("gachaPLabel")->Get<Label>()->Text(), "1,500");
  EXPECT_EQ(server["user_beasts"].Count({{"user_id", 1}, {"beast_id", dragon["origin_beast_id"]}}), 1);
  // Each reward glows with its rarity: none for the commonest, then rare, super rare and ultra rare.
  for (int rarity = 1; rarity <= 4; ++rarity) {
    const Ref<SceneObject> reward = player.Find(Format("2{0:0000}", rarity - 1));
    const std::pair<const char*, int> glows[] = {{"effectR", 2}, {"effectSR", 3}, {"effectUR", 4}};
    for (const auto& [glow, glowing] : glows) {
      EXPECT_EQ(reward->FindDeep(glow)->ActiveSelf(), rarity == glowing) << glow << " of rarity " << rarity;
    }
    EXPECT_EQ(reward->FindDeep("amountLabel")->Get<Label>()->Text(), Format("x {0}", rarity));
    // The tile names what it gives, as the world's items do: an icon alone said nothing.
    EXPECT_EQ(reward->FindDeep("nameLabel")->Get<Label>()->Text(), server["items"].At(81)["label"].Text());
  }
  // The egg's tile names the egg, between its dragon and the egg.
  const server::Row& hatched = server["beasts"].At(dragon["origin_beast_id"]);
  const Ref<SceneObject> eggName = tile->FindDeep("nameLabel");
  EXPECT_EQ(eggName->Get<Label>()->Text(), hatched["name"].Text() + "の卵");
  EXPECT_TRUE(boxOf(eggName).Intersect(eggBox).Empty());
  EXPECT_TRUE(boxOf(eggName).Intersect(boxOf(tile->FindDeep("beastTexture"))).Empty());
  EXPECT_TRUE(tile->FindDeep("beastTexture")->Get<Picture>()->GetTexture()) << "the egg's dragon is shown";
  player.TapAt(SCREEN_CENTRE)
      .WaitFor("獲得ドラゴンP", 5)
      .Wait(ResultCard::READ_SECONDS)
      .Shot("boss/result_egg_missions");
  const std::int64_t missionPoints = server["user_dragon_battles"].AtBy({{"user_id", 1}})["dragon_mission_p"].Int();
  EXPECT_EQ(player.Find("missionPointLabel")->Get<Label>()->Text(), std::to_string(missionPoints - pointsBefore));
  // A mission done wears its CLEAR stamp over no text of its entry: it stood over 「あと0体」.
  int stamped = 0;
  for (const Ref<DragonBattle::DragonBattleMissionListCtrl>& entry :
       World::FindComponents<DragonBattle::DragonBattleMissionListCtrl>()) {
    const Ref<SceneObject> stamp = entry->Object()->FindById("achievementStamp");
    if (!Sight::Shows(*stamp)) continue;
    ++stamped;
    for (const Ref<Label>& label : entry->Object()->GetAllInChildren<Label>()) {
      if (!Sight::Shows(*label->Object()) || label->PlainText().empty()) continue;
      EXPECT_TRUE(Placement(*stamp).Bounds().Intersect(Placement(*label->Object()).Bounds()).Empty())
          << "the CLEAR stamp over 「" << label->PlainText() << "」";
    }
  }
  EXPECT_GT(stamped, 0) << "no mission done on this result";
  player.TapAt(SCREEN_CENTRE)
      .WaitFor("卵がドロップし、卵ドロップ率・上限がリセットされました", 5)
      .Wait(ResultCard::READ_SECONDS);
  // The start over stands out in pink from the white of the other messages.
  EXPECT_EQ(player.Find("卵がドロップし、卵ドロップ率・上限がリセットされました")->Get<Label>()->GetColor(),
            Color::Rgb(0xFFA4B5));
  player.Shot("boss/result_egg_drop_rate").TapAt(SCREEN_CENTRE);
  WaitForPage<DragonBattleMapPage>();
}

TEST_F(BossBattleJourney, PlayersWhoJoinedTheChaseShowTheirBonusBeforeThePrompt) {
  server.Next("dragon_battles/seek_dragon").Add({{"united_count", 3}, {"united_bonus", 1.3}});
  OpenBattle();
  player.WaitFor([] { return World::Find("ContinueCount") != nullptr; }, 30).Shot("boss/continue_bonus", 0.5f);
  EXPECT_EQ(World::Find("ContinueCount")->Find("Number")->Get<SpriteLabel>()->Text(), "3");
  // Three players or more make the damage half as much again: a factor, with no percent sign.
  EXPECT_EQ(World::Find("DamageBonus")->Find("Number")->Get<SpriteLabel>()->Text(), "#1.5");
  WaitForPrompt();
}

// The players that the preparation counts as united are those whose bonus the battle then shows, with its factor.
TEST_F(BossBattleJourney, TheBattleShowsTheUnitedPlayersThatThePreparationCounted) {
  StartGame().Tap("bossButton");
  WaitForPage<DragonBattleMapPage>().Tap("そよ風の丘");
  WaitForPage<DragonBattlePreparePage>().Wait(1);
  const std::string members = player.Find("MemberCountLabel")->Get<Label>()->Text();
  const std::string factor = player.Find("DamageSpriteLabel")->Get<SpriteLabel>()->Text();
  ASSERT_NE(members, "0人");
  player.Tap("探索する");
  WaitForPage<HomeBossPage>();
  player.WaitFor([] { return World::Find("ContinueCount") != nullptr; }, 30).Shot("boss/united_bonus", 0.5f);
  EXPECT_EQ(World::Find("ContinueCount")->Find("Number")->Get<SpriteLabel>()->Text() + "人", members);
  EXPECT_EQ(World::Find("DamageBonus")->Find("Number")->Get<SpriteLabel>()->Text(), "#" + factor);
}

TEST_F(BossBattleJourney, ALostBattleIsChasedFromThePreparationUntilTheChaseIsGivenUp) {
  SetDragonHp(1000000);
  StartGame().Tap("bossButton");
  WaitForPage<DragonBattleMapPage>().Tap("そよ風の丘");
  WaitForPage<DragonBattlePreparePage>().Tap("探索する");
  WaitForPage<HomeBossPage>();
  WaitForPrompt();
  const int orbs = static_cast<int>(User::Me()->DragonBattleMembers().size());
  player.TapAt(SCREEN_CENTRE);
  player.WaitFor([&] { return server.Count(ATTACK) == 1; }, 40);
  EXPECT_EQ(Page()->TargetResultDataText(), std::string(orbs, '0') + ",");

  WaitForPage<DragonBattlePreparePage>().Sees("追撃する").Shot("boss/chase_after_defeat");
  EXPECT_LT(UserDragon::ChasedDragon()->Hp, UserDragon::ChasedDragon()->MaxHp);
  EXPECT_TRUE(UserDragon::IsChased());
  player.Tap("あきらめる").Tap("決定");
  WaitForPage<DragonBattleMapPage>();
  player.WaitFor([&] { return server.Count("dragon_battles/cancel_chase") == 1; });
  EXPECT_FALSE(UserDragon::IsChased());
}

}  // namespace
}  // namespace olvane
