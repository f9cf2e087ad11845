#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/wired.h"

namespace olvane {

class Label;
class Sprite;

// A chip with one tag of a skill or of a dragon's break.
class ListItemSkillTagCtrl : public Component {
  COMPONENT(ListItemSkillTagCtrl, Component);

 public:
  static constexpr char TEMPLATE[] = "SelectSkill/ListItemSkillTagCtrl";
  static constexpr char GUILD_BATTLE_TEMPLATE[] = "GuildBattle/UI/ListItemSkillTagCtrlForGuildBattle";

  // Lines up one chip for each of the tags, which are joined by ":", to the right of `tagRoot`.
  static void AddChips(const Ref<SceneObject>& tagRoot, std::string_view tags, std::string_view path = TEMPLATE);

  void Init(const std::string& tag);
  float GetWidth() const;

 private:
  Wired<Label> tagLabel{this, "tagLabel"};
  Wired<Sprite> bgSprite{this, "bgSprite"};
};

}  // namespace olvane
