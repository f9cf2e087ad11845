#pragma once

#include <string>

#include "server/call.h"
#include "server/settings.h"
#include "server/value.h"

namespace olvane::server {

// The "_sign" that the form of `call` must carry.
std::string SignatureOf(const Call& call, const Settings& settings);

// What the client checks a guarded table against.
std::string ChecksumOf(const Value& table, const Settings& settings);

}  // namespace olvane::server
