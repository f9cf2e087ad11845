#pragma once

#include <cstdint>

#include "base/rec.h"
#include "guildbattle/live/guild_battle_ctrl_base.h"

namespace olvane {

class KingDragonInfoCtrlBase;
class Label;
class MarqueeAnimation;
class Sprite;
class SpriteLabel;

// The head of the king battle: the time left and a running line with the guild's newest chat message. Between two
// messages the line names the king and its level, and the HP it has left while its gauge shows, so that the head never
// stands empty.
class HeaderCtrlForGuildBattleEventKing : public GuildBattleCtrlBase {
  COMPONENT(HeaderCtrlForGuildBattleEventKing, GuildBattleCtrlBase);

 public:
  static constexpr float FADE_SECONDS = 0.2f;

  void Init() override;
  void AlwaysUpdate() override;
  void LateUpdate() override;

 private:
  void UpdateTime();
  void UpdateMarquee();
  void UpdateKingLine();
  void Fade(const Ref<SceneObject>& target, float alpha);

  Wired<SpriteLabel> TimeMinutes{this, "TimeMinutes"};
  Wired<SpriteLabel> TimeSeconds{this, "TimeSeconds"};
  Wired<MarqueeAnimation> _MarqueeAnimation{this, "_MarqueeAnimation"};
  Wired<Sprite> MarqueeSprite{this, "MarqueeSprite"};
  Wired<Label> KingLineLabel{this, "KingLineLabel"};
  std::int64_t lastMessageCreatedAt = -1;
  Ref<KingDragonInfoCtrlBase> kingDisplay;
  bool started = false;
};

}  // namespace olvane
