#pragma once

#include <string>
#include <string_view>

#include "net/data.h"

namespace olvane {

// JSON text as the MessagePack bytes that the server would send. Keys keep their order.
std::string PackJson(std::string_view json);
// JSON text as a decoded answer: `JsonData(R"({"user": {"id": 1}})")`.
Data JsonData(std::string_view json);

}  // namespace olvane
