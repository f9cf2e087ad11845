#include "tests/support/bad_answer_rows.h"

#include "shell/links/page_link_util.h"

namespace olvane {
namespace {

// One draw of the line-up's `nth` gacha, whose board the player plays through with three taps.
void DrawBoardGacha(Player& p, const char* gacha, int nth) {
  p.Tap("buttonGacha").ScrollTo(gacha).Tap(Target("1回引く").Nth(nth)).Tap("引く").Wait(3).Swipe(Toward::Up).Wait(9);
  p.TapAt({360, 560}).Wait(8).TapAt({360, 640}).Wait(6).TapAt({360, 560}).Wait(4);
}

BAD_ANSWER_ROWS {
  return {
      {{"gachas/lots"},
       [](Player& p) {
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
      {{"gachas/duel_magic"},
       [](Player& p) {
         p.Tap("buttonGacha")
             .ScrollTo("5回引く")
             .Tap("5回引く")
             .Tap("引く")
             .Wait(3)
             .Swipe(Toward::Up)
             .Wait(4)
             .Tap("スキップ");
         p.Wait(10).Tap("魔法").Tap("攻撃する").Wait(14).TapAt({360, 560}).Wait(2);
       }},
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
             p.ScrollTo("決闘を続ける").Tap("決闘を続ける").Wait(8);
           },
       .success = {{"gachas/duel_restart", {"ブレイクゲージ"}}}},
      {{"web/gachas/index", "web/gachas/confirm", "web/gachas/result"},
       [](Player& p) {
         p.Tap("buttonGacha").Tap("1回引く").Tap("引く").Wait(3).Swipe(Toward::Up).Wait(9).TapAt({360, 560}).Wait(2);
         p.TapAt({360, 560}).Wait(6);
       }},
      {{"web/gachas/rates"}, [](Player& p) { p.Tap("buttonGacha").Tap(Target("提供割合").Nth(0)).Wait(2); }},
      {{"web/gachas/step_up"}, [](Player& p) { OpenLink("web_gacha_stepup"); }},
      {{"web/gachas/dream"}, [](Player& p) { OpenLink("web_gacha_dream"); }},
      {{"web/gachas/box"}, [](Player& p) { OpenLink("web_gacha_box"); }},
      {{"web/gachas/panel"}, [](Player& p) { PageLinkUtil::Open({"web_gacha_others", "gachas/panel"}); }},
  };
}

}  // namespace
}  // namespace olvane
