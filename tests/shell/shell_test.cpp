#include <gmock/gmock.h>

#include "engine/content/scenes.h"
#include "engine/widgets/label.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/overlays/block_manager.h"
#include "shell/overlays/ks_loading_manager.h"
#include "shell/overlays/transition_effect.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "tests/support/journey_test.h"
#include "tests/support/logged_errors.h"

namespace olvane {
namespace {

// Does what its parameters tell it to.
class ObedientPage : public BasePage {
  COMPONENT(ObedientPage, BasePage);

  Coroutine<bool> BeforeInit(Params param) override {
    co_await NextFrame();
    if (param.Contains("failBefore")) throw std::runtime_error("broken BeforeInit");
    co_return !param.Contains("refuse");
  }

  Routine Init(Params param) override {
    param.Set("builds", param.GetValueOrDefault("builds", 0) + 1);
    co_await NextFrame();
    if (param.Contains("failInit")) throw std::runtime_error("broken Init");
  }
};
DEFINE_COMPONENT(ObedientPage);

class ShellJourney : public JourneyTest {
 protected:
  ShellJourney() {
    Launch();
    for (const std::string name : {"A", "B", "C", "D", "E", "F", "G"}) {
      Template::Provide(Template::FromText("<Page component='ObedientPage'><Label text='page " + name + "'/></Page>",
                                           "Page/" + name));
    }
    Await(PageManager::GoScene("UserRegister", "Page/A"));
  }

  void Await(const Routine& change) {
    player.WaitFor([&] { return !change.IsRunning(); });
    EXPECT_FALSE(BlockManager::IsBlock());
    EXPECT_FALSE(PageManager::IsLoading());
  }

  const Template popup = Template::FromText(
      "<Popup component='BasePopup' title='お知らせ'><Label text='本日の冒険はここまでです。'/></Popup>",
      "Popup/Notice");
};

TEST_F(ShellJourney, BackSkipsUnmarkedPagesAndShowsAHiddenPageAsItWas) {
  const Params first;
  Await(PageManager::Go("Page/B", first, {.clearHistory = true}));
  EXPECT_FALSE(PageManager::CanGoBack());
  Await(PageManager::Go("Page/A", {}, {.addHistory = false}));
  Await(PageManager::Go("Prefab/Page/C"));
  player.Sees("page C").DoesNotSee("page B");

  Await(PageManager::Back());
  player.Sees("page B").DoesNotSee("page C");
  EXPECT_EQ(first.Get<int>("builds"), 1);
  EXPECT_FALSE(PageManager::CanGoBack());

  Await(PageManager::ReloadPage());
  player.Sees("page B");
  EXPECT_EQ(first.Get<int>("builds"), 2);
}

TEST_F(ShellJourney, AChangeThatIsRefusedOrFailsLeavesThePlayerFree) {
  ExpectLoggedError("broken BeforeInit");
  ExpectLoggedError("Cannot open Prefab/Page/Missing");
  PopupManager::CreatePopup(popup);
  const std::pair<std::string, std::string> cases[] = {{"B", "refuse"}, {"B", "failBefore"}, {"Missing", "none"}};
  for (const auto& [name, mishap] : cases) {
    Await(PageManager::Go("Page/" + name, {{mishap, true}}));
    Await(PageManager::GoScene("UserRegister", "Page/" + name, {{mishap, true}}, {.refreshType = REFRESH_TYPE::Force}));
    EXPECT_TRUE(PageManager::IsCurrentPage("Page/A"));
    EXPECT_FALSE(PageManager::GetTransitionEffect()->IsShowing());
    EXPECT_TRUE(PopupManager::IsPopupShowing());
  }

  ExpectLoggedError("broken Init");
  Await(PageManager::Go("Page/B", {{"failInit", true}}));
  EXPECT_TRUE(PageManager::CanGoBack());
}

TEST_F(ShellJourney, EveryFifthPageOfTheHistoryFreesTheHiddenOnes) {
  const auto exists = [](const std::string& name) { return World::Find("Prefab/Page/" + name) != nullptr; };
  Await(PageManager::Go("Page/B", {}, {.clearHistory = true}));
  for (const std::string name : {"C", "D", "E", "F"}) Await(PageManager::Go("Page/" + name));
  EXPECT_TRUE(exists("A") && exists("B") && exists("E"));

  // The history held five pages when this change began.
  Await(PageManager::Go("Page/G"));
  for (const std::string name : {"A", "B", "C", "D", "E", "F"}) EXPECT_FALSE(exists(name)) << name;
  player.Sees("page G");

  Await(PageManager::Back());
  player.Sees("page F").DoesNotSee("page G");
  EXPECT_TRUE(exists("F"));
}

TEST_F(ShellJourney, CloseCallbacksRunOnceHoweverThePopupsEnd) {
  std::string closed;
  PopupManager::CreatePopup(popup, {}, [&] {
    closed += "1";
    PopupManager::DestroyAllPopup();
  });
  const Ref<SceneObject> second = PopupManager::CreatePopup(popup, {}, [&] { closed += "2"; });
  PopupManager::CreatePopup(popup, {}, [&] { closed += "3"; });

  player.Shot("shell/popup").Tap("closeButton").Wait(0.1f);
  EXPECT_EQ(PopupManager::FindFrontPopupObj(), second);
  Await(PageManager::Go("Page/B"));

  EXPECT_EQ(closed, "312");
  EXPECT_FALSE(second);
}

TEST_F(ShellJourney, DialogsTakeTouchesAboveTheBlocker) {
  std::string answers;
  BlockManager::Show();
  KsLoadingManager::Show();
  player.Shot("shell/loading");
  KsLoadingManager::Hide();

  const Routine asked = KsDialogManager::ShowDialog(
      "スライムの粉を使います。\nよろしいですか？",
      [&] { KsDialogManager::ShowDialog("使いました。", [&] { answers += "told"; }); }, [&] { answers += "no"; });
  player.Shot("shell/dialog").Tap("決定").Sees("使いました。").Shot("shell/alert");
  EXPECT_TRUE(asked.IsRunning());
  player.Tap("閉じる").WaitFor([&] { return !asked.IsRunning(); });
  EXPECT_EQ(answers, "told");

  PageManager::GetTransitionEffect()->Show();
  player.Shot("shell/transition");
}

TEST_F(ShellJourney, AMessageWindowGrowsWithItsTextAndKeepsItsButtonsBelowIt) {
  const std::string longText = "一行目\n二行目\n三行目\n四行目\n五行目\n六行目\n七行目";
  for (const bool twoButtons : {false, true}) {
    for (const std::string& text : {std::string("短い知らせ"), longText}) {
      twoButtons ? KsDialogManager::ShowDialog(text, {}, {}) : KsDialogManager::ShowDialog(text);
      player.Wait(0.1f);
      const Ref<SceneObject> frame = player.Find(Target("Frame").In("30_DialogPanel"));
      const float textHeight = player.Find(Target("contentLabel").In("30_DialogPanel"))->Size().y;
      const float height = frame->Size().y;
      const float top = frame->LocalPosition().y;
      SCOPED_TRACE(text + (twoButtons ? ", two buttons" : ", one button"));
      EXPECT_EQ(height, std::max(272.0f, std::floor(textHeight) + (twoButtons ? 272 : 100)));
      if (twoButtons) {
        EXPECT_EQ(player.Find(Target("decideCancelRoot").In("30_DialogPanel"))->LocalPosition().y, top - height + 100);
      } else {
        EXPECT_EQ(player.Find(Target("closeRoot").In("30_DialogPanel"))->LocalPosition().y, 440 - height);
      }
      KsDialogManager::CloseDialog();
    }
  }
}

// Blank lines around a one-line notice make no window taller than the notice alone does, and keep the notice whole.
TEST_F(ShellJourney, BlankLinesAroundANoticeDoNotGrowItsWindow) {
  const auto heightFor = [&](const std::string& text) {
    KsDialogManager::ShowAlertDialog(text);
    player.Wait(0.1f);
    const float height = player.Find(Target("Frame").In("60_AlertPanel"))->Size().y;
    EXPECT_EQ(player.Find(Target("contentLabel").In("60_AlertPanel"))->Get<Label>()->Text(), "救援を送りました。");
    return height;
  };
  const float bare = heightFor("救援を送りました。");
  player.Tap("閉じる");
  EXPECT_EQ(heightFor("\n\n\n\n\n救援を送りました。\n\n\n\n\n"), bare);
  player.Shot("shell/notice_padded");
  player.Tap("閉じる");
}

}  // namespace
}  // namespace olvane
