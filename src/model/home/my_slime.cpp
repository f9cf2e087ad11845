/*
 * Gives a field slime its default gains, taken from the player's normal slime, and varies gains at
 * random after scaling them by the rate of the player's position.
 */
#include "model/home/my_slime.h"

#include "base/numbers.h"
#include "framework/ks_const.h"
#include "framework/sampling.h"
#include "model/home/user_slime.h"
#include "model/user/user.h"

namespace olvane {
namespace {

int Randomized(int amount, float positionRate) {
  // The scaled amount is rounded before it is varied: 10 at a rate of 1.2 goes in as 12.
  return KsCommon::Randomize(RoundToInt(static_cast<float>(amount) * positionRate), KsConst::SLIME_ITEM_RANDOM_PERCENT);
}

}  // namespace

std::optional<int> MySlime::Exp() const {
  const Rec<UserSlime> normal = UserSlime::NormalSlime();
  return normal ? normal->Exp() : std::nullopt;
}

int MySlime::Ap() const {
  const Rec<UserSlime> normal = UserSlime::NormalSlime();
  return normal ? normal->Ap() : 0;
}

int MySlime::GachaP() const {
  const Rec<UserSlime> normal = UserSlime::NormalSlime();
  // Already scaled and varied, so passing the result to `GachapRandomized` again would apply the
  // rate twice.
  return normal ? MySlimeBehavior::GachapRandomized(normal->Gachap) : 0;
}

int MySlimeBehavior::ExpRandomized(const MySlime& slime) {
  // Asks through the virtual `Exp`, so a slime's own override counts; no experience becomes 0.
  return Randomized(slime.Exp().value_or(0), User::PositionSlimeExpRate());
}

int MySlimeBehavior::GachapRandomized(int gachap) { return Randomized(gachap, User::PositionSlimeGachapRate()); }
int MySlimeBehavior::PennyRandomized(int penny) { return Randomized(penny, User::PositionSlimePennyRate()); }

}  // namespace olvane
