#include "guildbattle/kingdragon/king_dragon_info_ctrl_base.h"

#include "guildbattle/kingdragon/king_display_parts.h"

namespace olvane {

DEFINE_COMPONENT(KingDragonInfoCtrlBase);

void KingDragonInfoCtrlBase::TakeStage(const Template& rigTemplate, std::string_view dataRootPath,
                                       const Ref<SceneObject>& effectRootOr) {
  const KingDisplayParts::Stage stage = KingDisplayParts::FindStage(rigTemplate, dataRootPath);
  _13UIEffectRoot = stage.UIEffectRoot ? stage.UIEffectRoot : effectRootOr;
  StgBGDayRoot = stage.BGDayRoot;
  CameraControlRoot = stage.CameraRig;
  cameraControlOriginParent = stage.CameraRigHome;
}

void KingDragonInfoCtrlBase::HoldDisplaysForMotion() {
  if (!motionHold.Held()) motionHold = GuildDataManager::HoldUIUpdate();
}

}  // namespace olvane
