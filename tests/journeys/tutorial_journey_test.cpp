#include "common/story/story_manager.h"
#include "model/preferences/setting.h"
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

}  // namespace
}  // namespace olvane
