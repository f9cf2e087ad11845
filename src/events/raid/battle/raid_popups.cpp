/*
 * Runs the raid battle's popups and the rows in their lists: the call for help, the horn, the
 * powder choice, the rescue lists and the detail of a rescued battle. A popup takes its data from
 * Params by key, and its server requests run in routines that stop early on an error. The list
 * popups turn an answer into sorted rows; tapping a row leads to a battle or to the detail popup.
 * The powder popup makes no attack itself but hands the chosen count to callbacks. The helpers at
 * the top serve several of these.
 */
#include "events/raid/battle/raid_popups.h"

#include <algorithm>

#include "assets/image_download_manager.h"
#include "assets/image_info.h"
#include "base/bind.h"
#include "base/format.h"
#include "engine/controls/bar.h"
#include "engine/controls/button.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "events/raid/battle/raid_battle_displays.h"
#include "events/raid/battle/raid_event_battle_ctrl.h"
#include "events/raid/battle/raid_event_battle_result_ctrl.h"
#include "events/raid/battle/screens.h"
#include "events/raid/raid_battle_moves.h"
#include "events/raid/raid_event_guard.h"
#include "framework/async_changer.h"
#include "framework/text_operations.h"
#include "framework/time_texts.h"
#include "framework/times.h"
#include "framework/web_page_urls.h"
#include "model/account/users_api.h"
#include "model/core/answer.h"
#include "model/items/item.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"
#include "model/preferences/setting_events.h"
#include "model/raid/data_name.h"
#include "model/raid/guild_raid.h"
#include "model/raid/raid_api.h"
#include "model/raid/raid_boss.h"
#include "model/raid/raid_event.h"
#include "model/raid/user_raid.h"
#include "model/raid/user_raid_boss_battle.h"
#include "model/social/user_fav.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/lists/row_feed.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/web/screens.h"
#include "social/profile/screens.h"

namespace olvane {
namespace {

constexpr char SENT[] = "\n\n\n\n\n救援を送りました。\n\n\n\n\n";
constexpr char GUILD_BATTLE_CLOSED[] = "召喚バトル中のため\nゲートが閉ざされています。";
// Written by the completion row and read by the detail popup; if the two keys differed, the popup
// would close at once.
constexpr char DETAIL_RESULT[] = "battleResult";
constexpr double RP_REFRESH_SECONDS = 1;
constexpr float HP_CHANGE_SECONDS = 2;
constexpr Color ROOKIE_POWER = Color::Rgb(0xFFFF00);
constexpr Color FOLLOWED_TEXT = Color::Rgb(0x8A8A8A);

std::int64_t MyId() { return User::Me()->Id; }

// A whole of 0 or less gives 0, which avoids a division by zero. The result isn't capped: 150 of
// 100 gives 1.5. Dividing as doubles keeps more digits of large HP values than floats would.
float Share(std::int64_t part, std::int64_t whole) {
  return whole > 0 ? static_cast<float>(static_cast<double>(part) / static_cast<double>(whole)) : 0.f;
}

// A card that isn't found, such as for a missing leader passed as 0, leaves the picture as it was.
void LoadFace(std::int64_t leaderCardId, const Ref<Picture>& picture) {
  if (const Rec<Card> card = Card::Find(leaderCardId)) {
    ImageDownloadManager::LoadTexture(card, CARD_PING_TYPE::FaceUp, picture);
  }
}

void LoadBossFace(std::int64_t bossId, const Ref<Picture>& picture) {
  if (const Rec<RaidBoss> boss = RaidBoss::Find(bossId)) {
    ImageDownloadManager::LoadTexture(CreateImageInfo(boss, RAID_BOSS_PING_TYPE::Face), picture);
  }
}

std::string RescueFactor(const UserRaidBossBattle& battle) {
  // A battle without a factor shows 0.
  return Format("救援P {0}倍", battle.RescuePointFactor.value_or(0.f));
}

std::string RpTimeText(const UserRaid& raid) {
  const TimeSpan span = raid.GetRegainRPSpan();
  // Empty once there is nothing left to wait for, so the timer label goes blank.
  return span.Ticks() <= 0 ? "" : "あと" + KsCommon::RemainTimeFormatMOneSorZero(span);
}

void ShowRp(const Ref<Label>& number, const Ref<Bar>& bar, const Ref<Label>& timer) {
  const Rec<UserRaid> raid = User::Me()->UserRaid();
  // Without raid data the three widgets keep what they last showed.
  if (!raid) return;
  const int rp = raid->GetRPWithRegain();
  timer->SetText(RpTimeText(*raid));
  number->SetText(Format("{0}/{1}", rp, raid->MaxRp));
  // With 3 RP of 10 the label reads 3/10 and the bar stands at 0.3.
  bar->SetValue(Share(rp, raid->MaxRp));
}

// Rows of a list go at once, before the new ones come.
void ClearRows(const Ref<SceneObject>& root) {
  for (const Ref<SceneObject>& child : root->Children()) {
    // Only children that carry one of the two row components are removed; anything else under the
    // root stays.
    if (child->Get<RaidEventSupportRequestListItem>() || child->Get<RaidEventSupportCompletionListItem>()) {
      child->SetActive(false);
      child->Destroy();
    }
  }
}

// The list goes back to its start once its rows, laid out at the end of this frame, can be measured.
Routine ResetScrollOnceLaidOut(Ref<ScrollView> view) {
  co_await NextFrame();
  // Tested after the wait, since the popup may have closed in the meantime. The reference is taken
  // by value, so the routine holds its own across the wait.
  if (view) view->ResetPosition();
}

// The zero padding makes names sort as text in the order of their numbers; without it "10" would
// come before "2".
std::string RowName(int number) { return Format("{0:000000000000000000000000}", number); }

}  // namespace

DEFINE_COMPONENT(RaidEventBattleSupportPopup, ACTIONS(OnClickGuild, OnClickFollow, OnClickAll, OnClickDecide));
DEFINE_COMPONENT(RaidEventBattleItemUsePopup, ACTIONS(OnCliclUse));
DEFINE_COMPONENT(RaidEventBattlePowderPopup, ACTIONS(OnClickUsePowder, OnClickAttck, OnClickFullAttack, OnClickGoShop));
DEFINE_COMPONENT(RaidEventSupportRequestListItem, ACTIONS(OnClickGoBattle));
DEFINE_COMPONENT(RaidEventSupportCompletionListItem, ACTIONS(OnClickShowDetailPopup));
DEFINE_COMPONENT(RaidEventSupportCompletionDetailPopup, FIELDS(rewardItemTemplate),
                 ACTIONS(OnClickFriend, OnClickProfile));
DEFINE_COMPONENT(RaidEventBattleSupportListPopup,
                 ACTIONS(OnClickRequestListButton, OnClickGoHome, listTableReposition));
DEFINE_COMPONENT(RaidEventSupportListPopup, ACTIONS(OnClickRequestListTabButton, OnClickCompletionListTabButton,
                                                    OnClickReloadButton, listTableReposition));

// The call for help.

int RaidEventBattleSupportPopup::RescueType(bool guild, bool follow, bool all) {
  // Each audience has its own decimal digit, so any mix can be read back: guild and everyone give
  // 101, guild and followers 11, none 0.
  return (guild ? 1 : 0) + (follow ? 10 : 0) + (all ? 100 : 0);
}

void RaidEventBattleSupportPopup::Init(Params param) {
  battle = param.GetValueOrDefault<Rec<Raid::BattleData>>(Raid::DataName::BATTLE_DATA);
  battleCtrl = param.GetValueOrDefault<Ref<RaidEventBattleCtrl>>(Raid::DataName::BATTLE_CTRL);
  // The battle is required, the controller isn't: sendSupportImpl tests for it before use.
  if (!battle) return OnClickClose();
  const bool isGuildAsked = battle->IsGuildMemberRescue();
  // For an audience already asked, the choice button gives way to the sent one; the same holds for
  // followers below.
  guildButton->SetActive(!isGuildAsked);
  guildSendButton->SetActive(isGuildAsked);
  // At most one of these two texts shows, and neither while the guild hasn't been asked.
  guildSendTextRare->SetActive(isGuildAsked && battle->IsRareBattle());
  guildSendText->SetActive(isGuildAsked && !battle->IsRareBattle());
  const bool isFollowAsked = battle->IsFollowMemberRescue();
  followButton->SetActive(!isFollowAsked);
  followSendButton->SetActive(isFollowAsked);
  updateUI();
  Base::Init(param);
}

// The saved settings are the source and the check marks follow them. The send button needs at
// least one mark; an audience asked earlier doesn't count towards it.
void RaidEventBattleSupportPopup::updateUI() {
  guildCheck->SetActive(Setting::RaidEvent::SupportGuildCheck());
  followCheck->SetActive(Setting::RaidEvent::SupportFollowCheck());
  allCheck->SetActive(Setting::RaidEvent::SupportAllCheck());
  const bool canSend = guildCheck->ActiveSelf() || followCheck->ActiveSelf() || allCheck->ActiveSelf();
  sendSpportButton->SetActive(canSend);
  sendSpportDisableButton->SetActive(!canSend);
}

void RaidEventBattleSupportPopup::OnClickGuild() {
  // The setting is flipped first, as updateUI draws from it; the choice thus also outlives the
  // popup.
  Setting::RaidEvent::SetSupportGuildCheck(!Setting::RaidEvent::SupportGuildCheck());
  updateUI();
}

void RaidEventBattleSupportPopup::OnClickFollow() {
  Setting::RaidEvent::SetSupportFollowCheck(!Setting::RaidEvent::SupportFollowCheck());
  updateUI();
}

void RaidEventBattleSupportPopup::OnClickAll() {
  Setting::RaidEvent::SetSupportAllCheck(!Setting::RaidEvent::SupportAllCheck());
  updateUI();
}

void RaidEventBattleSupportPopup::OnClickDecide() { sendSupportImpl(); }

Routine RaidEventBattleSupportPopup::sendSupportImpl() {
  // Audiences asked earlier stay in the number. With the guild already asked and only everyone
  // ticked now, 101 is sent.
  const int type = RescueType(guildCheck->ActiveSelf() || guildSendButton->ActiveSelf(),
                              followCheck->ActiveSelf() || followSendButton->ActiveSelf(), allCheck->ActiveSelf());
  const Data answer = co_await RaidApi::SendSupport(battle->Id, type);
  // After an error the popup stays open and no sent message appears.
  if (ApiCommon::HasError(answer)) {
    RaidEventGuard::GoHomeWhenNotOpened();
    co_return;
  }
  // Only a popup opened with the battle's controller has a support button to refresh.
  if (battleCtrl) battleCtrl->UpdateSupportButtonUI(Times::Now());
  KsDialogManager::ShowAlertDialog(SENT);
  OnClickClose();
}

// The horn.

void RaidEventBattleItemUsePopup::Init(Params param) {
  // If the item isn't found, the name and text stay as they are, but the amount below is still
  // shown.
  if (const Rec<Item> horn = Item::Find(static_cast<std::int64_t>(Item::Types::RaidItemFerver))) {
    nameLabel->SetText(horn->Label);
    textLabel->SetText(horn->FlavorText);
  }
  amountLabel->SetText(Extentions::ToCommaString(User::Me()->Amount(Item::Types::RaidItemFerver)));
  Base::Init(param);
}

void RaidEventBattleItemUsePopup::OnCliclUse() { useImpl(); }

Routine RaidEventBattleItemUsePopup::useImpl() {
  const Data answer = co_await RaidApi::ItemFever();
  if (ApiCommon::HasError(answer)) {
    RaidEventGuard::GoHomeWhenNotOpened();
    co_return;
  }
  // Reached only without an error, so a failed use leaves the popup open.
  OnClickClose();
}

// Powder.

int RaidEventBattlePowderPopup::StartCount(int saved, int held) { return std::max(1, std::min(saved, held)); }

void RaidEventBattlePowderPopup::Init(Params param) {
  const int held = User::Me()->Amount(Item::Types::Potion);
  // The saved count is cut to what the player holds but never falls below 1: saved 5 with 3 held
  // gives 3, and saved 5 with none held gives 1.
  usePowderCount = StartCount(Setting::RaidEvent::UsePowderCount(), held);
  // The adjusted count is saved back, so a choice cut down here is also where the next opening
  // starts.
  Setting::RaidEvent::SetUsePowderCount(usePowderCount);
  for (const Ref<SceneObject>& selected : powderSelectedButtons) selected->SetActive(false);
  // A missing callback comes out as an empty function, which the click handlers test for.
  OnAttck = param.GetValueOrDefault<std::function<void(int)>>("Attack");
  OnAttckFull = param.GetValueOrDefault<std::function<void(int)>>("AttackFull");
  battleCtrl = param.GetValueOrDefault<Ref<RaidEventBattleCtrl>>("BattleCtrl");
  myData = param.GetValueOrDefault<Rec<Raid::MemberData>>("myData");
  isGuildMemberBonusAttack = param.GetValueOrDefault<bool>("guildMemberBattle");
  curentRaidEvent = RaidEvent::CurrentEvent();
  // Two limits apply: what the player holds and MOST_POWDER. The label below shows the full
  // holding, not this number.
  canUsePowderCount = std::min(held, MOST_POWDER);
  powderCountLabel->SetText(std::to_string(held));
  if (curentRaidEvent) {
    attackButtonsLabel->SetText(std::to_string(curentRaidEvent->AssaultRp));
    fullAttackButtonsLabel->SetText(std::to_string(curentRaidEvent->FullAssaultRp));
  }
  // Button i stands for i + 1 powders. With 2 usable, buttons 0 and 1 are shown and the rest give
  // way to their disabled twins. powderNotButtons is read by the same index, so it must be at
  // least as long.
  for (std::size_t i = 0; i < powderButtons.size(); ++i) {
    const bool can = static_cast<int>(i) < canUsePowderCount;
    powderButtons[i]->SetActive(can);
    powderNotButtons[i]->SetActive(!can);
  }
  // Comes after the loop, because it hides the chosen button that the loop has just shown.
  showCount();
  battleAttackUIUpdate();
  // Set before timerRpImpl starts, as that routine looks at PowderUI to know which set of gauges
  // to fill.
  PowderUI->SetActive(canUsePowderCount > 0);
  noPowderUI->SetActive(canUsePowderCount == 0);
  timerRpImpl();
  Base::Init(param);
}

// Swaps the chosen button for its selected picture and brings the earlier choice back. Choosing 2
// of 3 usable hides button 1 and shows its selected twin, while buttons 0 and 2 stay.
void RaidEventBattlePowderPopup::showCount() {
  for (std::size_t i = 0; i < powderButtons.size(); ++i) {
    const bool isChosen = static_cast<int>(i) + 1 == usePowderCount;
    if (static_cast<int>(i) < canUsePowderCount) powderButtons[i]->SetActive(!isChosen);
    // The second test matters with no powder: the count is still 1 then, but nothing may look
    // selected.
    powderSelectedButtons[i]->SetActive(isChosen && static_cast<int>(i) < canUsePowderCount);
  }
  // Without a running event the recovery is 0. If one powder restored 50, a count of 2 would show
  // 100.
  const int recover = usePowderCount * (curentRaidEvent ? curentRaidEvent->RpRecoverByPowder : 0);
  usePowderCountLabel->SetText(std::to_string(usePowderCount) + "個消費で");
  recoverRPLabel->SetText(Extentions::ToCommaString(recover) + "回復");
  if (const Rec<UserRaid> raid = User::Me()->UserRaid()) {
    // The RP the player would have after using the powder. It may pass MaxRp, and the label then
    // shows the full sum.
    const int after = raid->GetRPWithRegain() + recover;
    userRPGaugeUP->SetValue(Share(after, raid->MaxRp));
    userRPLabel->SetText(Format("[54FF00FF]{0:#,0}[-]/{1:#,0}", after, raid->MaxRp));
  }
}

void RaidEventBattlePowderPopup::OnClickUsePowder(int count) {
  // The inner max keeps the upper bound from falling to 0 when there is no powder; std::clamp
  // needs the upper bound not to lie below the lower one.
  usePowderCount = std::clamp(count, 1, std::max(1, canUsePowderCount));
  Setting::RaidEvent::SetUsePowderCount(usePowderCount);
  // Redraws with the new count at once instead of waiting for the timer's next pass.
  showCount();
}

void RaidEventBattlePowderPopup::battleAttackUIUpdate() {
  // The attack buttons stay as they are unless both the player's data and the event are known.
  if (!myData || !curentRaidEvent) return;
  // Counts as support only in somebody else's battle, and only if the player's data says so too;
  // without a controller it is false.
  const bool isSupport = battleCtrl && battleCtrl->IsOtherBattle() && myData->IsSupportAttack();
  attackButtons.Show(*myData, *curentRaidEvent, isSupport, isGuildMemberBonusAttack);
}

// RP grows back with time, so the gauges, the countdown and the attack buttons are worked out
// again on each pass. Each pass reads usePowderCount afresh and so agrees with the latest choice.
Routine RaidEventBattlePowderPopup::timerRpImpl() {
  while (true) {
    if (const Rec<UserRaid> raid = User::Me()->UserRaid()) {
      const int rp = raid->GetRPWithRegain();
      const std::string time = RpTimeText(*raid);
      // Fills only the half that Init made visible: the one with powder also previews the RP after
      // use, the other shows just the present RP.
      if (PowderUI->ActiveSelf()) {
        const int after = usePowderCount * (curentRaidEvent ? curentRaidEvent->RpRecoverByPowder : 0) + rp;
        userRPTimeLabel->SetText(time);
        userRPLabel->SetText(Format("[54FF00FF]{0:#,0}[-]/{1:#,0}", after, raid->MaxRp));
        userRPGauge->SetValue(Share(rp, raid->MaxRp));
        userRPGaugeUP->SetValue(Share(after, raid->MaxRp));
        // Called again here because the attack buttons may change while the popup stays open.
        battleAttackUIUpdate();
      } else {
        userRPNotingTimeLabel->SetText(time);
        userRPNotingLabel->SetText(Format("{0:#,0}/{1:#,0}", rp, raid->MaxRp));
        userRPNotingGauge->SetValue(Share(rp, raid->MaxRp));
      }
    }
    co_await Seconds(RP_REFRESH_SECONDS);
  }
}

void RaidEventBattlePowderPopup::OnClickAttck() {
  // The callback and the count are copied before closing, so that the call below no longer depends
  // on the popup's members.
  const auto attack = OnAttck;
  // usePowderCount is at least 1 even with no powder, so the 0 has to be chosen here.
  const int count = canUsePowderCount > 0 ? usePowderCount : 0;
  OnClickClose();
  if (attack) attack(count);
}

void RaidEventBattlePowderPopup::OnClickFullAttack() {
  const auto attack = OnAttckFull;
  const int count = canUsePowderCount > 0 ? usePowderCount : 0;
  // Closes before calling, as the normal attack does, so that the popup is out of the way when the
  // attack starts.
  OnClickClose();
  if (attack) attack(count);
}

void RaidEventBattlePowderPopup::OnClickGoShop() {
  // Removes the popup before the scene change, which also clears the page history.
  PopupManager::DestroyPopup(Object());
  PageManager::GoScene<WebViewPage>({{"UrlString", KsConst::WEB_PAGE_URL_SHOP()}},
                                    {.refreshType = REFRESH_TYPE::ForcePage, .clearHistory = true});
}

// A row of the request lists.

void RaidEventSupportRequestListItem::battleDisp(const UserRaidBossBattle& battle) {
  const Rec<RaidBoss> boss = RaidBoss::Find(battle.RaidBossId);
  // A boss that isn't found is drawn as a common one with an empty name.
  const bool isRare = boss && boss->IsRare();
  bgSprite->SetSprite(isRare ? "raid_row_rare" : "raid_row");
  rareBossEncountLabelSprite->SetActive(isRare);
  LoadBossFace(battle.RaidBossId, bossTexture);
  bossLevelNumLabel->SetText(std::to_string(battle.Level));
  bossNameLabel->SetText(boss ? boss->Label : "");
  magnificationRescuePoint->SetText(RescueFactor(battle));
  // The callback below reads the member, since the battle reference may be gone when the changer
  // calls.
  maxHp = battle.MaxHp;
  // The changer must have its callback before it gets the HP, as the sub bar is moved only from
  // there.
  bossHpAsyncChanger->InitLong(0, HP_CHANGE_SECONDS, Bind(this, [this](Ref<SceneObject>, std::int64_t hp) {
                                 bossHpSubColorProgressBar->SetValue(Share(hp, maxHp));
                               }));
  bossHpAsyncChanger->SetValueLong(battle.HpLeft());
  bossHpMainColorProgressBar->SetValue(Share(battle.HpLeft(), battle.MaxHp));
  bossHpLabel->SetText(Format("{0:#,0}/{1:#,0}", battle.HpLeft(), battle.MaxHp));
  supportNumLabel->SetText(std::to_string(battle.AttendCount) + "人参戦");
  // The whole combo part is hidden at 0, so the number set next isn't seen then.
  comboRoot->SetActive(battle.Combo > 0);
  comboNumLabel->SetText(std::to_string(battle.Combo));
  // These three start off for both kinds of row; an Init that needs one turns it on after
  // battleDisp has returned.
  comboChanceObj->SetActive(false);
  joinLabelSprite->SetActive(false);
  bonusAttackCountRoot->SetActive(false);
}

void RaidEventSupportRequestListItem::Init(const Rec<UserRaidBossBattle>& ownBattle, std::function<void()> onError) {
  // rescue stays unset in this overload, which later tells entryImpl that the battle is the
  // player's own.
  battleDataID = ownBattle->Id;
  onClickError = std::move(onError);
  battleDisp(*ownBattle);
  // A player without a leader passes 0; if no card has that id, the picture isn't changed.
  LoadFace(User::Me()->LeaderCardId.value_or(0), userLeaderOrbTexture);
  userNameLabel->SetText("自身の発見した英霊");
  supportTypeTexture->Object()->SetActive(false);
  joinLabelSprite->SetActive(true);
  supportButtonLabelSprite->SetText("討伐へ");
  supportButtonBgSprite->SetSprite("raid_row_button_guild");
  // Somebody else must have made the last combo hit, or nobody be recorded, for the player to
  // continue it. Combo 2 with another player last turns it on; Combo 0 never does.
  comboChanceObj->SetActive(ownBattle->Combo > 0 &&
                            (!ownBattle->LastComboUserId || *ownBattle->LastComboUserId != MyId()));
}

void RaidEventSupportRequestListItem::Init(const Rec<Raid::RescueData>& request, std::function<void()> onError) {
  // Kept beyond drawing, since the entry hands it on to the battle page.
  rescue = request;
  battleDataID = request->Id;
  onClickError = std::move(onError);
  battleDisp(*request);
  LoadFace(request->OwnerLeaderCardId, userLeaderOrbTexture);
  userNameLabel->SetText(Format("{0}からの救援依頼", request->OwnerLabel));
  const bool hasIcon = request->HasGuildUser || request->HasFollowerUser;
  supportTypeTexture->Object()->SetActive(hasIcon);
  // A request that is both from the guild and from a follower gets the guild icon.
  if (hasIcon) supportTypeTexture->SetSprite(request->HasGuildUser ? "raid_icon_guild" : "raid_icon_friend");
  int attackCount = 0;
  if (request->isJoined) {
    joinLabelSprite->SetActive(true);
    // Stays 0 if the request is joined but lacks the player's record, which then counts as a first
    // attack in bonusAttackDisp.
    attackCount = request->Me ? request->Me->DefaultAttackCount : 0;
  }
  // Must follow battleDisp, which hides the bonus box that this may show.
  bonusAttackDisp(attackCount, request->HasGuildUser);
  if (request->isJoined) {
    comboChanceObj->SetActive(request->Combo > 0 && (!request->LastComboUserId || *request->LastComboUserId != MyId()));
  }
}

void RaidEventSupportRequestListItem::bonusAttackDisp(int attackCount, bool isGuildMember) {
  const Rec<RaidEvent> event = RaidEvent::CurrentEvent();
  // The plain look comes first as the fallback: it remains without an event, or when the bonus
  // attacks are used up and no guild case applies.
  supportButtonBgSprite->SetSprite("raid_row_button");
  supportButtonLabelSprite->SetText("救援へ");
  bonusAttackCountRoot->SetActive(false);
  if (!event) return;
  if (attackCount < event->RpBonusAttackCount) {
    supportButtonBgSprite->SetSprite("raid_row_button_free");
    bonusAttackCountRoot->SetActive(true);
    bonusAttackCountSprite->SetSprite("raid_row_bonus");
    // With 3 bonus attacks and 2 made, 1 is left. For a guild mate who hasn't attacked, 1 is shown
    // whatever the event's number.
    const int left = attackCount == 0 && isGuildMember ? 1 : event->RpBonusAttackCount - attackCount;
    bonusAttackCountLabel->SetText(Format("[FFFF00]RP{0}[-](あと[FF0000]{1}回[-])",
                                          event->AssaultRpTimeFeverAndBonus(attackCount, false, true, isGuildMember),
                                          left));
  }
  // Placed last so that the guild look wins over the bonus look. If the bonus count is 0, the
  // button still changes but the box stays hidden.
  if (attackCount == 0 && isGuildMember) {
    supportButtonBgSprite->SetSprite("raid_row_button_guild");
    supportButtonLabelSprite->SetText("ギルド救援");
    bonusAttackCountSprite->SetSprite("raid_row_bonus_guild");
  }
}

void RaidEventSupportRequestListItem::OnClickGoBattle() {
  // Stops here with a message, before any entry request is sent.
  if (User::Me()->InBattle()) {
    KsDialogManager::ShowDialog(GUILD_BATTLE_CLOSED);
    return;
  }
  entryImpl();
}

Routine RaidEventSupportRequestListItem::entryImpl() {
  const Data answer = co_await RaidApi::Entry(battleDataID, IdealRaidParty());
  if (ApiCommon::HasError(answer)) {
    // A local copy, because onClickError is a member of the row that is about to be destroyed.
    const std::function<void()> onError = onClickError;
    Object()->SetActive(false);
    Object()->Destroy();
    // Called after the row is gone; in the lists it asks for a new layout, which then closes the
    // gap.
    if (onError) onError();
    co_return;
  }
  Params param{{Raid::DataName::BATTLE_DATA, answer}};
  // Only a request for help has this record; for the player's own battle the key is left out.
  if (rescue) param.Set(Raid::DataName::RESCUE_USER, rescue);
  PageManager::GoScene<RaidEventBattlePage>(param, {.refreshType = REFRESH_TYPE::Force, .clearHistory = true});
}

// A rescued battle.

void RaidEventSupportCompletionListItem::Init(const Rec<Raid::DefeatedData>& defeated) {
  // Kept for the tap, which needs its id for the request and passes the whole record on.
  defeatedData = defeated;
  const Rec<RaidBoss> boss = RaidBoss::Find(defeated->RaidBossId);
  LoadBossFace(defeated->RaidBossId, bossTexture);
  bossLevelNumLabel->SetText(std::to_string(defeated->Level));
  bossNameLabel->SetText(boss ? boss->Label : "");
  LoadFace(defeated->OwnerLeaderCardId, userLeaderOrbTexture);
  userNameLabel->SetText(Format("{0}からの救援依頼", defeated->OwnerLabel));
  supportNumLabel->SetText(std::to_string(defeated->AttendCount) + "人参戦");
  comboNumLabel->SetText(std::to_string(defeated->Combo));
  magnificationRescuePoint->SetText(RescueFactor(*defeated));
  supportTypeTexture->Object()->SetActive(defeated->HasGuildUser);
  // Only guild requests have an icon in this list; a hidden icon keeps its old picture.
  if (defeated->HasGuildUser) supportTypeTexture->SetSprite("raid_icon_guild");
}

void RaidEventSupportCompletionListItem::OnClickShowDetailPopup() { showDetailImpl(); }

Routine RaidEventSupportCompletionListItem::showDetailImpl() {
  const Data answer = co_await RaidApi::BattleResult(defeatedData->Id, LoadingType::Loading);
  // On an error nothing opens and the row remains for another tap.
  if (ApiCommon::HasError(answer)) co_return;
  // Both entries use the keys that the popup's Init reads; the second fills in who found the boss.
  PopupManager::CreatePopup<RaidEventSupportCompletionDetailPopup>(
      {{DETAIL_RESULT, answer}, {Raid::DataName::RESCUE_USER, defeatedData}});
}

void RaidEventSupportCompletionDetailPopup::Init(Params param) {
  const std::optional<Data> answer = param.Find<Data>(DETAIL_RESULT);
  // Without the answer the popup closes before Base::Init, as nothing below could be filled.
  if (!answer) return OnClickClose();
  const Rec<RaidApi::BattleAnswer> result = AnswerOf<RaidApi::BattleAnswer>(*answer);
  const RecList<Raid::DefeatReward>& rewards = result->Rewards;
  const Rec<Raid::MemberData> me = result->MyData;
  // A missing member list is treated as an empty one, which makes the player the MVP below.
  const auto members = result->Members.value_or(RecList<Raid::MemberData>{});
  damageLabel->SetText("ダメージ " + Extentions::ToCommaString(me ? me->GivenDamage : 0));
  contributionPointLabel->SetText("獲得貢献P " + Extentions::ToCommaString(me ? me->Point : 0));
  // Optional: without the record the finder's widgets are simply not touched.
  if (const auto found = param.GetValueOrDefault<Rec<Raid::DefeatedData>>(Raid::DataName::RESCUE_USER)) {
    LoadFace(found->OwnerLeaderCardId, helpUserLeaderOrbTexture);
    helpUserNameLabel->SetText(Concat("発見者：", found->OwnerLabel));
    helpSupportNumLabel->SetText(std::to_string(found->AttendCount) + "人参戦");
    helpComboNumLabel->SetText(std::to_string(found->Combo));
    helpSupportTypeTexture->Object()->SetActive(found->HasGuildUser);
    if (found->HasGuildUser) helpSupportTypeTexture->SetSprite("raid_icon_guild");
  }
  noRewardLabel->SetActive(rewards.empty());
  // Holds its own copy of the rewards, since icons can be made after Init has ended.
  const auto makeIcon = [this, rewards](std::size_t index) {
    const auto icon = rewardItemTemplate.Instantiate<RaidBattleResultRewardItemCtrl>(rewardGrid);
    icon->Init(*rewards[index]);
    icon->Object()->SetName(Format("2{0:0000}", index));
  };
  // As the battle's own result shows them.
  RowFeed::Fill(this, rewards.size(), RaidEventBattleResultCtrl::MAX_REWARD_ICONS, "A rescued battle's rewards",
                makeIcon);
  mvpMember = members.empty() ? me : members.front();
  if (mvpMember) {
    LoadFace(mvpMember->LeaderCardId, userLeaderOrbTexture);
    userNameLabel->SetText(mvpMember->UserLabel);
    userLevelLabel->SetText("Lv." + std::to_string(mvpMember->UserLevel));
    const bool isMe = mvpMember->UserId == MyId();
    mvpMeRoot->SetActive(isMe);
    mvpNotMeRoot->SetActive(!isMe);
    // One routine for both sets of widgets, so the player's own view and the view of another
    // member can't drift apart.
    const auto fill = [&](const Ref<Label>& damage, const Ref<Label>& power, const Ref<Sprite>& rookie,
                          const Ref<Label>& rescue) {
      damage->SetText(Extentions::ToCommaString(mvpMember->GivenDamage));
      power->SetText(Extentions::ToCommaString(mvpMember->AtkDfnSum));
      if (mvpMember->RookieBonus) power->SetColor(ROOKIE_POWER);
      rookie->Object()->SetActive(mvpMember->RookieBonus);
      rescue->SetText(std::to_string(mvpMember->RescuePoint));
    };
    if (isMe) {
      fill(userTotalDamageLabelMe, userTotalPowerLabelMe, rookieBadgeMe, myRescuePoint);
    } else {
      fill(userTotalDamageLabelNotMe, userTotalPowerLabelNotMe, rookieBadgeNotMe, notMeRescuePoint);
      // Needed only for another member, as the player's own view has no follow button in use.
      friendButtonDisplayChange();
    }
  }
  Base::Init(param);
}

void RaidEventSupportCompletionDetailPopup::friendButtonDisplayChange() {
  const auto favs = User::Me()->UserFavs();
  // Followed means that mvpMember's id is among the user's follows; a null member counts as not
  // followed.
  const bool isFollowed = mvpMember && std::ranges::any_of(favs, [&](const Rec<UserFav>& fav) {
                            return fav->FavUserId == mvpMember->UserId;
                          });
  friendButtonBgSprite->SetSprite(isFollowed ? "raid_follow_button_done" : "raid_follow_button");
  // Blocks a second press once followed. OnClickFriend still checks the list itself, so it doesn't
  // depend on this state.
  if (const Ref<Button> button = friendButtonBgSprite->Object()->Get<Button>()) button->SetInteractable(!isFollowed);
  friendButtonLabelSprite->SetColor(isFollowed ? FOLLOWED_TEXT : Color::Rgb(0xFFFFFF));
}

void RaidEventSupportCompletionDetailPopup::OnClickFriend() {
  if (!mvpMember) return;
  const Rec<User> me = User::Me();
  const auto favs = me->UserFavs();
  // The first check that holds gives the message: self, blocked, already followed, then list full.
  // An MVP already followed thus never leads to the limit message.
  if (mvpMember->UserId == me->Id) {
    KsDialogManager::ShowDialog("自分自身はフォローできません。");
  } else if (me->IsBlockedTarget(mvpMember->UserId)) {
    KsDialogManager::ShowDialog("ブロック中のため\nフォロー設定できませんでした。");
  } else if (std::ranges::any_of(favs, [&](const Rec<UserFav>& fav) { return fav->FavUserId == mvpMember->UserId; })) {
    KsDialogManager::ShowDialog("すでにフォローされています。");
  } else if (me->IsFavsLimit()) {
    KsDialogManager::ShowDialog("\n\nフォロー数が上限に達しているため\nフォローできませんでした。");
  } else {
    followImpl();
  }
}

Routine RaidEventSupportCompletionDetailPopup::followImpl() {
  const Data answer = co_await UsersApi::Follow(mvpMember->UserId, false);
  if (ApiCommon::HasError(answer)) co_return;
  const auto messages = answer["_messages"].As<std::vector<std::string>>();
  // An answer may come without messages; front on an empty vector would be undefined.
  if (!messages.empty()) KsDialogManager::ShowDialog(messages.front());
  // Looks in UserFavs again, so the button changes only if the follow has reached that list.
  friendButtonDisplayChange();
}

void RaidEventSupportCompletionDetailPopup::OnClickProfile() {
  if (!mvpMember) return;
  PageManager::Go<ProfilePage>({.userId = mvpMember->UserId}, {.refreshType = REFRESH_TYPE::Force});
}

// The lists.

std::vector<Rec<Raid::RescueData>> OrderedRescueList(const Data& data, std::int64_t myId) {
  std::vector<Rec<Raid::RescueData>> list;
  for (const Rec<Raid::RescueData>& joined : data["joined_battles"].AsList<Raid::RescueData>()) {
    // The player's own battle is left out here; the popup shown in battle adds it separately. A
    // row without a UserId is kept.
    if (joined->UserId && *joined->UserId == myId) continue;
    // Marks the row as joined because of the list it came from; the order below and the row's
    // display depend on this flag.
    list.push_back(joined->With([](Raid::RescueData& row) { row.isJoined = true; }));
  }
  for (const Rec<Raid::RescueData>& asked : data["rescue_battles"].AsList<Raid::RescueData>()) {
    if (asked->UserId && *asked->UserId == myId) continue;
    list.push_back(asked);
  }
  // Tuples compare from left to right, so an earlier test outweighs all later ones. A rare guild
  // battle not yet joined has true first and goes above a joined common one, although the latter
  // leads on the second test.
  const auto key = [](const Rec<Raid::RescueData>& row) {
    return std::tuple(row->IsRareBattle() && row->HasGuildUser, row->isJoined, row->HasGuildUser, row->HasFollowerUser);
  };
  // The larger key goes first, which puts true before false. Being stable, the sort keeps rows
  // with equal keys in the order they were added.
  std::ranges::stable_sort(list, [&](const auto& a, const auto& b) { return key(a) > key(b); });
  return list;
}

void RaidEventBattleSupportListPopup::Init(Params param) {
  const std::optional<Data> data = param.Find<Data>("1");
  if (const auto shown = param.GetValueOrDefault<Rec<Raid::BattleData>>("0")) currentBattleId = shown->Id;
  onGoHome = param.GetValueOrDefault<std::function<void()>>("3");
  // Exactly one of the two buttons is shown: home if a callback was passed, close if not.
  goHomeButton->SetActive(onGoHome != nullptr);
  closeButton->SetActive(onGoHome == nullptr);
  // Without data the popup still opens, and its list button can fetch one.
  if (data) updateRequestList(*data);
  RpImpl();
  Base::Init(param);
}

void RaidEventBattleSupportListPopup::updateRequestList(const Data& data) {
  ClearRows(listRoot);
  // Counts only the player's own row, so it ends as 0 or 1.
  int rows = 0;
  const Rec<UserRaidBossBattle> own = User::Me()->UserRaidBossBattle();
  const auto reposition = std::function<void()>(Bind(this, [this] { listTableReposition(); }));
  // The player's own battle leads the list, unless it is the one on screen or already won. It is
  // made right here, ahead of the feed.
  if (own && own->Id != currentBattleId && !own->Defeated) {
    const auto row = Template::Load(ROW_TEMPLATE).Instantiate<RaidEventSupportRequestListItem>(listRoot);
    row->Object()->SetName(RowName(0));
    row->Init(own, reposition);
    ++rows;
  }
  std::vector<Rec<Raid::RescueData>> requests = OrderedRescueList(data, MyId());
  // The battle on screen is no choice to go to, so it is taken out before the rows and the empty
  // text are decided.
  std::erase_if(requests, [this](const Rec<Raid::RescueData>& request) { return request->Id == currentBattleId; });
  // The empty text appears only when there is neither an own row nor a request.
  noSupportTextUI->SetActive(rows == 0 && requests.empty());
  // Copies of the requests and the callback go with the lambda, which the feed can call after this
  // method has returned.
  const auto makeRow = [this, requests, reposition](std::size_t index) {
    const auto row = Template::Load(ROW_TEMPLATE).Instantiate<RaidEventSupportRequestListItem>(listRoot);
    // Number 0 is reserved for the own battle, so requests start at 1 even when that row is
    // absent.
    row->Object()->SetName(RowName(static_cast<int>(index) + 1));
    row->Init(requests[index], reposition);
  };
  // A list fetched again replaces the rows still being made.
  requestRows.Stop();
  // When the feed has finished, the layout is asked for first; the scroll reset then waits a frame
  // so that it works on the laid-out rows.
  requestRows = RowFeed::Fill(this, requests.size(), MAX_RESCUE_ROWS, "The rescue requests", makeRow, [this] {
    listTableReposition();
    ResetScrollOnceLaidOut(listScrollView);
  });
}

void RaidEventBattleSupportListPopup::listTableReposition() { listTable->RepositionLater(); }

void RaidEventBattleSupportListPopup::OnClickRequestListButton() { reloadImpl(); }

Routine RaidEventBattleSupportListPopup::reloadImpl() {
  const Data answer = co_await RaidApi::GetRescueList();
  // The rows on show stay as they were, because the list is cleared only in updateRequestList.
  if (ApiCommon::HasError(answer)) {
    RaidEventGuard::GoHomeWhenNotOpened();
    co_return;
  }
  updateRequestList(answer);
}

void RaidEventBattleSupportListPopup::OnClickGoHome() {
  if (onGoHome) onGoHome();
}

Routine RaidEventBattleSupportListPopup::RpImpl() {
  while (true) {
    ShowRp(rpNumLabel, rpProgressBar, rpTimerLabel);
    // Waits after each drawing, so the first values appear at once and later ones follow every
    // second.
    co_await Seconds(RP_REFRESH_SECONDS);
  }
}

void RaidEventSupportListPopup::Init(Params param) {
  const std::optional<int> shown = param.Find<int>("0");
  const std::optional<Data> data = param.Find<Data>("1");
  // Needs both the tab and its data, and closes if either is missing.
  if (!shown || !data) return OnClickClose();
  // The number is the tab as an integer, and the data must be the answer for that same tab, as
  // show reads it accordingly.
  show(static_cast<TYPE>(*shown), *data);
  RpImpl();
  Base::Init(param);
}

// Exactly one on picture and the other tab's off picture are active. The list is drawn in the same
// call, so tabs and rows change together.
void RaidEventSupportListPopup::show(TYPE shown, const Data& data) {
  const bool isRequest = shown == TYPE::Request;
  supportRequestListTabButtonOn->SetActive(isRequest);
  supportCompletionListTabButtonOff->SetActive(isRequest);
  supportRequestListTabButtonOff->SetActive(!isRequest);
  supportCompletionListTabButtonON->SetActive(!isRequest);
  if (isRequest) {
    updateRequestList(data);
  } else {
    updateCompletionList(data);
  }
}

void RaidEventSupportListPopup::updateRequestList(const Data& data) {
  ClearRows(listRoot);
  // Records the tab for reload. It is set only once an answer is being drawn, so a failed fetch
  // leaves it alone.
  type = TYPE::Request;
  const std::vector<Rec<Raid::RescueData>> requests = OrderedRescueList(data, MyId());
  const auto makeRow = [this, requests](std::size_t index) {
    const auto row = Template::Load(REQUEST_ROW).Instantiate<RaidEventSupportRequestListItem>(listRoot);
    row->Object()->SetName(RowName(static_cast<int>(index)));
    // Each row gets this for a failed entry; after the row has removed itself, the table is laid
    // out again.
    row->Init(requests[index], Bind(this, [this] { listTableReposition(); }));
  };
  noListLabel->Object()->SetActive(requests.empty());
  noListLabel->SetText("救援要請がありません");
  FillRows(requests.size(), "The rescue requests", makeRow);
}

void RaidEventSupportListPopup::listTableReposition() { listTable->RepositionLater(); }

void RaidEventSupportListPopup::updateCompletionList(const Data& data) {
  ClearRows(listRoot);
  type = TYPE::Completion;
  std::vector<Rec<Raid::DefeatedData>> defeated;
  for (const Rec<Raid::DefeatedData>& row : data["defeated_battles"].AsList<Raid::DefeatedData>()) {
    // Battles that the player found are not rescues and are skipped; rows without a UserId stay
    // in.
    if (!(row->UserId && *row->UserId == MyId())) defeated.push_back(row);
  }
  // Sorted by defeat time from latest to earliest, with ties left in the answer's order.
  std::ranges::stable_sort(defeated, std::greater<>(), [](const auto& row) { return row->DefeatedAt; });
  const auto makeRow = [this, defeated](std::size_t index) {
    const auto item = Template::Load(COMPLETION_ROW).Instantiate<RaidEventSupportCompletionListItem>(listRoot);
    item->Object()->SetName(RowName(static_cast<int>(index)));
    // The row keeps this record and uses it when tapped, so the list's copy need not outlive the
    // feed.
    item->Init(defeated[index]);
  };
  noListLabel->Object()->SetActive(defeated.empty());
  noListLabel->SetText("救援完了バトルがありません");
  FillRows(defeated.size(), "The rescued battles", makeRow);
}

void RaidEventSupportListPopup::FillRows(std::size_t count, std::string list,
                                         std::function<void(std::size_t)> makeRow) {
  // A list fetched again, or the other tab, replaces the rows still being made.
  rows.Stop();
  // The routine is stored so that the next call can stop it; otherwise rows of two lists could mix
  // under one root.
  rows = RowFeed::Fill(this, count, MAX_RESCUE_ROWS, std::move(list), std::move(makeRow), [this] {
    listTableReposition();
    ResetScrollOnceLaidOut(listScrollView);
  });
}

void RaidEventSupportListPopup::OnClickRequestListTabButton() { fetchImpl(TYPE::Request); }

void RaidEventSupportListPopup::OnClickCompletionListTabButton() { fetchImpl(TYPE::Completion); }

// Asks again for the list last drawn.
void RaidEventSupportListPopup::OnClickReloadButton() { fetchImpl(type); }

Routine RaidEventSupportListPopup::fetchImpl(TYPE shown) {
  // Tab and request are chosen by one value, and show gets the same one, so the answer is read as
  // the kind that was asked for.
  const Data answer = co_await (shown == TYPE::Request ? RaidApi::GetRescueList() : RaidApi::GetDefeatedList());
  // The former tab and its rows remain after an error.
  if (ApiCommon::HasError(answer)) co_return;
  show(shown, answer);
}

Routine RaidEventSupportListPopup::RpImpl() {
  while (true) {
    ShowRp(rpNumLabel, rpProgressBar, rpTimerLabel);
    // Pauses between drawings so that the endless loop gives control back each time.
    co_await Seconds(RP_REFRESH_SECONDS);
  }
}

}  // namespace olvane
