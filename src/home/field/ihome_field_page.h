#pragma once

#include <cstdint>

#include "base/rec.h"
#include "base/ref.h"

namespace olvane {

class AsyncChanger;
class Button;
class Data;
class Label;
class SceneObject;
struct Banner;
struct Present;

// The parts of the home page that the field writes to.
struct HomeFieldHud {
  // Under which the gain numbers are shown; its origin is the middle of the screen.
  Ref<SceneObject> root;
  Ref<AsyncChanger> expAsyncChanger;
  Ref<AsyncChanger> expBarAsyncChanger;
  Ref<AsyncChanger> pennyAsyncChanger;
  Ref<AsyncChanger> gachaPAsyncChanger;
  // What the holdings already count of a guild battle's rewards that the field has yet to hand out: the counters, and
  // the powder's, leave it out until then.
  std::int64_t pennyToHand = 0;
  std::int64_t gachaPToHand = 0;
  std::int64_t powderToHand = 0;
  Ref<Label> powderCountLabel;
  Ref<Button> PowderButton;
  // Has a tweener that shows it for a moment.
  Ref<SceneObject> MaxSlimeCountBalloon;
};

// What the field asks of the page that lies over it, which is a `BasePage` on the object tagged "Home".
class IHomeFieldPage {
 public:
  virtual HomeFieldHud Hud() = 0;
  virtual void OnClickPowder() = 0;
  virtual void FieldFocus(bool isFocus) = 0;
  virtual void ChangeBanner(const Rec<Banner>& banner) = 0;
  virtual void SetIsResignAndGotoGuildPage(bool value) = 0;

  virtual void SyncComponents() = 0;
  virtual void PostSyncComponents(const Data& answer) = 0;

  // The first two tell whether the gain frames did as asked.
  virtual bool ShowExpFrame() = 0;
  virtual bool HideExpFrame() = 0;
  virtual bool IsExpFrameVisible() = 0;
  // The cut-in and the guide's message. The reward may be null.
  virtual void ShowLevelup(const Rec<Present>& reward, int levelsGained) = 0;
  // The cut-in alone, for a level that the server has yet to confirm.
  virtual void ShowLevelReached(int level) = 0;

 protected:
  ~IHomeFieldPage() = default;
};

}  // namespace olvane
