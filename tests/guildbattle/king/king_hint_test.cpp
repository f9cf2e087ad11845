#include "engine/content/template.h"
#include "guildbattle/king/guild_battle_event_king_hint_ctrl.h"
#include "shell/pages/base_page.h"
#include "shell/pages/page_manager.h"
#include "tests/support/journey_test.h"

namespace olvane {
namespace {

class KingHintJourney : public JourneyTest {
 protected:
  Ref<GuildBattleEventKingHintCtrl> Place() {
    StartGame();
    const Ref<GuildBattleEventKingHintCtrl> hint =
        Template::Load("GuildBattleEventKing/GuildBattleEventKingHint")
            .Instantiate<GuildBattleEventKingHintCtrl>(PageManager::GetCurrentPage()->Root());
    // No screen places the hint: here it stands over the home's field, where it leaves the home's buttons readable.
    hint->Object()->SetLocalY(0);
    return hint;
  }
};

TEST_F(KingHintJourney, TheGuideSaysTheHintAndTheHintRemovesItselfAfterFourSeconds) {
  const Ref<GuildBattleEventKingHintCtrl> hint = Place();
  hint->Play("バリアの種類に合わせて攻撃しよう！", 0);
  player.Wait(0.3f);
  EXPECT_FALSE(player.CanSee("バリアの種類に合わせて攻撃しよう！"));
  float alive = 0.3f;
  while (hint && alive < 10) {
    player.Wait(0.1f);
    alive += 0.1f;
    if (alive > 0.85f && alive < 0.95f) player.Sees("バリアの種類に合わせて攻撃しよう！").Shot("king/hint", 0);
  }
  // Half a second to come in, three to read, and seven tenths to close the balloon and leave.
  EXPECT_NEAR(alive, 4.2f, 0.15f);
}

TEST_F(KingHintJourney, AHintThatStaysKeepsItsBalloonAndItself) {
  const Ref<GuildBattleEventKingHintCtrl> hint = Place();
  hint->PlayAndStay("竜王を倒すとレベルが上がる！", 0.5f);
  player.Wait(6).Sees("竜王を倒すとレベルが上がる！");
  EXPECT_TRUE(hint);
}

}  // namespace
}  // namespace olvane
