#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace olvane {

// The device's key-value preferences: an integer, a float or a text under each key. A read never fails: a key that
// is missing, damaged or of another type gives the default. A write is stored at once, or throws `StorageError`.
class Preferences {
 public:
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");

  // The writes and deletions that `changes` makes reach the file together: after a stop, all of them or none. Reads
  // inside it see them already.
  static void Together(const std::function<void()>& changes);

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
};

}  // namespace olvane
