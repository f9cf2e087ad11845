#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/component.h"

namespace olvane {

class WebSheet;

// In pixels from the screen's edges; may be negative.
struct EdgeInsets {
  int top = 0, left = 0, bottom = 0, right = 0;

  bool operator==(const EdgeInsets&) const = default;
};

// What a page tells the app by leading to "scheme://path?query".
struct WebMessage {
  static WebMessage Parse(std::string url, std::string senderUrl);

  std::string rawMessage;
  std::string path;
  std::map<std::string, std::string> args;
  // Of the page that sent it.
  std::string senderUrl;
};

// Shows web pages over the pages and popups, wherever its object is. It runs no script and keeps no history. It starts
// hidden.
class WebView : public Component {
  COMPONENT(WebView, Component);

 public:
  static constexpr char MESSAGE_SCHEME[] = "olvane";
  static constexpr int BACK_KEY = 4;

  // How long a page may take to lay out before it counts as a failed load; for this run.
  static void SetLayoutSeconds(double seconds);
  // Layouts under way on their threads, for drivers that wait for them as for answers.
  static int PagesLayingOut();

  // How an address shows in the log: the game's own pages carry who the player is, which no log line may.
  static void ShowAddressesInTheLogAs(std::function<std::string(std::string_view)> shown);
  // Only pages of the site at that address may send messages; with none set, no page may.
  static void TrustMessagesFrom(std::function<std::string()> site);

  // Offers the back key to the view that is showing. False when the key is still to be handled.
  static bool TakeBackKey();

  // These hold from the next load.
  void SetInsets(EdgeInsets value) { insets = value; }
  // With it, the back key asks `onShouldClose`; without, it goes to `onKeyCode`.
  void SetBackButtonEnabled(bool value) { handlesBackButton = value; }

  // Each ends any load that is under way.
  void Load(std::string url);
  void LoadHtml(std::string html, std::string baseUrl);
  // What `Load` was last given, and where the view is now, after any links.
  const std::string& GivenUrl() const { return givenUrl; }
  const std::string& CurrentUrl() const { return currentUrl; }
  bool IsLoading() const { return loading; }
  // How far the page shown is scrolled; the top before any page shows.
  Vec2 ScrollPosition() const;
  void SetScrollPosition(Vec2 position);

  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  bool IsShown() const { return shown && ActiveAndEnabled(); }

  // Also for a link that was followed, and again after a redirect.
  Callback<void(std::string url)> onLoadBegin{this};
  Callback<void(bool success, std::string errorMessage)> onLoadComplete{this};
  Callback<void(const WebMessage&)> onMessage{this};
  Callback<bool()> onShouldClose{this};
  Callback<void(int keyCode)> onKeyCode{this};

 private:
  void OnEnable() override { SetShown(shown); }
  void OnDisable() override { SetShown(shown); }
  void OnDestroy() override;

  void SetShown(bool value);
  void Follow(std::string url);
  void Begin(const std::string& url);
  Routine Fetch(std::string url);
  Routine Present(std::string html, std::string url);
  void Complete(bool success, std::string errorMessage);
  Rect ScreenArea() const;

  EdgeInsets insets;
  std::string givenUrl;
  std::string currentUrl;
  Ref<WebSheet> sheet;
  // The next page's, while its widgets are being made.
  Ref<WebSheet> building;
  bool shown = false;
  bool loading = false;
  bool handlesBackButton = true;
};

}  // namespace olvane
