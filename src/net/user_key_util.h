#pragma once

#include <string>
#include <string_view>

namespace olvane {

// The credential with which this device acts as one player, kept in a private file.
struct UserKeyUtil {
  // Where earlier versions of the game kept the key: the save file.
  struct OldSetting {
    static bool ExistsUserKey();
    static std::string UserKey();
    static void SetUserKey(const std::string& key);
    static void DeleteUserKey();
  };

  static bool ExistsUserKey();
  // Throws when there is none.
  static std::string UserKey();
  static void SetUserKey(std::string_view key);
  static void DeleteUserKey();
  // Moves the key of an earlier version into the file, unless the file has one.
  static void SaveUserKeyInPrivatePathIfNeeded();
  // For development: a device without a key starts as the player that the setting "StartUserKey" names.
  static void AdoptStartUserKey();
};

}  // namespace olvane
