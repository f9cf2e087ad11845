#pragma once

#include <functional>

#include "base/enum.h"
#include "model/user/user.h"
#include "net/data.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Label;

// Asks before a follow, and offers a silent one once the open follows are full.
class FavActionPopup : public BasePopup {
  COMPONENT(FavActionPopup, BasePopup);

 public:
  // 1 and 10 are flags, as in the server's `_error_code` of a refused follow.
  NESTED_ENUM(UI_TYPE, NORMAL = 0, FOLLOW_MAX = 1, SILENT_MAX = 10, FOLLOW_SILENT_MAX = 11, BLOCK = 100);
  static bool IsUiType(int value);

  void Init(Params param) override;
  bool IsSilent() const { return isSilent; }
  // Whether the question counts the open follows, as it does while they are not full.
  bool CountsFollows() const { return uiType == UI_TYPE::NORMAL || uiType == UI_TYPE::SILENT_MAX; }

 private:
  void ShowLayout();
  void OnClickSilentCheck();
  void OnClickFollow();
  void OnFollowed(const Data& answer);
  void OnRefused(const Data& answer);

  Wired<Label> mainLabel{this, "mainLabel"};
  Wired<Label> silentCountLabel{this, "silentCountLabel"};
  Wired<Label> silentFrameCountLabel{this, "silentFrameCountLabel"};
  Wired<SceneObject> followView{this, "followView"};
  Wired<SceneObject> silentView{this, "silentView"};
  Wired<SceneObject> noSilentView{this, "noSilentView"};
  Wired<SceneObject> closeOnlyView{this, "closeOnlyView"};
  Wired<SceneObject> buttonRow{this, "buttonRow"};
  Wired<SceneObject> silentCheckMark{this, "silentCheckMark"};

  Rec<User> user;
  std::function<void(const Rec<User>&)> successAction;
  std::function<void()> blockAction;
  int followCount = 0;
  int silentFollowCount = 0;
  bool isSilent = false;
  UI_TYPE uiType = UI_TYPE::NORMAL;
};

}  // namespace olvane
