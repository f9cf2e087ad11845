#include <gmock/gmock.h>

#include <string>

#include "tests/support/journey_test.h"
#include "tests/support/target.h"

namespace olvane {
namespace {

class HostileSizesJourney : public JourneyTest {};

// An answer to 受け取る cut half way through, after the server has given the present: no receipt is shown as made,
// the player can go on, and the box shown next is the world's.
TEST_F(HostileSizesJourney, AReceiptWhoseAnswerIsCutShowsNoSuccessAndTheBoxThenAgrees) {
  StartGame().Tap("menuButton").Tap("PresentButton").Sees("氷の魔術師ノーラ");
  server.Next("my/accept_present").Cut();
  player.Tap("受け取る").Wait(2).Shot("hostile3/receipt_cut");
  EXPECT_FALSE(player.CanSee("btn_go_home")) << "a receipt shown as made, where its answer never came";
  EXPECT_EQ(server.Count("my/accept_present"), 1);
  // The present the server gave is no longer the box's: once the dialog is closed the box is read again (and the
  // world watch holds its tabs' counts to the world's), and no tap can receive it twice.
  player.Tap("閉じる").Wait(2).Shot("hostile3/receipt_cut_closed");
  EXPECT_EQ(server.Count("my/presents"), 2) << "the box was not read again after the failed receipt";
  EXPECT_FALSE(player.CanSee("ログインボーナス3日目の報酬です。"))
      << "the box still offers the present the server gave";
  // A present the world still holds is received as ever.
  player.Tap(Target("受け取る").Beside("ジェム")).Sees("present_received").Shot("hostile3/receipt_cut_again");
}

// The same for 一括受け取り: the presents the server gave are no longer offered once the dialog is closed.
TEST_F(HostileSizesJourney, AReceiptOfAllWhoseAnswerIsCutShowsNoSuccessAndTheBoxThenAgrees) {
  StartGame().Tap("menuButton").Tap("PresentButton").Sees("氷の魔術師ノーラ");
  server.Next("my/accept_presents").Cut();
  player.Tap("一括受け取り").Wait(2);
  EXPECT_FALSE(player.CanSee("btn_go_unit")) << "a receipt shown as made, where its answer never came";
  player.Tap("閉じる").Wait(2).Shot("hostile3/receipt_all_cut_closed");
  EXPECT_EQ(server.Count("my/presents"), 2) << "the box was not read again after the failed receipt";
  EXPECT_FALSE(player.CanSee("氷の魔術師ノーラ")) << "the box still offers the presents the server gave";
}

}  // namespace
}  // namespace olvane
