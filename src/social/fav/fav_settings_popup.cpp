#include "social/fav/fav_settings_popup.h"

#include "engine/widgets/sprite.h"

namespace olvane {

DEFINE_COMPONENT(FavSettingsPopup, ACTIONS(OnClickFollow, OnClickRemove));

void FavSettingsPopup::Init(Params param) {
  action = param.Get<std::function<void(bool)>>(PARAM_KEY_ACTION);
  switchButton->SetSprite(param.GetValueOrDefault<bool>(PARAM_KEY_SILENT) ? SPRITE_NAME_SILENT_OFF
                                                                          : SPRITE_NAME_SILENT);
}

void FavSettingsPopup::OnClickFollow() { action(true); }

void FavSettingsPopup::OnClickRemove() { action(false); }

}  // namespace olvane
