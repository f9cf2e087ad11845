/*
 * Starts the client by joining the lower layers to the managers above them. The constructor builds
 * the engine, applies the settings, then hands the network, web, input and tracking code the hooks
 * through which they reach pages, popups, the tutorial and the story. With the hooks in place it
 * adds the managers' scene and loads the title scene. Control then goes back to the owner, who
 * runs the engine.
 */
#include "app/app.h"

#include "app/app_shell_features.h"
#include "app/shell_request_ui.h"
#include "common/story/story_manager.h"
#include "engine/content/scenes.h"
#include "engine/input/touch_area.h"
#include "engine/input/touch_router.h"
#include "engine/web/web_view.h"
#include "framework/debug.h"
#include "framework/track_button_click.h"
#include "framework/web_page_urls.h"
#include "model/analytics/analytics_manager.h"
#include "model/core/model_table_sync.h"
#include "model/events/detect_event_term.h"
#include "net/local_setting.h"
#include "net/request_url.h"
#include "net/user_key_util.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/tutorial/tutorial_manager.h"
#include "startup/title/screens.h"
#include "startup/tutorial/game_tutorial_script.h"

namespace olvane {
namespace {

// Gives the button tracking the two things it asks for: the class name of the page on show and a
// way to report an event.
class ButtonTracker final : public TrackButtonClick::Tracker {
  std::optional<std::string> CurrentPageClassName() const override {
    const Ref<BasePage> page = PageManager::GetCurrentPage();
    // With no current page the answer is nullopt, not an empty name.
    return page ? std::optional<std::string>(page->Class().name) : std::nullopt;
  }

  void ReportButtonEvent(const std::string& eventName, const std::string& buttonName) override {
    AnalyticsManager::UsageTrackEventButton(eventName, buttonName);
  }
};

}  // namespace

App::App(Window& window, std::string_view settings) : engine(window) {
  // Has to come first: the transfer limits, the layout seconds and the frame pacing below are read
  // from LocalSetting, and would miss an override made later.
  LocalSetting::Override(settings);
  for (const HttpKind kind : EnumValues<HttpKind>()) HttpClient::SetLimits(kind, LocalSetting::GetTransferLimits(kind));
  WebView::SetLayoutSeconds(LocalSetting::GetPageLayoutSeconds());
  engine.PaceByWork(LocalSetting::GetFramesPacedByWork());
  WebView::TrustMessagesFrom(&KsConst::BaseUrl);
  WebView::ShowAddressesInTheLogAs(&UrlForLog);
  UserKeyUtil::AdoptStartUserKey();
  TableSync::Use(std::make_unique<ModelTableSync>());
  ShellFeatures::Use(MakeShellFeatures());
  TrackButtonClick::SetTracker(std::make_unique<ButtonTracker>());
  RequestUi::Use(MakeShellRequestUi());
  DetectEventTerm::SetTutorialTest(TutorialManager::NowTutorial);
  TouchArea::SetCover(PopupManager::IsUnderOpenPopup);
  // Either manager can say that an object is still opening: the popups are asked first, and the
  // pages only if they say no.
  TouchArea::SetStillOpening([](const SceneObject& object) {
    return PopupManager::IsStillOpening(object) || PageManager::HoldsTouchesOf(object);
  });
  TouchRouter::SetScreen(PageManager::PageUnderTaps);
  TouchRouter::SetTellMissedTap([] { Debug::Log("finished a tap >> on nothing"); });
  // News other than Kept and HandedOn is logged as let go.
  TouchRouter::SetTellKeptTap([](TouchRouter::KeptTapNews news) {
    Debug::Log(news == TouchRouter::KeptTapNews::Kept       ? "finished keeping a tap >> kept"
               : news == TouchRouter::KeptTapNews::HandedOn ? "finished keeping a tap >> handed on"
                                                            : "finished keeping a tap >> let go");
  });
  TouchArea::SetBeforeTouchDown(PopupManager::NoteGoneWindows);
  // Spares what the tutorial points at and what lies on the story's overlay.
  TouchArea::SetSparedByWakes([](const SceneObject& object) {
    return TutorialManager::IsPointedAt(object) || StoryManager::IsOnOverlay(object);
  });

  // Not a way into a screen: the scene of the managers, which stays under every other and shows no page.
  Scenes::Add("Managers");
  // The script is set before the title scene loads, so that it is already there for the first
  // screen.
  TutorialManager::UseScript(std::make_shared<GameTutorialScript>());
  Scenes::LoadNow(ScreenOf<TitlePage>::SCENE);
}

// The body runs before the members are destroyed, so the engine is still whole when it is told to
// quit.
App::~App() { engine.Quit(); }

}  // namespace olvane
