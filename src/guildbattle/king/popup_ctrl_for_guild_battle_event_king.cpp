#include "guildbattle/king/popup_ctrl_for_guild_battle_event_king.h"

#include <cmath>

#include "guildbattle/live/popup_ctrl.h"
#include "model/decks/user_deck_skill.h"
#include "model/guild/guild_user.h"
#include "model/guildbattle/guild_battle_event.h"
#include "model/king/guild_battle_king.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/units/skill.h"
#include "model/user/user.h"

namespace olvane {

DEFINE_COMPONENT(PopupCtrlForGuildBattleEventKing);

int PopupCtrlForGuildBattleEventKing::ActualApCost(const Rec<Skill>& skill) {
  int cost = skill->Ap;
  const Rec<User> me = User::Me();
  if (!me->IsTutorialFinished()) return cost;
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  const GuildBattleStatus& status = *state->GuildBattle->Status;
  const Rec<GuildUser> myMember = me->GuildUser();
  if (GuildBattleEvent::InTerm() && status.HP(myMember) == 0 && skill->IsHeal() && skill->IsDefault()) return 0;
  // The hero's gift.
  if (status.FreeSkillCount(myMember) > 0) return 0;
  // Among the second king's meteors the default attacks are free.
  const Rec<GuildBattleKing> king = state->GuildBattleKing;
  if (king && king->IsAtlas() && king->IsMeteor() && (skill->IsAssault() || skill->IsMagic()) && skill->IsDefault()) {
    return 0;
  }
  if (skill->IsMagic()) cost -= MAGIC_SUBTRACT_VALUE;
  if (!state->AllyHeartForReactive()) return cost;
  // The product is rounded to single precision before it is rounded down.
  const float product = static_cast<float>(cost) * status.ApReduceRate;
  return cost - static_cast<int>(std::floor(product));
}

int PopupCtrlForGuildBattleEventKing::SkillUsableNum(const Rec<UserDeckSkill>& deckSkill) {
  return PopupCtrl::SkillUsableNum(deckSkill);
}

std::string PopupCtrlForGuildBattleEventKing::SkillUsableDisplayNum(int usableNum) {
  return PopupCtrl::SkillUsableDisplayNum(usableNum);
}

RecList<UserDeckSkill> PopupCtrlForGuildBattleEventKing::ToPopupViewSkills(const RecList<UserDeckSkill>& deckSkills) {
  return PopupCtrl::ToPopupViewSkills(deckSkills);
}

}  // namespace olvane
