#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace olvane {

class Animator;
class Label;
class Sprite;
class Tweener;

// A hint of the king battle: the guide comes in, says one short text in her balloon and goes, and the hint removes
// itself. Its template is "GuildBattleEventKing/GuildBattleEventKingHint".
class GuildBattleEventKingHintCtrl : public Component {
  COMPONENT(GuildBattleEventKingHintCtrl, Component);

 public:
  static constexpr int VISIBLE = 0;
  static constexpr int INVISIBLE = 1;

  Routine Play(std::string text, float delay);
  // The balloon stays open with its text, and the hint stays.
  Routine PlayAndStay(std::string text, float delay);
  void onEndStory();

 private:
  void Start() override { initialized = true; }
  void OnEnable() override;
  void OnDisable() override;
  Routine playStoryImpl(std::string text, float delay);

  Wired<Label> label{this, "label"};
  Wired<Animator> guide{this, "guide"};
  Wired<Sprite> balloon{this, "balloon"};
  std::vector<Ref<Tweener>> balloonTweens;
  bool isStay = false;
  std::string story;
  bool initialized = false;
};

}  // namespace olvane
