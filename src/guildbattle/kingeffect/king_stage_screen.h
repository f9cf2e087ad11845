#pragma once

#include "base/rec.h"
#include "common/stage/release_once.h"
#include "engine/scene/wired.h"

namespace olvane {

class ActionButtonsCtrlForGuildBattleEventKing;
class Animator;
class Camera;
class GuildBattleEventKingPage;
class KingDragonInfoCtrlBase;
class KingDragonInfoCtrlForAtlas;
class KingDragonInfoCtrlForVuvevu;
class PlayerInfoCtrlForGuildBattleEventKing;
struct GuildBattleLog;

// The king battle page's objects that a presentation moves. The page hands them over once its template is made; a
// presentation without them plays on the stage alone.
struct KingBattleScreenParts {
  Ref<GuildBattleEventKingPage> Page;
  // Plays "RootUIEscape", "RootUIReturn", "RootUIReturnWithoutCharaView", "RootUIReturnCharaView",
  // "RootUIDragonPrepareOpen" and "RootUIDragonPrepareClose".
  Ref<Animator> RootAnimator;
  // The page's scroll view: the first king's dragon break, the hero's call and the hero bonus go under it.
  Ref<SceneObject> ScrollView;
  Ref<ActionButtonsCtrlForGuildBattleEventKing> ActionButtons;
};

// What the king battle's stage moves around itself: the page's parts, the scene's king displays and the player's
// panel (each found on first use, and again once what was found is gone), the king's camera, and the hold that takes
// the screen for a presentation. The stage owns it; its dragon breaks and its hero share it.
class KingStageScreen {
 public:
  explicit KingStageScreen(Component* owner);

  void Attach(KingBattleScreenParts screen) { parts = std::move(screen); }

  Ref<KingDragonInfoCtrlBase> KingDisplay();
  Ref<KingDragonInfoCtrlForVuvevu> VuvevuDisplay();
  Ref<KingDragonInfoCtrlForAtlas> AtlasDisplay();
  Ref<PlayerInfoCtrlForGuildBattleEventKing> PlayerInfo();

  static bool IsAtlasKing();
  bool IsAtlasMeteorPhase();
  // Whether a banner of the king still stands over the stage for what has waited for it since `since`: the
  // presentations start once it has gone, as they would burst over it.
  bool BannerHolds(double since);
  // The king's reaction to a hit: a break is the first king's own; against the second king the entry reads as an
  // ordinary hit.
  void PlayKingReaction(const Rec<GuildBattleLog>& log);
  // Once an action is over, the second king's meteors stand again while its meteor phase lasts.
  void BringMeteorsBack();
  // While a 3D effect or a summoning plays, the king's camera rests and the stage's own shows the scene.
  void RestKingCamera(bool rest);

  // Takes the screen for a presentation: touches kept, the displays still, the page at its top. What it returns gives
  // the screen back once, and at the latest when its last copy goes.
  ReleaseOnce Hold() const;
  void ResetScrollPosition() const;
  const Ref<SceneObject>& ScrollView() const;
  void PlayRoot(const char* state) const;
  // Lets the page's root animator run without a state of its own, for a 3D phase whose clip drives it.
  void EnableRoot() const;
  // The action buttons take their hero bonus frames, or give them back.
  void RefreshActionButtons() const;

 private:
  Component* const owner;
  Wired<Camera> skillCamera{owner, "SkillCamera"};
  // Stands in for the page's scroll view until one is attached.
  Wired<SceneObject> stageScrollView{owner, "StageScrollView"};
  KingBattleScreenParts parts;

  Ref<KingDragonInfoCtrlBase> kingDisplay;
  Ref<KingDragonInfoCtrlForVuvevu> vuvevuDisplay;
  Ref<KingDragonInfoCtrlForAtlas> atlasDisplay;
  Ref<PlayerInfoCtrlForGuildBattleEventKing> playerInfo;
};

}  // namespace olvane
