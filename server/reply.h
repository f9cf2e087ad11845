#pragma once

#include <optional>
#include <string>

#include "server/value.h"

namespace olvane::server {

// What goes back over the connection for one request.
struct Reply {
  enum class Delivery { Whole, Cut, Dropped };

  int status = 200;
  std::string contentType = "text/plain; charset=utf-8";
  std::string body;
  std::string location;
  // An API answer, which becomes the body when it is sent.
  std::optional<Row> answer;
  Delivery delivery = Delivery::Whole;
  // Set when the fault is a programmer's, on either side: a bad signature, a missing field, a broken data file.
  std::string problem;
};

}  // namespace olvane::server
