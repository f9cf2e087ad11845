#pragma once

namespace olvane::GooglePlusUtil {

// Asks the player to recommend the game.
void ShowGooglePlusOnePopup();

}  // namespace olvane::GooglePlusUtil
