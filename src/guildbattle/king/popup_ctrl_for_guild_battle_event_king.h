#pragma once

#include <string>

#include "base/rec.h"
#include "guildbattle/live/guild_battle_ctrl_base.h"

namespace olvane {

struct Skill;
struct UserDeckSkill;

// The popup hub of the king battle screen, and the rules its skill popups show: what a skill costs now against the
// king, how often it can still be used, and the order of the deck's skills.
class PopupCtrlForGuildBattleEventKing : public GuildBattleCtrlBase {
  COMPONENT(PopupCtrlForGuildBattleEventKing, GuildBattleCtrlBase);

 public:
  static constexpr int BG_DEFAULT_HEIGHT = 588;
  static constexpr int BG_MAX_HEIGHT = 1280;
  static constexpr int HP_VALUE_SPRITE_MAX_WIDTH = 270;
  static constexpr int MAGIC_SUBTRACT_VALUE = 10;

  static int ActualApCost(const Rec<Skill>& skill);
  // -1 for unlimited.
  static int SkillUsableNum(const Rec<UserDeckSkill>& deckSkill);
  static std::string SkillUsableDisplayNum(int usableNum);
  static RecList<UserDeckSkill> ToPopupViewSkills(const RecList<UserDeckSkill>& deckSkills);
};

}  // namespace olvane
