#include "engine/web/web_view.h"

#include <algorithm>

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

Transfers GetAll(const std::set<std::string>& urls) {
  Transfers transfers;
  for (const std::string& url : urls) transfers[url] = HttpClient::Current().Get(url);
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
  const std::shared_ptr<HttpTransfer> transfer = HttpClient::Current().Get(Url::WithoutFragment(url));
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
  PageLayout layout = WantsOfPage(html, url, ScreenArea().Size(), resources);
  if (layout.wantedStyleSheets.empty() && layout.wantedPictures.empty()) {
    layout = LayOutPage(html, url, ScreenArea().Size(), resources);
  }
  for (int round = 0; round < MAX_FETCH_ROUNDS; ++round) {
    const Transfers styleSheets = GetAll(layout.wantedStyleSheets), pictures = GetAll(layout.wantedPictures);
    if (styleSheets.empty() && pictures.empty()) break;
    co_await Arrival(this, styleSheets);
    co_await Arrival(this, pictures);
    for (const auto& [source, transfer] : styleSheets) resources.styleSheets[source] = BodyOf(*transfer);
    for (const auto& [source, transfer] : pictures) resources.pictures[source] = Texture::FromBytes(BodyOf(*transfer));
    // Laying the page out again takes a frame of its own, apart from the arrivals' reading and the sheet's making.
    co_await NextFrame();
    layout = LayOutPage(html, url, ScreenArea().Size(), resources, round + 1 < MAX_FETCH_ROUNDS);
    co_await NextFrame();
  }
  const std::shared_ptr<const void> parsed = std::exchange(layout.parsed, nullptr);

  if (sheet) sheet->Object()->Destroy();
  sheet = WebSheet::Create(std::move(layout), ScreenArea());
  sheet->onNavigate = Bind(this, &WebView::Follow);
  sheet->ScrollTo(AnchorOf(url));
  sheet->SetActive(IsShown());
  currentUrl = url;
  Complete(true, "");
  co_await NextFrame();
}

void WebView::Complete(bool success, std::string errorMessage) {
  loading = false;
  onLoadComplete(success, std::move(errorMessage));
}

Rect WebView::ScreenArea() const {
  return {Vec2(insets.left, insets.bottom), Screen::SIZE - Vec2(insets.right, insets.top)};
}

}  // namespace olvane
