#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace olvane {

// Lets the player pick the account that the game's data is tied to, and makes the hashes that stand for it.
class GoogleAccountUtil : public Component {
  COMPONENT(GoogleAccountUtil, Component);

 public:
  static std::string GetGoogleAccountHash(const std::string& account);
  static std::string GetSecretAnswerHash(const std::string& account, std::int64_t questionId,
                                         const std::string& answer);

  // The callback does not run when the player cancels.
  void ShowChooseGoogleAccount(std::function<void(std::string)> callback);
  void OnAccountSelected(std::string account);

 private:
  Callback<void(std::string)> onResult{this};
};

}  // namespace olvane
