#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <optional>

#include "base/format.h"
#include "engine/content/scenes.h"
#include "engine/content/template.h"
#include "engine/controls/button.h"
#include "engine/engine.h"
#include "engine/render/entry_pictures.h"
#include "engine/render/placement.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "framework/transform_util.h"
#include "home/screens.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/overlays/block_manager.h"
#include "shell/overlays/ks_loading_manager.h"
#include "shell/overlays/transition_effect.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/base_popup.h"
#include "shell/popups/popup_manager.h"
#include "tests/support/journey_test.h"
#include "tests/support/logged_errors.h"

namespace olvane {
namespace {

// How often a page opened with "counted" was built.
int countedBuilds = 0;
// The "change" of the table each page was given once it was shown, by the page's name.
std::map<std::string, std::string> shownWith;

// Does what its parameters tell it to.
class ObedientPage : public BasePage {
  COMPONENT(ObedientPage, BasePage);

  Coroutine<bool> BeforeInit(ChangeParams param) override {
    co_await NextFrame();
    co_await Seconds(param->GetValueOrDefault("beforeSeconds", 0.0f));
    if (param->Contains("failBefore")) throw std::runtime_error("broken BeforeInit");
    co_return !param->Contains("refuse");
  }

  Routine Init(Params param) override {
    if (param.Contains("counted")) ++countedBuilds;
    co_await NextFrame();
    co_await Seconds(param.GetValueOrDefault("initSeconds", 0.0f));
    if (param.Contains("failInit")) throw std::runtime_error("broken Init");
  }

  Routine AfterInit(Params param) override {
    shownWith[Object()->Name()] = param.GetValueOrDefault<std::string>("change", "");
    co_await BasePage::AfterInit(param);
  }

 public:
  // To the next page, which takes a while on its way in.
  void GoOn() { PageManager::Go("Page/B", {{"beforeSeconds", 2.0f}}); }
};
DEFINE_COMPONENT(ObedientPage, ACTIONS(GoOn));

// A screen that keeps touches off while it waits, as screens do for an effect or an answer.
class HoldingPopup : public BasePopup {
  COMPONENT(HoldingPopup, BasePopup);

 public:
  Routine WaitHeld(bool endsEarly) {
    const BlockHold block;
    const LoadingHold loading;
    if (endsEarly) co_return;
    co_await Seconds(1);
  }
  // As a request's success and error callbacks, both stored in the screen.
  void AskHeld(std::function<void(std::function<void()>, std::function<void()>)> ask) {
    const SharedBlockHold block;
    ask(Bind(this, [block] { block.Release(); }), [block] { block.Release(); });
  }
  void Shut() { Close(); }
};
DEFINE_COMPONENT(HoldingPopup);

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
  countedBuilds = 0;
  Await(PageManager::Go("Page/B", {{"counted", true}}, {.clearHistory = true}));
  EXPECT_FALSE(PageManager::CanGoBack());
  Await(PageManager::Go("Page/A", {}, {.addHistory = false}));
  Await(PageManager::Go("Prefab/Page/C"));
  player.Sees("page C").DoesNotSee("page B");

  Await(PageManager::Back());
  player.Sees("page B").DoesNotSee("page C");
  EXPECT_EQ(countedBuilds, 1);
  EXPECT_FALSE(PageManager::CanGoBack());

  Await(PageManager::ReloadPage());
  player.Sees("page B");
  EXPECT_EQ(countedBuilds, 2);
}

// A change is the doing of the touch that began it, however long it takes: the back key and a tap that come while it is
// on its way do nothing, and the way to the page it brings is the button's.
TEST_F(ShellJourney, AWayIsTheTouchThatBeganItsChangeNotTheLastBeforeThePageCame) {
  Template::Provide(Template::FromText(
      "<Page component='ObedientPage'><Button id='goOnButton' text='先へ' click='GoOn'/></Page>", "Page/Slow"));
  Await(PageManager::Go("Page/Slow"));
  player.Tap("goOnButton");
  ASSERT_TRUE(PageManager::IsLoading());
  player.Wait(0.5f).Back().Wait(0.5f).TapAt({360, 640});
  ASSERT_TRUE(PageManager::IsLoading()) << "the change outlasts the touches made on its way";
  player.WaitFor([] { return PageManager::IsCurrentPage("Page/B") && !PageManager::IsLoading(); });
  EXPECT_THAT(ways, testing::Contains("Slow goOnButton -> B"));
  EXPECT_THAT(ways, testing::Not(testing::Contains(testing::HasSubstr("Slow the "))));
}

// A change refused stays where it was; one that fails before the page on screen is let go of says so and stays; one
// that fails after it, in the scene or in another, says so and leads home, where the player can act.
TEST_F(ShellJourney, AChangeThatIsRefusedOrFailsLeavesThePlayerFree) {
  ExpectLoggedError("broken BeforeInit");
  ExpectLoggedError("Cannot open Prefab/Page/Missing");
  PopupManager::CreatePopup(popup);
  const std::pair<std::string, std::string> cases[] = {{"B", "refuse"}, {"B", "failBefore"}, {"Missing", "none"}};
  for (const auto& [name, mishap] : cases) {
    for (const bool inAnotherScene : {false, true}) {
      SCOPED_TRACE(name + " " + mishap + (inAnotherScene ? " in another scene" : ""));
      Await(inAnotherScene ? PageManager::GoScene("UserRegister", "Page/" + name, {{mishap, true}},
                                                  {.refreshType = REFRESH_TYPE::Force})
                           : PageManager::Go("Page/" + name, {{mishap, true}}));
      EXPECT_TRUE(PageManager::IsCurrentPage("Page/A"));
      EXPECT_FALSE(PageManager::GetTransitionEffect()->IsShowing());
      EXPECT_TRUE(PopupManager::IsPopupShowing());
      if (mishap != "refuse") player.Sees("通信中にエラーが発生しました。").Tap("閉じる");
      player.DoesNotSee("通信中にエラーが発生しました。");
      EXPECT_TRUE(PageManager::IsCurrentPage("Page/A"));
    }
  }

  ExpectLoggedError("broken Init");
  SignIn();
  for (const bool inAnotherScene : {false, true}) {
    SCOPED_TRACE(inAnotherScene ? "in another scene" : "in the scene");
    Await(PageManager::GoScene("UserRegister", "Page/A", {}, {.refreshType = REFRESH_TYPE::Force}));
    Await(inAnotherScene ? PageManager::GoScene("UserRegister", "Page/B", {{"failInit", true}},
                                                {.refreshType = REFRESH_TYPE::Force})
                         : PageManager::Go("Page/B", {{"failInit", true}}));
    EXPECT_FALSE(player.CanSee("page B")) << "a page whose start broke off is not shown";
    player.Sees("ホームに戻ります。").Tap("閉じる");
    WaitForPage<HomeQuestPage>();
  }
}

// A change begun later may load its scene over a page that an earlier one has shown and is fading in, and bring in
// its own page meanwhile: each page is then given its own change's table.
TEST_F(ShellJourney, APageOvertakenOnItsWayInLeavesTheNextPageItsOwnTable) {
  shownWith.clear();
  const Routine first = PageManager::GoScene(
      "UserRestore", "Page/B", {{"change", std::string("first")}, {"initSeconds", 0.7f}}, {.clearHistory = true});
  const Routine second =
      PageManager::GoScene("UserRegister", "Page/C", {{"change", std::string("second")}, {"beforeSeconds", 1.4f}},
                           {.refreshType = REFRESH_TYPE::Force});
  Await(first);
  Await(second);
  player.Sees("page C").Wait(0.1f);
  EXPECT_THAT(shownWith, testing::ElementsAre(testing::Pair("Prefab/Page/C", "second")));
  EXPECT_TRUE(PageManager::IsCurrentPage("Page/C"));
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

// A battle's way home keeps the history, as the home takes no way back: what stood before the home is let go of, and
// trips to a page and home again hold the home's entry and that page's, however many they are.
TEST_F(ShellJourney, TripsToAPageAndHomeAgainKeepNoHistoryBehindTheHome) {
  SignIn();
  for (int trip = 0; trip < 6; ++trip) {
    Await(PageManager::GoScene("UserRegister", "Page/B"));
    Await(PageManager::GoScene<HomeQuestPage>({}, {.refreshType = REFRESH_TYPE::Force}));
    WaitForPage<HomeQuestPage>();
    EXPECT_EQ(PageManager::HistoryHeld(), 1u) << "after trip " << trip + 1;
  }
  Await(PageManager::GoScene("UserRegister", "Page/C"));
  EXPECT_EQ(PageManager::HistoryHeld(), 2u);
  Await(PageManager::Back());
  EXPECT_TRUE(PageManager::IsCurrentPage<HomeQuestPage>());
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

// A screen may move a popup into a root of its own, drawn over the popup panel, as a battle keeps its windows over
// what its stage plays. Whatever opens after it still stands over it, by the drawing and by the touches.
TEST_F(ShellJourney, NothingUnderAnOpenPopupTakesATapHoweverThePopupsAreDrawn) {
  const Template menu = Template::FromText(
      "<Popup component='BasePopup' title='メニュー'><Button id='sendButton' text='送る'/></Popup>", "Popup/Menu");
  const Ref<SceneObject> overPanel = SceneObject::Create("OverPanel", PageManager::GetCurrentPage()->Object());
  struct Case {
    const char* what;
    PopupManager::Backdrop backdrop;
    bool isContentHidden;
    bool takesTheTap;
    // Then one more opens in front, which lets touches through, as a balloon that explains.
    bool hasOneInFront = false;
  };
  const Case cases[] = {
      {"a popup that blocks", PopupManager::Backdrop::Block, false, false},
      {"a popup that lets touches through", PopupManager::Backdrop::None, false, true},
      {"a popup kept made with its content hidden", PopupManager::Backdrop::Block, true, true},
      {"a popup that blocks, under one that lets touches through", PopupManager::Backdrop::Block, false, false, true},
  };
  for (const Case& each : cases) {
    const Ref<SceneObject> under = PopupManager::CreatePopup(menu);
    overPanel->SetLayer(under->Layer());
    SceneObjectExtension::SetParentAndLayerRecursively(under, overPanel, Keep::LocalPose);
    player.Wait(0.5f);
    ASSERT_TRUE(player.CanTap("sendButton")) << each.what;
    const Ref<SceneObject> over = PopupManager::CreatePopup(popup, {}, {}, each.backdrop);
    // Clear of the button under it, which only a block then covers.
    over->SetLocalPosition({0, 420, 0});
    if (each.isContentHidden) {
      for (const std::shared_ptr<SceneObject>& child : over->OwnedChildren()) child->SetActive(false);
    }
    if (each.hasOneInFront) {
      PopupManager::CreatePopup(popup, {}, {}, PopupManager::Backdrop::None)->SetLocalPosition({0, -420, 0});
    }
    player.Wait(0.5f);
    EXPECT_GT(Placement(*over).Order(), Placement(*under).Order()) << each.what << ": drawn under the one before";
    // Even drawn over it again, the earlier one stays under it for the touches.
    under->SetSiblingIndex(static_cast<int>(overPanel->OwnedChildren().size()));
    player.Wait(0.1f);
    EXPECT_EQ(player.CanTap("sendButton"), each.takesTheTap) << each.what;
    if (!each.isContentHidden) EXPECT_TRUE(player.CanTap("closeButton")) << each.what;
    PopupManager::DestroyAllPopup();
    player.Wait(0.1f);
  }
}

// A window that opens under a player's tapping, as one after a line of words tapped away, takes no tap on its controls
// until it has stood a moment: that tap presses nothing, on it or under it.
TEST_F(ShellJourney, APopupTakesNoTapOnItsControlsUntilItStands) {
  const Template menu = Template::FromText(
      "<Popup component='BasePopup' title='メニュー'><Button id='sendButton' text='送る'/></Popup>", "Popup/Menu");
  const Ref<SceneObject> asking = PopupManager::CreatePopup(menu);
  int answered = 0;
  asking->FindById("sendButton")->Get<Button>()->onClick.Add([&] { answered++; });
  player.Wait(0.3f);
  const Vec2 at = Placement(*asking->FindById("sendButton")).Bounds().Center();
  EXPECT_FALSE(player.CanTap("sendButton")) << "popped in, not yet standing";
  player.TapAt(at).Wait(0.1f);
  EXPECT_EQ(answered, 0) << "a tap made before it stood";
  EXPECT_TRUE(asking->ActiveSelf());
  player.Wait(0.1f).TapAt(at).Wait(0.1f);
  EXPECT_EQ(answered, 1) << "a tap once it stands";
  // A blocker over it, as a request's, puts off its standing until the screen is free.
  PopupManager::DestroyPopup(asking);
  player.Wait(0.1f);
  const Ref<SceneObject> again = PopupManager::CreatePopup(menu);
  again->FindById("sendButton")->Get<Button>()->onClick.Add([&] { answered++; });
  BlockManager::Show();
  player.Wait(1);
  BlockManager::Hide();
  player.Wait(0.2f).TapAt(at).Wait(0.1f);
  EXPECT_EQ(answered, 1) << "a tap just after the blocker went";
  player.Wait(0.4f);
  EXPECT_TRUE(player.CanTap("sendButton"));
  // A frame that stood long as it opened, as on a loaded machine, is not a moment in which it stood in sight: the tap
  // made through it presses nothing.
  PopupManager::DestroyPopup(again);
  player.Wait(0.1f);
  const Ref<SceneObject> slow = PopupManager::CreatePopup(menu);
  slow->FindById("sendButton")->Get<Button>()->onClick.Add([&] { answered++; });
  World::Step(2);
  player.TapAt(at).Wait(0.1f);
  EXPECT_EQ(answered, 1) << "a tap made through a frame that stood long";
  player.Wait(0.5f).TapAt(at).Wait(0.1f);
  EXPECT_EQ(answered, 2);
  PopupManager::DestroyAllPopup();
}

// Taps meant for a window that has just gone reach nothing under it: the second of a double tap on its button, and
// the next ones of a hand that goes on at that pace and place; and one that comes down as the window goes by itself,
// which the player has not yet seen go. A tap elsewhere, or once the hand has paused, is the player's.
TEST_F(ShellJourney, TapsMeantForAWindowThatHasJustGoneReachNothingUnderIt) {
  const Template menu = Template::FromText(
      "<Popup component='BasePopup' title='メニュー'><Button id='sendButton' text='送る'/>"
      "<Button id='otherButton' text='別の' y='-320'/></Popup>",
      "Popup/Menu");
  const Ref<SceneObject> page = PopupManager::CreatePopup(menu, {}, {}, PopupManager::Backdrop::None);
  player.Wait(0.5f);
  int sent = 0, other = 0;
  player.Find("sendButton")->Get<Button>()->onClick.Add([&] { sent++; });
  player.Find("otherButton")->Get<Button>()->onClick.Add([&] { other++; });
  const auto elsewhere = [&] { return Placement(*player.Find("otherButton")).Bounds().Center(); };
  // Puts the page's button right under the window's.
  const auto under = [&](const Ref<SceneObject>& button) {
    const Vec2 by = Placement(*button).Bounds().Center() - Placement(*player.Find("sendButton")).Bounds().Center();
    page->SetLocalPosition(page->LocalPosition() + Vec3(by, 0));
    return Placement(*button).Bounds().Center();
  };
  const auto openPopup = [&] {
    const Ref<SceneObject> window = PopupManager::CreatePopup(popup);
    player.Wait(0.6f);
    return under(window->FindById("closeButton"));
  };
  const auto openDialog = [&] {
    KsDialogManager::ShowDialog("本日の冒険はここまでです。");
    player.Wait(0.6f);
    return under(player.Find("close_closeBtn"));
  };
  for (const auto& open : {std::function<Vec2()>(openPopup), std::function<Vec2()>(openDialog)}) {
    sent = 0;
    const Vec2 at = open();
    player.TapAt(at).Wait(0.2f).TapAt(at);
    EXPECT_TRUE(PopupManager::FindFrontPopupObj() == page && !KsDialogManager::IsDialogShowing())
        << "closed by its button";
    for (int tap = 0; tap < 8; ++tap) player.Wait(0.25f).TapAt(at);
    player.Wait(0.1f);
    EXPECT_EQ(sent, 0) << "a tap of the hand that closed it, at its pace";
    player.Wait(0.7f).TapAt(at).Wait(0.1f);
    EXPECT_EQ(sent, 1) << "a tap once the hand has paused";
    // A tap elsewhere just after the close is the player's own.
    other = 0;
    player.TapAt(open()).Wait(0.2f).TapAt(elsewhere()).Wait(0.1f);
    EXPECT_EQ(other, 1) << "a tap elsewhere after the close";
    player.Wait(1);
  }
  // A window that goes by itself, as in the frame a tap comes down on it.
  sent = 0;
  const Vec2 at = openPopup();
  player.Wait(1);
  PopupManager::ClickCloseFrontPopup();
  player.TapAt(at).Wait(0.1f);
  EXPECT_EQ(sent, 0) << "a tap in the frame the window went";
  player.Wait(0.6f).TapAt(at).Wait(0.1f);
  EXPECT_EQ(sent, 1) << "a tap once the player has seen it go";
  // The back key is the player's own hand on the window it closes, at no place of the screen: a tap just after it is
  // meant for what the player now sees.
  for (const auto& open : {std::function<Vec2()>(openPopup), std::function<Vec2()>(openDialog)}) {
    sent = 0;
    const Vec2 here = open();
    player.Wait(1).Back().Wait(0.15f);
    ASSERT_TRUE(PopupManager::FindFrontPopupObj() == page && !KsDialogManager::IsDialogShowing()) << "closed by back";
    player.TapAt(here).Wait(0.1f);
    EXPECT_EQ(sent, 1) << "a tap just after the back key";
    player.Wait(1);
  }
}

// A tap on the blocker while an effect holds it is not lost: it presses what lies beneath once the blocker goes. One
// while a request or a page change holds it is dropped, as that tap would land on a screen that has changed.
TEST_F(ShellJourney, TheBlockerOfAnEffectKeepsATapForWhenItGoes) {
  const Template menu = Template::FromText(
      "<Popup component='BasePopup' title='メニュー'><Button id='sendButton' text='送る'/></Popup>", "Popup/Menu");
  PopupManager::CreatePopup(menu, {}, {}, PopupManager::Backdrop::None);
  player.Wait(0.5f);
  int sent = 0;
  player.Find("sendButton")->Get<Button>()->onClick.Add([&] { sent++; });
  struct Case {
    const char* what;
    void (*raise)();
    void (*lower)();
    int sent;
  };
  const Case cases[] = {
      {"an effect", &BlockManager::ShowForEffect, &BlockManager::HideForEffect, 1},
      {"a request", &BlockManager::Show, &BlockManager::Hide, 0},
      // An effect's hold lowered by the plain call leaves no keeping behind for the next request.
      {"an effect lowered plainly, then a request", &BlockManager::ShowForEffect, &BlockManager::Hide, 1},
  };
  for (const Case& each : cases) {
    sent = 0;
    each.raise();
    player.TapAt(Placement(*player.Find("sendButton")).Bounds().Center()).Wait(0.5f);
    EXPECT_EQ(sent, 0) << each.what;
    each.lower();
    // The kept tap waits for the controls that the effect moved away to settle.
    player.Wait(0.5f);
    EXPECT_EQ(sent, each.sent) << each.what;
    EXPECT_FALSE(BlockManager::IsBlock()) << each.what;
  }
  sent = 0;
  BlockManager::Show();
  player.TapAt(Placement(*player.Find("sendButton")).Bounds().Center());
  BlockManager::Hide();
  player.Wait(0.5f);
  EXPECT_EQ(sent, 0) << "a request after an effect lowered plainly";

  // A window that opens over the screen while the tap waits is not where the tap was aimed: it takes none of it.
  BlockManager::ShowForEffect();
  player.TapAt(Placement(*player.Find("sendButton")).Bounds().Center()).Wait(0.5f);
  const Ref<SceneObject> asking = PopupManager::CreatePopup(menu);
  int answered = 0;
  asking->FindById("sendButton")->Get<Button>()->onClick.Add([&] { answered++; });
  BlockManager::HideForEffect();
  player.Wait(0.5f);
  EXPECT_EQ(answered + sent, 0) << "a popup opened under the kept tap";
  PopupManager::DestroyAllPopup();
}

// However a hold ends (its routine returns early, the answer is an error, its screen closes while it waits), it lets
// go once and only of its own: another holder still keeps the touches off.
TEST_F(ShellJourney, AHoldLetsGoOnceHoweverItEnds) {
  const Template holding = Template::FromText("<Popup component='HoldingPopup' title='待つ'/>", "Popup/Holding");
  std::function<void()> success, error;
  const auto ask = [&](std::function<void()> onSuccess, std::function<void()> onError) {
    success = std::move(onSuccess);
    error = std::move(onError);
  };
  struct Case {
    const char* what;
    std::function<void(HoldingPopup&)> start;
    std::function<void(HoldingPopup&)> end;
  };
  const Case cases[] = {
      {"a routine that ends early", [](HoldingPopup& popup) { popup.WaitHeld(true); }, [](HoldingPopup&) {}},
      {"a routine that waits to its end", [](HoldingPopup& popup) { popup.WaitHeld(false); }, [](HoldingPopup&) {}},
      {"a screen closed mid-wait", [](HoldingPopup& popup) { popup.WaitHeld(false); },
       [](HoldingPopup& popup) { popup.Shut(); }},
      {"an error answer", [&](HoldingPopup& popup) { popup.AskHeld(ask); }, [&](HoldingPopup&) { error(); }},
      {"an answer, then a repeated error", [&](HoldingPopup& popup) { popup.AskHeld(ask); },
       [&](HoldingPopup&) {
         success();
         error();
         error();
       }},
      {"a screen closed before its answer", [&](HoldingPopup& popup) { popup.AskHeld(ask); },
       [&](HoldingPopup& popup) {
         popup.Shut();
         success = error = nullptr;
       }},
  };
  for (const Case& each : cases) {
    for (const bool another : {false, true}) {
      std::optional<BlockHold> other;
      std::optional<LoadingHold> otherLoading;
      if (another) other.emplace(), otherLoading.emplace();
      const Ref<HoldingPopup> popup = PopupManager::CreatePopup(holding)->Get<HoldingPopup>();
      each.start(*popup);
      each.end(*popup);
      player.Wait(1.5f);
      EXPECT_EQ(BlockManager::IsBlock(), another) << each.what << (another ? ", beside another hold" : "");
      EXPECT_EQ(KsLoadingManager::IsShowing(), another) << each.what << (another ? ", beside another indicator" : "");
      other.reset();
      otherLoading.reset();
      EXPECT_FALSE(BlockManager::IsBlock()) << each.what;
      EXPECT_FALSE(KsLoadingManager::IsShowing()) << each.what;
      PopupManager::DestroyAllPopup();
      player.Wait(0.1f);
    }
  }
}

// A hold lets go of its own only: not of another's, however many releases come and whenever they come.
TEST_F(ShellJourney, AReleaseTakesNobodyElsesHold) {
  {
    const BlockHold screen;
    BlockManager::Show();
    BlockManager::Hide();
    BlockManager::Hide();
    EXPECT_TRUE(BlockManager::IsBlock()) << "a counted release too many";
    BlockManager::HideForEffect();
    EXPECT_TRUE(BlockManager::IsBlock()) << "an effect's release without its hold";
  }
  EXPECT_FALSE(BlockManager::IsBlock());
  {
    std::optional<BlockHold> old(std::in_place);
    BlockManager::HideAll();
    const BlockHold next;
    old.reset();
    EXPECT_TRUE(BlockManager::IsBlock()) << "a hold that outlived a page change's release";
    BlockHolds steps;
    steps.Raise();
    steps.Lower();
    steps.Lower();
    EXPECT_TRUE(BlockManager::IsBlock()) << "steps lowered more often than raised";
  }
  EXPECT_EQ(BlockManager::Holds(), 0);
  {
    const BlockHolds effect{BlockHold::ForEffect{}};
    BlockHolds raised{BlockHold::ForEffect{}};
    raised.Raise();
    raised.Raise();
  }
  EXPECT_FALSE(BlockManager::IsBlock()) << "what the steps held goes with them";
}

// The indicator's holds are numbered as the blocker's: one lets go of its own only, whenever it ends, and one of no
// look holds nothing.
TEST_F(ShellJourney, AnIndicatorsHoldTakesNobodyElses) {
  {
    const LoadingHold screen(LoadingType::LoadingSmall);
    {
      const LoadingHold request;
    }
    EXPECT_TRUE(KsLoadingManager::IsShowing()) << "a hold that ended beside another";
    {
      const LoadingHold none(LoadingType::None);
    }
    EXPECT_TRUE(KsLoadingManager::IsShowing()) << "a hold of no look";
    EXPECT_EQ(KsLoadingManager::Holds(), 1);
  }
  EXPECT_FALSE(KsLoadingManager::IsShowing());
  {
    std::optional<LoadingHold> old(std::in_place);
    KsLoadingManager::HideAll();
    const LoadingHold next;
    old.reset();
    EXPECT_TRUE(KsLoadingManager::IsShowing()) << "a hold that outlived the stall guard's release";
  }
  EXPECT_FALSE(KsLoadingManager::IsShowing());
}

TEST_F(ShellJourney, DialogsTakeTouchesAboveTheBlocker) {
  std::string answers;
  BlockManager::Show();
  std::optional<LoadingHold> loading(std::in_place);
  player.Shot("shell/loading");
  loading.reset();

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

// Where a message window's frame, text and buttons stand on the screen, once it has popped up.
struct ShownWindow {
  Rect frame, text;
  std::vector<std::pair<std::string, Rect>> buttons;
};

ShownWindow Shown(Player& player, const std::string& panel) {
  player.Wait(0.6f);
  ShownWindow shown{Placement(*player.Find(Target("Frame").In(panel))).Bounds(),
                    Placement(*player.Find(Target("contentLabel").In(panel))).Bounds()};
  for (const Ref<Button>& button : player.Find(panel)->GetAllInChildren<Button>()) {
    if (button->Object()->ActiveInHierarchy())
      shown.buttons.emplace_back(button->Caption() ? button->Caption()->Text() : button->Object()->Name(),
                                 Placement(*button->Object()).Bounds());
  }
  return shown;
}

std::string Describe(const Rect& box) { return Format("{0},{1} {2},{3}", box.min.x, box.min.y, box.max.x, box.max.y); }

// The window stands on the screen, its text inside it, and each button inside it with room below and under the text.
void ExpectButtonsInsideAndBelowTheText(const ShownWindow& shown) {
  constexpr float ROOM = 24;
  const Rect screen{{0, 0}, {720, 1280}};
  EXPECT_TRUE(screen.Contains(shown.frame.min) && screen.Contains(shown.frame.max)) << Describe(shown.frame);
  EXPECT_TRUE(shown.frame.Contains(shown.text.min) && shown.frame.Contains(shown.text.max))
      << "text " << Describe(shown.text) << " in " << Describe(shown.frame);
  for (const auto& [name, box] : shown.buttons) {
    SCOPED_TRACE(name + " " + Describe(box) + " in " + Describe(shown.frame) + " under " + Describe(shown.text));
    EXPECT_GE(box.min.x, shown.frame.min.x);
    EXPECT_LE(box.max.x, shown.frame.max.x);
    EXPECT_GE(box.min.y, shown.frame.min.y + ROOM);
    EXPECT_LT(box.max.y, shown.text.min.y);
  }
}

// Every kind of message window, with a short text, the same with blank lines round it, a long one and one longer than
// the screen: each grows with its text, and its buttons stay inside it, below the text.
TEST_F(ShellJourney, EveryMessageWindowKeepsItsButtonsInsideItAndBelowItsText) {
  const auto custom = [](bool withCancel) {
    return [withCancel](const std::string& text) {
      KsDialogManager::ShowCustomBtnDialog(text, Template::Load("Button/GuildHelloButton").Instantiate(), withCancel,
                                           {});
    };
  };
  const struct {
    std::string name, panel;
    std::function<void(const std::string&)> show;
    std::size_t buttons;
  } kinds[] = {
      {"alert", "60_AlertPanel", [](const std::string& text) { KsDialogManager::ShowAlertDialog(text); }, 1},
      {"alert_two", "60_AlertPanel", [](const std::string& text) { KsDialogManager::ShowAlertDialog(text, {}, {}); },
       2},
      {"alert_update", "60_AlertPanel",
       [](const std::string& text) { KsDialogManager::ShowAlertUpDateDialog(text, {}); }, 1},
      {"dialog", "30_DialogPanel", [](const std::string& text) { KsDialogManager::ShowDialog(text); }, 1},
      {"dialog_two", "30_DialogPanel", [](const std::string& text) { KsDialogManager::ShowDialog(text, {}, {}); }, 2},
      {"notice", "30_DialogPanel", [](const std::string& text) { KsDialogManager::ShowNoButtonDialog(text); }, 0},
      {"custom", "30_DialogPanel", custom(true), 2},
      {"custom_alone", "30_DialogPanel", custom(false), 1},
  };
  std::string screenLong;
  for (int line = 1; line <= 60; ++line) screenLong += Format("{0}行目\n", line);
  const struct {
    std::string name, text;
  } texts[] = {
      {"short", "救援を送りました。"},
      {"padded", "\n\n\n\n\n救援を送りました。\n\n\n\n\n"},
      {"long", "一行目\n二行目\n三行目\n四行目\n五行目\n六行目\n七行目"},
      {"screen_long", screenLong},
  };
  for (const auto& kind : kinds) {
    std::map<std::string, float> heights;
    for (const auto& [textName, text] : texts) {
      SCOPED_TRACE(kind.name + ", " + textName);
      kind.show(text);
      const ShownWindow shown = Shown(player, kind.panel);
      EXPECT_EQ(shown.buttons.size(), kind.buttons);
      ExpectButtonsInsideAndBelowTheText(shown);
      heights[textName] = shown.frame.Size().y;
      if (textName == "long" || (textName == "screen_long" && kind.name == "alert"))
        player.Shot("shell/window_" + kind.name + "_" + textName, 0);
      kind.panel == "60_AlertPanel" ? KsDialogManager::CancelAlert() : KsDialogManager::CancelDialog();
      player.Wait(0.1f);
    }
    EXPECT_EQ(heights["padded"], heights["short"]) << kind.name;
    EXPECT_GT(heights["long"], heights["short"]) << kind.name;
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
  ExpectButtonsInsideAndBelowTheText(Shown(player, "60_AlertPanel"));
  player.Tap("閉じる");
  EXPECT_EQ(heightFor("\n\n\n\n\n救援を送りました。\n\n\n\n\n"), bare);
  ExpectButtonsInsideAndBelowTheText(Shown(player, "60_AlertPanel"));
  player.Shot("shell/notice_padded");
  player.Tap("閉じる");
}

// A change of scene closes two doors over the page and opens them onto the next. A thin slit of a page between them
// reads as a band of the page left on a blank screen, so it lasts two frames at most each way, and the doors meet over
// the old page and part onto the next in a few frames: closing or opening at their ease, they showed a band of it on
// blank doors frame after frame. The shots are those frames of a quick change. Taps reach the next page only once the
// doors are done, so they stand open for a few frames at most before then: a page that looks open and takes no tap
// loses the player's first one. "読み込み中…" shows only over doors that stay shut a while, never over the page as they
// open.
TEST_F(ShellJourney, TheDoorsOfAChangeLeaveNoBandOfAPageBetweenThemAndOpenAsTheyLetTapsThrough) {
  constexpr float THIN = 120, BAND = 1280 * 2 / 3.f, WIDE = 1150;
  const Ref<TransitionEffect> doors = PageManager::GetTransitionEffect();
  for (const float shut : {0.f, 1.6f}) {
    SCOPED_TRACE(Format("shut for {0} s", shut));
    const Routine shutting = doors->Show();
    const Ref<SceneObject> upper = player.Find(Target("upper").In("cover")),
                           lower = player.Find(Target("lower").In("cover"));
    const auto gap = [&] { return Placement(*upper).Bounds().min.y - Placement(*lower).Bounds().max.y; };
    struct Frames {
      int thin = 0, band = 0, wide = 0, loading = 0;
      std::string gaps;
    };
    const auto move = [&](const Routine& moving, std::string_view way) {
      Frames frames;
      while (moving.IsRunning()) {
        player.Wait(Engine::FRAME_SECONDS);
        const float now = gap();
        frames.gaps += Format(" {0}", std::lround(now));
        frames.thin += now > 1 && now < THIN;
        if (now > 1 && now < BAND && ++frames.band && shut == 0) {
          player.Shot(Format("shell/doors_{0}_{1}", way, frames.band), 0);
        }
        frames.wide += now >= WIDE && moving.IsRunning();
        frames.loading += now > 1 && player.CanSee("読み込み中…");
      }
      EXPECT_LE(frames.thin, 2) << "the gap frame by frame:" << frames.gaps;
      EXPECT_EQ(frames.loading, 0) << "読み込み中… over the page";
      return frames;
    };
    const Frames closing = move(shutting, "closing");
    EXPECT_LE(gap(), 1) << "shut";
    EXPECT_LE(closing.band, 4) << "a band of the old page between the doors:" << closing.gaps;
    EXPECT_FALSE(player.CanSee("読み込み中…")) << "a quick change says nothing of loading";
    if (shut > 0) player.Wait(shut).Sees("読み込み中…");
    const Frames opening = move(doors->Hide(), "opening");
    EXPECT_GE(gap(), 1280) << "open";
    EXPECT_LE(opening.band, 4) << "a band of the next page between the doors:" << opening.gaps;
    EXPECT_LE(opening.wide, 3) << "open while taps do not reach the page:" << opening.gaps;
  }
}

// A page's entrance waits for its pictures for a short while, counted once the page is built and shown: a change that
// asks for long, builds for long or loads a scene spends none of that while behind the blocker or the doors.
TEST_F(ShellJourney, TheWaitForAPagesPicturesBeginsOnceThePageIsShown) {
  for (const bool scene : {false, true}) {
    SCOPED_TRACE(scene ? "a change of scene" : "a change of page");
    // What the last change left of its frames after, which only a window that shows frames counts down.
    for (int frame = 0; frame < EntryPictures::FRAMES_AFTER; ++frame) EntryPictures::FrameShown();
    ASSERT_FALSE(EntryPictures::IsHolding());
    const Params slow{{"initSeconds", 0.6f}};
    const Routine change =
        scene ? PageManager::GoScene("UserRestore", "Page/D", slow) : PageManager::Go("Page/E", slow);
    player.Wait(0.4f);
    EXPECT_TRUE(PageManager::IsLoading());
    EXPECT_FALSE(EntryPictures::IsHolding()) << "the page is still being built";
    Await(change);
    EXPECT_TRUE(EntryPictures::IsHolding()) << "its first frames in the window";
  }
}
}  // namespace
}  // namespace olvane
