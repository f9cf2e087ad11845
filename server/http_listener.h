#pragma once

#include <functional>
#include <memory>

#include "server/call.h"
#include "server/reply.h"

namespace olvane::server {

// The client's end of a request that is being answered.
struct Peer {
  bool HasHungUp() const;

  int socket = -1;
};

// HTTP on the loopback address. Every request has a connection and a thread of its own, so a handler may block.
class HttpListener {
 public:
  using Handler = std::function<Reply(const Call&, Peer)>;

  // Port 0 picks a free one. Throws when the port cannot be had.
  HttpListener(int port, Handler handler);
  // Waits for the handlers that are still running.
  ~HttpListener();

  int Port() const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace olvane::server
