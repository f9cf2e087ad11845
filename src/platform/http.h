#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/enum.h"
#include "base/text.h"

namespace olvane {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

// What a transfer fetches, which sets how much it may bring and how long it may take.
NAMED_ENUM(HttpKind, Answer, Picture, Bundle, Sound, Movie, Page);

// A transfer that goes past one of these fails as a broken connection would.
struct HttpLimits {
  // Of the body as it arrives.
  std::size_t maxBytes = 0;
  // From the start to the last byte.
  double deadlineSeconds = 0;
  // Without a byte arriving.
  double stallSeconds = 0;
};

// Body bytes that several transfers may take in all, besides each one's own limit: a transfer that would take more
// fails as one past its limit does. Shared by those transfers, on the thread that polls them.
struct HttpAllowance {
  std::size_t bytes = 0;
  // Once a transfer has failed for want of it.
  bool isSpent = false;
};

struct HttpRequest {
  std::string url;
  // With a form the request is a URL-encoded POST, without one a GET.
  std::optional<HttpFields> form = {};
  HttpFields headers = {};
  // When set, the body goes to this file instead of memory. The file appears only if the transfer succeeds.
  std::filesystem::path downloadTo = {};
  HttpKind kind = HttpKind::Answer;
  std::shared_ptr<HttpAllowance> allowance = nullptr;
  // A redirect is followed only within the request's own scheme, host and port, unless this is set: only a web page
  // and what it shows, which may lead anywhere, set it. A secure request is never led to an insecure one.
  bool followsAnyOrigin = false;
  // Once a body kept in memory has all arrived, whether it is whole: the error to fail the transfer with, empty for a
  // body that is. It is asked on a thread apart from the frames, and the transfer is done once it has answered.
  std::function<std::string(std::string_view body)> check = nullptr;
};

// One request and as much of its answer as has arrived. Dropping the last pointer to it cancels the transfer.
struct HttpTransfer {
  bool isDone = false;
  // Empty on success. A status outside 200-299 is an error too.
  std::string error;
  // 0 and empty when no answer came.
  int status = 0;
  std::string statusLine;
  // Where redirects have led; empty without any.
  std::string redirectedTo;
  HttpFields headers;
  std::string body;
  // From 0 to 1; stays 0 until the end when the server names no length.
  float progress = 0;
  std::size_t receivedBytes = 0;

  // Header names are compared without regard to case.
  std::optional<std::string> Header(std::string_view name) const;
};

// Runs http and https transfers without ever blocking. They advance only inside `Poll`, so even one that fails at
// once is not done in the frame that started it.
class HttpClient {
 public:
  // The desktop form, unless `Use` has put another in its place for this run.
  static HttpClient& Current();
  static void Use(std::unique_ptr<HttpClient> client);
  // A new client of the desktop form, as for one that hands its transfers on to it.
  static std::unique_ptr<HttpClient> Desktop();

  // For this run; each kind has sane ones of its own until then.
  static HttpLimits Limits(HttpKind kind);
  static void SetLimits(HttpKind kind, HttpLimits limits);
  // The seconds that deadlines are counted in: a steady clock, unless the frames give one.
  static void UseClock(double (*seconds)());

  virtual ~HttpClient() = default;

  virtual std::shared_ptr<HttpTransfer> Start(HttpRequest request) = 0;
  std::shared_ptr<HttpTransfer> Get(std::string url, HttpKind kind) {
    return Start({.url = std::move(url), .kind = kind});
  }

  // Called once a frame.
  virtual void Poll() = 0;
  // The number of transfers that are neither done nor cancelled.
  virtual int InFlight() const = 0;
  // For drivers that run frames as fast as they can: sleeps until a transfer can advance or `limit` is over, then
  // polls.
  virtual void WaitForProgress(std::chrono::milliseconds limit) = 0;

  // On the clock of `UseClock`.
  static double Now();
};

// The transfers of a list of requests, taken up one after another in the list's order while the next few already
// travel, so that the network and not the taker sets the pace. Dropping the queue cancels those not taken up.
class HttpQueue {
 public:
  // Enough that a frame finds as many files come as it has room to take up, on a slow machine whose frames are long
  // too; few enough that what has come and waits for the next frame stays a few megabytes of pictures.
  static constexpr std::size_t AHEAD = 16;

  struct Taken {
    std::shared_ptr<HttpTransfer> transfer;
    // On the clock of `UseClock`.
    double startedAt = 0;
  };

  explicit HttpQueue(std::vector<HttpRequest> requests, std::size_t ahead = AHEAD);

  // The transfer of the next request, started now if it had not been yet; it starts the ones after it too, up to
  // `ahead` of them. Throws when every request has been taken.
  Taken Next();
  // How many have not been taken.
  std::size_t Left() const { return requests.size() - taken; }

 private:
  void StartAhead();

  std::vector<HttpRequest> requests;
  std::vector<Taken> started;
  std::size_t ahead;
  std::size_t taken = 0;
};

}  // namespace olvane
