#pragma once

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

// HTTP on the loopback address. Connections are served by a fixed number of threads, so a handler may block, but only
// a few handlers at a time should.
class HttpListener {
 public:
  using Handler = std::function<Reply(const Call&, Peer)>;
  // Told of what the listener turned away or could not serve.
  using Reporter = std::function<void(const std::string&)>;

  static constexpr int kWorkers = 64;
  // Accepted connections beyond these are answered at once with 503.
  static constexpr std::size_t kWaitingConnections = 1024;
  static constexpr std::size_t kLongestBody = 1 << 20;

  // Port 0 picks a free one. Throws when the port cannot be had.
  HttpListener(int port, Handler handler, Reporter report);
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
