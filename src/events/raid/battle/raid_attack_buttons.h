#pragma once

#include "engine/scene/component.h"
#include "model/raid/battle_data.h"

namespace olvane {

class Label;
struct RaidEvent;

// The battle's attack buttons, which the powder popup shows again over it: which of them stand, and what each costs.
struct RaidAttackButtons {
  explicit RaidAttackButtons(Component* owner);

  // `isSupport` for a helper's attacks on another player's boss; `isGuildMemberBonusAttack` for a guild mate's free
  // first one.
  void Show(const Raid::MemberData& me, const RaidEvent& event, bool isSupport, bool isGuildMemberBonusAttack) const;
  // A fallen boss takes no more blows: its buttons grey while the fall and the result play.
  void Open(bool open) const;

  Component* const owner;
  Wired<SceneObject> attackButton{owner, "attackButton"};
  Wired<SceneObject> attackFullButton{owner, "attackFullButton"};
  Wired<SceneObject> attackButtonBonus{owner, "attackButtonBonus"};
  Wired<SceneObject> attackFullButtonBonus{owner, "attackFullButtonBonus"};
  Wired<SceneObject> supportAttackButton{owner, "supportAttackButton"};
  Wired<SceneObject> supportAttackButtonBonus{owner, "supportAttackButtonBonus"};
  Wired<SceneObject> guildSupportAttackButton{owner, "guildSupportAttackButton"};
  Wired<SceneObject> guildSupportAttackButtonBonus{owner, "guildSupportAttackButtonBonus"};
  Wired<SceneObject> attackFullDisableButton{owner, "attackFullDisableButton"};
  Wired<Label> attackRPLabel{owner, "attackRPLabel"};
  Wired<Label> attackFullRPLabel{owner, "attackFullRPLabel"};
  Wired<Label> supportAttackRPLabel{owner, "supportAttackRPLabel"};
  Wired<Label> supportAttackCountRPLabel{owner, "supportAttackCountRPLabel"};
  Wired<Label> attackBonusRPLabel{owner, "attackBonusRPLabel"};
  Wired<Label> attackFullBonusRPLabel{owner, "attackFullBonusRPLabel"};
  Wired<Label> supportAttackBonusRPLabel{owner, "supportAttackBonusRPLabel"};
  Wired<Label> supportAttackBonusCountRPLabel{owner, "supportAttackBonusCountRPLabel"};
};

}  // namespace olvane
