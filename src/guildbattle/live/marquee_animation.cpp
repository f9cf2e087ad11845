/*
 * Moves one line of text through the header box as a small state machine that goes from Still
 * through MovingIn, Waiting and MovingOut back to Still. A StartAnimation overload sets the
 * label's pivot, builds or reuses a kept string and passes it to Run, which assigns the text and
 * starts the first slide; Update then advances the run frame by frame. The order matters, because
 * the start, stop and end points are computed from the pivot and the width of the assigned text.
 * When the line is out, isMoving is cleared and the time of the end is kept.
 */
#include "guildbattle/live/marquee_animation.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/text.h"
#include "engine/scene/clock.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "framework/times.h"
#include "model/guild/guild_message.h"
#include "model/guild/guild_user.h"
#include "model/guild/stamp.h"
#include "model/livebattle/guild_battle_status.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/units/heart.h"

namespace olvane {
namespace {

constexpr float LEFT_START = 360;
constexpr float LEFT_STOP = -330;
constexpr float LEFT_STOP_ALL_FRONT = -225;
constexpr float EDGE = 360;
constexpr float PIXELS_PER_MOVE_OUT_STEP = 24;
// Room for the longest line: fifty characters of a message, the sender's name and the colours.
constexpr std::size_t LINE_ROOM = 512;
// Lets the wait end in a frame whose clock falls short of waitUntil by no more than a rounding
// error.
constexpr double TIME_SLACK = 1e-6;
// A line that stood whole in the box fades as it leaves, gone by the time it has moved this far, so that the glyphs
// that the box's edge cuts read as leaving and not as a name cut short.
constexpr float FADE_OUT_PIXELS = 40;

constexpr char ASSAULT_LINE[] = "[F29E2B]攻撃コンボ[-][ffffff]：[-][009EF9]{0}[-] [ffffff]vs[-] [F0595E]{1}[-]";
constexpr char MAGIC_LINE[] = "[dcaaff]魔法連舞[-][ffffff]：[-][009EF9]{0}[-] [ffffff]vs[-] [F0595E]{1}[-]";
constexpr char SHOOT_LINE[] = "[ffffff]遠距離コンボ：[-][009EF9]{0}[-] [ffffff]vs[-] [F0595E]{1}[-]";
constexpr char YELL_LINE[] = "[66ff43]応援コンボ[-][ffffff]：[-][009EF9]{0}[-] [ffffff]vs[-] [F0595E]{1}[-]";
constexpr char DIGITS[] = "0123456789";

bool IsAllFront() {
  const auto state = GuildDataManager::Instance();
  return state && state->IsAllFront();
}

}  // namespace

DEFINE_COMPONENT(MarqueeAnimation,
                 FIELDS(MOVE_IN_DURATION, WAIT_DURATION, MOVE_OUT_SPEED, MAX_MARQUEE_LENGTH, HEART_REPEAT_WAIT));

void MarqueeAnimation::Awake() {
  label = Object()->Get<Label>();
  label->ReserveText(LINE_ROOM);
  line.reserve(LINE_ROOM);
  for (const std::string_view kind : {ASSAULT_LINE, MAGIC_LINE, SHOOT_LINE, YELL_LINE, DIGITS}) {
    label->PrepareGlyphs(kind);
  }
}

// The exact comparison works because the setup methods write exactly 0 or 0.5.
bool MarqueeAnimation::IsPivotLeft() const { return label->Object()->Pivot().x == 0; }

// A centred label must start further out, as half of it reaches back towards the box: at a width
// of 200 it starts at 560, with its left edge at 460.
float MarqueeAnimation::StartPoint() const { return IsPivotLeft() ? LEFT_START : label->Width() + EDGE; }

float MarqueeAnimation::StopPoint() const {
  // A centred line stops in the middle. A left-aligned one stops at a fixed x, which differs when
  // all members stand in front.
  if (!IsPivotLeft()) return 0;
  return IsAllFront() ? LEFT_STOP_ALL_FRONT : LEFT_STOP;
}

float MarqueeAnimation::EndPoint() const {
  // Both pivots bring the right edge to about -360. At a width of 200 the left pivot ends at -560
  // and the centre pivot at -460. The cast drops the fraction of an odd width's half.
  return IsPivotLeft() ? -label->Width() - EDGE : -static_cast<float>(static_cast<int>(label->Width()) / 2) - EDGE;
}

void MarqueeAnimation::setupPivotCenter() { label->Object()->SetPivot({0.5f, 0.5f}); }

void MarqueeAnimation::setupPivotLeft() { label->Object()->SetPivot({0, 0.5f}); }

void MarqueeAnimation::StartAnimation(const std::string& name) {
  IsAllFront() ? setupPivotCenter() : setupPivotLeft();
  if (ruleLine.empty() || name != ruleName) {
    ruleName = name;
    // Removes both a written backslash with an n and a real line break, since the marquee has a
    // single line.
    ruleLine = Format("「{0}」ルール中", Replace(Replace(name, "\\n", ""), "\n", ""));
    // The assignment may have replaced the string's buffer, so the room is asked for again.
    ruleLine.reserve(LINE_ROOM);
  }
  Run(ruleLine);
}

void MarqueeAnimation::Prepare(const Rec<GuildMessage>& message) {
  if (message != preparedMessage) BuildLine(message);
}

void MarqueeAnimation::BuildLine(const Rec<GuildMessage>& message) {
  preparedMessage = message;
  messageLine.clear();
  const Rec<GuildUser> sender = message ? message->GuildUser() : nullptr;
  // Remembered so that StartAnimation builds the line again when the sender was missing at this
  // point; until then the name is empty.
  senderKnown = sender != nullptr;
  if (!message) return;
  const PlayerText name = sender ? sender->Label : PlayerText();
  if (message->StampId && *message->StampId != 0) {
    const Rec<Stamp> stamp = Stamp::Find(*message->StampId);
    // A stamp takes the place of the text. If it is not found, messageLine stays empty and an
    // empty line runs.
    if (stamp) messageLine = Format(format, name, stamp->Label);
  } else {
    messageLine = Format(format, name, MarqueeLine(message->Text, MAX_MARQUEE_LENGTH));
  }
  label->PrepareGlyphs(messageLine);
}

void MarqueeAnimation::StartAnimation(const Rec<GuildMessage>& message) {
  if (!message) return;
  setupPivotLeft();
  // A sender who was not known when the message came may be now.
  if (message != preparedMessage || !senderKnown) BuildLine(message);
  Run(messageLine);
}

void MarqueeAnimation::StartAnimation(const Rec<Heart>& heart) {
  setupPivotLeft();
  const auto state = GuildDataManager::Instance();
  const Rec<GuildUser> booter = GuildUser::Find(state->GuildBattle->Status->HeartBootGuildUserId);
  // The heart's own Marquee text is the format here: it receives the name of the one who set the
  // break off, then the heart's label.
  FormatInto(line, heart->Marquee, booter ? booter->Label : PlayerText(), heart->Label);
  Run(line);
}

void MarqueeAnimation::StartAnimation(Skill::KIND kind, const Rec<GuildBattleStatus>& own,
                                      const Rec<GuildBattleStatus>& enemy) {
  IsAllFront() ? setupPivotCenter() : setupPivotLeft();
  const auto state = GuildDataManager::Instance();
  switch (kind) {
    case Skill::KIND::Assault:
      FormatInto(line, ASSAULT_LINE, own->AssaultCombosWithReset(), enemy->AssaultCombosWithReset());
      break;
    case Skill::KIND::Magic:
      // The magic counts come from the state holder, while the other kinds read the two records
      // passed in.
      FormatInto(line, MAGIC_LINE, state->GuildBattle->Status->MagicChainCount,
                 state->GuildBattle->EnemyStatus->MagicChainCount);
      break;
    case Skill::KIND::Shoot:
      FormatInto(line, SHOOT_LINE, own->ShootCombosWithReset(), enemy->ShootCombosWithReset());
      break;
    case Skill::KIND::Yell:
      FormatInto(line, YELL_LINE, own->YellCombosWithReset(), enemy->YellCombosWithReset());
      break;
    // Other kinds start no run: the text and isMoving stay as they were, though the pivot has been
    // set by now.
    default: return;
  }
  Run(line);
}

void MarqueeAnimation::Run(std::string_view text) {
  // The text goes in first, because StartPoint may depend on the label's new width.
  label->AssignText(text);
  startAnimationImpl();
}

// In from the right to the stop, a wait, and out to the left, moved on by Update: a run makes no routine.
void MarqueeAnimation::startAnimationImpl() {
  isMoving = true;
  // A run that replaces one already fading out would otherwise begin partly transparent.
  SetFade(1);
  label->Object()->SetLocalX(StartPoint());
  Slide(Phase::MovingIn, MOVE_IN_DURATION, StopPoint());
}

void MarqueeAnimation::Slide(Phase next, float duration, float goal) {
  phase = next;
  slideFrom = label->Object()->LocalPosition();
  slideGoal = {goal, 0, 0};
  slideDuration = duration;
  slideElapsed = 0;
  // Takes the first step at once. With a duration of 0 or less this already arrives, so the phase
  // moves on within the same call.
  if (SlideOn()) Arrive();
}

void MarqueeAnimation::Arrive() {
  if (phase == Phase::MovingIn) {
    phase = Phase::Waiting;
    waitUntil = Clock::Time() + WAIT_DURATION;
    return;
  }
  // The line has left: the label goes back to its start with full opacity, ready for the next
  // text.
  label->Object()->SetLocalX(StartPoint());
  SetFade(1);
  phase = Phase::Still;
  isMoving = false;
  EndAtMarqueeMovingOut = Times::Now();
}

bool MarqueeAnimation::SlideOn() {
  const Ref<SceneObject> moved = label->Object();
  if (slideDuration > 0 && slideElapsed <= slideDuration) {
    // The position is set before the frame's time is added. Halfway through a left-aligned move
    // from 360 to -330, for example, x is 15.
    moved->SetLocalPosition(slideFrom + (slideGoal - slideFrom) * (slideElapsed / slideDuration));
    if (phase == Phase::MovingOut && FitsTheBox()) {
      // The fade follows distance, not time: 10 units from the stop leave an alpha of 0.75, and 40
      // leave 0. A line wider than the box skips this and slides the whole way.
      const float fade = 1 - std::abs(moved->LocalPosition().x - slideFrom.x) / FADE_OUT_PIXELS;
      SetFade(fade);
      // Once it has faded the line is gone: the box does not stand empty for the rest of its way out.
      if (fade <= 0) {
        moved->SetLocalPosition(slideGoal);
        return true;
      }
    }
    slideElapsed += Clock::DeltaTime();
    return false;
  }
  moved->SetLocalPosition(slideGoal);
  return true;
}

bool MarqueeAnimation::FitsTheBox() const {
  const SceneObject* box = label->Object()->ParentPointer();
  return box && label->Width() <= box->Size().x;
}

void MarqueeAnimation::SetFade(float alpha) {
  label->SetColor(label->GetColor().WithAlpha(std::clamp(alpha, 0.0f, 1.0f)));
}

void MarqueeAnimation::Update() {
  switch (phase) {
    case Phase::Still: return;
    case Phase::Waiting:
      if (Clock::Time() + TIME_SLACK < waitUntil) return;
      // The duration grows with the width, so long lines stay readable: a width of 480 gives 480 /
      // 24 * 0.5 = 10 seconds. A larger MOVE_OUT_SPEED therefore makes the line slower.
      return Slide(Phase::MovingOut, label->Width() / PIXELS_PER_MOVE_OUT_STEP * MOVE_OUT_SPEED, EndPoint());
    case Phase::MovingIn:
    case Phase::MovingOut:
      if (SlideOn()) Arrive();
      return;
  }
}

}  // namespace olvane
