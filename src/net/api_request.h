#pragma once

#include <memory>
#include <string>

#include "net/ks_network_api_manager_base.h"
#include "platform/http.h"

namespace olvane {

constexpr const char* CONNECTION_ERROR_TEXT = "通信中にエラーが発生しました。時間をおいてから再度お試しください。";

// The course of one request: waiting for its turn, the transfer, and what the player and the caller then get to see.
class ApiRequest : public std::enable_shared_from_this<ApiRequest> {
 public:
  struct Order {
    std::string apiName;
    // Empty for a GET.
    ApiCommon::FormFactory param;
    OnSuccess onSuccess;
    OnError onError;
    RequestOptions options;
  };

  static Request Start(Ref<KsNetworkApiManagerBase> manager, Order order);
  // What stands for the answer that a failed transfer did not bring.
  static Data FailureAnswer(NetWork_ErrorType type);
  static void Log(const std::string& line);
  static void LogError(const std::string& line);

 private:
  Request RequestApiConnectCoroutine(Host);
  Request SendAndHandle(Host);
  void Send();
  bool IsOverdue() const;

  // Decodes the body apart from the frames, and takes what it gives in at a frame.
  Coroutine<Data> ReadAnswer(Host);
  Request HandleAnswer(Host, Data answer);
  Routine AwaitDelay(Host, double delay);
  Request HandleFailure(Host);
  // Tells a failed connection's answer to the player and the caller.
  Request TellFailure(Host, Data answer);
  // Counts what backs a quiet manager's next request off.
  void NoteOutcome(bool isAnswered, bool broughtNothing = false);
  void LogFailure() const;
  void LogException(const std::exception& error) const;
  Routine Alert(std::string message, std::function<void()> onClose = {});

  bool IsMoot() const;
  void ShowDisplayBlock();
  void HideDisplayBlock();
  void ShowLoading();
  void HideLoading();

  Ref<KsNetworkApiManagerBase> manager;
  Order order;
  std::string loggedUrl;
  // Null after a time-out.
  std::shared_ptr<HttpTransfer> transfer;
  double startTime = 0;
  std::shared_ptr<void> blockHold;
  std::shared_ptr<void> loadingHold;
};

}  // namespace olvane
