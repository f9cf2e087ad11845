/*
 * Both buttons feed one callback, told apart by its bool. Init picks the switch button's sprite
 * from the present state of the follow, and nothing here closes the popup.
 */
#include "social/fav/fav_settings_popup.h"

#include "engine/widgets/sprite.h"
#include "social/fav/screens.h"

namespace olvane {

DEFINE_COMPONENT(FavSettingsPopup, ACTIONS(OnClickFollow, OnClickRemove));

void FavSettingsPopup::Init(Params param) {
  const ScreenOf<FavSettingsPopup>::Args args = ArgsOf<FavSettingsPopup>(param);
  action = args.action;
  switchButton->SetSprite(args.isSilent ? SPRITE_NAME_SILENT_OFF : SPRITE_NAME_SILENT);
}

void FavSettingsPopup::OnClickFollow() { action(true); }

void FavSettingsPopup::OnClickRemove() { action(false); }

}  // namespace olvane
