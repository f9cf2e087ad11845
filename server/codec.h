#pragma once

#include <string>
#include <string_view>

#include "server/value.h"

namespace olvane::server {

std::string ToJson(const Value& value);
Value FromJson(std::string_view text);

// Leaves out the hidden columns of nested objects; the top level keeps its "_" keys, which are the envelope.
std::string ToMessagePack(const Value& value);
Value FromMessagePack(std::string_view bytes);

std::string Md5Hex(std::string_view bytes);

}  // namespace olvane::server
