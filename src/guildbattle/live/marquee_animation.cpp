#include "guildbattle/live/marquee_animation.h"

#include "base/format.h"
#include "base/text.h"
#include "engine/widgets/label.h"
#include "framework/async_manager.h"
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

bool IsAllFront() {
  const auto state = GuildDataManager::Instance();
  return state && state->IsAllFront();
}

std::string Replace(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

DEFINE_COMPONENT(MarqueeAnimation,
                 FIELDS(MOVE_IN_DURATION, WAIT_DURATION, MOVE_OUT_SPEED, MAX_MARQUEE_LENGTH, HEART_REPEAT_WAIT));

void MarqueeAnimation::Awake() { label = Object()->Get<Label>(); }

bool MarqueeAnimation::IsPivotLeft() const { return label->Object()->Pivot().x == 0; }

float MarqueeAnimation::StartPoint() const { return IsPivotLeft() ? LEFT_START : label->Width() + EDGE; }

float MarqueeAnimation::StopPoint() const {
  if (!IsPivotLeft()) return 0;
  return IsAllFront() ? LEFT_STOP_ALL_FRONT : LEFT_STOP;
}

float MarqueeAnimation::EndPoint() const {
  return IsPivotLeft() ? -label->Width() - EDGE : -static_cast<float>(static_cast<int>(label->Width()) / 2) - EDGE;
}

void MarqueeAnimation::setupPivotCenter() { label->Object()->SetPivot({0.5f, 0.5f}); }

void MarqueeAnimation::setupPivotLeft() { label->Object()->SetPivot({0, 0.5f}); }

void MarqueeAnimation::StartAnimation(const std::string& ruleName) {
  IsAllFront() ? setupPivotCenter() : setupPivotLeft();
  Run(Format("「{0}」ルール中", Replace(Replace(ruleName, "\\n", ""), "\n", "")));
}

void MarqueeAnimation::StartAnimation(const Rec<GuildMessage>& message) {
  if (!message) return;
  setupPivotLeft();
  const std::string sender = message->GuildUser() ? message->GuildUser()->Label : "";
  if (message->StampId && *message->StampId != 0) {
    const Rec<Stamp> stamp = Stamp::Find(*message->StampId);
    return Run(stamp ? Format(format, sender, stamp->Label) : "");
  }
  std::string text = Replace(Replace(message->Text, "\\n", " "), "\n", " ");
  if (Utf16Length(text) >= MAX_MARQUEE_LENGTH) text = Utf16Substring(text, 0, MAX_MARQUEE_LENGTH) + "...";
  Run(Format(format, sender, text));
}

void MarqueeAnimation::StartAnimation(const Rec<Heart>& heart) {
  setupPivotLeft();
  const auto state = GuildDataManager::Instance();
  const Rec<GuildUser> booter = GuildUser::Find(state->GuildBattle->Status->HeartBootGuildUserId);
  Run(Format(heart->Marquee, booter ? booter->Label : "", heart->Label));
}

void MarqueeAnimation::StartAnimation(Skill::KIND kind, const Rec<GuildBattleStatus>& own,
                                      const Rec<GuildBattleStatus>& enemy) {
  IsAllFront() ? setupPivotCenter() : setupPivotLeft();
  const auto state = GuildDataManager::Instance();
  switch (kind) {
    case Skill::KIND::Assault:
      return Run(Format("[F29E2B]攻撃コンボ[-][ffffff]：[-][009EF9]{0}[-] [ffffff]vs[-] [F0595E]{1}[-]",
                        own->AssaultCombosWithReset(), enemy->AssaultCombosWithReset()));
    case Skill::KIND::Magic:
      return Run(Format("[dcaaff]魔法連舞[-][ffffff]：[-][009EF9]{0}[-] [ffffff]vs[-] [F0595E]{1}[-]",
                        state->GuildBattle->Status->MagicChainCount, state->GuildBattle->EnemyStatus->MagicChainCount));
    case Skill::KIND::Shoot:
      return Run(Format("[ffffff]遠距離コンボ：[-][009EF9]{0}[-] [ffffff]vs[-] [F0595E]{1}[-]",
                        own->ShootCombosWithReset(), enemy->ShootCombosWithReset()));
    case Skill::KIND::Yell:
      return Run(Format("[66ff43]応援コンボ[-][ffffff]：[-][009EF9]{0}[-] [ffffff]vs[-] [F0595E]{1}[-]",
                        own->YellCombosWithReset(), enemy->YellCombosWithReset()));
    default: return;
  }
}

void MarqueeAnimation::Run(const std::string& line) {
  label->SetText(line);
  startAnimationImpl();
}

Routine MarqueeAnimation::startAnimationImpl() {
  isMoving = true;
  const Ref<SceneObject> moved = label->Object();
  moved->SetLocalX(StartPoint());
  co_await AsyncManager::Instance()->StartToPosition(moved, MOVE_IN_DURATION, StopPoint(), 0, 0);
  co_await Seconds(WAIT_DURATION);
  const float outSeconds = label->Width() / PIXELS_PER_MOVE_OUT_STEP * MOVE_OUT_SPEED;
  co_await AsyncManager::Instance()->StartToPosition(moved, outSeconds, EndPoint(), 0, 0);
  moved->SetLocalX(StartPoint());
  isMoving = false;
  EndAtMarqueeMovingOut = Times::Now();
}

}  // namespace olvane
