#pragma once

#include <string>

#include "gacha/duel/screens.h"
#include "gacha/presentation/base_gacha_main.h"
#include "model/gacha/duel_gacha_param.h"

namespace olvane {

// The duel draw's hand-over: after the normal presentation it covers the screen and opens the duel page, which plays
// the draw's duel. It never ends on its own; the change of scene removes it.
class DuelGachaMain : public BaseGachaMain {
  COMPONENT(DuelGachaMain, BaseGachaMain);

 public:
  bool HasSpecialBg() const override { return true; }
  Routine Init() override;
  void Enter() override;
  void Exit() override {}

  void InitGachaDuel(const Data& answer);

 private:
  Routine duelSceneTransition();

  std::string m_DuelGachaResultURL;
  Rec<DuelGachaParam> m_DuelGachaParam;
  Ref<SceneObject> m_DuelSceneTransitionObject;
};

}  // namespace olvane
