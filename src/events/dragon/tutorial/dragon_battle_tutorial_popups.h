#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/params.h"
#include "engine/content/template.h"
#include "engine/scene/routine.h"
#include "events/dragon/tutorial/screens.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class DragonBattleCoreTargetCtrl;
class Label;
class Picture;
class ThumbCardCtrl;
class Tweener;

// Where the dragon battle's tutorial lets the player practise the timed tap on a target.
class DragonBattleTutorialPracticePopup : public BasePopup {
  COMPONENT(DragonBattleTutorialPracticePopup, BasePopup);

 public:
  static constexpr float RING_TIME = 1.0f;
  static constexpr float WINDOW_FROM = 0.8f;
  static constexpr float WINDOW_TO = 1.2f;
  static constexpr float GIVE_UP_TIME = 1.5f;
  // Between the line that starts the practice leaving and the ring setting off, so that the ring closes while the
  // player watches it: the tap that read the line away lands at the bottom, and the ring stands in the middle. It is
  // longer than the pause between the taps of a player reading lines away, so that one who taps on a beat after the
  // last line holds the ring back rather than tapping it too soon.
  static constexpr float LEAD_IN_TIME = 1.2f;

  void Init(Params param) override;
  void ShowGuide();
  void HideGuide();
  // Calls `onResult` once, with whether the tap came in time. The ring sets off once the fairy's line has gone and a
  // whole lead-in has passed without a tap: taps that go on after the line has gone count for nothing, and the cursor
  // says to wait. Only a tap on the running ring is a try: a ring that runs out untapped sets off again.
  Routine Practice(std::function<void(bool)> onResult);
  void OnTap();
  // After a missed try, what the fairy tells the player: how early or late the tap came.
  std::string MissAdvice() const;

  // How far a tap of the last try fell from the window, in seconds: below zero early, above zero late; none for no tap.
  std::optional<float> MissedBy() const { return missedBy; }

 private:
  Template targetTemplate;
  Wired<SceneObject> targetRoot{this, "targetRoot"};
  Wired<SceneObject> hand{this, "hand"};
  Wired<SceneObject> readyLabel{this, "readyLabel"};
  Wired<Label> missLabel{this, "missLabel"};
  Ref<DragonBattleCoreTargetCtrl> targetCtrl;
  bool isTapped = false;
  bool inLeadIn = false;
  // A tap came before the ring set off, since the last ring.
  bool tappedTooSoon = false;
  std::optional<float> missedBy;
};

// The new player's deck against the first boss, with the button that leads into the first boss battle.
class TutorialBossSelectPopup : public BasePopup {
  COMPONENT(TutorialBossSelectPopup, BasePopup);

 public:
  static constexpr int SHOWN_ORBS = 4;
  static constexpr float THUMB_SCALE = 0.8f;

  void Init(Params param) override;
  void OnClickAttackBossSearch();

 private:
  Wired<Picture> bg{this, "bg"};
  Wired<Label> totalPowerLabel{this, "totalPowerLabel"};
  WiredList<ThumbCardCtrl> thumbCardCtrls{this, "thumbCardCtrls"};
  int VISIBLE = 0;
  std::vector<Ref<Tweener>> fadeTweeners;
};

}  // namespace olvane
