#pragma once

#include <string>
#include <string_view>

#include "base/date_time.h"
#include "base/geometry.h"
#include "base/rec.h"
#include "engine/scene/component.h"
#include "model/units/skill.h"

namespace olvane {

struct GuildBattleStatus;
struct GuildMessage;
struct Heart;
class Label;

// The running line of the battle header: a text slides in from the right, stops, waits and slides out to the left.
// The header decides what runs and when; it starts a run only while none is moving. A line between actions makes
// nothing new: the texts are built in kept room, a chat line when its message arrives, and the glyphs ahead of time.
class MarqueeAnimation : public Component {
  COMPONENT(MarqueeAnimation, Component);

 public:
  static constexpr char format[] = "[fff55b]{0}[-][ffffff]：{1}[-]";

  void StartAnimation(const std::string& ruleName);
  void StartAnimation(const Rec<GuildMessage>& message);
  void StartAnimation(const Rec<Heart>& heart);
  void StartAnimation(Skill::KIND kind, const Rec<GuildBattleStatus>& own, const Rec<GuildBattleStatus>& enemy);
  // Builds the line of a message that has just arrived, for when its turn comes.
  void Prepare(const Rec<GuildMessage>& message);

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
  enum class Phase { Still, MovingIn, Waiting, MovingOut };

  void Awake() override;
  void Update() override;
  void setupPivotCenter();
  void setupPivotLeft();
  void Run(std::string_view line);
  void startAnimationImpl();
  void Slide(Phase next, float duration, float goal);
  // Moves one frame on; true once the slide has arrived.
  bool SlideOn();
  void Arrive();
  bool FitsTheBox() const;
  void SetFade(float alpha);

  Ref<Label> label;
  Phase phase = Phase::Still;
  Vec3 slideFrom, slideGoal;
  float slideDuration = 0, slideElapsed = 0;
  double waitUntil = 0;
  std::string line;  // the line of a skill kind or a dragon break
  void BuildLine(const Rec<GuildMessage>& message);

  Rec<GuildMessage> preparedMessage;
  bool senderKnown = false;
  std::string messageLine;
  std::string ruleName, ruleLine;
};

}  // namespace olvane
