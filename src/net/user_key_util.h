#pragma once

#include <cstddef>
#include <optional>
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

  // A key is a short token that rides in every request's address: the server gives 32 characters, and no key of any
  // server is longer than this. Anything longer, from the file, the save file or an answer, is no key.
  static constexpr std::size_t MOST_KEY_BYTES = 4096;
  static bool IsKey(std::string_view key) { return key.size() <= MOST_KEY_BYTES; }

  static bool ExistsUserKey();
  // Throws when there is none, or when its file cannot be read as a key (longer than a key, or no regular file).
  static std::string UserKey();
  // The key, or none where its file cannot be read as one, which is said once in the log.
  static std::optional<std::string> ReadableUserKey();
  // Throws `DataError` on a text that is no key, before it takes the place of the key kept.
  static void SetUserKey(std::string_view key);
  static void DeleteUserKey();
  // Moves the key of an earlier version into the file, unless the file has one; a text there that is no key stays.
  static void SaveUserKeyInPrivatePathIfNeeded();
  // For development: a device without a key starts as the player that the setting "StartUserKey" names.
  static void AdoptStartUserKey();
};

}  // namespace olvane
