/*
 * Shows the start times of three slots with a mark on each slot where the member wants the back
 * line, and lets a button flip each wish. The page keeps no copy of the wishes: clicks and marks
 * both read the user's guild record. A click sends the opposite of the recorded value, and an
 * answer without an error makes all three marks read the record again.
 */
#include <array>

#include "engine/widgets/label.h"
#include "guildbattle/prepare/guild_battle_prepare_page.h"
#include "model/guild/guild_user.h"
#include "model/guild/my_guilds_api.h"
#include "model/guildbattle/guild_battle_schedule.h"
#include "model/user/user.h"
#include "net/api_common.h"

namespace olvane {

// The member's standing wish to fight in the back line, for each of the day's three slots.
class HopeBackPage : public GuildBattlePrepareBasePage {
  COMPONENT(HopeBackPage, GuildBattlePrepareBasePage);

 public:
  Routine Init(Params param) override {
    // The base page finishes its own Init before the labels and marks are filled in.
    co_await Base::Init(param);
    dispBatteStartTime();
    firstDispCheck();
    co_await NextFrame();
  }

  Routine btnClick1() { return btnClickImpl(!WantsBack(1), 1); }
  Routine btnClick2() { return btnClickImpl(!WantsBack(2), 2); }
  Routine btnClick3() { return btnClickImpl(!WantsBack(3), 3); }

 private:
  static bool WantsBack(int number) {
    // Without a guild record no wish counts as set, so all marks are off.
    const Rec<GuildUser> me = User::Me()->GuildUser();
    if (!me) return false;
    // Whatever is not 1 or 2 reads the third wish, so callers must keep to 1 to 3.
    return number == 1 ? me->WantBackSide1 : number == 2 ? me->WantBackSide2 : me->WantBackSide3;
  }

  void dispBatteStartTime() {
    const std::array<Ref<Label>, 3> labels{FirstTimeLabel, SecondTimeLabel, ThirdTimeLabel};
    for (int number = 1; number <= 3; ++number) {
      // A slot that the table lacks leaves its line empty.
      const Rec<GuildBattleSchedule> slot = GuildBattleSchedule::Find(number);
      // Slot numbers start at 1 and the array at 0, so slot 3 fills labels[2].
      labels[number - 1]->SetText(slot ? slot->Label + "  " + slot->StartAt().ToString("HH:mm") : "");
    }
  }

  void firstDispCheck() {
    Btn_BackHope_on1->SetActive(WantsBack(1));
    Btn_BackHope_on2->SetActive(WantsBack(2));
    Btn_BackHope_on3->SetActive(WantsBack(3));
  }

  Routine btnClickImpl(bool hopeBack, int scheduleId) {
    const Data answer = co_await MyGuildsApi::RegisterWantBack(hopeBack, scheduleId);
    // On a failed or empty answer the marks stay as they were.
    if (!answer.HasValue() || ApiCommon::HasError(answer)) co_return;
    firstDispCheck();
  }

  Wired<Label> FirstTimeLabel{this, "FirstTimeLabel"};
  Wired<Label> SecondTimeLabel{this, "SecondTimeLabel"};
  Wired<Label> ThirdTimeLabel{this, "ThirdTimeLabel"};
  Wired<SceneObject> Btn_BackHope_on1{this, "Btn_BackHope_on1"};
  Wired<SceneObject> Btn_BackHope_on2{this, "Btn_BackHope_on2"};
  Wired<SceneObject> Btn_BackHope_on3{this, "Btn_BackHope_on3"};
};

DEFINE_COMPONENT(HopeBackPage, ACTIONS(btnClick1, btnClick2, btnClick3));

}  // namespace olvane
