#include "engine/web/web_view.h"

#include <algorithm>
#include <future>

#include "base/per_run.h"
#include "base/text.h"
#include "base/url.h"
#include "engine/render/screen.h"
#include "engine/scene/clock.h"
#include "engine/web/web_sheet.h"
#include "platform/device.h"
#include "platform/http.h"

namespace olvane {
namespace {

using Transfers = std::map<std::string, std::shared_ptr<HttpTransfer>>;

constexpr double TIMEOUT_SECONDS = 30;
// A style sheet may name further ones, and those pictures.
constexpr int MAX_FETCH_ROUNDS = 4;

PerRun<Ref<WebView>> lastShown;

Transfers GetAll(const std::set<std::string>& urls, HttpKind kind) {
  Transfers transfers;
  for (const std::string& url : urls) transfers[url] = HttpClient::Current().Get(url, kind);
  return transfers;
}

Routine Arrival(Host host, Transfers transfers) {
  const double deadline = Clock::RealTime() + TIMEOUT_SECONDS;
  const auto isDone = [](const auto& entry) { return entry.second->isDone; };
  while (!std::ranges::all_of(transfers, isDone) && Clock::RealTime() < deadline) co_await NextFrame();
}

std::string BodyOf(const HttpTransfer& transfer) {
  return transfer.isDone && transfer.error.empty() ? transfer.body : "";
}

// The library takes milliseconds even for a small page, so a page is read and laid out on a thread of its own, and
// handed over the next frame: sooner would make a run differ with the machine's load. Only what the page asks for is
// found first, and a page that asks for nothing is then laid out at once.
Coroutine<std::shared_ptr<PageLayout>> LayOutApart(Host, std::string html, std::string url, Vec2 viewSize,
                                                   PageResources resources, bool wantsFirst, bool onlyWants,
                                                   std::shared_ptr<PageMeasures> measures) {
  measures->Measure(html);
  for (const auto& [source, text] : resources.styleSheets) measures->Measure(text);
  for (;;) {
    // Should this routine be stopped, the future waits for the thread before the values that it reads go.
    std::future<PageLayout> made = std::async(std::launch::async, [&] {
      if (wantsFirst) {
        PageLayout wants = WantsOfPage(html, url, viewSize, resources, measures.get());
        if (!wants.wantedStyleSheets.empty() || !wants.wantedPictures.empty()) return wants;
      }
      return LayOutPage(html, url, viewSize, resources, onlyWants, measures.get());
    });
    co_await NextFrame();
    auto layout = std::make_shared<PageLayout>(made.get());
    if (layout->unmeasured.empty()) co_return layout;
    measures->Measure(layout->unmeasured);
  }
}

// A marker that was appended to the URL may trail the anchor's name.
std::string AnchorOf(std::string_view url) { return PercentDecode(Split(Url::Fragment(url), '&').front()); }

}  // namespace

WebMessage WebMessage::Parse(std::string url, std::string senderUrl) {
  const std::size_t start = std::min(url.find("://"), url.size() - 3) + 3, query = url.find('?', start);
  WebMessage message{.rawMessage = url, .path = url.substr(start, query - start), .senderUrl = std::move(senderUrl)};
  if (query == url.npos) return message;
  for (const std::string& pair : SplitNonEmpty(url.substr(query + 1), '&')) {
    const std::size_t equals = pair.find('=');
    if (equals == pair.npos) continue;
    message.args[PercentDecode(pair.substr(0, equals), true)] = PercentDecode(pair.substr(equals + 1), true);
  }
  return message;
}

DEFINE_COMPONENT(WebView);

bool WebView::TakeBackKey() {
  const Ref<WebView> view = *lastShown;
  if (!view || !view->IsShown()) return false;
  if (!view->handlesBackButton) {
    view->onKeyCode(BACK_KEY);
    return true;
  }
  const bool closes = view->onShouldClose();
  if (closes) view->DestroyComponent();
  return closes;
}

void WebView::Load(std::string url) {
  givenUrl = url;
  Begin(url);
  Fetch(std::move(url));
}

void WebView::LoadHtml(std::string html, std::string baseUrl) {
  Begin(baseUrl);
  Present(std::move(html), std::move(baseUrl));
}

void WebView::OnDestroy() {
  if (sheet) sheet->Object()->Destroy();
}

void WebView::SetShown(bool value) {
  shown = value;
  if (IsShown()) *lastShown = this;
  if (sheet) sheet->SetActive(IsShown());
}

void WebView::Follow(std::string url) {
  const std::string scheme = Url::Scheme(url);
  if (scheme == MESSAGE_SCHEME) return onMessage(WebMessage::Parse(std::move(url), currentUrl));
  if (scheme == "mailto") return Device::Current().OpenUrl(url);
  if (scheme != "http" && scheme != "https") return;

  if (Contains(url, "#") && Url::WithoutFragment(url) == Url::WithoutFragment(currentUrl)) {
    currentUrl = url;
    return sheet->ScrollTo(AnchorOf(url));
  }
  Begin(url);
  Fetch(std::move(url));
}

void WebView::Begin(const std::string& url) {
  StopAllRoutines();
  loading = true;
  onLoadBegin(url);
}

Routine WebView::Fetch(std::string url) {
  const std::shared_ptr<HttpTransfer> transfer = HttpClient::Current().Get(Url::WithoutFragment(url), HttpKind::Page);
  const Transfers awaited{{url, transfer}};
  co_await Arrival(this, awaited);
  if (!transfer->isDone) co_return Complete(false, "timed out");
  if (!transfer->error.empty()) co_return Complete(false, transfer->error);

  if (!transfer->redirectedTo.empty()) {
    url = transfer->redirectedTo;
    onLoadBegin(url);
  }
  Present(transfer->body, url);
}

Routine WebView::Present(std::string html, std::string url) {
  PageResources resources;
  const auto measures = std::make_shared<PageMeasures>();
  std::shared_ptr<PageLayout> layout =
      co_await LayOutApart(this, html, url, ScreenArea().Size(), resources, true, false, measures);
  for (int round = 0; round < MAX_FETCH_ROUNDS; ++round) {
    const Transfers styleSheets = GetAll(layout->wantedStyleSheets, HttpKind::Page),
                    pictures = GetAll(layout->wantedPictures, HttpKind::Picture);
    if (styleSheets.empty() && pictures.empty()) break;
    co_await Arrival(this, styleSheets);
    co_await Arrival(this, pictures);
    for (const auto& [source, transfer] : styleSheets) resources.styleSheets[source] = BodyOf(*transfer);
    for (const auto& [source, transfer] : pictures) resources.pictures[source] = Texture::FromBytes(BodyOf(*transfer));
    layout = co_await LayOutApart(this, html, url, ScreenArea().Size(), resources, false, round + 1 < MAX_FETCH_ROUNDS,
                                  measures);
  }

  if (sheet) sheet->Object()->Destroy();
  sheet = WebSheet::Create(std::move(*layout), ScreenArea());
  sheet->onNavigate = Bind(this, &WebView::Follow);
  sheet->ScrollTo(AnchorOf(url));
  sheet->SetActive(IsShown());
  currentUrl = url;
  Complete(true, "");
}

void WebView::Complete(bool success, std::string errorMessage) {
  loading = false;
  onLoadComplete(success, std::move(errorMessage));
}

Rect WebView::ScreenArea() const {
  return {Vec2(insets.left, insets.bottom), Screen::SIZE - Vec2(insets.right, insets.top)};
}

}  // namespace olvane
