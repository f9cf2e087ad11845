#include "tests/support/world_figures.h"

#include <algorithm>

#include "framework/date_time_util.h"
#include "framework/times.h"
#include "server/home_slimes.h"
#include "server/rewards.h"
#include "tests/support/price_watch.h"

namespace olvane {
namespace {

// The player's SP as the server counts it now: what was left, and one more for each interval since, up to the most.
std::optional<std::int64_t> SpNow(const Seen& seen) {
  const server::Row* scout = seen.world["user_scouts"].FindBy({{"user_id", seen.me}});
  if (!scout) return std::nullopt;
  const std::int64_t sp = (*scout)["sp"].Int();
  const std::int64_t most = (*scout)["max_sp"].Int();
  const std::int64_t interval = (*scout)["sp_recover_interval"].Int();
  if ((*scout)["sp_updated_at"].IsNull() || sp >= most || interval <= 0) return std::min(sp, most);
  const std::int64_t since = std::max<std::int64_t>(0, seen.world.Now() - (*scout)["sp_updated_at"].Int());
  return std::min(most, sp + since / interval);
}

// The gold that buying the information on the orb last met leaves, at that orb's price in the world; none once it
// is bought.
std::optional<std::int64_t> GoldAfterTheInformation(const Seen& seen) {
  const server::Rows orbs = seen.world["user_scout_cards"].Where({{"user_id", seen.me}}).SortByDescending("id");
  if (orbs.empty() || orbs.front().get()["stalking"].Bool()) return std::nullopt;
  return seen.Holding(server::item::kPenny) - orbs.front().get()["stalk_penny"].Int();
}

// Minutes (0) or seconds (1) until the server gives the player's next SP, while none is left: one interval after the
// SP was last counted.
template <int part>
std::optional<std::int64_t> TimeToTheNextSp(const Seen& seen) {
  const server::Row* scout = seen.world["user_scouts"].FindBy({{"user_id", seen.me}});
  const std::optional<std::int64_t> sp = SpNow(seen);
  if (!scout || !sp || *sp >= 1 || (*scout)["sp_updated_at"].IsNull()) return std::nullopt;
  const std::int64_t next = ((*scout)["sp_updated_at"].Int() + (*scout)["sp_recover_interval"].Int()) * 1000;
  const std::int64_t left = CountedSecondsLeft(next - DateTimeUtil::UnixTimeMilliseconds(Times::Now()));
  return part == 0 ? left / 60 : left % 60;
}

// The home's scout panel reads the player's record once a second.
constexpr double PANEL_LAG = 1.1;

WORLD_FIGURES {
  return {
      // The SP held, and the most it holds.
      {"m_ScoutP", "", SpNow, 0, PANEL_LAG},
      {"m_ScoutP", "",
       [](const Seen& seen) -> std::optional<std::int64_t> {
         const server::Row* scout = seen.world["user_scouts"].FindBy({{"user_id", seen.me}});
         return scout ? std::optional((*scout)["max_sp"].Int()) : std::nullopt;
       },
       1, PANEL_LAG},
      // The time until the next SP, while none is left.
      {"m_ScoutPCountTime", "", &TimeToTheNextSp<0>, 0, PANEL_LAG},
      {"m_ScoutPCountTime", "", &TimeToTheNextSp<1>, 1, PANEL_LAG},
      // The SP popup's free uses of slime powder left today, on a balloon that goes while none is left.
      {.label = "m_FreeLabel",
       .within = "ScoutPopupStamina",
       .reads = [](const Seen& seen) { return std::optional(server::FreePowderUsesLeft(seen.world, seen.Me())); },
       .hidesAtZero = "m_FreeBalloon"},
      // The slime powder that the SP popup spends, as the player holds it.
      {"m_ItemCountLabel", "", [](const Seen& seen) { return std::optional(seen.Holding(server::item::kPotion)); }},
      // The gold held, beside what it leaves once the information on a lost orb is bought, on the popup of the lost
      // scout and on its purchase.
      {"m_GoldLabel", "", [](const Seen& seen) { return std::optional(seen.Holding(server::item::kPenny)); }},
      {"m_GoldAfterLabel", "", &GoldAfterTheInformation},
  };
}

// The information on a lost orb is bought for gold: its question shows the gold held and what is left once it is
// bought, which is what the purchase leaves.
PRICED_CONTROLS {
  return {{.control = "購入する",
           .within = "ScoutPopupInfoBuy",
           .price = "m_GoldAfterLabel",
           .path = "scout/buy_info",
           .held = &HeldItem<server::item::kPenny>,
           .leaves = [](const Paid& paid) { return std::optional(paid.price); },
           .why = "the question shows the gold left after the purchase rather than its price"}};
}

}  // namespace
}  // namespace olvane
