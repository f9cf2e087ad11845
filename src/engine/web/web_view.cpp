#include "engine/web/web_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "base/log.h"
#include "base/per_run.h"
#include "base/text.h"
#include "base/url.h"
#include "engine/render/screen.h"
#include "engine/scene/clock.h"
#include "engine/web/layout_thread.h"
#include "engine/web/page_budgets.h"
#include "engine/web/page_text.h"
#include "engine/web/web_sheet.h"
#include "platform/device.h"
#include "platform/http.h"

namespace olvane {
namespace {

using Transfers = std::map<std::string, std::shared_ptr<HttpTransfer>>;

constexpr double TIMEOUT_SECONDS = 30;
// A style sheet may name further ones, and those pictures.
constexpr int MAX_FETCH_ROUNDS = 4;
// What a frame makes of a page: a few frames for a page of the game's, under a second for the longest page allowed.
constexpr std::size_t WIDGETS_PER_FRAME = 100;
// Each asks the font twice: a few milliseconds a frame, and a second for a page of the most characters measured.
constexpr std::size_t CHARACTERS_MEASURED_PER_FRAME = 256;

PerRun<Ref<WebView>> lastShown;

Routine Arrival(Host host, Transfers transfers) {
  const double deadline = Clock::RealTime() + TIMEOUT_SECONDS;
  const auto isDone = [](const auto& entry) { return entry.second->isDone; };
  while (!std::ranges::all_of(transfers, isDone) && Clock::RealTime() < deadline) co_await NextFrame();
}

std::size_t BytesReceived(const Transfers& transfers) {
  std::size_t received = 0;
  for (const auto& [url, transfer] : transfers) received += transfer->receivedBytes;
  return received;
}

// A few at a time, so that what is on its way stays within reach of the budget, and none once the budget is spent:
// those left out, and those that could not be had in time, are there but empty.
template <class Budget>
Coroutine<std::map<std::string, typename Budget::Taken>> FetchWithin(Host, std::set<std::string> urls, HttpKind kind,
                                                                     std::shared_ptr<Budget> budget) {
  std::map<std::string, typename Budget::Taken> fetched;
  Transfers running;
  auto next = urls.begin();
  const double deadline = Clock::RealTime() + TIMEOUT_SECONDS;
  // What may arrive meanwhile, failed transfers too, so that those on their way never hold more than the budget has.
  const auto allowance = std::make_shared<HttpAllowance>(HttpAllowance{.bytes = budget->bytes});
  while ((next != urls.end() || !running.empty()) && Clock::RealTime() < deadline) {
    for (; next != urls.end() && running.size() < Budget::AT_ONCE && !budget->isSpent; ++next) {
      HttpRequest request{.url = *next, .kind = kind, .allowance = allowance, .followsAnyOrigin = true};
      if constexpr (requires { &Budget::Check; }) request.check = &Budget::Check;
      running[*next] = HttpClient::Current().Start(std::move(request));
    }
    if (running.empty()) break;
    co_await NextFrame();
    budget->isSpent |= allowance->isSpent;
    if (BytesReceived(running) > budget->bytes) {
      budget->isSpent = true;
      running.clear();
    }
    for (auto entry = running.begin(); entry != running.end();) {
      if (!entry->second->isDone) {
        ++entry;
        continue;
      }
      fetched[entry->first] = budget->Take(*entry->second);
      entry = running.erase(entry);
    }
  }
  for (const std::string& url : urls) fetched.try_emplace(url);
  co_return fetched;
}

struct Settings {
  double layoutSeconds = 5;
  std::function<std::string()> ownSite;
  std::function<std::string(std::string_view)> addressForLog;
};

PerRun<Settings> settings;

// An address as the log may show it: without what it carries of the player, and nothing at all when no form was set.
std::string ForLog(std::string_view url) {
  if (settings->addressForLog) return settings->addressForLog(url);
  return std::string(url.substr(0, url.find_first_of("?#")));
}

// What a page is laid out from, which its layouts share with their threads.
struct PageToLayOut {
  std::string html;
  std::string url;
  PageResources resources;
};

// The library takes milliseconds even for a small page, and a page of nested tables can take minutes, so a page is read
// and laid out on a thread of its own while the frames go on, and handed over at the first frame after it is done,
// never sooner: sooner would make a run differ with the machine's load. Only what the page asks for is found first, and
// a page that asks for nothing is then laid out at once. A layout past the budget is given up, and then there is no
// page. The characters that the measures lack, of the page and its sheets first and then of what the layout made, are
// found on the thread as well, and measured a few in each frame, as each asks the font.
Coroutine<std::shared_ptr<PageLayout>> LayOutApart(Host, std::string html, std::string url, Vec2 viewSize,
                                                   PageResources resources, bool wantsFirst, bool onlyWants,
                                                   std::shared_ptr<PageMeasures> measures) {
  const auto page =
      std::make_shared<const PageToLayOut>(PageToLayOut{std::move(html), std::move(url), std::move(resources)});
  bool hasLookedAtTexts = false;
  for (;;) {
    while (!LayoutThread::MayStartAnother()) co_await NextFrame();
    // The thread may outlive the routine, so it holds what it reads.
    LayoutThread made(
        [page, viewSize, wantsFirst, onlyWants, measures, hasLookedAtTexts](const LayoutStop& stop) {
          if (!hasLookedAtTexts) {
            PageLayout lacking;
            measures->AddLacking(page->html, lacking.unmeasured);
            for (const auto& [source, text] : page->resources.styleSheets) {
              measures->AddLacking(text, lacking.unmeasured);
            }
            if (!lacking.unmeasured.empty()) return lacking;
          }
          if (wantsFirst) {
            PageLayout wants = WantsOfPage(page->html, page->url, viewSize, page->resources, measures.get(), stop);
            if (!wants.wantedStyleSheets.empty() || !wants.wantedPictures.empty()) return wants;
          }
          return LayOutPage(page->html, page->url, viewSize, page->resources, onlyWants, measures.get(), stop);
        },
        settings->layoutSeconds);
    do co_await NextFrame();
    while (!made.IsDone());
    hasLookedAtTexts = true;
    std::shared_ptr<PageLayout> layout;
    try {
      layout = std::make_shared<PageLayout>(made.Take());
    } catch (const PageLayoutStopped& stopped) {
      Log::Warning(fmt::format("Gave up laying out {}, which {} (the budget is {} s)", ForLog(page->url),
                               stopped.what(), settings->layoutSeconds));
      co_return nullptr;
    }
    if (layout->unmeasured.empty()) co_return layout;
    const std::u32string_view lacking = layout->unmeasured;
    for (std::size_t from = 0; from < lacking.size(); from += CHARACTERS_MEASURED_PER_FRAME) {
      if (from > 0) co_await NextFrame();
      measures->Measure(lacking.substr(from, CHARACTERS_MEASURED_PER_FRAME));
    }
  }
}

// Only the address, the subject and the text of a mail link reach the mail program: any other field, such as a file to
// attach, is left out.
void OpenMail(std::string_view link) {
  link.remove_prefix(std::min(link.find(':') + 1, link.size()));
  const std::size_t query = std::min(link.find('?'), link.size());
  std::map<std::string, std::string> fields;
  for (const std::string& pair : SplitNonEmpty(link.substr(std::min(query + 1, link.size())), '&')) {
    const std::size_t equals = std::min(pair.find('='), pair.size());
    const std::string name = ToLower(PercentDecode(pair.substr(0, equals)));
    if (name == "subject" || name == "body") {
      fields[name] = PercentDecode(pair.substr(std::min(equals + 1, pair.size())));
    } else {
      Log::Warning("Left a field other than the subject and the text out of a mail link");
    }
  }
  Device::Current().OpenMail(PercentDecode(link.substr(0, query)), fields["subject"], fields["body"]);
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

void WebView::SetLayoutSeconds(double seconds) { settings->layoutSeconds = seconds; }

int WebView::PagesLayingOut() { return LayoutThread::Running(); }

void WebView::ShowAddressesInTheLogAs(std::function<std::string(std::string_view)> shown) {
  settings->addressForLog = std::move(shown);
}

void WebView::TrustMessagesFrom(std::function<std::string()> site) { settings->ownSite = std::move(site); }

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

Vec2 WebView::ScrollPosition() const { return sheet ? sheet->ScrollPosition() : Vec2(0); }

void WebView::SetScrollPosition(Vec2 position) {
  if (sheet) sheet->SetScrollPosition(position);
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
  if (building) building->Object()->Destroy();
}

void WebView::SetShown(bool value) {
  shown = value;
  if (IsShown()) *lastShown = this;
  if (sheet) sheet->SetActive(IsShown());
}

void WebView::Follow(std::string url) {
  const std::string scheme = Url::Scheme(url);
  const bool isOwnPage = settings->ownSite && Url::SameOrigin(currentUrl, settings->ownSite());
  if (scheme == MESSAGE_SCHEME) {
    WebMessage message = WebMessage::Parse(std::move(url), currentUrl);
    // Its query may hold what the player typed, so it stays out of the log.
    if (!isOwnPage) {
      return Log::Warning(fmt::format("Dropped the message \"{}\" of a page that is not the game's", message.path));
    }
    return onMessage(message);
  }
  if (scheme == "mailto") {
    if (!isOwnPage) return Log::Warning("Dropped a mail link of a page that is not the game's");
    return OpenMail(url);
  }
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
  if (building) building->Object()->Destroy();
  building = nullptr;
  loading = true;
  onLoadBegin(url);
}

Routine WebView::Fetch(std::string url) {
  if (const std::string scheme = Url::Scheme(url); scheme != "http" && scheme != "https") {
    Log::Warning(fmt::format("Refused to load a page of scheme \"{}\"", scheme));
    co_return Complete(false, "not a web address");
  }
  // A page may lead anywhere; where it ended decides what it may ask of the game.
  const std::shared_ptr<HttpTransfer> transfer =
      HttpClient::Current().Start({.url = Url::WithoutFragment(url), .kind = HttpKind::Page, .followsAnyOrigin = true});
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
  if (!layout) co_return Complete(false, "the page took too long to lay out");
  const auto pictureBudget = std::make_shared<PictureBudget>();
  const auto styleBudget = std::make_shared<StyleBudget>();
  for (int round = 0; round < MAX_FETCH_ROUNDS; ++round) {
    if (layout->wantedStyleSheets.empty() && layout->wantedPictures.empty()) break;
    resources.styleSheets.merge(co_await FetchWithin(this, layout->wantedStyleSheets, HttpKind::Page, styleBudget));
    resources.pictures.merge(co_await FetchWithin(this, layout->wantedPictures, HttpKind::Picture, pictureBudget));
    layout = co_await LayOutApart(this, html, url, ScreenArea().Size(), resources, false, round + 1 < MAX_FETCH_ROUNDS,
                                  measures);
    if (!layout) co_return Complete(false, "the page took too long to lay out");
  }

  // What the last round still wants waits for a round that never comes.
  if (layout->isLeavingOut || !layout->wantedStyleSheets.empty() || !layout->wantedPictures.empty())
    Log::Warning(fmt::format("{} asks for more pictures or style sheets than a page fetches", ForLog(url)));
  if (pictureBudget->isSpent)
    Log::Warning(fmt::format("{} holds more in pictures than a page may, and the rest are left out", ForLog(url)));
  if (styleBudget->isSpent)
    Log::Warning(fmt::format("{} holds more in style sheets than a page may, and the rest are left out", ForLog(url)));
  if (layout->isCutShort)
    Log::Warning(fmt::format("{} holds more than a page shows, and the rest is left out", ForLog(url)));
  building = WebSheet::Create(std::move(*layout), ScreenArea());
  building->SetActive(false);
  while (!building->BuildMore(WIDGETS_PER_FRAME)) co_await NextFrame();
  if (sheet) sheet->Object()->Destroy();
  sheet = std::exchange(building, nullptr);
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
