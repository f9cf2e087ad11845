#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/call.h"
#include "server/reply.h"

namespace olvane::server {

// The client's end of a request that is being answered.
struct Peer {
  bool HasHungUp() const;

  int socket = -1;
};

// Why a request with these headers is not served by a server on `port`, or empty: the Host must be a loopback name
// with that port, and a browser must not be sending it for a page of another site.
std::string RefusalOf(std::string_view host, std::string_view origin, std::string_view fetchSite, int port);

// How long a peer may take, and how much the peers may have the listener hold. A connection is closed once its
// request's head or body has not come in time, or its reply has not been taken; these hold however the peer paces its
// bytes.
struct ListenerLimits {
  // From the connection, for the head of its request and for all of it.
  std::chrono::milliseconds head = std::chrono::seconds(10);
  std::chrono::milliseconds request = std::chrono::seconds(20);
  // From the reply's being made to its last byte's being taken.
  std::chrono::milliseconds reply = std::chrono::seconds(60);
  // What the connections that are not with a worker hold in all, of requests coming and replies going: past it, the
  // one that holds most is closed.
  std::size_t mostHeldBytes = std::size_t{256} << 20;
};

// HTTP on the loopback address. Requests are served by a fixed number of threads, so a handler may block, but only a
// few handlers at a time should. A connection's request is read whole, and its reply written, apart from them, so
// peers that are slow to send or to take take no thread; and when more connections are open than there are places,
// the one that has waited longest is closed, so idle peers never keep the game out.
class HttpListener {
 public:
  using Handler = std::function<Reply(const Call&, Peer)>;
  // Told of what the listener turned away or could not serve.
  using Reporter = std::function<void(const std::string&)>;

  using Limits = ListenerLimits;

  static constexpr int kWorkers = 64;
  // The connections that may be open apart from the workers, and the requests that may wait for one.
  static constexpr std::size_t kWaitingConnections = 1024;
  static constexpr std::size_t kLongestBody = 1 << 20;
  // A request's line and headers, to the empty line that ends them.
  static constexpr std::size_t kLongestHead = 64 << 10;

  // Port 0 picks a free one. Throws when the port cannot be had.
  HttpListener(int port, Handler handler, Reporter report, Limits limits = {});
  // Waits for the handlers that are still running.
  ~HttpListener();

  int Port() const;
  // False once the port no longer accepts connections, though it was not closed on purpose.
  bool IsListening() const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace olvane::server
