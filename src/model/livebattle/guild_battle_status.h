#pragma once

#include <array>

#include "model/core/record.h"

namespace olvane {

struct GuildUser;

// The live state of one side of a battle, as last reported. Its time rules read the clock at every call.
struct GuildBattleStatus : Record<GuildBattleStatus> {
  static constexpr int COMBO_ENABLE_SECS = 300;
  static constexpr int SLOT_COUNT = 31;
  template <class T>
  using Slots = std::array<T, SLOT_COUNT>;

  // By the members' positions; read them through the functions below.
  Slots<int> hp{};  // 0 is stunned
  Slots<int> maxHp{};
  Slots<int> lb{};  // the id of the limit break's skill
  Slots<int> lbLevel{};
  Slots<int> lp{};
  Slots<int> lpRate{};
  Slots<int> freeSkillCount{};  // skill uses that cost no AP
  Slots<std::optional<DateTime>> apRecoveredAt{};

  std::int64_t BattleP = 0;

  // The last dragon break, which waits and then acts, and the sub break added to it.
  OptionalId HeartId;
  std::optional<DateTime> HeartStartAt;
  int HeartLatencySecs = 0;
  std::int64_t HeartBootGuildUserId = 0;
  std::int64_t HeartBootBeastId = 0;
  int HeartReactionSecs = 0;
  std::optional<int> HeartLevel;
  std::optional<bool> HeartEffectiveWaiting;
  OptionalId SubbreakId;
  std::optional<DateTime> SubbreakStartAt;
  std::optional<DateTime> SubbreakLimitAt;  // the deadline for adding one
  std::int64_t SubbreakBootGuildUserId = 0;
  std::int64_t SubbreakBeastId = 0;
  std::optional<int> SubbreakLevel;
  std::optional<bool> SubbreakEffectiveWaiting;
  std::optional<bool> SubbreakEffectiveTerm;  // it lasts while the dragon break acts

  int AssaultCombos = 0;
  std::optional<DateTime> AssaultComboAt;
  OptionalId AssaultComboGuildUserId;
  int MagicCombos = 0;
  std::optional<DateTime> MagicComboAt;
  OptionalId MagicComboGuildUserId;
  int YellCombos = 0;
  std::optional<DateTime> YellComboAt;
  OptionalId YellComboGuildUserId;
  int ShootCombos = 0;
  std::optional<DateTime> ShootComboAt;
  OptionalId ShootComboGuildUserId;
  int MagicChainCount = 0;
  std::optional<int> AllResonanceCount;
  std::optional<int> GroundResonanceCount;
  std::optional<int> AngelResonanceCount;
  std::optional<int> DarknessResonanceCount;

  // 0 is no reduction. The first, when set, overrides the others.
  float ApReduceRate = 0;
  float DefaultAssaultApReduceRate = 0;
  float SkillAssaultApReduceRate = 0;
  float DefaultMagicApReduceRate = 0;
  float SkillMagicApReduceRate = 0;
  float DefaultHealApReduceRate = 0;
  float SkillHealApReduceRate = 0;
  float DefaultBackupApReduceRate = 0;
  float SkillBackupApReduceRate = 0;
  float DefaultShootApReduceRate = 0;
  float SkillShootApReduceRate = 0;
  float DefaultYellApReduceRate = 0;
  float SkillYellApReduceRate = 0;
  float DefaultMagicComboApReduceRate = 0;
  float SkillMagicComboApReduceRate = 0;
  float DefaultMagicNoComboApReduceRate = 0;
  float SkillMagicNoComboApReduceRate = 0;

  // The side that numbers the slots. The battle sets it; a king's status has none.
  mutable One<struct GuildBattleMatch> GuildBattleMatch;

  // These throw for a number that is no slot, and for a member of the other side.
  int HP(int no) const { return hp.at(no); }
  int MaxHP(int no) const { return maxHp.at(no); }
  int LB(int no) const { return lb.at(no); }
  int LBLEVEL(int no) const { return lbLevel.at(no); }
  int LP(int no) const { return lp.at(no); }
  int LPRATE(int no) const { return lpRate.at(no); }
  int FreeSkillCount(int no) const { return freeSkillCount.at(no); }
  std::optional<DateTime> ApRecoveredAt(int no) const { return apRecoveredAt.at(no); }

  // Whether the side's slots hold the member: an answer that seats him nowhere, or past the slots, is no battle of his.
  bool Seats(const Rec<GuildUser>& gu) const;
  int HP(const Rec<GuildUser>& gu) const { return HP(SlotOf(gu)); }
  int MaxHP(const Rec<GuildUser>& gu) const { return MaxHP(SlotOf(gu)); }
  int LimitBreakId(const Rec<GuildUser>& gu) const { return LB(SlotOf(gu)); }
  int FreeSkillCount(const Rec<GuildUser>& gu) const { return FreeSkillCount(SlotOf(gu)); }
  std::optional<DateTime> ApRecoveredAt(const Rec<GuildUser>& gu) const { return ApRecoveredAt(SlotOf(gu)); }
  // 0 without a maximum.
  float HpRatio(const Rec<GuildUser>& gu) const;

  // When the dragon break stops waiting.
  std::optional<DateTime> HeartReactAt() const;
  std::optional<DateTime> HeartEndAt() const;
  bool isUnknownHeartReaction() const { return HeartReactionSecs == 1; }
  // The dragon break still waits, but it is too late to add a sub break.
  bool IsHeartLimitTerm() const;
  // The sub break belongs to the last dragon break, not to an earlier one.
  bool IsSubbreakAdded() const { return HeartStartAt && HeartStartAt < SubbreakStartAt; }
  // The player may add a sub break now. Ask the player's own side.
  bool CanSubbreakStart() const;

  // The break is one that its dragon gains by limit breaks; "Second" is the second of exactly two.
  bool IsLimitBreakHeart() const;
  bool IsLimitBreakHeartSecond() const;
  bool IsLimitBreakSubbreak() const;
  bool IsLimitBreakSubbreakSecond() const;

  static std::optional<DateTime> calculateComboEnableSecs(std::optional<DateTime> dateTime);
  // `end`, or the running battle's end when that comes first for something begun at `from`.
  static DateTime WithinTheBattle(DateTime from, DateTime end);
  // The time from now to `at`, or to the running battle's end when that comes first: what a countdown of the battle
  // shows, since nothing it counts to comes after the battle is over.
  static TimeSpan LeftWithinTheBattle(DateTime at);
  std::optional<DateTime> AssaultComboEndAt() const { return calculateComboEnableSecs(AssaultComboAt); }
  std::optional<DateTime> MagicComboEndAt() const { return calculateComboEnableSecs(MagicComboAt); }
  std::optional<DateTime> YellComboEndAt() const { return calculateComboEnableSecs(YellComboAt); }
  std::optional<DateTime> ShootComboEndAt() const { return calculateComboEnableSecs(ShootComboAt); }
  // 0 once the combo has closed.
  int AssaultCombosWithReset() const { return combosWithReset(AssaultCombos, AssaultComboEndAt()); }
  int YellCombosWithReset() const { return combosWithReset(YellCombos, YellComboEndAt()); }
  int ShootCombosWithReset() const { return combosWithReset(ShootCombos, ShootComboEndAt()); }

 private:
  static int combosWithReset(int comboCount, std::optional<DateTime> comboEndAt);
  int SlotOf(const Rec<GuildUser>& gu) const;
};

}  // namespace olvane
