/*
 * Base for tests that play on the home field: it signs in with a chosen set of saved slimes, taps
 * them through the quest camera and waits on the client's state or the server's request count.
 * EnterWith comes first, as the other steps look up the running field.
 */
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "home/field/home_monster_ctrl.h"
#include "home/field/home_quest_ctrl.h"
#include "model/home/slime_prefs.h"
#include "model/user/user.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "tests/support/journey_test.h"
#include "tests/support/story_steps.h"

namespace olvane {

// For journeys on the home field.
class FieldJourneyTest : public JourneyTest {
 public:
  static Ref<HomeQuestCtrl> Field() { return World::FindComponent<HomeQuestCtrl>(); }
  // Only the current partition's slimes; at() throws if that partition has no entry.
  static HomeQuestCtrl::Monsters Slimes() { return Field()->AllFieldMonsterCtrls().at(Field()->CurrentPartitionId()); }
  static int Owned(Item::Types type) { return User::Me()->Amount(type); }
  // Aims 0.3 above the slime's origin, then projects that point to the screen for a tap.
  static Vec2 PointOf(const Ref<HomeMonsterCtrl>& slime) {
    return Field()->QuestCamera()->WorldToScreen(slime->Object()->Position() + Vec3(0, 0.3f, 0));
  }

 protected:
  static constexpr char GET_ITEMS[] = "home/get_items";

  // No slime comes by itself, so a test knows all that there are.
  explicit FieldJourneyTest(const std::string& scenario = "") : JourneyTest(scenario) {
    server["home_settings"].First()["max_slime_count"] = 0;
  }

  void EnterWith(std::initializer_list<int> savedSlimes) {
    SignIn();
    SkipMiniTutorials();
    // Saved after sign-in but before StartGame, so they are in place when the game starts.
    for (const int id : savedSlimes) SlimePrefs::AddSlime(Slime::Find(id), 0);
    StartGame();
    WaitUntilFree();
  }
  void WaitUntilFree() {
    player.WaitFor([] { return !Field()->IsUIActionBlock() && !Field()->IsBlock3D(); });
  }
  // Returns once the slime counts as damaged, without waiting for rewards to be sent.
  void Defeat(const Ref<HomeMonsterCtrl>& slime) {
    player.TapAt(PointOf(slime)).WaitFor([&] { return slime->IsDamaged(); });
  }
  // Every slime of the part of the field in view.
  void HuntAll() {
    for (const Ref<HomeMonsterCtrl>& slime : Slimes()) Defeat(slime);
  }
  void WaitForSendings(int count) {
    // Matches the exact count: if 3 requests have arrived, waiting for 2 does not succeed.
    player.WaitFor([&] { return server.Count(GET_ITEMS) == count; }).Wait(0.2f);
  }
  void CloseAlert() {
    player.WaitFor(KsDialogManager::IsAlertShowing, 60).Wait(0.5f).Back();
    player.WaitFor([] { return !KsDialogManager::IsAlertShowing(); }).Wait(0.5f);
  }
  // With next_level_exp at 100, exp becomes 99. Only the server's record changes here.
  void StandJustUnderTheNextLevel() { server.Me()["exp"] = server.Me()["next_level_exp"].Int() - 1; }
};

}  // namespace olvane
