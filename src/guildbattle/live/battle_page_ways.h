#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/params.h"
#include "engine/scene/routine.h"
#include "shell/pages/base_page.h"

// Where both live battle screens go when their battle is called off or over, and what they tell of a player joining.
namespace olvane {
class GuildBattleCtrlBase;
class SceneObject;
class SpriteLabel;
}  // namespace olvane

namespace olvane::BattlePageWays {

// Where the page goes instead when the battle's init is refused: to the title, if the page was opened to go there on
// an error; else it stays where it was.
Routine AfterRefusedInit(ChangeParams param, bool goToTitleOnError);
// The preparation page in place of a battle that is not running.
Routine InsteadToPreparePage(ChangeParams param);
// The page's controls that are enabled, which its loops drive.
std::vector<Ref<GuildBattleCtrlBase>> EnabledCtrls(const Ref<SceneObject>& page);
void GoHome();

// The page that tells the battle was called off, over a screen given back to the player.
void ToCancelPage();
// The preparation page, once the battle and its loss time are over; on an error there, to the title if asked.
void ToPreparePage(bool goToTitleOnError = false);
// What the clock says beside the time left of the loss time: before it, that one follows and how long
// (「＋ロスタイム 1:00」), as what began in the battle (a combo's window, a break's effect) counts on into it; once it
// has begun, beside its marker, how much of it is left (「あと0:44」). None for a battle without one. Read on every
// tick, it is put into words only when it changes.
struct LossTimeShown {
  bool begun = false;
  int seconds = 0;
  bool operator==(const LossTimeShown&) const = default;
};
std::optional<LossTimeShown> LossTime();
std::string LossTimeText(LossTimeShown shown);
// The battle lesson's loss time, which its combo's window shares: five minutes from when its screen opens that count
// down only while the player acts (the page runs it while the guide is silent), over once its last blow has landed
// (the guide then says that the time is up). Whole seconds left, counted up as the battle's are.
void StartTutorialLossTime();
void RunTutorialLossTime(double seconds);
void EndTutorialLossTime();
int TutorialSecondsLeft();
// The clock of the time left, rounded up to the second as every count of the battle is. Its minutes are whole, its
// hours among them (「193:」 three hours on): past two digits they are squeezed into the room of two, clear of the
// 「残り」 before them.
void ShowClock(SpriteLabel& minutes, SpriteLabel& seconds, TimeSpan left);
// How far the clock steps left to make room for it beside the time left.
inline constexpr float LOSS_TIME_AHEAD_SHIFT = -80;
// Tells the analytics once for each battle slot that the player has joined it.
void TrackJoin();

}  // namespace olvane::BattlePageWays
