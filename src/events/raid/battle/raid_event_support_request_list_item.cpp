/*
 * Draws one row of the rescue lists and takes the player into its battle. The two Init overloads,
 * one for the player's own battle and one for somebody's request, both start with battleDisp,
 * which sets the common parts and turns the optional ones off, and then switch on what applies. A
 * tap sends the entry request; success changes the scene, while an error removes the row and tells
 * the list through the callback.
 */
#include "events/raid/battle/raid_event_support_request_list_item.h"

#include "base/bind.h"
#include "base/format.h"
#include "engine/controls/bar.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "events/raid/battle/raid_rescue_parts.h"
#include "events/raid/battle/screens.h"
#include "events/raid/raid_battle_moves.h"
#include "framework/async_changer.h"
#include "model/raid/data_name.h"
#include "model/raid/raid_api.h"
#include "model/raid/raid_boss.h"
#include "model/raid/raid_event.h"
#include "model/raid/user_raid_boss_battle.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"

namespace olvane {
namespace {

constexpr char GUILD_BATTLE_CLOSED[] = "召喚バトル中のため\nゲートが閉ざされています。";
constexpr float HP_CHANGE_SECONDS = 2;

}  // namespace

DEFINE_COMPONENT(RaidEventSupportRequestListItem, ACTIONS(OnClickGoBattle));

void RaidEventSupportRequestListItem::battleDisp(const UserRaidBossBattle& battle) {
  const Rec<RaidBoss> boss = RaidBoss::Find(battle.RaidBossId);
  // An unknown boss counts as not rare and gets an empty name.
  const bool isRare = boss && boss->IsRare();
  bgSprite->SetSprite(isRare ? "raid_row_rare" : "raid_row");
  rareBossEncountLabelSprite->SetActive(isRare);
  RaidRescue::LoadBossFace(battle.RaidBossId, bossTexture);
  bossLevelNumLabel->SetText(std::to_string(battle.Level));
  bossNameLabel->SetText(boss ? boss->Label : "");
  magnificationRescuePoint->SetText(RaidRescue::RescueFactor(battle));
  // Kept in a member because the changer's callback below can run after this battle reference is
  // gone.
  maxHp = battle.MaxHp;
  bossHpAsyncChanger->InitLong(0, HP_CHANGE_SECONDS, Bind(this, [this](Ref<SceneObject>, std::int64_t hp) {
                                 bossHpSubColorProgressBar->SetValue(RaidRescue::Share(hp, maxHp));
                               }));
  bossHpAsyncChanger->SetValueLong(battle.HpLeft());
  // The main bar takes the remaining HP directly, while the sub bar follows the values the changer
  // reports.
  bossHpMainColorProgressBar->SetValue(RaidRescue::Share(battle.HpLeft(), battle.MaxHp));
  bossHpLabel->SetText(Format("{0:#,0}/{1:#,0}", battle.HpLeft(), battle.MaxHp));
  supportNumLabel->SetText(std::to_string(battle.AttendCount) + "人参戦");
  comboRoot->SetActive(battle.Combo > 0);
  comboNumLabel->SetText(std::to_string(battle.Combo));
  // Off by default; the Init overloads turn these on after this call, so battleDisp has to come
  // first.
  comboChanceObj->SetActive(false);
  joinLabelSprite->SetActive(false);
  bonusAttackCountRoot->SetActive(false);
}

void RaidEventSupportRequestListItem::Init(const Rec<UserRaidBossBattle>& ownBattle, std::function<void()> onError) {
  // The rescue member is not set here, so an entry from this row passes no rescue data on.
  battleDataID = ownBattle->Id;
  onClickError = std::move(onError);
  battleDisp(*ownBattle);
  RaidRescue::LoadFace(User::Me()->LeaderCardId.value_or(0), userLeaderOrbTexture);
  userNameLabel->SetText("自身の発見した英霊");
  supportTypeTexture->Object()->SetActive(false);
  joinLabelSprite->SetActive(true);
  supportButtonLabelSprite->SetText("討伐へ");
  supportButtonBgSprite->SetSprite("raid_row_button_guild");
  // The chance shows when a combo is running and its last hit wasn't the player's, or nobody is
  // recorded. With Combo 3 and the player last, it stays off.
  comboChanceObj->SetActive(ownBattle->Combo > 0 &&
                            (!ownBattle->LastComboUserId || *ownBattle->LastComboUserId != RaidRescue::MyId()));
}

void RaidEventSupportRequestListItem::Init(const Rec<Raid::RescueData>& request, std::function<void()> onError) {
  rescue = request;
  battleDataID = request->Id;
  onClickError = std::move(onError);
  battleDisp(*request);
  RaidRescue::LoadFace(request->OwnerLeaderCardId, userLeaderOrbTexture);
  userNameLabel->SetText(Format("{0}からの救援依頼", request->OwnerLabel));
  const bool hasIcon = request->HasGuildUser || request->HasFollowerUser;
  supportTypeTexture->Object()->SetActive(hasIcon);
  // Guild comes before follower when a request is marked as both.
  if (hasIcon) supportTypeTexture->SetSprite(request->HasGuildUser ? "raid_icon_guild" : "raid_icon_friend");
  int attackCount = 0;
  if (request->isJoined) {
    joinLabelSprite->SetActive(true);
    // A joined battle without the player's record counts as no attacks made yet.
    attackCount = request->Me ? request->Me->DefaultAttackCount : 0;
  }
  bonusAttackDisp(attackCount, request->HasGuildUser);
  if (request->isJoined) {
    // Only for a joined battle; for others battleDisp has already turned it off.
    comboChanceObj->SetActive(request->Combo > 0 &&
                              (!request->LastComboUserId || *request->LastComboUserId != RaidRescue::MyId()));
  }
}

// Chooses the button and the bonus box from the attacks already made. The plain button is set
// first, so it stays when no event is running or no bonus is left.
void RaidEventSupportRequestListItem::bonusAttackDisp(int attackCount, bool isGuildMember) {
  const Rec<RaidEvent> event = RaidEvent::CurrentEvent();
  supportButtonBgSprite->SetSprite("raid_row_button");
  supportButtonLabelSprite->SetText("救援へ");
  bonusAttackCountRoot->SetActive(false);
  if (!event) return;
  if (attackCount < event->RpBonusAttackCount) {
    supportButtonBgSprite->SetSprite("raid_row_button_free");
    bonusAttackCountRoot->SetActive(true);
    bonusAttackCountSprite->SetSprite("raid_row_bonus");
    // With a bonus count of 3 and 1 attack made, 2 are left. A guild mate's first attack shows 1
    // instead, as it is priced apart from the rest.
    const int left = attackCount == 0 && isGuildMember ? 1 : event->RpBonusAttackCount - attackCount;
    bonusAttackCountLabel->SetText(Format("[FFFF00]RP{0}[-](あと[FF0000]{1}回[-])",
                                          event->AssaultRpTimeFeverAndBonus(attackCount, false, true, isGuildMember),
                                          left));
  }
  // Comes after the block above so that the guild pictures replace the general bonus ones.
  if (attackCount == 0 && isGuildMember) {
    supportButtonBgSprite->SetSprite("raid_row_button_guild");
    supportButtonLabelSprite->SetText("ギルド救援");
    bonusAttackCountSprite->SetSprite("raid_row_bonus_guild");
  }
}

void RaidEventSupportRequestListItem::OnClickGoBattle() {
  // Tested before the request, so a player held by a guild battle sends nothing.
  if (User::Me()->InBattle()) {
    KsDialogManager::ShowDialog(GUILD_BATTLE_CLOSED);
    return;
  }
  EntryImpl();
}

Routine RaidEventSupportRequestListItem::EntryImpl() {
  const Data answer = co_await RaidApi::Entry(battleDataID, IdealRaidParty());
  if (ApiCommon::HasError(answer)) {
    // Copied out first, since the member belongs to the row being destroyed. The row goes before
    // the callback runs, so that the list is laid out without it.
    const std::function<void()> onError = onClickError;
    Object()->SetActive(false);
    Object()->Destroy();
    if (onError) onError();
    co_return;
  }
  PageManager::GoScene<RaidEventBattlePage>({.battle = answer, .rescue = rescue},
                                            {.refreshType = REFRESH_TYPE::Force, .clearHistory = true});
}

}  // namespace olvane
