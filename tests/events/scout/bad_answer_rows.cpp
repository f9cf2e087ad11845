#include "tests/support/bad_answer_rows.h"

#include "events/scout/screens.h"
#include "shell/pages/page_manager.h"

namespace olvane {
namespace {

// Into the scout scene, as its gate leads there.
void EnterScout(Player& p) {
  PageManager::GoScene<ScoutPage>({}, {.refreshType = REFRESH_TYPE::ForcePage});
  p.Wait(1);
}

void SettleScout(TestServer& server, const char* outcome) { server["user_scouts"].At(1)["_next_outcome"] = outcome; }

BAD_ANSWER_ROWS {
  return {
      {.paths = {"scout/encounter", "scout/scout"},
       .steps =
           [](Player& p) {
             EnterScout(p);
             p.Tap("m_BtnScoutMin").Tap("m_LeftBtn").Wait(4).TapAt({360, 200}).Wait(1).TapAt({360, 200}).Wait(1);
           },
       .arrange = [](TestServer& server) { SettleScout(server, "won"); },
       .scenario = "scout",
       // The result's rewards name items of far ids too, which no master knows.
       .unreadable = "scout/scout",
       // The retry that the player refuses leads to the title; an answer that cannot be read is a failed transfer.
       .toTitle = {{"scout/encounter", ANSWER_MISHAPS}}},
      {.paths = {"scout/recover_sp"},
       .steps =
           [](Player& p) {
             EnterScout(p);
             p.Tap("m_BtnStaminaRecoverCenter").Tap("回復する").Wait(2);
           },
       .arrange = [](TestServer& server) { server["user_scouts"].At(1)["sp"] = 0; },
       .scenario = "scout",
       .closes = {{"ScoutPopupStamina", "the recovery window closes on either answer, the SP as it was"}}},
      {.paths = {"scout/give_up"},
       .steps =
           [](Player& p) {
             EnterScout(p);
             p.Tap("m_BtnGiveUp").Tap("m_GiveUpButton").Wait(2);
           },
       .scenario = "scout",
       .unseen = {{"scout/give_up", "its success leads home, where the way home after a failure leads too"}}},
      {.paths = {"scout/buy_info"},
       .steps =
           [](Player& p) {
             EnterScout(p);
             p.Tap("m_BtnScoutMin").Tap("m_LeftBtn").Tap("情報を買う").Tap("購入する").Wait(2);
           },
       .arrange = [](TestServer& server) { SettleScout(server, "failed"); },
       .scenario = "scout",
       .playedOnce = "its steps scout first, which the server did: taken again, the encounter ends another way"},
      {.paths = {"web/scout/index"},
       .steps = [](Player& p) { p.Tap("m_ShowInfoButton"); },
       .scenario = "scout",
       .success = {{"web/scout/index", {"英雄をスカウトしよう"}}}},
  };
}

}  // namespace
}  // namespace olvane
