#include <unistd.h>

#include <filesystem>

#include "base/per_run.h"
#include "platform/device.h"
#include "platform/paths.h"
#include "platform/permissions.h"

namespace olvane {
namespace {

// A desktop asks nobody: the game may store its data if it can write to its folder, whose rights the player changes in
// the file manager.
class DesktopPermissions : public RuntimePermissionManager {
  bool IsPermissionGranted(const std::string& permission) override {
    std::error_code ignored;
    std::filesystem::create_directories(Paths::Data(), ignored);
    return permission == WRITE_EXTERNAL_STORAGE && access(Paths::Data().c_str(), W_OK) == 0;
  }

  void ShowPopup(const std::string& permission, OnAnswer onAnswer) override {
    onAnswer(IsPermissionGranted(permission) ? Answer::Granted : Answer::RefusedPersistent, permission);
  }

  void OpenApplicationDetailsSettings() override { Device::Current().OpenDataFolder(Paths::Data()); }
};

PerRun<std::unique_ptr<RuntimePermissionManager>> current;

}  // namespace

RuntimePermissionManager& RuntimePermissionManager::Current() {
  if (!*current) *current = std::make_unique<DesktopPermissions>();
  return **current;
}

void RuntimePermissionManager::Use(std::unique_ptr<RuntimePermissionManager> manager) { *current = std::move(manager); }

}  // namespace olvane
