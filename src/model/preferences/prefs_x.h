#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace olvane {

// Booleans, 64-bit integers and arrays in the device's preferences, in fixed text encodings. A value that cannot be
// read is logged and gives the default or an empty array. An empty array is refused, which leaves the old one stored.
struct PrefsX {
  enum class ArrayType { Float, Int32, Bool, String, Vector2, Vector3, Quaternion, Color };

  static bool SetBool(std::string_view key, bool value);
  static bool GetBool(std::string_view key, bool defaultValue = false);

  static void SetLong(std::string_view key, std::int64_t value);
  static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);

  static bool SetLongArray(std::string_view key, const std::vector<std::int64_t>& values);
  static std::vector<std::int64_t> GetLongArray(std::string_view key);

  static bool SetIntArray(std::string_view key, const std::vector<int>& values);
  static std::vector<int> GetIntArray(std::string_view key, int defaultValue = 0, int defaultSize = 0);

  static bool SetStringArray(std::string_view key, const std::vector<std::string>& values);
  static std::vector<std::string> GetStringArray(std::string_view key);

  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void DeleteKey(std::string_view key);
};

}  // namespace olvane
