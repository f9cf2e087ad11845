/*
 * Hands game requests and channel polls to their network managers, moving the callbacks along. Two
 * further helpers contain exceptions, so that a flow outlives a failed request and a channel's
 * loop outlives a bad push.
 */
#include "net/api.h"

#include <exception>

#include "base/errors.h"
#include "base/log.h"
#include "net/api_request.h"
#include "net/data.h"
#include "net/ks_network_api_manager.h"
#include "net/pub_sub_manager.h"

namespace olvane {
namespace {

std::string ChannelPath(const std::string& secret) { return "sub/" + secret; }

}  // namespace

Request Post(std::string path, Form form, OnSuccess ok, OnError fail, RequestOptions options) {
  return KsNetworkApiManager::Instance()->PostApiConnect(std::move(path), ApiCommon::CreateParam(std::move(form)),
                                                         std::move(ok), std::move(fail), options);
}

Request PostWithoutForm(std::string path, OnSuccess ok, OnError fail, LoadingType loading) {
  return KsNetworkApiManager::Instance()->GetApiConnect(std::move(path), std::move(ok), std::move(fail), loading);
}

Request PollGuildChannel(const std::string& secret, OnSuccess ok) {
  // The failure callback is left empty, so a caller learns of a failed poll only through the
  // request itself.
  return PubSubManager::Instance()->GetApiConnect(ChannelPath(secret), std::move(ok), {}, LoadingType::None);
}

Request PollEventChannel(const std::string& secret, OnSuccess ok) {
  return PubSubEventManager::Instance()->GetApiConnect(ChannelPath(secret), std::move(ok), {}, LoadingType::None);
}

Coroutine<Data> AnswerOrFailure([[maybe_unused]] Host caller, Request request) {
  try {
    // Awaiting inside the try is what brings the request's exception to this handler; handing the
    // request back unawaited would pass it on to the caller.
    co_return co_await request;
  } catch (const std::exception&) {
    co_return ApiRequest::FailureAnswer(NetWork_ErrorType::Error_Other);
  }
}

void TakePush(const Data& push, const std::function<void(const Data&)>& take) {
  // A named local lasts until the function ends and so covers `take`; an unnamed temporary would
  // be gone before it ran.
  const StrictFigures strict;
  try {
    // Whatever `take` changed before it threw stays changed, since nothing is rolled back here.
    take(push);
  } catch (const std::exception&) {
    // Under the type of what broke, so that a push that cannot be read is told from a fault of the code.
    Log::Error("A push that cannot be taken in is lost: " + ErrorText(std::current_exception()));
  }
}

}  // namespace olvane
