/*
 * Shoots the title, home, account restore and registration screens in a single run.
 */
#include "tests/support/journey_test.h"

namespace olvane {
namespace {

using TitleJourney = JourneyTest;

TEST_F(TitleJourney, Starts) {
  player.Shot("title/title", 1.5f);
  StartGame().Shot("title/home");
  // After this restart StartGame is not called again; the account screens are opened directly.
  player.Restart();
  OpenPopup("Restore/RestoreInfoPopup").Shot("account/restore_info").Tap("登録へ進む").Shot("account/restore_form");
  OpenPage("Page/UserRegisterPage", {}, "UserRegister").Shot("account/register");
}

}  // namespace
}  // namespace olvane
