// The ways into a screen that tools/check_screens.py refuses outside the screen's ScreenOf; the build fails if it lets
// one of them through. This file is never compiled.
#include "social/profile/screens.h"

namespace olvane {

// A key spelled as a file's own constant, and as one of a namespace's, named by its screen.
constexpr char PARAM_SHOWN[] = "shown";
inline constexpr auto GUILD_PARAM_GUILD_ID = "guild_id";

class NamedByHand : public BasePage {
  // A key spelled in the class that reads it.
  static constexpr char PARAM_USER_ID[] = "user_id";

  void Open(std::int64_t id) {
    // A literal key given to an opener, and a literal scene, after a text that holds an escape.
    Log::Info("opening\n");
    PageManager::GoScene("01_Home", ScreenOf<ProfilePage>::PATH, {{"user_id", id}});
  }

  // A key read back as a type whose name holds parentheses.
  Routine Init(Params param) override { co_return param.GetValueOrDefault<std::function<void()>>("on_shown")(); }

  // A table made by hand, and a key read back by subscript.
  static Params Shown() { return Params{{"shown", true}}; }
  static std::string Named(const Params& param) { return param["user_id"].ToString(); }

  // The same keys spelled by named constants: given to an opener, in a table made by hand, read back, and by subscript.
  void Reopen(std::int64_t id) { PageManager::Go<ProfilePage>({{Keys::USER_ID, id}}); }
  static Params Again() { return Params{{PARAM_SHOWN, true}}; }
  static bool Shown(const Params& param) { return param.GetValueOrDefault<bool>(PARAM_SHOWN); }
  static std::string Renamed(const Params& param) { return param[Keys::USER_ID].ToString(); }

  // A table given beside a screen's path to a helper of this file's own, by a literal and by a named constant.
  void ByHelper(std::int64_t id) {
    Open(ScreenOf<ProfilePage>::PATH, {{"user_id", id}});
    Open(ScreenOf<ProfilePage>::PATH, {{Keys::USER_ID, id}});
  }

  // A key given beside arguments that call functions, and to a popup that a hub makes from a template of its own.
  void Reload(bool first) {
    using Way = ScreenOf<ProfilePage>;
    PageManager::GoScene(first ? Scenes::First() : Scenes::Second(), Way::PATH, {{"user_id", 1}});
    MakePopup(popupTemplate, {{Keys::USER_ID, 1}});
  }

  // A table given to a function made for the screen's class, as a link's way in is, by a literal and by a constant.
  void ByLink() {
    Link(PageOf<ProfilePage>({{"user_id", 1}}));
    Link(PageOf<ProfilePage>({{Keys::USER_ID, 1}}));
  }

  // Not a way into a screen: said over a line that spells none, which hides nothing.
  static constexpr int ROWS = 3;

  // A popup opened by its class's path, not by its class, and one of two by a choice between their paths.
  void Record() { PopupManager::CreatePopup(ScreenOf<UserBattleRecordPopup>::PATH); }
  void Either(bool mine) {
    PopupManager::CreatePopup(mine ? ScreenOf<UserBattleRecordPopup>::PATH : ScreenOf<ProfilePage>::PATH);
  }
};

}  // namespace olvane
