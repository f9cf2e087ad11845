#include "gacha/gacha_page.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <utility>

#include "base/per_run.h"
#include "base/text.h"
#include "framework/async_manager.h"
#include "framework/debug.h"
#include "framework/times.h"
#include "framework/web_page_urls.h"
#include "gacha/duel/screens.h"
#include "gacha/presentation/screens.h"
#include "gacha/variants/screens.h"
#include "model/analytics/analytics_manager.h"
#include "model/core/answer.h"
#include "model/core/data_manager.h"
#include "model/core/table.h"
#include "model/events/event_term.h"
#include "model/gacha/gacha.h"
#include "model/gacha/gacha_api.h"
#include "model/items/user_item.h"
#include "net/api_common.h"
#include "net/local_setting.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/overlays/block_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/pickers/picker.h"
#include "shell/sound/bgm_names.h"

namespace olvane {
namespace {

// The tickets whose use the analytics hear of.
constexpr std::int64_t REPORTED_TICKETS[] = {1001, 1002, 1006};

struct DebugSwitches {
  bool isGachaSelectDebug = false;
  bool isGachaEffectDebug = false;
};
PerRun<DebugSwitches> debugSwitches;

// The pages before the question that the last draw was sent from, for the way back from its result where the
// presentation has cleared the history: a step back leads to the line-up, as it was left, and never to the question
// again, one tap from a second draw.
PerRun<WebPage> wayBackFromResult;

std::optional<std::int64_t> ParseId(const std::string& text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<bool> ParseFlag(const std::string& text) {
  const std::string lower = ToLower(text);
  if (lower == "true") return true;
  if (lower == "false") return false;
  return std::nullopt;
}

// The draw is kept across the presentation's scenes, for the way back to its result.
void KeepForTheWayBack(const GachaDraw& draw) {
  DataManager::Instance()->SetBeforeSceneParam(ScreenOf<GachaEffectPage>::SCENE,
                                               ScreenParams<GachaEffectPage>({.draw = draw}));
}

void ReportTicketUse(const Rec<Gacha>& gacha) {
  if (!gacha || !gacha->PayItemId) return;
  for (const Rec<UserItem>& ticket : UserItem::GachaTicket()) {
    if (ticket->ItemId != *gacha->PayItemId) continue;
    if (std::ranges::find(REPORTED_TICKETS, ticket->ItemId) != std::end(REPORTED_TICKETS)) {
      AnalyticsManager::DynalystTrackGachaTicketData(false);
    }
    return;
  }
}

}  // namespace

DEFINE_COMPONENT(GachaWebViewCtrl);

void GachaWebViewCtrl::OnReceivedMessage(const WebMessage& message) {
  if (message.path != MESSAGE_PATH) return WebViewCtrl::OnReceivedMessage(message);
  if (std::exchange(drawing, true)) return Debug::Log("gacha: a draw while the last one is on its way is dropped");
  checkRecivedMessage(message);
}

Routine GachaWebViewCtrl::checkRecivedMessage(WebMessage message) {
  co_await NextFrame();
  const auto idText = message.args.find(KEY_GACHA_ID);
  const std::optional<std::int64_t> gachaId = idText == message.args.end() ? std::nullopt : ParseId(idText->second);
  if (!gachaId) {
    drawing = false;
    co_return Debug::Log("gacha: a draw without a valid gacha_id is dropped");
  }
  Debug::Log(fmt::format("gacha_id: {}", *gachaId));
  const Rec<Gacha> gacha = Gacha::Find(*gachaId);

  bool isSkipped = false;
  if (const auto skipped = message.args.find(KEY_SKIPPED); skipped != message.args.end()) {
    const std::optional<bool> flag = ParseFlag(skipped->second);
    if (!flag) {
      drawing = false;
      co_return Debug::Log("gacha: a draw whose skipped is not a flag is dropped");
    }
    isSkipped = *flag;
  }

  OrderedMap<std::string, std::string> arguments;
  for (const auto& [key, value] : message.args) arguments.Set(key, value);
  GachaApi::lots(arguments, Bind(this, &GachaWebViewCtrl::OnLots, gacha, isSkipped),
                 Bind(this, &GachaWebViewCtrl::OnLotsFailed));
}

void GachaWebViewCtrl::OnLots(Rec<Gacha> gacha, bool isSkipped, Data answer) {
  // The page changes to the presentation or the result, whose gate holds taps until it stands.
  drawing = false;
  ReportTicketUse(gacha);
  *wayBackFromResult = {.shown = PagesBefore(), .scrolls = ScrollsBefore()};
  LeaveCurrentPageOutOfTheWayBack();
  const Rec<GachaApi::LotsAnswer> lots = AnswerOf<GachaApi::LotsAnswer>(answer);
  const std::string url = lots->Url;
  if (isSkipped) return SkipGachaEffect(url);
  if (lots->MagicalGacha) return showMagicalGacha(url, answer, gacha);
  ShowGachaEffect(this, url, answer, gacha);
}

void GachaWebViewCtrl::OnLotsFailed() {
  drawing = false;
  if (Alive()) ReloadWebView();
}

void GachaWebViewCtrl::SkipGachaEffect(const std::string& url) {
  PageManager::Go<GachaPage>({.url = url}, {.refreshType = REFRESH_TYPE::Force});
}

void GachaWebViewCtrl::showMagicalGacha(const std::string& url, const Data& answer, const Rec<Gacha>& gacha) {
  const GachaDraw draw{.answer = answer, .url = url, .gacha = gacha};
  KeepForTheWayBack(draw);
  PageManager::GoScene<MagicalGachaPage>(draw, {.refreshType = REFRESH_TYPE::Force});
}

Routine GachaWebViewCtrl::ShowGachaEffect(Host host, std::string url, Data answer, Rec<Gacha> gacha) {
  const GachaDraw draw{.answer = answer, .url = url, .gacha = gacha};
  KeepForTheWayBack(draw);
  PageManager::GoScene<GachaEffectPage>(
      {.draw = draw},
      {.refreshType = REFRESH_TYPE::Force, .clearHistory = true, .addHistory = false, .useTransition = false});
  co_await NextFrame();
}

DEFINE_COMPONENT(GachaPage);

bool GachaPage::IsGachaSelectDebug() { return debugSwitches->isGachaSelectDebug; }
bool GachaPage::IsGachaEffectDebug() { return debugSwitches->isGachaEffectDebug; }

std::string GachaPage::bgm() const { return BgmNames::GachaTop; }

Coroutine<bool> GachaPage::BeforeInit(ChangeParams param) {
  co_await showGachaDebugDialog().HostOn(AsyncManager::Instance());
  co_return true;
}

// A draw's result comes as this page with its address, once the draw's presentation has ended or straight from the
// line-up when it was skipped. Until its view is up the screen takes no tap: the player tapping through the
// presentation would otherwise press the footer under the empty page and never see what they drew.
bool GachaPage::OpensAfterDraw(const Params& param) {
  return PageManager::IsCurrentPage<GachaEffectPage>() || PageManager::IsCurrentPage<DuelGachaPage>() ||
         PageManager::IsCurrentPage<MagicalGachaPage>() ||
         (PageManager::IsCurrentPage<GachaPage>() && !ArgsOf<GachaPage>(param).url.empty());
}

Routine GachaPage::Init(Params param) {
  // The page on screen is still the one left, until the change that builds this one ends.
  const bool afterDraw = OpensAfterDraw(param);
  // A presentation has cleared the history: the way back from its result is put before the result.
  const bool afterPresentation =
      (PageManager::IsCurrentPage<GachaEffectPage>() || PageManager::IsCurrentPage<DuelGachaPage>()) &&
      ArgsOf<GachaPage>(param).shown.empty() && !ArgsOf<GachaPage>(param).url.empty();
  co_await InitWithDefaultUrl(param, KsConst::WEB_PAGE_URL_GACHA_RARE());
  if (afterDraw) co_await WaitForView();
  resultAfterDraw = afterDraw && !PageManager::IsGoingBack();
  if (afterPresentation && webViewCtrl) webViewCtrl->PutBefore(wayBackFromResult->shown, wayBackFromResult->scrolls);
}

Routine GachaPage::AfterInit(Params param) {
  // Held from the moment the result stands, with the scene that holds it.
  if (std::exchange(resultAfterDraw, false)) TakeTheDrawsLastTaps();
  co_await WebViewPage::AfterInit(param);
  co_await gachaDebug();
}

// A player who taps through a presentation, or the duel to its end, goes on tapping at the same beat once the result
// stands: those taps reach nothing for a moment, neither the list nor the footer under the finger, which took the
// player home before the result was read.
Routine GachaPage::TakeTheDrawsLastTaps() {
  const BlockHold hold(BlockHold::ForTapsPastTheEnd{});
  BlockManager::ForgetKeptTap();
  co_await Seconds(TAPS_OF_THE_DRAW_SECONDS);
  BlockManager::ForgetKeptTap();
}

Routine GachaPage::showGachaDebugDialog() {
  if (!LocalSetting::GetGachaEffectDebug()) co_return;
  if (PageManager::IsCurrentPage<GachaEffectPage>() || PageManager::IsCurrentPage<DuelGachaPage>()) co_return;
  co_await KsDialogManager::ShowDialog(
      "ガチャを一覧から選択して実行できるようにしますか？", [] { debugSwitches->isGachaSelectDebug = true; },
      [] { debugSwitches->isGachaSelectDebug = false; });
  co_await KsDialogManager::ShowDialog(
      "ガチャの逆転演出を選択できるようにしますか？", [] { debugSwitches->isGachaEffectDebug = true; },
      [] { debugSwitches->isGachaEffectDebug = false; });
}

Routine GachaPage::gachaDebug() {
  if (!IsGachaSelectDebug()) co_return;
  const RecList<Gacha> gachas = Gacha::Where([](const Gacha& gacha) { return EventTerm::InTerm(gacha, Times::Now()); });
  std::vector<std::string> labels;
  for (const Rec<Gacha>& gacha : gachas) labels.push_back(gacha->Label);
  auto chosen = std::make_shared<std::optional<std::int64_t>>();
  auto closed = std::make_shared<bool>(false);
  Picker::show(labels, [=](std::int64_t index) { *chosen = index; }, "ガチャ選択してください", [=] { *closed = true; });
  while (!*closed && !*chosen) co_await NextFrame();
  if (!*chosen) co_return;

  const Rec<Gacha> gacha = gachas.at(**chosen);
  OrderedMap<std::string, std::string> arguments;
  arguments.Set(GachaWebViewCtrl::KEY_GACHA_ID, std::to_string(gacha->Id));
  const Data answer = co_await GachaApi::lots(arguments);
  if (ApiCommon::HasError(answer)) co_return;
  *wayBackFromResult = {};
  co_await GachaWebViewCtrl::ShowGachaEffect(this, AnswerOf<GachaApi::LotsAnswer>(answer)->Url, answer, gacha);
}

}  // namespace olvane
