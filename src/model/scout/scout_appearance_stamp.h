#pragma once

// The device keeps a pending scout encounter across restarts, and trusts it only while its copy of the server's stamp
// of the last orb appearance equals the stamp in the player's scout record. Two empty stamps are equal.
namespace olvane::ScoutAppearanceStamp {

bool VerifyAppearedAt();
// An empty stamp is saved as empty.
void UpdateLastAppearedAt();

}  // namespace olvane::ScoutAppearanceStamp
