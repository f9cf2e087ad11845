/*
 * Fills in the battle screen's display and keeps it in step with the shared battle record.
 * updateFirstUI paints everything at once without animation and remembers the HP it showed.
 * updateUI starts from that remembered HP, animates down to the new one, and then refreshes the
 * combo, the balloons and the attack buttons. Whether the player may call for help is kept in
 * canSupprt, which updateFirstUI and updateAttackAfterData set and UpdateSupportButtonUI reads.
 * The fever panels are refreshed separately through updateFeverUI, which first decides what is
 * visible and then where it stands.
 */
#include <algorithm>

#include "base/format.h"
#include "base/sequences.h"
#include "engine/animation/animator.h"
#include "engine/controls/bar.h"
#include "engine/scene/clock.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "events/raid/battle/raid_battle_displays.h"
#include "events/raid/battle/raid_event_battle_ctrl.h"
#include "events/raid/raid_event_home_fever_item.h"
#include "framework/text_operations.h"
#include "framework/time_texts.h"
#include "framework/times.h"
#include "model/guild/guild.h"
#include "model/guild/guild_user.h"
#include "model/guild/rookie.h"
#include "model/items/item.h"
#include "model/raid/guild_raid.h"
#include "model/raid/raid_boss.h"
#include "model/raid/raid_event.h"
#include "model/raid/raid_event_fever_bonus.h"
#include "model/raid/user_raid.h"
#include "model/raid/user_raid_boss_battle.h"
#include "model/user/user.h"

namespace olvane {
namespace {

// The gauge drops almost at once, while the trail behind it takes a full second to fade, so the
// size of the blow stays visible.
constexpr float HP_DOWN_SECONDS = 0.1f;
constexpr float HP_TRAIL_SECONDS = 1;
// The local x of a fever panel that has no other panel to stand beside; otherwise it stands at 0.
constexpr float FEVER_RIGHT_X = 140;
constexpr Color ROOKIE_POWER = Color::Rgb(0xFFFF00);

std::int64_t MyId() { return User::Me()->Id; }

std::string HpText(std::int64_t hp, std::int64_t maxHp) { return Format("{0:#,0}/{1:#,0}", hp, maxHp); }

// Dividing as doubles keeps the fraction that integer division would drop: 250 of 1000 gives 0.25.
// A whole of zero or less gives an empty bar instead of a division by zero. The result is not
// limited to 1.
float Share(std::int64_t part, std::int64_t whole) {
  return whole > 0 ? static_cast<float>(static_cast<double>(part) / static_cast<double>(whole)) : 0.f;
}

std::string Factor(float value) { return Format("{0}", value); }

}  // namespace

// Sprite numbers count from zero behind a fixed 0, so rarity 3 gives "RaidEvent_OrbRarity_02_"
// followed by the rarity's display name.
std::string RaidEventBattleCtrl::RaritySpriteName(int rarity) {
  return Format("RaidEvent_OrbRarity_0{0}_{1}", rarity - 1, RaidBoss::RarityDisplayName(rarity));
}

void RaidEventBattleCtrl::updateFirstUI() {
  const Rec<RaidBoss> boss = RaidBoss::Find(battle->RaidBossId);
  bossLvLabel->SetText(std::to_string(battle->Level));
  if (boss) {
    bossRaritySprite->SetSprite(RaritySpriteName(boss->Rarity));
    // A rare boss wears no rarity badge; its name then starts where the badge would, leaving no empty gap.
    const Ref<SceneObject> badge = bossRaritySprite->Object();
    badge->SetActive(!boss->IsRare());
    if (boss->IsRare()) bossNameLabel->Object()->SetLocalX(badge->LocalPosition().x + badge->Box().min.x);
    bossNameLabel->SetText(boss->Label);
  }
  UpdateFeverItemButtons();

  // The starting point of the first animation in updateUI. Both gauges are set to the same share,
  // so no trail shows before a blow lands.
  curentBossHp = battle->HpLeft();
  bossHPLabel->SetText(HpText(battle->HpLeft(), battle->MaxHp));
  bossHPGauge->SetValue(Share(battle->HpLeft(), battle->MaxHp));
  bossHPDelayGauge->SetValue(Share(battle->HpLeft(), battle->MaxHp));

  // The RP that the player has now, regained since it was stored, as the header beside it shows.
  updateRpUI();
  userSumPowerLabel->SetText(Extentions::ToCommaString(baseDamage));
  const bool isRookie = Rookie::IsRookieRaidPowerBonus();
  if (isRookie) userSumPowerLabel->SetColor(ROOKIE_POWER);
  userRookieBadge->SetActive(isRookie);

  comboChance->SetActive(!battle->LastComboUserId || *battle->LastComboUserId != MyId());
  ShowComboTurn();
  comboCtrl->Init(battle->Combo);

  // Help can be called only for the player's own battle, and only after at least one counted
  // attack. Missing member data counts as no attack.
  canSupprt = !isOtherBattle && myData && myData->ComboCount >= 1;
  supportButton->SetActive(canSupprt);
  sendSupportLabelBalloon->SetActive(canSupprt && !battle->IsNone() && !battle->Defeated);
  // The disabled look has a reason attached: either the battle belongs to someone else, or the
  // player has not attacked in it yet.
  supportDisableButton->SetActive(!canSupprt);
  supportDisableNotButton->SetActive(isOtherBattle);
  supportDisableOneAttackButton->SetActive(!isOtherBattle && (!myData || myData->ComboCount == 0));
  // Has to come last: it lays the waiting time between calls, and the boss's defeat, over the
  // button states set just above.
  UpdateSupportButtonUI();
}

// The two buttons exclude each other: the horn can be used only while one is held and no item
// fever is running. Without a guild record no fever counts as running, so the number of horns
// alone decides.
void RaidEventBattleCtrl::UpdateFeverItemButtons() {
  const int horns = User::Me()->Amount(Item::Types::RaidItemFerver);
  const Rec<GuildRaid> guild = GuildRaid::GetGuildRaid();
  const bool isItemFever = guild && guild->IsItemFever();
  feverItemButton->SetActive(horns >= 1 && !isItemFever);
  feverItemDisableButton->SetActive(horns == 0 || isItemFever);
  feverItemAmountLabel->SetText("×" + Extentions::ToCommaString(horns));
}

// The combo goes on only when someone else strikes after the player: said while the player's own blow made it.
void RaidEventBattleCtrl::ShowComboTurn() {
  comboTurnHint->SetActive(battle->Combo > 0 && battle->LastComboUserId && *battle->LastComboUserId == MyId());
}

void RaidEventBattleCtrl::updateUI() {
  // Animations still running from an earlier blow write to the same label and gauges, so they are
  // stopped before new ones start.
  hpTask.Stop();
  hpDelayTask.Stop();
  // Reads curentBossHp as the start of the count, so the field may take the new HP only
  // afterwards. With 900 remembered and 600 left, the label counts from 900 to 600 and the next
  // blow starts from 600.
  hpTask = showCountUpAnimationBar(bossHPGauge, curentBossHp, battle->HpLeft(), HP_DOWN_SECONDS);
  hpDelayTask = showCountUpAnimationDelayBar(bossHPDelayGauge, battle->HpLeft(), HP_TRAIL_SECONDS);
  curentBossHp = battle->HpLeft();
  // A battle taken from an answer may count fewer than a push has already told.
  ShowAttendCount();
  updateAttackUI();

  // A combo with no last striker counts as somebody else's, so the player may continue it.
  const bool isOthersCombo = !battle->LastComboUserId || *battle->LastComboUserId != MyId();
  comboChance->SetActive(isOthersCombo && battle->Combo > 0);
  ShowComboTurn();
  comboRoot->SetActive(battle->Combo > 0);
  comboCtrl->ComboUpDate(battle->Combo, battle->LastComboUserId.value_or(0), battle->Defeated);

  // Without a guild there is no rare boss to meet and nobody to call.
  const Rec<GuildRaid> guild = GuildRaid::GetGuildRaid();
  const Rec<UserRaidBossBattle> mine = User::Me()->UserRaidBossBattle();
  // The encounter balloon needs a rare raid appearing in the guild while an ordinary boss is on
  // screen. It stays away if the player's own battle is already won or is itself rare; having no
  // own battle does not prevent it.
  const bool isEncount =
      !isRareBoss && guild && guild->AppearingRareRaid && !(mine && (mine->Defeated || mine->IsRareBattle()));
  rareBossEncountBalloon->SetActive(isEncount);
  const bool onScreenAsks = isGuildMemberRescue && battle->IsGuildMemberRescue();
  // The rescue balloon gives way to the encounter balloon, so the two are never shown together.
  guildMemberRescueBalloon->SetActive(!isEncount && guild && guild->IsGuildMemberRescue(onScreenAsks));
  // The balloon speaks of the mates' own bosses, not of this one, and says where they wait.
  if (guild) {
    guildMemberRescueLabel->SetText(
        Format("救援一覧で仲間のボス{0}体が待っています", guild->OtherMembersBossesWaiting(onScreenAsks)));
  }
}

void RaidEventBattleCtrl::updateAttackUI() {
  if (!myData || !curentRaidEvent) return;
  attackButtons.Show(*myData, *curentRaidEvent, isOtherBattle && myData->IsSupportAttack(), isGuildMemberBonusAttack);
  // The buttons close once the boss has fallen; with no battle record they stay open.
  attackButtons.Open(!battle || !battle->Defeated);
}

// Expects battle to hold the state after the blow already, because the defeat flag for the
// animator is read from there and not from the log. Both damage labels get the same number.
void RaidEventBattleCtrl::updateAttackAfterData(const Raid::BattleLogData& log) {
  damageLabel->SetText(Extentions::ToCommaString(log.Damage));
  damageCriticalLabel->SetText(Extentions::ToCommaString(log.Damage));
  battleAnimator->SetBool(ANIMATOR_PARAMETER_IS_CRITICAL, log.Critical);
  battleAnimator->SetBool(ANIMATOR_PARAMETER_IS_DEAD, battle->Defeated);
  updateRpUI();
  // The bonus is spent with this attack, so the next updateAttackUI draws the buttons without it.
  isGuildMemberBonusAttack = false;
  // Having just attacked, the player meets the one-attack condition without a look at myData. The
  // buttons follow at the next UpdateSupportButtonUI.
  canSupprt = !isOtherBattle;
}

void RaidEventBattleCtrl::UpdateSupportButtonUI(std::optional<DateTime> time) {
  // A given time is the moment of a new call. It goes into the record first, so that everything
  // below already works with it.
  if (time) battle = battle->With([&](Raid::BattleData& shown) { shown.LastRescueAt = *time; });
  // A fallen boss needs no more help: its call and the countdown to the next go with it.
  if (battle->Defeated) {
    sendSupportLabelBalloon->SetActive(false);
    supportDisableTimeButton->SetActive(false);
    supportDisableTimeLabel->SetText("");
    return;
  }
  // Without the right to call, the disabled buttons stay as updateFirstUI left them.
  if (!canSupprt) return;
  // A span of zero or less means the next call may go out. With 90 seconds left, the active button
  // gives way to the disabled one and the countdown.
  const TimeSpan span = battle->GetRescueSpan();
  const bool isReady = span.Ticks() <= 0;
  supportButton->SetActive(isReady);
  sendSupportLabelBalloon->SetActive(battle->LastRescueAt != DateTime::MinValue() || !battle->IsNone());
  supportDisableButton->SetActive(!isReady);
  supportDisableTimeButton->SetActive(!isReady);
  supportDisableTimeLabel->SetText(isReady ? "" : KsCommon::MinutesSecondsText(span));
  // The hint to attack once may still be showing from updateFirstUI, although the player has
  // attacked since.
  supportDisableOneAttackButton->SetActive(false);
}

void RaidEventBattleCtrl::updateRpUI() {
  const Rec<UserRaid> raid = User::Me()->UserRaid();
  if (!raid) return;
  const TimeSpan remain = raid->GetRegainRPSpan();
  userRPTimeLabel->SetText(remain.Ticks() <= 0 ? "" : "あと" + KsCommon::RemainTimeFormatMOneSorZero(remain));
  const int rp = raid->GetRPWithRegain();
  userRPLabel->SetText(Format("{0:#,0}/{1:#,0}", rp, raid->MaxRp));
  userRPGauge->SetValue(Share(rp, raid->MaxRp));
}

// The order matters: the single panels are decided first, the combined panel then replaces the
// time and rare ones, and the positions are worked out from what is left visible.
void RaidEventBattleCtrl::updateFeverUI() {
  const DateTime now = Times::Now();
  const Rec<RaidEventFeverBonus> timeFever = RaidEventFeverBonus::GetTimeFever();
  const Rec<GuildRaid> guild = GuildRaid::GetGuildRaid();
  updateTimeFeverUI(timeFever, now);
  updateItemFeverUI(guild, now);
  updateRareBossFever(guild, now);
  updateTimeFeverAndRareBossFeverUI(timeFever, guild, now);
  if (rareTimeFerverUI->Object()->ActiveSelf()) {
    timeFerverUI->Object()->SetActive(false);
    rareFerverUI->Object()->SetActive(false);
  }
  const bool isTimeShown = timeFerverUI->Object()->ActiveSelf();
  // With item and rare fever only, the item panel stands at 140 and the rare one at 0. While the
  // time panel is visible, any other panel stands at 0. When the combined panel has replaced the
  // time panel, it takes 0 and the item panel 140.
  itemFerverUI->Object()->SetLocalX(isTimeShown ? 0 : FEVER_RIGHT_X);
  rareFerverUI->Object()->SetLocalX(isTimeShown || itemFerverUI->Object()->ActiveSelf() ? 0 : FEVER_RIGHT_X);
  rareTimeFerverUI->Object()->SetLocalX(0);
}

void RaidEventBattleCtrl::updateTimeFeverUI(const Rec<RaidEventFeverBonus>& timeFever, DateTime now) {
  // Both ends are needed, since the gauge gets the time left and the whole length: 12:00 to 13:00
  // seen at 12:45 gives 15 of 60 minutes.
  const bool isTime = timeFever && timeFever->StartAt() && timeFever->EndAt();
  timeFerverUI->Object()->SetActive(isTime);
  if (!isTime) return;
  timeFerverUI->UpdateGauge(*timeFever->EndAt() - now, *timeFever->EndAt() - *timeFever->StartAt());
  timeFerverUI->SetInfo(
      Format("・獲得貢献P[FFFF00]{0}倍[-]\n・RP消費量[FFFF00]半減[-]\n・サモンスライム出現率[FFFF00]{1}倍[-]",
             Factor(timeFever->PointRate()), Factor(timeFever->RaidSlimeWeightRate())));
}

void RaidEventBattleCtrl::updateItemFeverUI(const Rec<GuildRaid>& guild, DateTime now) {
  // Done before the early return, so the horn button also comes back when the fever has ended.
  UpdateFeverItemButtons();
  const std::optional<DateTime> itemEnd = guild && guild->IsItemFever() ? guild->ItemFeverEndAt() : std::nullopt;
  const bool isItem = itemEnd && guild->FeverUsedAt;
  itemFerverUI->Object()->SetActive(isItem);
  if (!isItem) return;
  itemFerverUI->UpdateGauge(*itemEnd - now, *itemEnd - *guild->FeverUsedAt);
  std::string userLine;
  if (const Rec<Guild> joined = User::Me()->JoinedGuild(); joined && guild->FeverUsedUserId) {
    // The user is named only when found among the members of the player's guild; otherwise the
    // text starts directly with the damage line.
    const Rec<GuildUser> user = Seq::FirstOrNull(
        joined->GuildUsers(), [&](const Rec<GuildUser>& member) { return member->UserId == *guild->FeverUsedUserId; });
    if (user) userLine = Format("[FF8000]{0}が使用！[-]\n", user->Label);
  }
  const Rec<RaidEventFeverBonus> rates = RaidEventFeverBonus::GetItemFever();
  // Missing rates are shown as a factor of 1, meaning no change.
  itemFerverUI->SetInfo(Format("{0}・ダメージ[FFFF00]{1}倍[-]\n・クリティカル率[FFFF00]{2}倍[-]", userLine,
                               Factor(rates ? rates->DamageRate() : 1.f), Factor(rates ? rates->CriticalRate() : 1.f)));
}

void RaidEventBattleCtrl::updateRareBossFever(const Rec<GuildRaid>& guild, DateTime now) {
  const std::optional<DateTime> rareEnd = guild ? guild->RareBossFeverEndAt() : std::nullopt;
  const bool isRare =
      guild && guild->IsRareBossFever() && !battle->RareRateUpReserved && rareEnd && guild->RareRateUpStartAt;
  rareFerverUI->Object()->SetActive(isRare);
  if (!isRare) return;
  rareFerverUI->UpdateGauge(*rareEnd - now, *rareEnd - *guild->RareRateUpStartAt);
  rareFerverUI->SetInfo("神官遭遇率[FFFF00]大幅UP[-]");
}

// Needs time, item and rare boss fever all at once, when three panels would compete for the two
// positions. The gauge follows the rare boss fever, while the text gives the time left of the time
// fever.
void RaidEventBattleCtrl::updateTimeFeverAndRareBossFeverUI(const Rec<RaidEventFeverBonus>& timeFever,
                                                            const Rec<GuildRaid>& guild, DateTime now) {
  const std::optional<DateTime> rareEnd = guild ? guild->RareBossFeverEndAt() : std::nullopt;
  const bool isBoth = timeFever && timeFever->EndAt() && guild && guild->IsItemFever() && guild->IsRareBossFever() &&
                      rareEnd && guild->RareRateUpStartAt;
  rareTimeFerverUI->Object()->SetActive(isBoth);
  if (!isBoth) return;
  rareTimeFerverUI->UpdateGauge(*rareEnd - now, *rareEnd - *guild->RareRateUpStartAt);
  rareTimeFerverUI->SetInfo(Format("神官遭遇率[FFFF00]大幅UP[-]\n(フィーバー効果残り {0})",
                                   KsCommon::RemainTimeFormatMSorZero(*timeFever->EndAt() - now)));
}

// Progress is measured by the clock, not by frames, so the length is the same at any frame rate.
// Halfway from 900 to 600 it shows 750. At full progress count equals end exactly, so the final
// value is drawn before the loop ends. Equal start and end draw nothing.
Routine RaidEventBattleCtrl::showCountUpAnimationBar(Ref<Bar> bar, std::int64_t start, std::int64_t end,
                                                     float seconds) {
  std::int64_t count = start;
  const double began = Clock::RealTime();
  const std::int64_t maxHp = battle->MaxHp;
  while (count > end) {
    const double progress = std::clamp((Clock::RealTime() - began) / seconds, 0.0, 1.0);
    count = start + static_cast<std::int64_t>(static_cast<double>(end - start) * progress);
    bossHPLabel->SetText(HpText(count, maxHp));
    bar->SetValue(Share(count, maxHp));
    if (count > end) co_await NextFrame();
  }
}

// The bar keeps its old length while its colour goes from solid red to transparent white, and only
// then takes the new share, unseen. If updateUI stops it midway, the old length remains, and the
// next trail shows the loss of both blows.
Routine RaidEventBattleCtrl::showCountUpAnimationDelayBar(Ref<Bar> bar, std::int64_t end, float seconds) {
  const Ref<Sprite> sprite = bar->Fill() ? bar->Fill()->Get<Sprite>() : nullptr;
  const double began = Clock::RealTime();
  for (float fade = 1; fade > 0;) {
    fade = static_cast<float>(1 - std::clamp((Clock::RealTime() - began) / seconds, 0.0, 1.0));
    if (sprite) sprite->SetColor({1, 1 - fade, 1 - fade, fade});
    if (fade > 0) co_await NextFrame();
  }
  bar->SetValue(Share(end, battle->MaxHp));
}

}  // namespace olvane
