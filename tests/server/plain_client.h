#pragma once

#include <string>

#include "tests/support/test_server.h"

namespace olvane::server {

// Speaks the protocol to a server with none of the game's code.
class PlainClient {
 public:
  struct Response {
    int status = 0;  // 0 when the transfer failed
    std::string body;
  };

  explicit PlainClient(const TestServer& server, std::string key = "dev-player-1");

  // Signs the form, reports the versions held, and takes over the answer's versions and session.
  Value Post(const std::string& path, Pairs form = {});
  Response Get(const std::string& target) const { return Send(target, nullptr); }
  Response Send(const std::string& target, const std::string* form) const;

  std::string key;
  std::string session;
  Row versions;

 private:
  std::string url;
};

}  // namespace olvane::server
