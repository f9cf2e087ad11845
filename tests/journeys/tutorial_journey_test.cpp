#include "common/story/story_manager.h"
#include "engine/scene/world.h"
#include "model/preferences/setting.h"
#include "model/units/skill.h"
#include "model/user/user.h"
#include "shell/pages/page_manager.h"
#include "shell/tutorial/tutorial_manager.h"
#include "tests/support/field_journey_test.h"

namespace olvane {
namespace {

constexpr float LINE_LIMIT = 120;

class TutorialPlayJourney : public FieldJourneyTest {
 protected:
  explicit TutorialPlayJourney(bool dragonBattles = false) : FieldJourneyTest("new_player") {
    server["dragon_battle_settings"].FindOrInsert({{"id", 1}})["dragon_battle_active"] = dragonBattles;
  }

  // Taps the fairy's and the guide's lines away until `done` holds.
  Player& ReadUntil(const std::function<bool()>& done, const char* what) {
    for (float waited = 0; !done(); waited += 0.1f) {
      if (waited > LINE_LIMIT) ADD_FAILURE() << "never reached " << what;
      if (waited > LINE_LIMIT) break;
      // The draw's presentation asks for taps too.
      if (StoryManager::IsShowRoot() || player.CanSee("タップで次へ")) player.TapAt({360, 1000});
      player.Wait(0.1f);
    }
    return player;
  }

  Player& ReadUntilPage(const char* page) {
    return ReadUntil([page] { return PageManager::IsCurrentPage(page) && !PageManager::IsLoading(); }, page);
  }

  // From the title to the name, which the server then knows.
  void PlayToTheName(const std::string& name) {
    player.Tap("startButton");
    WaitForPage("Page/TutorialPage").Shot("tutorial/opening", 2.2f);
    ReadUntilPage("Page/TutorialColosseumPage").Shot("tutorial/arena", 3);
    ReadUntilPage("Page/GachaEffectPage");
    ReadUntil([] { return !StoryManager::IsShowRoot() && TutorialManager::NowTutorial(); }, "the sword").Wait(1);
    player.Swipe(Toward::Up);
    ReadUntilPage("Page/UserRegisterPage");
    player.Type("input", name).Tap("利用規約に同意する").Tap("登録する");
    player.WaitFor([&] { return server.Count("init/register_user_label_and_invite_code") == 1; });
    player.WaitFor([] {
      return Setting::User::ExistsTutorialProgress() &&
             Setting::User::TutorialProgress() == static_cast<int>(TutorialProgress::NameRegister);
    });
  }

  server::Row& Newcomer() { return server["users"].All().back(); }
};

TEST_F(TutorialPlayJourney, ANewPlayerIsWokenShownTheArenaDrawsAndNamesThemselves) {
  PlayToTheName("ハル");
  EXPECT_EQ(Newcomer()["label"].Text(), "ハル");
  ReadUntil([] { return StoryManager::IsShowRoot(); }, "the guide's greeting");
  player.Sees("「ハル」さん…ですね。").Shot("tutorial/name_confirmed", 0.5f);
  ReadUntilPage("Page/HomeQuestPage").Shot("tutorial/home", 1);
}

// Dragon battles are off, so the home field leads straight to the guild battle.
TEST_F(TutorialPlayJourney, AQuitAfterTheNameComesBackToItWithoutTheOpening) {
  PlayToTheName("ナツ");
  player.Restart();
  player.Tap("startButton");
  WaitForPage("Page/UserRegisterPage");
  EXPECT_GE(server.Count("init/reload"), 1);
  EXPECT_EQ(server.Count("init/tutorial_start2"), 1) << "the opening is not played again";
  ReadUntil([] { return StoryManager::IsShowRoot(); }, "the guide's greeting");
  player.Sees("「ナツ」さん…ですね。").Shot("tutorial/name_again", 0.5f);
  player.Back().Sees("バックキーが使用できない画面です");
  EXPECT_TRUE(PageManager::IsCurrentPage("Page/UserRegisterPage"));
}

// Dragon battles are off: from the field the tutorial goes on to the scripted guild battle, its result, a guild
// and home.
TEST_F(TutorialPlayJourney, SixteenSlimesTheGuildBattleAndAGuildLeadHome) {
  PlayToTheName("アキ");
  ReadUntilPage("Page/HomeQuestPage");
  ReadUntil([] { return !StoryManager::IsShowRoot() && !Slimes().empty(); }, "the first slime");
  Defeat(Slimes().at(0));
  ReadUntil([this] { return player.CanTap("leftArrow"); }, "the field's arrows").Shot("tutorial/area_move", 0.5f);
  player.Tap("leftArrow");
  ReadUntil([] { return !StoryManager::IsShowRoot() && Slimes().size() >= 10; }, "the second place's slimes");
  player.Shot("tutorial/many_slimes", 0.3f);
  // The player traces the slimes between the fairy's lines until all sixteen are down.
  for (float waited = 0; waited < LINE_LIMIT && PageManager::IsCurrentPage("Page/HomeQuestPage"); waited += 0.3f) {
    if (StoryManager::IsShowRoot()) {
      player.TapAt({360, 1000});
    } else if (Field() && !Slimes().empty()) {
      player.TapAt(PointOf(Slimes().front()));
    }
    player.Wait(0.3f);
  }
  ReadUntilPage("Page/GuildBattlePage").Shot("tutorial/guild_battle", 1);
  ReadUntil([] { return World::Find("TutorialCutinA(Clone)") || World::Find("TutorialCutinA"); }, "the first cut-in");
  player.Shot("tutorial/cutin_guilds", 0.6f);
  ReadUntil([] { return World::Find("TutorialCutinB(Clone)") || World::Find("TutorialCutinB"); }, "the second cut-in");
  player.Shot("tutorial/cutin_points", 1.2f);
  ReadUntil([] { return World::Find("AssaultButton") && !StoryManager::IsShowRoot(); }, "the attack button");
  player.Shot("tutorial/attack_pointed", 0.3f);
  EXPECT_TRUE(player.CanTap("AssaultButton"));
  EXPECT_FALSE(player.CanTap("ドラブレ")) << "only the pointed control takes a tap";
  player.Tap("AssaultButton");
  const Rec<Skill> skill = User::TutorialSKill();
  ASSERT_TRUE(skill);
  ReadUntil([&] { return !StoryManager::IsShowRoot() && player.CanTap(skill->Label); }, "the skill to choose");
  player.Shot("tutorial/skill_pointed", 0.3f).Tap(skill->Label);
  ReadUntil([] { return World::Find("TutorialCutinC(Clone)") || World::Find("TutorialCutinC"); }, "the combo cut-in");
  player.Shot("tutorial/cutin_combo", 0.6f);
  // The guide's line stays open while the button waits.
  ReadUntil([this] { return player.CanTap("ドラブレ"); }, "the dragon break button");
  player.Shot("tutorial/dragon_break_button", 0.3f).Tap("ドラブレ");
  ReadUntil([this] { return !StoryManager::IsShowRoot() && player.CanTap("InvokeDragonSkill"); }, "the dragon break");
  player.Shot("tutorial/dragon_break_pointed", 0.3f).Tap("InvokeDragonSkill");
  ReadUntil([] { return World::Find("TutorialCutinD(Clone)") || World::Find("TutorialCutinD"); }, "the last cut-in");
  player.Shot("tutorial/cutin_dragon_break", 1.2f);
  ReadUntil([this] { return !StoryManager::IsShowRoot() && player.CanTap("AssaultButton"); }, "the second attack");
  player.Tap("AssaultButton");
  ReadUntil([&] { return !StoryManager::IsShowRoot() && player.CanTap(skill->Label); }, "the second skill");
  player.Tap(skill->Label);
  // The fairy cheers while the header counts up to the win.
  player.WaitFor([] { return StoryManager::IsShowRoot(); }, 30).Shot("tutorial/battle_won", 2);

  ReadUntilPage("Page/TutorialResultPage");
  EXPECT_EQ(Setting::User::TutorialProgress(), static_cast<int>(TutorialProgress::BattleEnd));
  ReadUntil([this] { return !StoryManager::IsShowRoot() && player.CanTap("次へ"); }, "the result's prompt");
  player.Shot("tutorial/result", 0.5f).Tap("次へ");
  player.WaitFor([&] { return server.Count("init/finish_tutorial2") == 1; });
  ReadUntilPage("Page/TutorialGuildPage").Shot("tutorial/guild_choice", 0.5f);
  player.Tap("ギルドを探す");
  ReadUntilPage("Page/TutorialRecommendPage").Shot("tutorial/recommended", 0.8f);
  player.Tap("ApplyButton").Sees("に加入しますか？").Tap("決定");
  player.WaitFor([&] { return server.Count("guilds/join_for_tutorial") == 1; });
  player.Sees("参加しました。").Tap("閉じる");
  ReadUntilPage("Page/TutorialMakeGuildEndPage");
  ReadUntil([this] { return player.CanTap("tutorialButtonRoot"); }, "the notification question");
  player.Shot("tutorial/notifications", 0.5f).Tap("tutorialButtonRoot");
  ReadUntil([this] { return !StoryManager::IsShowRoot() && player.CanTap("はじめる"); }, "the end page's prompt");
  player.Shot("tutorial/guild_ready", 0.3f).Tap("はじめる");
  ReadUntilPage("Page/HomeQuestPage").Shot("tutorial/home_at_last", 1);
  EXPECT_EQ(server.Count("init/setting_for_tutorial_finish2"), 1);
  player.WaitFor([] { return !TutorialManager::NowTutorial(); });
  EXPECT_FALSE(server.Last("init/setting_for_tutorial_finish2").Flag("is_dragon_battle"));
  EXPECT_FALSE(Newcomer()["tutorial_finished_at"].IsNull());
}

}  // namespace
}  // namespace olvane
