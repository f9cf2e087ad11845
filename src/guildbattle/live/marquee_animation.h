#pragma once

#include <string>

#include "base/date_time.h"
#include "base/rec.h"
#include "engine/scene/component.h"
#include "model/units/skill.h"

namespace olvane {

struct GuildBattleStatus;
struct GuildMessage;
struct Heart;
class Label;

// The running line of the battle header: a text slides in from the right, stops, waits and slides out to the left.
// The header decides what runs and when; it starts a run only while none is moving.
class MarqueeAnimation : public Component {
  COMPONENT(MarqueeAnimation, Component);

 public:
  static constexpr char format[] = "[fff55b]{0}[-][ffffff]：{1}[-]";

  void StartAnimation(const std::string& ruleName);
  void StartAnimation(const Rec<GuildMessage>& message);
  void StartAnimation(const Rec<Heart>& heart);
  void StartAnimation(Skill::KIND kind, const Rec<GuildBattleStatus>& own, const Rec<GuildBattleStatus>& enemy);

  bool IsPivotLeft() const;
  float StartPoint() const;
  float StopPoint() const;
  float EndPoint() const;

  float MOVE_IN_DURATION = 0.5f;
  float WAIT_DURATION = 1.0f;
  float MOVE_OUT_SPEED = 0.5f;
  int MAX_MARQUEE_LENGTH = 50;
  int HEART_REPEAT_WAIT = 40;
  bool isMoving = false;
  DateTime EndAtMarqueeMovingOut;

 private:
  void Awake() override;
  void setupPivotCenter();
  void setupPivotLeft();
  void Run(const std::string& line);
  Routine startAnimationImpl();

  Ref<Label> label;
};

}  // namespace olvane
