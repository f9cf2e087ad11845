/*
 * Keeps the user key in a private file, with a copy in memory for the run. UserKey reads the file
 * once and then answers from the copy; SetUserKey writes the file and reads it back. A missing
 * file can be filled from the save file or from a development setting.
 */
#include "net/user_key_util.h"

#include <optional>
#include <system_error>
#include <utility>

#include "base/log.h"
#include "base/per_run.h"
#include "net/data.h"
#include "net/local_setting.h"
#include "platform/files.h"
#include "platform/io_util.h"
#include "platform/save_file.h"

namespace olvane {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::string_view USER_KEY = "UserKey";

PerRun<std::optional<std::string>> userKey;
PerRun<bool> isUnreadableSaid;

std::filesystem::path KeyFile() { return IOUtil::GetPrivateDataPath() / LocalSetting::GetUserKeyFileName(); }

void WriteKeyFile(std::string_view key) {
  AtomicFile file(KeyFile(), FileAccess::OwnerOnly);
  // An empty key leaves a file of zero bytes, which still counts for ExistsUserKey.
  if (!key.empty()) file.Append(BYTE_ORDER_MARK);
  file.Append(key);
  file.Sync();
  file.Commit();
}

std::string ReadKeyFile() {
  // Leaves room for the mark's 3 bytes before the longest key: 3 + 4096 = 4099.
  std::string key = ReadAllBytes(KeyFile(), BYTE_ORDER_MARK.size() + UserKeyUtil::MOST_KEY_BYTES);
  if (key.starts_with(BYTE_ORDER_MARK)) key.erase(0, BYTE_ORDER_MARK.size());
  return key;
}

}  // namespace

bool UserKeyUtil::ExistsUserKey() { return std::filesystem::exists(KeyFile()); }

std::string UserKeyUtil::UserKey() {
  if (!*userKey) *userKey = ReadKeyFile();
  return **userKey;
}

std::optional<std::string> UserKeyUtil::ReadableUserKey() {
  try {
    return UserKey();
  } catch (const std::system_error& error) {
    // The exchange returns the old flag while setting it, so only the first failure is logged.
    if (!std::exchange(*isUnreadableSaid, true))
      Log::Warning(std::string("The user key cannot be read: ") + error.what());
    return std::nullopt;
  }
}

void UserKeyUtil::SetUserKey(std::string_view key) {
  if (!IsKey(key)) throw DataError("A user key longer than any key");
  WriteKeyFile(key);
  *userKey = ReadKeyFile();
}

void UserKeyUtil::DeleteUserKey() {
  // The copy goes first: if the removal throws, the next UserKey reads the file again.
  userKey->reset();
  std::filesystem::remove(KeyFile());
}

void UserKeyUtil::SaveUserKeyInPrivatePathIfNeeded() {
  if (ExistsUserKey() || !OldSetting::ExistsUserKey()) return;
  const std::string key = OldSetting::UserKey();
  if (!IsKey(key)) {
    Log::Warning("The save file holds a user key longer than any key: it stays there, unmoved");
    return;
  }
  // Written before the old entry is deleted, so a throw here leaves the key in the save file.
  WriteKeyFile(key);
  OldSetting::DeleteUserKey();
}

void UserKeyUtil::AdoptStartUserKey() {
  const std::string key = LocalSetting::Get("StartUserKey");
  // The length is tested here too, so an overlong setting is passed over instead of making
  // SetUserKey throw.
  if (!key.empty() && IsKey(key) && !LocalSetting::IsToReleaseServer() && !ExistsUserKey()) SetUserKey(key);
}

bool UserKeyUtil::OldSetting::ExistsUserKey() { return SaveFile::Default().Exists(USER_KEY); }
std::string UserKeyUtil::OldSetting::UserKey() { return SaveFile::Default().Load<std::string>(USER_KEY); }
void UserKeyUtil::OldSetting::SetUserKey(const std::string& key) { SaveFile::Default().Save(USER_KEY, key); }
void UserKeyUtil::OldSetting::DeleteUserKey() { SaveFile::Default().Delete(USER_KEY); }

}  // namespace olvane
