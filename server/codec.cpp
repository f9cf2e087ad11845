#include "server/codec.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <nlohmann/json.hpp>

namespace olvane::server {
namespace {

using Json = nlohmann::json;

enum class Hidden { Keep, KeepAtTop, Drop };

Json Convert(const Value& value, Hidden hidden) {
  const Hidden below = hidden == Hidden::Keep ? Hidden::Keep : Hidden::Drop;
  return std::visit(
      [&]<class T>(const T& held) -> Json {
        if constexpr (std::is_same_v<T, std::monostate>) {
          return nullptr;
        } else if constexpr (std::is_same_v<T, List>) {
          Json::array_t items;
          items.reserve(held.size());
          for (const Value& item : held) items.push_back(Convert(item, below));
          return Json(std::move(items));
        } else if constexpr (std::is_same_v<T, Row>) {
          Json object = Json::object();
          for (const auto& [key, item] : held.Columns()) {
            if (hidden != Hidden::Drop || !IsHiddenColumn(key)) object[key] = Convert(item, below);
          }
          return object;
        } else {
          return held;
        }
      },
      value.Variant());
}

Value Convert(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number_integer()) return json.get<std::int64_t>();
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_array()) {
    List items;
    for (const Json& item : json) items.push_back(Convert(item));
    return items;
  }
  if (json.is_object()) {
    Row row;
    for (const auto& item : json.items()) row[item.key()] = Convert(item.value());
    return row;
  }
  return nullptr;
}

}  // namespace

std::string ToJson(const Value& value) {
  return Convert(value, Hidden::Keep).dump(-1, ' ', false, Json::error_handler_t::replace);
}

Value FromJson(std::string_view text) { return Convert(Json::parse(text)); }

std::string ToMessagePack(const Value& value) {
  std::string bytes;
  Json::to_msgpack(Convert(value, Hidden::KeepAtTop), bytes);
  return bytes;
}

Value FromMessagePack(std::string_view bytes) { return Convert(Json::from_msgpack(bytes)); }

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, 16> digest{};
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace olvane::server
