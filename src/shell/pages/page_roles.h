#pragma once

#include "engine/scene/world.h"
#include "shell/pages/base_page.h"

// The screens that the shell treats specially derive from one of these, beside their page base.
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

// Null unless there is a page and it has that role. Not to be kept.
template <class Role>
Role* RoleOf(const Ref<BasePage>& page) {
  return page ? dynamic_cast<Role*>(&*page) : nullptr;
}

// Also finds one that has been left and is hidden.
inline IHomePage* FindHomePage() {
  for (const Ref<BasePage>& page : World::FindComponents<BasePage>()) {
    if (IHomePage* home = RoleOf<IHomePage>(page)) return home;
  }
  return nullptr;
}

}  // namespace olvane
