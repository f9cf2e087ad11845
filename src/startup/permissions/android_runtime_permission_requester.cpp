/*
 * Asks the system for a runtime permission and turns its answer into a Result for the caller.
 * ShowPermissionPopup keeps the callback and the platform's name for the permission in fields, and
 * the answer handlers compare against that name. As there is one set of fields, isRequesting lets
 * one request run at a time. Whether a permission was requested before is kept in the preferences,
 * apart from this flow.
 */
#include "startup/permissions/android_runtime_permission_requester.h"

#include "base/format.h"
#include "framework/debug.h"
#include "framework/ks_strings.h"
#include "model/preferences/prefs_x.h"
#include "platform/permissions.h"
#include "shell/dialogs/ks_dialog_manager.h"

namespace olvane {
namespace {

using Permission = AndroidRuntimePermissionRequester::Permission;

std::string PlatformName(Permission permission) {
  return permission == Permission::WRITE_EXTERNAL_STRAGE ? RuntimePermissionManager::WRITE_EXTERNAL_STORAGE : "";
}

// The enumerator's name is part of the stored key, so renaming one would lose the record kept
// under the old name.
std::string RequestedKey(Permission permission) {
  return Format("Android.Permission.Requested.{0}", EnumName(permission));
}

}  // namespace

DEFINE_COMPONENT(AndroidRuntimePermissionRequester);

bool AndroidRuntimePermissionRequester::IsPermissionGranted(Permission permission) {
  return RuntimePermissionManager::Current().IsPermissionGranted(PlatformName(permission));
}

bool AndroidRuntimePermissionRequester::IsPermissionAlreadyRequested(Permission permission) {
  return PrefsX::GetBool(RequestedKey(permission));
}

// ShowPermissionPopup does not set this mark; whoever asks has to save it.
void AndroidRuntimePermissionRequester::SavePermissionAlreadyRequested(Permission permission) {
  PrefsX::SetBool(RequestedKey(permission), true);
}

void AndroidRuntimePermissionRequester::GoApplicationDetailsSettings() {
  RuntimePermissionManager::Current().OpenApplicationDetailsSettings();
}

void AndroidRuntimePermissionRequester::ShowPermissionPopup(Permission permission,
                                                            std::function<void(Result)> callback) {
  // A second request is turned away at once with NotExecuted, before it can overwrite the callback
  // and name of the one still running.
  if (isRequesting) {
    if (callback) callback(Result::NotExecuted);
    return;
  }
  isRequesting = true;
  onResult = std::move(callback);
  permissionStr = PlatformName(permission);

  using Answer = RuntimePermissionManager::Answer;
  const auto onAnswer = [self = Ref(this)](Answer answer, const std::string& name) {
    // The answer can arrive after this component is gone, and is then dropped.
    if (!self) return;
    switch (answer) {
      case Answer::Granted: return self->OnPermissionGranted(name);
      case Answer::Refused: return self->OnPermissionRefused(name);
      case Answer::RefusedPersistent: return self->OnPermissionRefusedPersistent();
    }
  };
  try {
    RuntimePermissionManager::Current().ShowPopup(permissionStr, onAnswer);
  } catch (const std::exception& error) {
    Debug::LogWarning(error.what());
    // A popup that fails to open brings no answer, so the error is reported here, which also frees
    // isRequesting for the next request.
    Report(Result::Error);
  }
}

void AndroidRuntimePermissionRequester::OnPermissionGranted(const std::string& name) {
  Debug::Log("granted" + name);
  // An answer that names another permission than the one asked for counts as an error, even if it
  // was granted.
  Report(name == permissionStr ? Result::Granted : Result::Error);
}

void AndroidRuntimePermissionRequester::OnPermissionRefused(const std::string& name) {
  Debug::Log("refused" + name);
  Report(name == permissionStr ? Result::Refused : Result::Error);
}

void AndroidRuntimePermissionRequester::OnPermissionRefusedPersistent() {
  settingsOffer = KsDialogManager::ShowAlertDialog(KsStrings::ANDROID_RUNTIME_PERMISSION_APP_INFO_DOWNLOAD_RESOURCES,
                                                   GoApplicationDetailsSettings, {});
  isRequesting = false;
}

void AndroidRuntimePermissionRequester::Report(Result result) {
  onResult(result);
  isRequesting = false;
}

}  // namespace olvane
