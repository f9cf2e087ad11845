#include "guildbattle/king/header_ctrl_for_guild_battle_event_king.h"

#include "base/format.h"
#include "engine/animation/tweener.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/widget.h"
#include "framework/date_time_util.h"
#include "framework/times.h"
#include "guildbattle/kingdragon/king_display_parts.h"
#include "guildbattle/kingdragon/king_dragon_info_ctrl_base.h"
#include "guildbattle/live/battle_page_ways.h"
#include "guildbattle/live/marquee_animation.h"
#include "model/guild/guild_message.h"
#include "model/king/guild_battle_king.h"
#include "model/king/king.h"
#include "model/livebattle/guild_data_manager.h"
#include "shell/labels/sprite_label.h"

namespace olvane {
namespace {

constexpr float MARQUEE_BACK_ALPHA = 0.5f;

float AlphaOf(const Ref<SceneObject>& object) {
  const auto widget = object->Get<Widget>();
  return widget ? widget->Alpha() : 1;
}

}  // namespace

DEFINE_COMPONENT(HeaderCtrlForGuildBattleEventKing);

void HeaderCtrlForGuildBattleEventKing::Init() {
  lastMessageCreatedAt = GuildDataManager::Instance()->LastMessageUnixTime;
  started = true;
}

// The king's line follows the gauge on every frame, after the gauge has moved.
void HeaderCtrlForGuildBattleEventKing::LateUpdate() {
  if (started) UpdateKingLine();
}

void HeaderCtrlForGuildBattleEventKing::AlwaysUpdate() {
  UpdateTime();
  UpdateMarquee();
}

void HeaderCtrlForGuildBattleEventKing::UpdateKingLine() {
  const Ref<GuildDataManager> live = GuildDataManager::Instance();
  if (!live) return;
  const Rec<GuildBattleKing> king = live->GuildBattleKing;
  const Rec<King> master = king ? king->King() : nullptr;
  std::string line = master ? master->Label : std::string();
  // The line names the level of the king that the display shows, in every phase, so that it never names a level
  // that a band or a panel beside it has not come to yet, nor a fall still playing. Where the king's gauge is in sight
  // the line reads the HP the gauge reads and the most HP its panel names, so that the two never differ by a hit whose
  // damage has not played yet. A king whose gauge is out of sight (behind its meteors or its barrier) is named by its
  // level alone: its HP, whole as it rises, is no figure that anything else on the screen shows.
  if (!kingDisplay) kingDisplay = World::FindComponent<KingDragonInfoCtrlBase>();
  const std::optional<std::int64_t> shown = kingDisplay ? kingDisplay->ShownKingHp() : std::nullopt;
  const std::optional<int> level = kingDisplay ? kingDisplay->ShownKingLevel() : std::nullopt;
  const std::optional<std::int64_t> most = shown ? kingDisplay->ShownKingMaxHp() : std::nullopt;
  if (king) line += Format(" Lv.{0}", level.value_or(king->Level));
  const std::int64_t mostHp = most.value_or(live->KingMaxHp);
  if (mostHp > 0 && (shown || !kingDisplay)) {
    line += "　HP " + KingDisplayParts::HpText(shown.value_or(live->KingHp), mostHp);
  }
  KingLineLabel->SetText(line);
  // It gives way to the running line, and comes back once that has faded.
  const Ref<SceneObject> kingLine = KingLineLabel->Object();
  if (_MarqueeAnimation->isMoving) {
    if (AlphaOf(kingLine) == 1) Fade(kingLine, 0);
  } else if (AlphaOf(_MarqueeAnimation->Object()) == 0 && AlphaOf(kingLine) == 0) {
    Fade(kingLine, 1);
  }
}

void HeaderCtrlForGuildBattleEventKing::UpdateTime() {
  const DateTime end = GuildDataManager::Instance()->GuildBattle->EndAt;
  const DateTime now = Times::Now();
  const bool over = now > end;
  TimeMinutes->Object()->SetActive(!over);
  TimeSeconds->Object()->SetActive(!over);
  if (over) return;
  const TimeSpan left = end - now;
  BattlePageWays::ShowClock(*TimeMinutes, *TimeSeconds, left);
}

void HeaderCtrlForGuildBattleEventKing::Fade(const Ref<SceneObject>& target, float alpha) {
  TweenAlpha::Begin(target, FADE_SECONDS, alpha);
}

void HeaderCtrlForGuildBattleEventKing::UpdateMarquee() {
  const Ref<SceneObject> back = MarqueeSprite->Object();
  const Ref<SceneObject> line = _MarqueeAnimation->Object();
  if (_MarqueeAnimation->isMoving) {
    if (AlphaOf(back) == 0) Fade(back, MARQUEE_BACK_ALPHA);
    if (AlphaOf(line) == 0) Fade(line, 1);
    return;
  }
  const RecList<GuildMessage>& messages = GuildDataManager::Instance()->Messages;
  if (!messages.empty()) {
    const Rec<GuildMessage>& newest = messages.back();
    const std::int64_t createdAt = DateTimeUtil::UnixTime(newest->CreatedAt);
    // A message of the system has no member, and stays out of the line.
    if (createdAt > lastMessageCreatedAt && newest->GuildUser()) {
      lastMessageCreatedAt = createdAt;
      _MarqueeAnimation->StartAnimation(newest);
      return;
    }
  }
  if (AlphaOf(back) != 0) Fade(back, 0);
  if (AlphaOf(line) != 0) Fade(line, 0);
}

}  // namespace olvane
