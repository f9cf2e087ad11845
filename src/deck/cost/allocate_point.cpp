/*
 * Works out how free cost points raise the four ceilings and what a reset would give back. An
 * object holds just the pending amounts; free points and current ceilings are read from the user
 * at each call, so the results follow the user's record.
 */
#include "deck/cost/allocate_point.h"

#include <numeric>

#include "base/format.h"
#include "model/masters/global_setting.h"
#include "model/user/user.h"

namespace olvane {
namespace {

using enum AllocatePoint::ALLOCATE_TYPE;
using Shares = std::array<int, AllocatePoint::KIND_COUNT>;

constexpr int ORB_RATIO = 3;
constexpr int DRAGON_RATIO = 1;
constexpr int SUBDRAGON_RATIO = 0;
constexpr int SKILL_RATIO = 3;
// In the order of ALLOCATE_TYPE, whose values index these arrays and the costs.
constexpr Shares RATIOS{ORB_RATIO, DRAGON_RATIO, SUBDRAGON_RATIO, SKILL_RATIO};
constexpr int RATIO_SUM = ORB_RATIO + DRAGON_RATIO + SUBDRAGON_RATIO + SKILL_RATIO;

// By the remainder of the points. Those of 1, 4 and 6 leave one point over.
constexpr std::array<Shares, RATIO_SUM> REMNANT_SHARES{
    {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 1}, {1, 1, 0, 1}, {1, 1, 0, 1}, {2, 1, 0, 2}, {2, 1, 0, 2}}};

}  // namespace

// Replaces the pending amounts. With 18 points, 18 / 7 gives 2 full rounds, or 6, 2, 0, 6; the
// remainder 4 adds 1, 1, 0, 1. That makes 17, and the last point goes to the lower ceiling of orb
// and skill, or to the orb if they are equal.
void AllocatePoint::SetCostAuto() {
  // A negative number of points would give a negative index into the remainder table.
  const int points = std::max(RemainCostBefore(), 0);
  for (std::size_t kind = 0; kind < KIND_COUNT; ++kind) {
    costs[kind] = points / RATIO_SUM * RATIOS[kind] + REMNANT_SHARES[points % RATIO_SUM][kind];
  }
  const ALLOCATE_TYPE lower = GetCostBefore(ORB) > GetCostBefore(SKILL) ? SKILL : ORB;
  if (RemainCost() > 0) SetCost(lower, GetCost(lower) + RemainCost());
}

int AllocatePoint::RemainCostBefore() { return User::Me()->UpCost; }

int AllocatePoint::RemainCost() const { return RemainCostBefore() - std::accumulate(costs.begin(), costs.end(), 0); }

int AllocatePoint::GetCostBefore(ALLOCATE_TYPE type) {
  const Rec<User> me = User::Me();
  switch (type) {
    case ORB: return me->MaxDeckCost;
    case BEAST: return me->MaxDeckCostBeast;
    case SUBBEAST: return me->MaxDeckCostSubBeast;
    case SKILL: return me->MaxSkillCost;
  }
  return 0;
}

std::string AllocatePoint::GetCostAfterWithColor(ALLOCATE_TYPE type) const {
  return Format(GetCost(type) != 0 ? "[fff481]{0:#,0}[-]" : "{0:#,0}", GetCostAfter(type));
}

std::string AllocatePoint::GetCostAfterWithDiff(ALLOCATE_TYPE type) const {
  if (GetCost(type) == 0) return ToText(GetCostAfter(type), "#,0");
  // A ceiling of 1,200 with 50 pending reads 1,250(+50).
  return Format("[fff481]{0:#,0}(+{1:#,0})[-]", GetCostAfter(type), GetCost(type));
}

int AllocatePoint::GetCostAfterReset(ALLOCATE_TYPE type) {
  const Rec<GlobalSetting> setting = GlobalSetting::instance();
  switch (type) {
    case ORB: return std::max(setting->InitialDeckCost, User::Me()->UserCardsMinCost());
    case BEAST: return std::max(setting->InitialDeckCostBeast, User::Me()->UserBeastsMinCost());
    case SUBBEAST: return setting->InitialDeckCostSubBeast;
    case SKILL: return setting->InitialSkillCost;
  }
  return 0;
}

std::string AllocatePoint::GetCostAfterResetWithDiff(ALLOCATE_TYPE type) {
  const int after = GetCostAfterReset(type);
  if (after == GetCostBefore(type)) return ToText(after, "#,0");
  // A ceiling that falls from 1,250 to 1,000 reads 1,000(-250).
  return Format("[ff787c]{0:#,0}(-{1:#,0})[-]", after, GetCostBefore(type) - after);
}

std::string AllocatePoint::GetRemainCostAfterReset() {
  int returned = 0;
  for (const ALLOCATE_TYPE type : EnumValues<ALLOCATE_TYPE>()) {
    // Each ceiling returns what it loses: with 5 points free and drops of 250 and 30, the text
    // shows 285.
    returned += GetCostBefore(type) - GetCostAfterReset(type);
  }
  return Format(returned != 0 ? "[fff481]{0:#,0}[-]" : "{0:#,0}", RemainCostBefore() + returned);
}

}  // namespace olvane
