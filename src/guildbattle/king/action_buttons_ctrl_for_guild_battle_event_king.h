#pragma once

#include <map>
#include <optional>

#include "base/date_time.h"
#include "base/rec.h"
#include "guildbattle/live/action_buttons_ctrl_base.h"
#include "model/units/skill.h"

namespace olvane {

class BattleComboCtrl;
class Sprite;

// The assault, magic and heal buttons against the king. Their frames tell a hero bonus (and, against the second
// king, its meteors), their lights which attack its barrier invites, and the assault and magic buttons carry the
// running combo or chain: its count, the time left, and whether the next hit is the player's or a mate's.
class ActionButtonsCtrlForGuildBattleEventKing : public ActionButtonsCtrlBase {
  COMPONENT(ActionButtonsCtrlForGuildBattleEventKing, ActionButtonsCtrlBase);

 public:
  static constexpr char ON_NORMAL_SPRITE_NAME[] = "cmd_btn_frame_orange_event_king";
  static constexpr char ON_BONUS_SPRITE_NAME[] = "cmd_btn_frame_red_event_king";

  ActionButtonsCtrlForGuildBattleEventKing();

  void Init() override;
  void AlwaysUpdate() override;
  void SyncUpdate() override;

  // The first king's frames; nothing against the second.
  void updateActionButtonSprite();
  void updateActionButtonSpriteForAtlas();

 private:
  Wired<SceneObject> FrontRoot{this, "FrontRoot"};
  Wired<SceneObject> AssaultButton{this, "AssaultButton"};
  Wired<Sprite> AssaultButtonFrame{this, "AssaultButtonFrame"};
  Wired<SceneObject> AssaultButtonFrameLightYellow{this, "AssaultButtonFrameLightYellow"};
  Wired<SceneObject> AssaultButtonFrameLightRed{this, "AssaultButtonFrameLightRed"};
  Wired<SceneObject> AssaultButtonFrameLightPink{this, "AssaultButtonFrameLightPink"};
  Wired<SceneObject> MagicButton{this, "MagicButton"};
  Wired<Sprite> MagicButtonFrame{this, "MagicButtonFrame"};
  Wired<SceneObject> MagicButtonFrameLightYellow{this, "MagicButtonFrameLightYellow"};
  Wired<SceneObject> MagicButtonFrameLightRed{this, "MagicButtonFrameLightRed"};
  Wired<SceneObject> MagicButtonFrameLightPink{this, "MagicButtonFrameLightPink"};
  Wired<SceneObject> HealButton{this, "HealButton"};
  Wired<Sprite> HealButtonFrame{this, "HealButtonFrame"};
  std::map<Skill::KIND, Ref<SceneObject>> kind2Buttons;
};

}  // namespace olvane
