#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/core/record.h"
#include "net/api.h"

namespace olvane {

struct User;

// Brings this device's copy of the game up to date, and moves an account between devices.
struct InitApi {
  // What the answer of `Reload` says beside its tables: whether the player has agreed to the current terms (and if not,
  // their text and version), and whether they were removed from their guild since their last start.
  struct ReloadAnswer : Record<ReloadAnswer> {
    std::optional<bool> TosAgree;
    std::optional<std::string> TosMsg;
    std::optional<int> TosVersion;
    std::optional<bool> JustKicked;
  };
  // The answer of `TestUsers`.
  struct TestUsersAnswer : Record<TestUsersAnswer> {
    RecList<User> Users;
  };

  static Request Reload(OnSuccess ok = {});
  static Request Sync(OnSuccess ok = {});
  static Request Master(OnSuccess ok = {});
  static Request Resume(OnSuccess ok = {});
  // The same request without indicator or alert, only for the tables that its answer brings.
  static Request CatchUp();
  static Request SessionReissue();
  // The answer of `AssetSize`: the bytes that the files would take, or none when the server cannot say.
  struct AssetSizeAnswer : Record<AssetSizeAnswer> {
    std::optional<std::int64_t> TotalSize;
  };
  static Request AssetSize(const std::string& files, OnSuccess ok = {});
  static Request AgreeTOS(int version, OnSuccess ok = {});
  // The players that a developer may start as, on a server that offers them.
  static Request TestUsers();

  // On success this device becomes the player who issued the code, and returns to the title.
  static Request Transfer(const std::string& code, const std::string& label);
  static Request Transferred(const std::string& code, OnSuccess ok = {});

  // Only hashes of the account and the answer are sent.
  static Request RegisterRestoreDataAndroid(const std::string& googleAccount, std::int64_t secretId,
                                            const std::string& secretAnswer, OnSuccess ok = {});
  static Request RestoreAndroid(const std::string& googleAccount, std::int64_t secretId,
                                const std::string& secretAnswer, OnSuccess ok = {});
  static Request RestoredAndroid(const std::string& googleAccount, OnSuccess ok = {});

  // The key that a transfer's or a restore's answer hands over. Anything but a text would lock the player out of the
  // account that this device has now, so it throws `DataError` instead.
  static std::string HandedOverKey(const Data& answer);
};

}  // namespace olvane
