#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// For a type that lists its members with NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT, so that one that is missing from
// the text keeps its initial value. Slow to compile: include it from .cpp files only.
namespace olvane::KsCommon::Serializer {

template <class T>
std::string SerializeToJson(const T& object) {
  return nlohmann::json(object).dump();
}

// Throws on a text that is not JSON of that type.
template <class T>
T DeserializeFromJson(std::string_view text) {
  return nlohmann::json::parse(text).get<T>();
}

}  // namespace olvane::KsCommon::Serializer
