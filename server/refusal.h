#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "server/value.h"

namespace olvane::server {

// Ends a handler with "_errors". Nothing is rolled back, so a handler checks before it changes the world.
struct Refusal : std::runtime_error {
  explicit Refusal(const std::string& message, std::optional<int> code = {}, Row keys = {})
      : runtime_error(message), code(code), keys(std::move(keys)) {}

  std::optional<int> code;
  // Beside "_errors", such as "gohome".
  Row keys;
};

inline void Require(bool condition, const std::string& message, std::optional<int> code = {}) {
  if (!condition) throw Refusal(message, code);
}

}  // namespace olvane::server
