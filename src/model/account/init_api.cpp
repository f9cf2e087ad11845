/*
 * Posts the `init/…` requests: refreshing the game's data, renewing the session, agreeing to the
 * terms, and moving or restoring an account. Most methods only fill a form and hand the caller's
 * `ok` to `Post`. `Transfer` does more: its own handler checks the answer, stores the new user
 * key, reports back through `Transferred`, and sends the player to the title.
 */
#include "model/account/init_api.h"

#include "framework/ks_strings.h"
#include "model/core/table.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "net/google_account_util.h"
#include "net/request_ui.h"
#include "net/user_key_util.h"

namespace olvane {

RECORD(InitApi::ReloadAnswer, COLUMNS(TosAgree, TosMsg, TosVersion, JustKicked));
RECORD(InitApi::TestUsersAnswer, COLUMNS(Users));
RECORD(InitApi::AssetSizeAnswer, COLUMNS(TotalSize));

namespace {

constexpr const char* TRANSFER_SUCCEEDED = KsStrings::TRANSFER_SUCCESS;

// The order matters: `HandedOverKey` can throw, so it runs before anything on the device changes.
// A bad answer then leaves the present key in place and posts no `Transferred`.
void CompleteTransfer(const std::string& code, const Data& answer) {
  if (ApiCommon::HasError(answer)) return;
  const std::string key = InitApi::HandedOverKey(answer);
  RequestUi::Current().HideCurrentPageWebView();
  UserKeyUtil::SetUserKey(key);
  InitApi::Transferred(code);
  RequestUi::Current().ShowAlertDialog(TRANSFER_SUCCEEDED, [] { RequestUi::Current().RestartAtTitlePage(); });
}

// Both the registering and the restoring use this form, so the same account, question and answer
// give the same two hashes each time. The secret's hash also takes in the account and the
// question's id.
Form RestoreForm(const std::string& account, std::int64_t secretId, const std::string& secretAnswer) {
  return {{"addr_hash", GoogleAccountUtil::GetGoogleAccountHash(account)},
          {"secret_hash", GoogleAccountUtil::GetSecretAnswerHash(account, secretId, secretAnswer)}};
}

}  // namespace

Request InitApi::Reload(OnSuccess ok) { return Post("init/reload", {}, ok); }

Request InitApi::Sync(OnSuccess ok) { return Post("init/sync", {}, ok); }

Request InitApi::Master(OnSuccess ok) { return Post("init/master", {}, ok); }

Request InitApi::Resume(OnSuccess ok) { return Post("init/resume", {}, ok); }

Request InitApi::TestUsers() { return Post("init/test_users"); }

// The two empty braces after the form stand for `ok` and `fail`, so a caller can't hook into this
// one.
Request InitApi::CatchUp() {
  return Post("init/resume", {}, {}, {}, {.loading = LoadingType::None, .ignoreAlert = true});
}

// Takes no callback, since its success handler is fixed: the answer goes to `UpdateSessionToken`.
Request InitApi::SessionReissue() { return Post("init/session_reissue", {}, ApiCommon::UpdateSessionToken); }

Request InitApi::AssetSize(const std::string& files, OnSuccess ok) {
  return Post("init/asset_size", {{"files", files}}, ok);
}

Request InitApi::AgreeTOS(int version, OnSuccess ok) { return Post("init/agree_tos", {{"version", version}}, ok); }

Request InitApi::Transfer(const std::string& code, const std::string& label) {
  // `code` is captured by copy because the handler may run after the caller's string is gone.
  return Post("init/transfer", {{"code", code}, {"label", label}},
              [code](const Data& answer) { CompleteTransfer(code, answer); });
}

Request InitApi::Transferred(const std::string& code, OnSuccess ok) {
  return Post("init/transferred", {{"code", code}}, ok);
}

Request InitApi::RegisterRestoreDataAndroid(const std::string& googleAccount, std::int64_t secretId,
                                            const std::string& secretAnswer, OnSuccess ok) {
  return Post("init/register_restore_data", RestoreForm(googleAccount, secretId, secretAnswer), ok);
}

Request InitApi::RestoreAndroid(const std::string& googleAccount, std::int64_t secretId,
                                const std::string& secretAnswer, OnSuccess ok) {
  return Post("init/restore", RestoreForm(googleAccount, secretId, secretAnswer), ok);
}

Request InitApi::RestoredAndroid(const std::string& googleAccount, OnSuccess ok) {
  return Post("init/restored", {{"addr_hash", GoogleAccountUtil::GetGoogleAccountHash(googleAccount)}}, ok);
}

std::string InitApi::HandedOverKey(const Data& answer) {
  const Data key = answer["key"];
  // The kind is tested first, so a number is refused even if its digits would read as a key.
  if (key.Kind() != DataKind::String || key.ToString().empty() || !UserKeyUtil::IsKey(key.ToString())) {
    throw DataError("The answer holds no user key");
  }
  return key.ToString();
}

}  // namespace olvane
