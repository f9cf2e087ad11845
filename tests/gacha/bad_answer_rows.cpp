/*
 * Builds a table whose rows pair server paths with the steps that lead a player to them. Each
 * row's steps set out from the gacha button or from a link that opens a page directly. Further
 * rows for a path that is already listed carry a label, and `success` ties a path to a text. The
 * duel rows make a draw before anything else, because the duel they play begins with that draw.
 */
#include "tests/support/bad_answer_rows.h"

#include "shell/links/page_link_util.h"

namespace olvane {
namespace {

// One draw of the line-up's `nth` gacha, whose board the player plays through with three taps.
void DrawBoardGacha(Player& p, const char* gacha, int nth) {
  // The name only scrolls the line-up; the button itself is chosen by `nth` alone, among buttons
  // with the same words. A gacha added or moved ahead of this one therefore needs new numbers in
  // the rows, even where the names stay.
  p.Tap("buttonGacha").ScrollTo(gacha).Tap(Target("1回引く").Nth(nth)).Tap("引く").Wait(3).Swipe(Toward::Up).Wait(9);
  p.TapAt({360, 560}).Wait(8).TapAt({360, 640}).Wait(6).TapAt({360, 560}).Wait(4);
}

// Five rows share `gachas/lots`, one for the plain draw and four for the boards, which differ in
// what follows the same request.
BAD_ANSWER_ROWS {
  return {
      {{"gachas/lots"},
       [](Player& p) {
         // One tap after the swipe is enough here, where the board gachas take three.
         p.Tap("buttonGacha").Tap("1回引く").Tap("引く").Wait(3).Swipe(Toward::Up).Wait(9).TapAt({360, 560}).Wait(2);
       }},
      {.paths = {"gachas/lots"},
       .steps = [](Player& p) { DrawBoardGacha(p, "URチケットガチャ", 2); },
       .label = "roulette"},
      {.paths = {"gachas/lots"},
       .steps = [](Player& p) { DrawBoardGacha(p, "スクラッチガチャ", 3); },
       .label = "scratch"},
      {.paths = {"gachas/lots"}, .steps = [](Player& p) { DrawBoardGacha(p, "スタンプガチャ", 4); }, .label = "stamp"},
      {.paths = {"gachas/lots"},
       .steps = [](Player& p) { DrawBoardGacha(p, "おたからパネルガチャ", 5); },
       .label = "treasure"},
      {.paths = {"gachas/duel_magic"},
       .steps =
           [](Player& p) {
             p.Tap("buttonGacha")
                 .ScrollTo("5回引く")
                 .Tap("5回引く")
                 .Tap("引く")
                 .Wait(3)
                 .Swipe(Toward::Up)
                 .Wait(4)
                 .Tap("スキップ");
             // The duel's choices come up only after the draw's show is skipped, hence the long
             // wait before the first of them.
             p.Wait(10).Tap("魔法").Tap("魔法を放つ").Wait(14).TapAt({360, 560}).Wait(2);
           },
       .playedOnce = "its steps first draw, which the server did: the duel that the draw began still stands"},
      {.paths = {"gachas/duel_attack", "gachas/duel_restart"},
       .steps =
           [](Player& p) {
             p.Tap("buttonGacha")
                 .ScrollTo("5回引く")
                 .Tap("5回引く")
                 .Tap("引く")
                 .Wait(3)
                 .Swipe(Toward::Up)
                 .Wait(4)
                 .Tap("スキップ");
             p.Wait(10).Tap("攻撃").Tap("攻撃する").Wait(14).TapAt({360, 560}).Wait(2);
             // The second path is reached only from here: the duel is carried on after an attack
             // has been played, so the attack has to come first.
             p.ScrollTo("決闘を続ける").Tap("決闘を続ける").Wait(8);
           },
       .unreadable = "gachas/duel_restart",
       .playedOnce = "its steps first draw, which the server did: the duel that the draw began still stands",
       .success = {{"gachas/duel_restart", {"ブレイクゲージ"}}}},
      {.paths = {"web/gachas/index", "web/gachas/confirm", "web/gachas/result"},
       .steps =
           [](Player& p) {
             p.Tap("buttonGacha")
                 .Tap("1回引く")
                 .Tap("引く")
                 .Wait(3)
                 .Swipe(Toward::Up)
                 .Wait(9)
                 .TapAt({360, 560})
                 .Wait(2);
             // Up to here the steps are those of the plain draw; this further tap goes on past
             // where that row ends, for the sake of the result page.
             p.TapAt({360, 560}).Wait(6);
           },
       .success = {{"web/gachas/index", {"レアガチャ10連"}},
                   {"web/gachas/confirm", {"ジェム×5で1回引きます。よろしいですか？"}},
                   {"web/gachas/result", {"1体の仲間が加わりました"}}}},
      {.paths = {"web/gachas/rates"},
       .steps = [](Player& p) { p.Tap("buttonGacha").Tap(Target("提供割合").Nth(0)).Wait(2); },
       .success = {{"web/gachas/rates", {"め、合計が100%にならないことがあります。"}}}},
      {.paths = {"web/gachas/step_up"},
       .steps = [](Player& p) { OpenLink("web_gacha_stepup"); },
       .success = {{"web/gachas/step_up", {"ステップアップガチャ"}}}},
      {.paths = {"web/gachas/dream"},
       .steps = [](Player& p) { OpenLink("web_gacha_dream"); },
       .success = {{"web/gachas/dream", {"ドリームガチャ"}}}},
      {.paths = {"web/gachas/box"},
       .steps = [](Player& p) { OpenLink("web_gacha_box"); },
       .success = {{"web/gachas/box", {"ボックスガチャ"}}}},
      {.paths = {"web/gachas/panel"},
       .steps = [](Player& p) { PageLinkUtil::Open({"web_gacha_others", "gachas/panel"}); },
       .success = {{"web/gachas/panel", {"パネルガチャ"}}}},
  };
}

}  // namespace
}  // namespace olvane
