/*
 * Makes MD5 hashes from an account name, joined with a suffix from the settings or with a
 * question's number and answer, and hands the account picked on the device to the callback of the
 * latest request.
 */
#include "net/google_account_util.h"

#include "base/bind.h"
#include "net/local_setting.h"
#include "platform/crypto.h"
#include "platform/device.h"

namespace olvane {

DEFINE_COMPONENT(GoogleAccountUtil);

std::string GoogleAccountUtil::GetGoogleAccountHash(const std::string& account) {
  return Md5Hex(account + LocalSetting::GetAccountHashSuffix());
}

std::string GoogleAccountUtil::GetSecretAnswerHash(const std::string& account, std::int64_t questionId,
                                                   const std::string& answer) {
  // The parts are joined without a separator; another order would change every hash.
  return Md5Hex(account + std::to_string(questionId) + answer);
}

void GoogleAccountUtil::ShowChooseGoogleAccount(std::function<void(std::string)> callback) {
  // Set before the chooser opens, since `OnAccountSelected` answers through this field.
  onResult = std::move(callback);
  Device::Current().ChooseAccount(Bind(this, &GoogleAccountUtil::OnAccountSelected));
}

void GoogleAccountUtil::OnAccountSelected(std::string account) { onResult(std::move(account)); }

}  // namespace olvane
