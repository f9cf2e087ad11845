/*
 * Works out, from one side's stored status, which slot a member holds, how long a dragon break or
 * a combo still counts, and whether a sub break may be added. Lookups by member go through the
 * linked match, so that link has to be set before them. Ends are computed anew at each call from
 * the stored start moments and cut at the end of the battle that GuildDataManager holds; the yes
 * or no answers then compare such moments with Times::Now().
 */
#include "model/livebattle/guild_battle_status.h"

#include "base/sequences.h"
#include "framework/times.h"
#include "model/core/table.h"
#include "model/guild/guild_user.h"
#include "model/livebattle/guild_battle.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/units/beast.h"
#include "model/units/beast_limitbreak_heart.h"
#include "model/units/beast_limitbreak_subbreak.h"
#include "model/units/heart.h"
#include "model/units/subbreak.h"
#include "model/user/user.h"

namespace olvane {
namespace {

// Keeps the order of the beast's rows, which IsSecondOfTwo relies on. An unknown beast gives an
// empty list, for which both checks below answer false.
RecList<Heart> LimitBreakHeartsOf(std::int64_t beastId) {
  const Rec<Beast> beast = Beast::Find(beastId);
  if (!beast) return {};
  return Seq::Select(beast->BeastLimitbreakHearts(), [](const auto& row) { return row->Heart(); });
}

RecList<Subbreak> LimitBreakSubbreaksOf(std::int64_t beastId) {
  const Rec<Beast> beast = Beast::Find(beastId);
  if (!beast) return {};
  return Seq::Select(beast->BeastLimitbreakSubbreaks(), [](const auto& row) { return row->Subbreak(); });
}

template <class T>
bool IsAmong(const RecList<T>& breaks, OptionalId id) {
  return Seq::Any(breaks, [id](const Rec<T>& one) { return one && one->Id == id; });
}

template <class T>
bool IsSecondOfTwo(const RecList<T>& breaks, OptionalId id) {
  // The size is tested first, as it makes index 1 valid. A list of three gives false even when the
  // id stands second in it.
  return breaks.size() == 2 && breaks[1] && breaks[1]->Id == id;
}

}  // namespace

RECORD(GuildBattleStatus, SLOTS(hp, "Hp{}"), SLOTS(maxHp, "MaxHp{}"), SLOTS(lb, "Lb{}"), SLOTS(lbLevel, "LbLevel{}"),
       SLOTS(lp, "Lp{}"), SLOTS(lpRate, "LpRate{}"), SLOTS(freeSkillCount, "FreeSkillCount{}"),
       SLOTS(apRecoveredAt, "ApRecoveredAt{}"),
       COLUMNS(BattleP, HeartId, HeartStartAt, HeartLatencySecs, HeartBootGuildUserId, HeartBootBeastId,
               HeartReactionSecs, HeartLevel, HeartEffectiveWaiting, SubbreakId, SubbreakStartAt, SubbreakLimitAt,
               SubbreakBootGuildUserId, SubbreakBeastId, SubbreakLevel, SubbreakEffectiveWaiting,
               SubbreakEffectiveTerm),
       COLUMNS(AssaultCombos, AssaultComboAt, AssaultComboGuildUserId, MagicCombos, MagicComboAt, MagicComboGuildUserId,
               YellCombos, YellComboAt, YellComboGuildUserId, ShootCombos, ShootComboAt, ShootComboGuildUserId,
               MagicChainCount, AllResonanceCount, GroundResonanceCount, AngelResonanceCount, DarknessResonanceCount),
       COLUMNS(ApReduceRate, DefaultAssaultApReduceRate, SkillAssaultApReduceRate, DefaultMagicApReduceRate,
               SkillMagicApReduceRate, DefaultHealApReduceRate, SkillHealApReduceRate, DefaultBackupApReduceRate,
               SkillBackupApReduceRate, DefaultShootApReduceRate, SkillShootApReduceRate, DefaultYellApReduceRate,
               SkillYellApReduceRate, DefaultMagicComboApReduceRate, SkillMagicComboApReduceRate,
               DefaultMagicNoComboApReduceRate, SkillMagicNoComboApReduceRate),
       LINK(GuildBattleMatch));

// Reads through the match, so it must be linked. The number is not checked here: a -1 or a 31
// makes at() throw in the readers that take it.
int GuildBattleStatus::SlotOf(const Rec<GuildUser>& gu) const { return GuildBattleMatch()->No(gu); }

bool GuildBattleStatus::Seats(const Rec<GuildUser>& gu) const {
  // The link is tested before SlotOf, which reads through it.
  if (!gu || !GuildBattleMatch()) return false;
  const int slot = SlotOf(gu);
  return slot >= 0 && slot < SLOT_COUNT;
}

float GuildBattleStatus::HpRatio(const Rec<GuildUser>& gu) const {
  const int maximum = MaxHP(gu);
  // The casts keep the fraction: 15000 of 30000 gives 0.5, where a division of whole numbers would
  // give 0.
  return maximum == 0 ? 0 : static_cast<float>(HP(gu)) / static_cast<float>(maximum);
}

std::optional<DateTime> GuildBattleStatus::HeartReactAt() const {
  if (!HeartStartAt) return std::nullopt;
  return HeartStartAt->AddSeconds(HeartLatencySecs);
}

std::optional<DateTime> GuildBattleStatus::HeartEndAt() const {
  if (!HeartStartAt) return std::nullopt;
  // Started at 12:00:00 with a latency of 60 and a reaction of 30, the break acts from 12:01:00 to
  // 12:01:30. The cut goes by the start, so a battle that ends during the wait gives an end before
  // HeartReactAt, which is not cut.
  return WithinTheBattle(*HeartStartAt, HeartReactAt()->AddSeconds(HeartReactionSecs));
}

DateTime GuildBattleStatus::WithinTheBattle(DateTime from, DateTime end) {
  // What began in the battle ends with it, loss time included, at the latest: a combo's window or a dragon break's
  // effect does not count on past it. One that began after that end (the tutorial's scripted battle) is its own.
  const Ref<GuildDataManager> live = GuildDataManager::Instance();
  if (!live || !live->GuildBattle) return end;
  const DateTime battleEnd = live->GuildBattle->EndAtWithLossTime();
  return from <= battleEnd && battleEnd < end ? battleEnd : end;
}

TimeSpan GuildBattleStatus::LeftWithinTheBattle(DateTime at) {
  const DateTime now = Times::Now();
  // One reading of the clock serves as both start and subtrahend, so the two agree. A moment
  // already past gives a negative span.
  return WithinTheBattle(now, at) - now;
}

bool GuildBattleStatus::IsHeartLimitTerm() const {
  const DateTime now = Times::Now();
  // Without a start HeartReactAt is empty, and the comparison with it is false.
  return SubbreakLimitAt && *SubbreakLimitAt < now && now < HeartReactAt();
}

bool GuildBattleStatus::CanSubbreakStart() const {
  if (!HeartStartAt || !SubbreakLimitAt) return false;
  const Ref<GuildDataManager> live = GuildDataManager::Instance();
  if (live->AllySubbreakInvoked()) return false;
  // A boot at or after the battle's start uses up the player's sub break; one from an earlier
  // battle does not count.
  const bool usedInThisBattle = User::Me()->GuildUser()->LastSubbreakBootAt >= live->GuildBattle->StartAt;
  const DateTime now = Times::Now();
  // Both bounds are strict: at the very moment of SubbreakLimitAt it is already too late.
  return !usedInThisBattle && *HeartStartAt < now && now < *SubbreakLimitAt;
}

bool GuildBattleStatus::IsLimitBreakHeart() const { return IsAmong(LimitBreakHeartsOf(HeartBootBeastId), HeartId); }

bool GuildBattleStatus::IsLimitBreakHeartSecond() const {
  return IsSecondOfTwo(LimitBreakHeartsOf(HeartBootBeastId), HeartId);
}

bool GuildBattleStatus::IsLimitBreakSubbreak() const {
  return IsAmong(LimitBreakSubbreaksOf(SubbreakBeastId), SubbreakId);
}

bool GuildBattleStatus::IsLimitBreakSubbreakSecond() const {
  return IsSecondOfTwo(LimitBreakSubbreaksOf(SubbreakBeastId), SubbreakId);
}

std::optional<DateTime> GuildBattleStatus::calculateComboEnableSecs(std::optional<DateTime> dateTime) {
  if (!dateTime) return std::nullopt;
  // A combo at 20:58:00 would close at 21:03:00; in a battle that ends at 21:00:00 it closes then.
  return WithinTheBattle(*dateTime, dateTime->AddSeconds(COMBO_ENABLE_SECS));
}

int GuildBattleStatus::combosWithReset(int comboCount, std::optional<DateTime> comboEndAt) {
  // The stored count stays as it is. With an end at 12:05:00, a count of 12 still reads 12 at that
  // moment and 0 a second later; without an end it never closes.
  return comboCount > 0 && comboEndAt && Times::Now() > *comboEndAt ? 0 : comboCount;
}

}  // namespace olvane
