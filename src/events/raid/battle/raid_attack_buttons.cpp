/*
 * Chooses which raid attack buttons are visible, writes their costs, and locks or unlocks them.
 * Show works from the kind of attack, the member's full attack state and the guild's item fever,
 * which swaps in a second set of buttons. Open changes only whether buttons respond, so neither
 * call undoes the other.
 */
#include "events/raid/battle/raid_attack_buttons.h"

#include <string>

#include "engine/controls/button.h"
#include "engine/widgets/label.h"
#include "model/raid/guild_raid.h"
#include "model/raid/raid_event.h"

namespace olvane {

RaidAttackButtons::RaidAttackButtons(Component* owner) : owner(owner) {}

void RaidAttackButtons::Show(const Raid::MemberData& me, const RaidEvent& event, bool isSupport,
                             bool isGuildMemberBonusAttack) const {
  // All eight go off first, because the lines below set just one button of each plain and bonus
  // pair. Without this the other set would stay up when the fever starts or ends.
  for (const Ref<SceneObject>& button : std::initializer_list<Ref<SceneObject>>{
           attackButton, supportAttackButton, guildSupportAttackButton, attackFullButton, attackButtonBonus,
           supportAttackButtonBonus, guildSupportAttackButtonBonus, attackFullButtonBonus}) {
    button->SetActive(false);
  }
  const Rec<GuildRaid> guild = GuildRaid::GetGuildRaid();
  // No guild raid means no fever. Below, a guild member bonus attack outranks isSupport: with both
  // true, the support button stays off and the guild support one shows.
  const bool isFever = guild && guild->IsItemFever();
  (isFever ? attackButtonBonus : attackButton)->SetActive(!isSupport && !isGuildMemberBonusAttack);
  (isFever ? supportAttackButtonBonus : supportAttackButton)->SetActive(isSupport && !isGuildMemberBonusAttack);
  (isFever ? guildSupportAttackButtonBonus : guildSupportAttackButton)->SetActive(isGuildMemberBonusAttack);
  (isFever ? attackFullButtonBonus : attackFullButton)->SetActive(me.IsFullAttack());
  attackFullDisableButton->SetActive(!me.IsFullAttack());

  const int count = me.DefaultAttackCount;
  const std::string normal = std::to_string(event.AssaultRpTimeFeverAndBonus(count, false, false, false));
  const std::string full = std::to_string(event.AssaultRpTimeFeverAndBonus(count, true, false, false));
  const std::string support = std::to_string(event.AssaultRpTimeFeverAndBonus(count, false, true, false));
  // Plain and bonus labels get the same text, so whichever button is visible carries its cost.
  attackRPLabel->SetText(normal);
  attackBonusRPLabel->SetText(normal);
  attackFullRPLabel->SetText(full);
  attackFullBonusRPLabel->SetText(full);
  supportAttackRPLabel->SetText(support);
  supportAttackBonusRPLabel->SetText(support);
  const std::string left = std::to_string(me.SupportAttackAmount()) + "回";
  supportAttackCountRPLabel->SetText(left);
  supportAttackBonusCountRPLabel->SetText(left);
}

void RaidAttackButtons::Open(bool open) const {
  for (const Ref<SceneObject>& object : std::initializer_list<Ref<SceneObject>>{
           attackButton, supportAttackButton, guildSupportAttackButton, attackFullButton, attackButtonBonus,
           supportAttackButtonBonus, guildSupportAttackButtonBonus, attackFullButtonBonus}) {
    // An object without a Button is skipped.
    if (const Ref<Button> button = object->Get<Button>()) button->SetInteractable(open);
  }
}

}  // namespace olvane
