#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/value.h"

// How values travel between the two sides: JSON, MessagePack, and the digest, Base64 and cipher that requests use.
namespace olvane::server {

std::string ToJson(const Value& value);
Value FromJson(std::string_view text);

// Leaves out the hidden columns of nested objects; the top level keeps its "_" keys, which are the envelope.
std::string ToMessagePack(const Value& value);
Value FromMessagePack(std::string_view bytes);

std::string Md5Hex(std::string_view bytes);

// Standard Base64 with "=" padding; nullopt when the text is not that.
std::optional<std::string> FromBase64(std::string_view text);

// AES in CBC mode with PKCS#7 padding, the key 16, 24 or 32 bytes long and the vector 16; nullopt when the bytes do not
// decrypt, or the padding is wrong.
std::optional<std::string> DecryptAesCbc(std::string_view key, std::string_view iv, std::string_view bytes);

}  // namespace olvane::server
