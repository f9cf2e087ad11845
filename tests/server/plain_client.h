#pragma once

#include <string>
#include <vector>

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
  // For a server at that address, which ends in "/".
  PlainClient(std::string url, std::string key);

  // Signs the form, reports the versions held, and takes over the answer's versions and session. A player's request
  // outside "init/" is preceded by "init/session_reissue" while the client holds no session.
  Value Post(const std::string& path, Pairs form = {});
  Response Get(const std::string& target) const { return Send(target, nullptr); }
  Response Send(const std::string& target, const std::string* form) const;

  std::string key;
  std::string session;
  Row versions;
  // Whether a request outside "init/" first asks for a session that the client lacks.
  bool signsIn = true;
  // Sent with every request, as "Name: value".
  std::vector<std::string> headers;

 private:
  std::string url;
};

}  // namespace olvane::server
