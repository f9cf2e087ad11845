#pragma once

#include <functional>
#include <string>

#include "base/enum.h"
#include "engine/scene/component.h"

namespace olvane {

// Asks the system for a permission, one request at a time.
class AndroidRuntimePermissionRequester : public Component {
  COMPONENT(AndroidRuntimePermissionRequester, Component);

 public:
  // A member's name is part of a stored key.
  NESTED_ENUM(Permission, WRITE_EXTERNAL_STRAGE);
  enum class Result { Granted, Refused, NotExecuted, Error };

  static bool IsPermissionGranted(Permission permission);
  static bool IsPermissionAlreadyRequested(Permission permission);
  static void SavePermissionAlreadyRequested(Permission permission);
  static void GoApplicationDetailsSettings();

  // A refusal for good reports no result: the player is offered the system's settings instead.
  void ShowPermissionPopup(Permission permission, std::function<void(Result)> callback = {});
  // Until the system has answered and that offer, if any, has closed.
  bool IsBusy() const { return isRequesting || settingsOffer.IsRunning(); }

 private:
  void OnPermissionGranted(const std::string& name);
  void OnPermissionRefused(const std::string& name);
  void OnPermissionRefusedPersistent();
  void Report(Result result);

  std::string permissionStr;
  Callback<void(Result)> onResult{this};
  bool isRequesting = false;
  Routine settingsOffer;
};

}  // namespace olvane
