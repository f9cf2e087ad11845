/*
 * Turns the state of the time fever and the guild's raid into slots, effects and music. Each run
 * of feverCheck reads both records afresh, settles the support icon and the effects, then places
 * the slots and hands every updater either its record or null, and null hides the slot. The flags
 * kept from the last run tell a fever that has just begun from one that goes on. One 3D effect
 * stands at a time, and the rare boss's takes precedence over the time fever's.
 */
#include "events/raid/raid_event_home_fevers.h"

#include "base/format.h"
#include "base/sequences.h"
#include "engine/animation/animator.h"
#include "events/raid/raid_event_home_fever_item.h"
#include "framework/time_texts.h"
#include "framework/times.h"
#include "home/home_quest_page.h"
#include "model/guild/guild.h"
#include "model/guild/guild_user.h"
#include "model/preferences/setting_events.h"
#include "model/raid/guild_raid.h"
#include "model/raid/raid_event.h"
#include "model/raid/raid_event_fever_bonus.h"
#include "model/user/user.h"
#include "shell/sound/audio_manager.h"
#include "shell/sound/bgm_names.h"

namespace olvane {
namespace {

// Delay handed to Destroy, so that the animation started by the ToEnd trigger has time to play.
constexpr float FEVER_EFFECT_LINGER = 2;
// Local x of the second slot; the first sits at 0.
constexpr float FEVER_SLOT_RIGHT_X = 140;
constexpr char SUPPORT_MOVE[] = "RaidEventSupportMove";
constexpr char SUPPORT_IDLE[] = "RaidEventSupportIdle";

// The float's own short text: 1.5 stays 1.5, 2.0 becomes 2.
std::string Factor(float value) { return Format("{0}", value); }

}  // namespace

RaidEventHomeFevers::RaidEventHomeFevers(Component* owner, Effects effects) : owner(owner), effects(effects) {}

// Either may be null: without a field no 3D effect is made, and without a page hideEffect leaves
// the music as it is.
void RaidEventHomeFevers::Attach(Ref<SceneObject> field, Ref<HomeQuestPage> page) {
  this->field = std::move(field);
  this->page = std::move(page);
}

// The guild's raid is handled before the time fever, because showTimeFeverEffect turns back while
// a rare boss's effect stands. The slots come last, once all three fever flags are fresh.
void RaidEventHomeFevers::feverCheck(bool isMyRareRaiding) {
  const Rec<RaidEventFeverBonus> timeFever = RaidEventFeverBonus::GetTimeFever();
  const Rec<GuildRaid> guildRaid = GuildRaid::GetGuildRaid();
  if (guildRaid) {
    isItemFever = guildRaid->IsItemFever();
    const bool isFever = guildRaid->IsRareBossFever();
    const bool isEncount = guildRaid->AppearingRareRaid;
    // The call for help moves for a rare boss in the guild's raid unless the player's own living
    // boss is a rare one; the member icon is hidden meanwhile. Otherwise the icon depends on
    // whether a guild member asks for rescue.
    if (isEncount && !isMyRareRaiding) {
      supportAnimator->Play(SUPPORT_MOVE, 0);
      supportGuildMemberIcon->SetActive(false);
    } else {
      supportAnimator->Play(SUPPORT_IDLE, 0);
      supportGuildMemberIcon->SetActive(guildRaid->IsGuildMemberRescue(false));
    }
    if (isFever || isEncount) {
      // Skipped only when fever and encounter were both on at the last check. Other repeated calls
      // are harmless, since an effect that already stands makes showRareBossFeverEffect return
      // early.
      if (!(isRareBossFever && isRareBossEncount)) showRareBossFeverEffect(guildRaid, isFever, isEncount);
      isRareBossFever = isFever;
      isRareBossEncount = isEncount;
    } else {
      isRareBossFever = false;
      isRareBossEncount = false;
      // Hiding must come first: it frees the place that showTimeFeverEffect checks, and it
      // restarts the page's music, which the time fever's music then replaces. The call that
      // follows is needed because a rare boss removes the time fever's effect while isTimeFever
      // stays true, so the check further down would not bring it back. With no time fever it hides
      // instead.
      hideRareBossFeverEffect();
      showTimeFeverEffect(timeFever);
    }
  } else {
    isItemFever = false;
    isRareBossFever = false;
    isRareBossEncount = false;
    hideRareBossFeverEffect();
  }
  if (timeFever) {
    // Only on the step from off to on; isTimeFever still holds the last check's value here.
    if (!isTimeFever) showTimeFeverEffect(timeFever);
    isTimeFever = true;
  } else {
    isTimeFever = false;
    hideTimeFeverEffect();
  }

  // Three fevers share two places: the item fever keeps the left one, and the time and rare-boss
  // fevers merge into one slot on the right. Their single slots get null and disappear. guildRaid
  // is not null here, since isItemFever is only true with one.
  if (isTimeFever && isItemFever && isRareBossFever) {
    itemBoostForRaidEventHomeFeverItem->Object()->SetLocalX(0);
    timeFeverAndRareBossForRaidEventHomeFeverItem->Object()->SetLocalX(FEVER_SLOT_RIGHT_X);
    timeFeverUpdate(nullptr);
    rareBossFeverUpdate(nullptr);
    itemFeverUpdate(guildRaid);
    timeFeverAndRareBossFeverUpdate(timeFever, guildRaid);
    return;
  }
  // At most two fevers run from here on. The time fever goes left, the rare boss right beside
  // another, and the item fever takes what is free: time and item give 0 and 140, item and rare
  // boss give 0 and 140, and a lone fever sits at 0.
  if (isTimeFever) timeFeverForRaidEventHomeFeverItem->Object()->SetLocalX(0);
  itemBoostForRaidEventHomeFeverItem->Object()->SetLocalX(isTimeFever && isItemFever ? FEVER_SLOT_RIGHT_X : 0);
  rareBossForRaidEventHomeFeverItem->Object()->SetLocalX(
      isRareBossFever && (isItemFever || isTimeFever) ? FEVER_SLOT_RIGHT_X : 0);
  timeFeverUpdate(isTimeFever ? timeFever : nullptr);
  itemFeverUpdate(isItemFever ? guildRaid : nullptr);
  rareBossFeverUpdate(isRareBossFever ? guildRaid : nullptr);
  timeFeverAndRareBossFeverUpdate(nullptr, nullptr);
}

void RaidEventHomeFevers::showTimeFeverEffect(const Rec<RaidEventFeverBonus>& timeFever) {
  if (!timeFever) return hideTimeFeverEffect();
  // Returns before the start is saved, so a time fever that begins under a rare boss's effect can
  // still play its 2D effect later.
  if (rareBossFeverEffect3D || timeFeverEffect3D) return;
  if (field) timeFeverEffect3D = effects.timeFever3D.Instantiate(field);
  AudioManager::PlayBGM(BgmNames::RaidEventHomeTimeFever);
  const std::optional<DateTime> start = timeFever->StartAt();
  const std::string key = start ? start->ToString() : "";
  // The start time, kept in the settings, marks the fever whose 2D effect was already played; a
  // fever with another start plays it again.
  if (key == Setting::RaidEvent::TimeFeverStartAt()) return;
  Setting::RaidEvent::SetTimeFeverStartAt(key);
  effects.timeFever2D.Instantiate(owner->Object()->Parent());
}

void RaidEventHomeFevers::showRareBossFeverEffect(const Rec<GuildRaid>& guildRaid, bool isFever, bool isEncount) {
  if (!isFever && !isEncount) return hideRareBossFeverEffect();
  // Removed at once, without hideEffect, which would restart the page's music just before the rare
  // boss's music begins.
  if (const Ref<SceneObject> time = std::exchange(timeFeverEffect3D, nullptr)) time->Destroy();
  if (rareBossFeverEffect3D) return;
  if (field) rareBossFeverEffect3D = effects.rareBossFever3D.Instantiate(field);
  AudioManager::PlayBGM(BgmNames::RaidEventHomeRareBoss);
  // An encounter alone brings the 3D effect and the music; the 2D effect belongs to the fever.
  if (!isFever) return;
  const std::string key = guildRaid->RareRateUpStartAt ? guildRaid->RareRateUpStartAt->ToString() : "";
  if (key == Setting::RaidEvent::RareBossFeverStartAt()) return;
  Setting::RaidEvent::SetRareBossFeverStartAt(key);
  effects.rareBossFever2D.Instantiate(owner->Object()->Parent());
}

void RaidEventHomeFevers::hideTimeFeverEffect() { hideEffect(timeFeverEffect3D); }

void RaidEventHomeFevers::hideRareBossFeverEffect() { hideEffect(rareBossFeverEffect3D); }

// Takes the member by reference so that clearing it lets the show methods build a new effect while
// the old one is still fading. With no effect standing it does nothing, so a check without fevers
// does not restart the music.
void RaidEventHomeFevers::hideEffect(Ref<SceneObject>& effect) {
  if (!effect) return;
  if (page) page->StartBGM();
  if (const Ref<Animator> animator = effect->Get<Animator>()) animator->SetTrigger("ToEnd");
  effect->Destroy(FEVER_EFFECT_LINGER);
  effect = nullptr;
}

void RaidEventHomeFevers::timeFeverUpdate(const Rec<RaidEventFeverBonus>& timeFever) {
  const Ref<RaidEventHomeFeverItem> slot = timeFeverForRaidEventHomeFeverItem;
  const std::optional<DateTime> start = timeFever ? timeFever->StartAt() : std::nullopt;
  const std::optional<DateTime> end = timeFever ? timeFever->EndAt() : std::nullopt;
  // The gauge needs both ends of the fever, so a missing one hides the slot just as a null record
  // does.
  slot->Object()->SetActive(start && end);
  if (!start || !end) return;
  slot->UpdateGauge(*end - Times::Now(), *end - *start);
  slot->SetInfo(Format("・獲得貢献P[FFFF00]{0}倍[-]\n・RP消費量[FFFF00]半減[-]\n・サモンスライム出現率[FFFF00]{1}倍[-]",
                       Factor(timeFever->PointRate()), Factor(timeFever->RaidSlimeWeightRate())));
}

void RaidEventHomeFevers::itemFeverUpdate(const Rec<GuildRaid>& guildRaid) {
  const Ref<RaidEventHomeFeverItem> slot = itemBoostForRaidEventHomeFeverItem;
  const std::optional<DateTime> end = guildRaid ? guildRaid->ItemFeverEndAt() : std::nullopt;
  // end is only set when guildRaid is not null, so testing it first also guards the access to
  // guildRaid.
  slot->Object()->SetActive(end && guildRaid->FeverUsedAt);
  if (!end || !guildRaid->FeverUsedAt) return;
  slot->UpdateGauge(*end - Times::Now(), *end - *guildRaid->FeverUsedAt);
  // Stays empty when the player has no guild, the user is not recorded or is not among the guild's
  // members; the text then starts with the rates.
  std::string userLine;
  const Rec<Guild> guild = User::Me()->JoinedGuild();
  if (guild && guildRaid->FeverUsedUserId) {
    const Rec<GuildUser> user = Seq::FirstOrNull(guild->GuildUsers(), [&](const Rec<GuildUser>& member) {
      return member->UserId == *guildRaid->FeverUsedUserId;
    });
    if (user) userLine = Format("[FF8000]{0}が使用！[-]\n", user->Label);
  }
  // The rates come from the item fever's row; without one the fever adds nothing.
  const Rec<RaidEventFeverBonus> rates = RaidEventFeverBonus::GetItemFever();
  slot->SetInfo(Format("{0}・ダメージ[FFFF00]{1}倍[-]\n・クリティカル率[FFFF00]{2}倍[-]", userLine,
                       Factor(rates ? rates->DamageRate() : 1.f), Factor(rates ? rates->CriticalRate() : 1.f)));
}

void RaidEventHomeFevers::rareBossFeverUpdate(const Rec<GuildRaid>& guildRaid) {
  const Ref<RaidEventHomeFeverItem> slot = rareBossForRaidEventHomeFeverItem;
  const std::optional<DateTime> end = guildRaid ? guildRaid->RareBossFeverEndAt() : std::nullopt;
  slot->Object()->SetActive(end && guildRaid->RareRateUpStartAt);
  if (!end || !guildRaid->RareRateUpStartAt) return;
  slot->UpdateGauge(*end - Times::Now(), *end - *guildRaid->RareRateUpStartAt);
  slot->SetInfo("神官遭遇率[FFFF00]大幅UP[-]");
}

// Gauge and length follow the rare-boss fever, while the time fever's remainder goes into the
// balloon. With 10 of 30 minutes left for the rare boss and 5 for the time fever, the gauge stands
// at a third and the text counts down the 5.
void RaidEventHomeFevers::timeFeverAndRareBossFeverUpdate(const Rec<RaidEventFeverBonus>& timeFever,
                                                          const Rec<GuildRaid>& guildRaid) {
  const Ref<RaidEventHomeFeverItem> slot = timeFeverAndRareBossForRaidEventHomeFeverItem;
  const std::optional<DateTime> end = guildRaid ? guildRaid->RareBossFeverEndAt() : std::nullopt;
  const std::optional<DateTime> timeEnd = timeFever ? timeFever->EndAt() : std::nullopt;
  const bool isShown = end && guildRaid->RareRateUpStartAt && timeEnd;
  slot->Object()->SetActive(isShown);
  if (!isShown) return;
  slot->UpdateGauge(*end - Times::Now(), *end - *guildRaid->RareRateUpStartAt);
  slot->SetInfo(Format("神官遭遇率[FFFF00]大幅UP[-]\n(フィーバー効果残り {0})",
                       KsCommon::RemainTimeFormatMSorZero(*timeEnd - Times::Now())));
}

}  // namespace olvane
