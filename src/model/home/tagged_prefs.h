#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace olvane {

// Preferences with a tag against tampering: a digest of the key, the value, the player's experience and a salt. A
// value whose tag does not fit reads as missing. The player's record must be loaded.
class TaggedPrefs {
 public:
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);

  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static std::vector<int> GetListInt(const std::string& key);
  static std::vector<std::int64_t> GetListLong(const std::string& key);

  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  // An empty list deletes the key.
  static void SetListInt(const std::string& key, const std::vector<int>& values);
  static void SetListLong(const std::string& key, const std::vector<std::int64_t>& values);

  // Notes the experience not yet sent, so that the tags still fit once the server has added it to the player's.
  static void SaveExpForPrivateKey();
};

}  // namespace olvane
