#pragma once

#include "net/api.h"

namespace olvane {

// Brings this device's copy of the game up to date, and moves an account between devices.
struct InitApi {
  static Request Reload(OnSuccess ok = {});
  static Request Sync(OnSuccess ok = {});
  static Request Master(OnSuccess ok = {});
  static Request Resume(OnSuccess ok = {});
  // The same request without indicator or alert, only for the tables that its answer brings.
  static Request CatchUp();
  static Request SessionReissue();
  static Request AssetSize(const std::string& files, OnSuccess ok = {});
  static Request AgreeTOS(int version, OnSuccess ok = {});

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
