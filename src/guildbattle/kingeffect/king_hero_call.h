#pragma once

#include "base/rec.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "engine/scene/wired.h"
#include "model/livebattle/guild_data_manager.h"
#include "shell/overlays/block_manager.h"

namespace olvane {

class BattleEffectCtrlForGuildBattleEventKing;
struct Special;

// The hero's special attack on the king battle's stage: the call, the hero stepping in, the attack itself played as an
// action by the stage, and the bonus it leaves. It sits beside the stage on the stage's object, which starts it and
// lends it its screen; it holds the battle's displays from the moment the attack takes the stage until its bonus has
// shown.
class KingHeroCall : public Component {
  COMPONENT(KingHeroCall, Component);

 public:
  // With `self` the player calls it now (the server is asked); without, another member's call is replayed with
  // `damage` and the hero `sp`.
  Routine Play(Ref<SceneObject> displayBlock, bool self, int damage, Rec<Special> sp);
  // The end of the first king's presentation, once its bonus display has played.
  void ShowBonusInfo();
  // Gives the screen and the displays back.
  void Release();

 private:
  void Awake() override;

  Ref<BattleEffectCtrlForGuildBattleEventKing> Stage() const;
  // Where the attack's own action lets the player in: the bonus comes where the hero's total stands.
  void ShowBonus(Ref<SceneObject> displayBlock);

  Wired<SceneObject> effectRoot{this, "UIEffectRoot"};

  Template HeroInvokePlayerTemplate;
  Template HeroBonusForVuvevuTemplate;
  Template HeroBonusForAtlasTemplate;
  Template HeroBonusInfoEffectTemplate;
  float HowMuchFasterFromEndOfHeroEffect = 0;

  UIUpdateHold specialHold;
  // What the call raises on its way out, lowered by `Release`; what is left goes with the screen.
  BlockHolds effectHolds{BlockHold::ForEffect{}};
};

}  // namespace olvane
