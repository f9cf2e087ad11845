#pragma once

// The screens that the shell treats specially derive from one of these, beside their page or popup base.
namespace olvane {

class IHomePage {
 public:
  // The field takes no taps on the interface just now.
  virtual bool IsUIActionBlock() const = 0;
  virtual void OnClickPowder() = 0;

 protected:
  ~IHomePage() = default;
};

// A running battle, which is left or reloaded when the app comes back from the background.
class ILiveBattlePage {
 public:
  virtual bool IsNeedExitBattle() const = 0;
  virtual void ExitBattle() = 0;
  virtual void Reload() = 0;

 protected:
  ~ILiveBattlePage() = default;
};

class IAgreementsPage {
 public:
  virtual void OnClickBackToRegisterPage() = 0;

 protected:
  ~IAgreementsPage() = default;
};

}  // namespace olvane
