#pragma once

#include <functional>
#include <memory>
#include <string>

namespace olvane {

// The permissions that the system grants while the game runs.
class RuntimePermissionManager {
 public:
  enum class Answer { Granted, Refused, RefusedPersistent };
  using OnAnswer = std::function<void(Answer answer, const std::string& permission)>;

  static constexpr char WRITE_EXTERNAL_STORAGE[] = "android.permission.WRITE_EXTERNAL_STORAGE";

  // The desktop form, unless `Use` has put another in its place for this run.
  static RuntimePermissionManager& Current();
  static void Use(std::unique_ptr<RuntimePermissionManager> manager);

  virtual ~RuntimePermissionManager() = default;

  virtual bool IsPermissionGranted(const std::string& permission) = 0;
  // Asks the player. Throws when that cannot be done.
  virtual void ShowPopup(const std::string& permission, OnAnswer onAnswer) = 0;
  virtual void OpenApplicationDetailsSettings() = 0;
};

}  // namespace olvane
