#include "net/api_request.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <optional>

#include "base/errors.h"
#include "base/format.h"
#include "base/text.h"
#include "engine/scene/apart.h"
#include "engine/scene/clock.h"
#include "framework/debug.h"
#include "framework/ks_log_manager.h"
#include "framework/ks_strings.h"
#include "framework/times.h"
#include "net/local_setting.h"
#include "net/request_ui.h"
#include "net/request_url.h"

namespace olvane {
namespace {

constexpr const char* TAG = "KsNetworkApiManager";
constexpr const char* RUNTIME_HEADER = "X-Runtime";
constexpr int LOGGED_ANSWER_LENGTH = 10000;
// Enough for the longest wait; more would only grow.
constexpr int MAX_COUNTED_FAILURES = 16;

constexpr const char* NO_PATH_TEXT = "サーバーに接続できませんでした";
constexpr const char* TIMEOUT_TEXT = "タイムアウトが発生しました。時間をおいてから再度お試しください。";
constexpr const char* BACK_TO_TITLE_TEXT = "通信中にエラーが発生しました。タイトル画面に戻ります。";

Data ErrorAnswer(const char* message) { return Data::Map({{KsConst::ERRORS, Data::Array({message})}}); }

// No key outside the envelope's own, which all begin with "_".
bool BringsNothing(const Data& answer) {
  const auto entries = answer.ToObject();
  return std::ranges::all_of(entries, [](const auto& entry) { return entry.first.starts_with('_'); });
}

std::string FirstText(const Data& texts) { return texts.Length() > 0 ? texts[0].ToString() : ""; }

// An answer that sends the game back to the title, as the screen that awaits it must read it: with an error list, so
// that nothing it does on a success happens on the way there.
Data AsRefusal(const Data& answer, const std::string& message) {
  if (answer[KsConst::ERRORS].HasValue()) return answer;
  auto entries = answer.ToObject();
  entries.emplace_back(KsConst::ERRORS, Data::Array({Data(message)}));
  return Data::Map(std::move(entries));
}

std::string AnswerForLog(const Data& answer) {
  auto entries = answer.ToObject();
  for (auto& [key, value] : entries) {
    if (key == "key" || key == "_session") value = "***";
  }
  return Utf16Substring(Data::Map(entries).ToString(), 0, LOGGED_ANSWER_LENGTH);
}

}  // namespace

Request ApiRequest::Start(Ref<KsNetworkApiManagerBase> manager, Order order) {
  const auto request = std::make_shared<ApiRequest>();
  request->manager = manager;
  request->order = std::move(order);
  return request->RequestApiConnectCoroutine(manager);
}

Request ApiRequest::RequestApiConnectCoroutine(Host) {
  ShowDisplayBlock();
  try {
    co_return co_await SendAndHandle(manager);
  } catch (const std::exception& error) {
    LogException(error);
    NoteOutcome(false);
    HideDisplayBlock();
    throw;
  }
}

void ApiRequest::NoteOutcome(bool isAnswered, bool broughtNothing) {
  if (!manager->IgnoreConnectError) return;
  manager->failuresInARow = isAnswered ? 0 : std::min(manager->failuresInARow + 1, MAX_COUNTED_FAILURES);
  const double floor = broughtNothing ? startTime + KsNetworkApiManagerBase::POLL_FLOOR_SECONDS : 0;
  manager->nextSendAt = std::max(floor, Clock::Time() + manager->RetryDelay());
}

Request ApiRequest::SendAndHandle(Host) {
  if (order.apiName.empty()) {
    Log("not connect >> ");
    const Data answer = ErrorAnswer(NO_PATH_TEXT);
    order.onError(answer);
    HideDisplayBlock();
    co_return answer;
  }

  if (const double wait = manager->nextSendAt - Clock::Time(); wait > 0) co_await Seconds(static_cast<float>(wait));
  co_await While([&] { return manager->_MutexFlag; });
  // First, so that a form that cannot be built leaves neither the lock nor the indicator behind.
  Send();
  ShowLoading();
  manager->_MutexFlag = true;
  co_await Until([&] { return transfer->isDone || IsOverdue(); });

  if (transfer->isDone) {
    Log("http_status: " + transfer->statusLine);
  } else {
    Debug::Log("timeout");
    transfer.reset();
  }
  // A poll that the server held until it timed out was heard.
  const bool isRefused = transfer && (!transfer->error.empty() || transfer->body.empty());
  if (!transfer || isRefused) {
    HideLoading();
    manager->_MutexFlag = false;
    NoteOutcome(!isRefused);
    co_return co_await HandleFailure(manager);
  }
  // The next request waits until this answer is in, so that answers are taken in the order they were asked for.
  std::optional<Data> read;
  try {
    read = co_await ReadAnswer(manager);
  } catch (const std::exception& error) {
    HideLoading();
    manager->_MutexFlag = false;
    // An answer that cannot be read is one lost, as a cut one is: a quiet manager's poll goes on in its caller's loop,
    // which asks again after a failure's wait, and the screen that awaits any other request takes its failure path, so
    // that no flow that awaits it stops half way with its flags up.
    LogException(error);
    NoteOutcome(false);
  } catch (...) {
    HideLoading();
    manager->_MutexFlag = false;
    throw;
  }
  if (!read) {
    const Data lost = FailureAnswer(NetWork_ErrorType::Error_Other);
    if (manager->IgnoreConnectError) co_return lost;
    co_return co_await TellFailure(manager, lost);
  }
  HideLoading();
  manager->_MutexFlag = false;
  Data answer = std::move(*read);
  NoteOutcome(!answer[KsConst::ERRORS].HasValue(), BringsNothing(answer));
  if (order.options.onTaken && !answer[KsConst::DIRTY].HasValue()) order.options.onTaken(answer);
  co_return co_await HandleAnswer(manager, std::move(answer));
}

void ApiRequest::Send() {
  HttpRequest request{.url = manager->BeforeRequest(manager->UrlBase() + order.apiName), .kind = HttpKind::Answer};
  loggedUrl = UrlForLog(request.url);
  Log("request api >> " + loggedUrl);
  if (order.param) request.form = order.param();
  transfer = HttpClient::Current().Start(std::move(request));
  startTime = Clock::Time();
}

bool ApiRequest::IsOverdue() const { return Clock::Time() - startTime > manager->TIMEOUT_LIMIT_SECONDS; }

Coroutine<Data> ApiRequest::ReadAnswer(Host) {
  if (const auto runtime = transfer->Header(RUNTIME_HEADER); runtime && LocalSetting::GetEnableDebugConsole()) {
    RequestUi::Current().SetXRuntime(UrlForLog(order.apiName), *runtime);
  }
  const bool isNil = transfer->body == "\xC0";
  // Shared with the thread, which a stopped request no longer waits for.
  struct Reading {
    std::atomic<bool> isDone = false;
    std::optional<DecodedAnswer> decoded;
    std::exception_ptr error;
  };
  const auto reading = std::make_shared<Reading>();
  Apart::Start([reading, decode = manager->Decoder(), body = std::move(transfer->body)]() mutable {
    try {
      reading->decoded = decode(std::move(body));
    } catch (...) {
      reading->error = std::current_exception();
    }
    reading->isDone = true;
  });
  do co_await NextFrame();
  while (!reading->isDone);
  if (reading->error) std::rethrow_exception(reading->error);
  const Data answer = manager->AfterRequest(std::move(*reading->decoded));
  // Almost any bytes decode as something: a hotspot's sign-in page must not pass for a success.
  if (!answer.IsObject() && !isNil) throw DataError("The body is not an answer");
  if (answer["_now"].HasValue()) Times::SetServerTime(answer["_now"].ToDateTime());
  if (Debug::IsEnable()) Debug::Log("url: " + loggedUrl + "\ngot: " + AnswerForLog(answer));
  co_return answer;
}

Request ApiRequest::HandleAnswer(Host, Data answer) {
  const Data dirty = answer[KsConst::DIRTY];
  if (dirty.HasValue() || ApiCommon::IsSessionExpired(answer)) {
    const std::string message = dirty.HasValue() ? FirstText(dirty) : ApiCommon::GetSessionExpiredMessage(answer);
    co_await Ended(Alert(message, &KsNetworkApiManagerBase::GoTitlePage));
    co_return AsRefusal(answer, message);
  }
  if (answer["_delay"].HasValue()) co_await AwaitDelay(manager, answer["_delay"].ToDouble());
  co_await NextFrame();
  RequestUi::Current().SetInReview(ApiCommon::IsReview(answer));
  RequestUi::Current().SetRestoreEnabled(ApiCommon::RestoreEnabled(answer));

  if (ApiCommon::IsMaintenance(answer)) {
    KsNetworkApiManagerBase::GoMaintenancePage(answer[KsConst::MAINTENANCE]["url"].ToString());
    answer = ErrorAnswer("");
    order.onError(answer);
  } else if (ApiCommon::IsForceUpdate(answer)) {
    const Data update = answer[KsConst::FORCE_UPDATE];
    const auto toStore = [url = update["url"].ToString()] { KsNetworkApiManagerBase::GoStoreApp(url); };
    co_await Ended(RequestUi::Current().ShowAlertUpDateDialog(
        update["message"].ToString() + KsStrings::UPDATE_APP_ANDROID, toStore));
    answer = ErrorAnswer("");
    order.onError(answer);
  } else if (answer[KsConst::ERRORS].HasValue()) {
    if (!IsMoot()) co_await Ended(Alert(FirstText(answer[KsConst::ERRORS])));
    co_await Ended(order.onError(answer));
  } else {
    co_await Ended(order.onSuccess(answer));
  }
  HideDisplayBlock();
  co_return answer;
}

// The answer may ask for any wait; none holds the blocker longer than the request may take.
Routine ApiRequest::AwaitDelay(Host, double delay) {
  ShowLoading();
  const auto elapsed = static_cast<float>(Clock::Time() - startTime);
  const double longest = std::min(delay, static_cast<double>(manager->TIMEOUT_LIMIT_SECONDS));
  if (const float rest = static_cast<float>(longest) - elapsed; rest > 0) co_await RealSeconds(rest);
  HideLoading();
  if (Debug::IsEnable() || LocalSetting::GetEnableDebugConsole()) {
    Log(Format("{0}:run{1:#.##},req{2:#.##},dly{3:#.##}", UrlForLog(order.apiName), transfer->Header(RUNTIME_HEADER),
               elapsed, delay));
  }
}

Data ApiRequest::FailureAnswer(NetWork_ErrorType type) {
  const char* message = type == NetWork_ErrorType::Error_TimeOut ? TIMEOUT_TEXT : CONNECTION_ERROR_TEXT;
  return Data::Map({{KsConst::ERRORS, Data::Array({message})}, {KsConst::ERRORTYPE, EnumName(type)}});
}

Request ApiRequest::HandleFailure(Host) {
  const Data answer = FailureAnswer(transfer ? NetWork_ErrorType::Error_Other : NetWork_ErrorType::Error_TimeOut);

  // A quiet manager's poll that the server refuses is only polled again, like one that was lost.
  if (transfer && (transfer->status == 500 || transfer->status == 404) && !manager->IgnoreConnectError) {
    if (order.options.ignoreAlert) {
      HideDisplayBlock();
    } else {
      co_await Ended(Alert(BACK_TO_TITLE_TEXT, &KsNetworkApiManagerBase::GoTitlePage));
    }
    co_return answer;
  }
  LogFailure();
  if (manager->IgnoreConnectError) co_return answer;
  co_return co_await TellFailure(manager, answer);
}

Request ApiRequest::TellFailure(Host, Data answer) {
  if (!order.options.ignoreAlert && !IsMoot()) co_await Ended(Alert(FirstText(answer[KsConst::ERRORS])));
  Routine handling;
  try {
    handling = order.onError(answer);
  } catch (const std::exception& error) {
    LogException(error);
  }
  co_await Ended(handling);
  HideDisplayBlock();
  co_return answer;
}

bool ApiRequest::IsMoot() const { return order.options.moot && order.options.moot(); }

// The blocker would keep the player from closing the alert.
Routine ApiRequest::Alert(std::string message, std::function<void()> onClose) {
  HideDisplayBlock();
  return RequestUi::Current().ShowAlertDialog(std::move(message), std::move(onClose));
}

void ApiRequest::LogFailure() const {
  if (!transfer) {
    LogError("timeout >> " + loggedUrl);
  } else if (transfer->error.empty()) {
    LogError("empty response >> " + loggedUrl);
  } else if (transfer->status != 304) {
    LogError(transfer->error + " >> " + loggedUrl);
  }
}

void ApiRequest::LogException(const std::exception& error) const {
  // An exception carries no stack; its type tells where in the road it was thrown.
  LogError(Concat("Message:", error.what(), " StackTrace:", TypeName(typeid(error)), " >> ", loggedUrl));
}

void ApiRequest::Log(const std::string& line) {
  if (const auto log = KsLogManager::InstanceOrNull()) log->Log(TAG, line);
}

void ApiRequest::LogError(const std::string& line) {
  if (const auto log = KsLogManager::InstanceOrNull()) log->LogError(TAG, line);
}

void ApiRequest::ShowDisplayBlock() {
  if (!manager->IgnoreConnectError && !order.options.unasked) blockHold = RequestUi::Current().HoldBlocker();
}

// A request takes back only the one hold it gave, however many of its endings pass here; a request that is dropped
// without an ending, as when the road stops, lets go of it too.
void ApiRequest::HideDisplayBlock() { blockHold.reset(); }

void ApiRequest::ShowLoading() {
  if (!manager->IgnoreConnectError) loadingHold = RequestUi::Current().HoldLoading(order.options.loading);
}

void ApiRequest::HideLoading() { loadingHold.reset(); }

}  // namespace olvane
