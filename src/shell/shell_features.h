#pragma once

#include <functional>
#include <memory>

#include "base/params.h"
#include "base/rec.h"

namespace olvane {

struct IUnit;
struct IUserUnit;

// What the shell needs of the features above it. The application fills it.
class ShellFeatures {
 public:
  static ShellFeatures& Current();
  static void Use(std::unique_ptr<ShellFeatures> features);

  virtual ~ShellFeatures() = default;

  // The story overlay, for the back key.
  virtual bool IsShowMiniTutorialInfo() = 0;
  virtual bool IsShowStory() = 0;
  virtual void TapStory() = 0;

  virtual void DeleteAllPastNotifications() = 0;

  using Action = std::function<void()>;
  virtual void ShowPurchasePopup(Action onPurchased = {}, Action onFailed = {}, Action onCancel = {}) = 0;
};

}  // namespace olvane
