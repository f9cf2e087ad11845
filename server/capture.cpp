#include "server/capture.h"

#include <algorithm>
#include <cmath>

#include "server/players.h"
#include "server/population.h"
#include "server/rewards.h"
#include "server/route.h"

namespace olvane::server {
namespace {

constexpr Time kDayChangeHour = 4 * kHour;
constexpr Time kRareInterval = 6 * kHour;
constexpr Time kFeverLength = 5 * kMinute;
constexpr int kHighestToken = 1'000'000;
constexpr double kScalePerCombo = 0.1;
constexpr double kMostScale = 3.0;
constexpr double kLotteryRatePerCombo = 0.2;
constexpr double kMostLotteryRate = 5.0;
constexpr std::int64_t kNormalSlimeKind = 1;
// The player's rewards by medal points, and the one that repeats past them.
constexpr Ladder kMedalLadder{1, 3, "メダルP報酬です。"};
constexpr std::int64_t kRareSlimeKind = 2;

Row* RunningEvent(World& world) { return world.Current("capture_events", "term_from", "term_to"); }

// The first day ends at the day change after the start's date; a boundary belongs to the day before it.
std::int64_t DayOf(const Row& event, Time now) {
  const Time firstBoundary = StartOfDay(event["term_from"].Int()) + kDay + kDayChangeHour;
  return now <= firstBoundary ? 0 : (now - 1 - firstBoundary) / kDay + 1;
}

Rows TodayMissions(World& world, const Row& event) {
  const std::int64_t today = DayOf(event, world.Now());
  return world["event_missions"]
      .Where({{"event_type", "CaptureEvent"}, {"event_id", event.Id()}, {"day", today}})
      .SortBy("id");
}

// The player's row for today's mission in hand: the newest row, else one made for today's first mission.
Row* CurrentMissionRow(World& world, Id userId, const Row& event) {
  const Rows today = TodayMissions(world, event);
  if (today.empty()) return nullptr;
  Rows mine = world["user_event_missions"].Where({{"user_id", userId}}).SortByDescending("id");
  for (Row& row : mine) {
    const bool isToday =
        std::ranges::any_of(today, [&](const Row& mission) { return mission.Id() == row["event_mission_id"].Int(); });
    if (isToday) return &row;
  }
  const Row& first = today.front();
  return &world["user_event_missions"].Insert(
      {{"user_id", userId},
       {"event_mission_id", first.Id()},
       {"state", 0},
       {"kind", first["kind"]},
       {"amount", 0},
       {"end_at", StartOfDay(world.Now() - kDayChangeHour) + kDay + kDayChangeHour}});
}

// Medal points count towards today's missions, one after another; a cleared one pays into the present box.
void AdvanceMissions(World& world, Id userId, const Row& event, std::int64_t points) {
  while (points > 0) {
    Row* row = CurrentMissionRow(world, userId, event);
    if (!row || (*row)["state"].Int() != 0) return;
    const Row& mission = world["event_missions"].At((*row)["event_mission_id"]);
    const std::int64_t needed = mission["goal"].Int() - (*row)["amount"].Int();
    const std::int64_t taken = std::min(points, needed);
    (*row)["amount"] = (*row)["amount"].Int() + taken;
    points -= taken;
    if ((*row)["amount"] < mission["goal"]) return;
    (*row)["state"] = 10;
    SendPresent(world, userId, {{"item_id", mission["item_id"]}, {"amount", mission["item_amount"]}},
                "「" + mission["label"].Text() + "」の達成報酬です。");
    const Row* next = world["event_missions"].FindBy({{"parent_id", mission.Id()}});
    if (!next) return;
    world["user_event_missions"].Insert({{"user_id", userId},
                                         {"event_mission_id", next->Id()},
                                         {"state", 0},
                                         {"kind", (*next)["kind"]},
                                         {"amount", 0},
                                         {"end_at", (*row)["end_at"]}});
  }
}

bool IsTodayDone(World& world, Id userId, const Row& event) {
  const Rows today = TodayMissions(world, event);
  if (today.empty()) return false;
  const Row* last =
      world["user_event_missions"].FindBy({{"user_id", userId}, {"event_mission_id", today.back().get().Id()}});
  return last && (*last)["state"].Int() != 0;
}

bool IsFever(const World& world, const Row& capture) {
  return !capture["fever_to"].IsNull() && world.Now() < capture["fever_to"].Int();
}

// One more combo of the fever, by that player: the points count more, and lottery slimes come more often.
void Combo(Row& capture, Id byUserId) {
  capture["combo"] = capture["combo"].Int() + 1;
  capture["last_combo_user_id"] = byUserId;
  const double scale = std::min(kMostScale, 1 + kScalePerCombo * static_cast<double>(capture["combo"].Int()));
  capture["point_scale"] = scale;
  capture["is_max_scale"] = scale >= kMostScale;
  const double rate =
      std::min(kMostLotteryRate, 1 + kLotteryRatePerCombo * static_cast<double>(capture["combo"].Int()));
  capture["appear_lottery_rate_times"] = rate;
  capture["is_max_appear_lottery_rate"] = rate >= kMostLotteryRate;
}

// The rows of the players of that guild in the running event.
Rows CapturesOfGuild(World& world, const Value& guildId) {
  Rows rows;
  for (const Row& member : MembersOf(world, guildId)) {
    if (Row* capture = world["user_captures"].FindBy({{"user_id", member["user_id"]}})) rows.push_back(*capture);
  }
  return rows;
}

}  // namespace

void SettleCapture(World& world, const Request& request, Row& answer) {
  Row* event = RunningEvent(world);
  if (!event) return;
  Row& capture = world["user_captures"].FindOrInsert({{"user_id", request.userId}});
  capture["event_id"] = event->Id();

  // The field sends how many event slimes it felled; their points, with the fever's scale, are counted here.
  const double scale = IsFever(world, capture) ? std::max(capture["point_scale"].Real(), 1.0) : 1.0;
  const auto pointsOf = [&](std::int64_t kind) -> std::int64_t {
    const Row* slime = world["event_slimes"].FindBy({{"capture_event_id", event->Id()}, {"kind", kind}});
    return slime ? static_cast<std::int64_t>(std::ceil(static_cast<double>((*slime)["point"].Int()) * scale)) : 0;
  };
  std::int64_t points = request.Int("capture_p") * pointsOf(kNormalSlimeKind);
  if (request.Has("capture_token") && !capture["rare_token"].IsNull() &&
      capture["rare_token"].Int() == request.Int("capture_token")) {
    capture["rare_token"] = nullptr;
    capture["last_rare_captured_at"] = world.Now();
    points += pointsOf(kRareSlimeKind);
  }
  if (points > 0) {
    const std::int64_t before = capture["point"].Int();
    capture["point"] = before + points;
    PayLadder(world, request.userId, world["capture_rewards"].Where({{"capture_event_id", event->Id()}}), kMedalLadder,
              before, capture["point"].Int());
    capture["slime_count"] = capture["slime_count"].Int() + request.Int("capture_p");
    if (IsFever(world, capture)) {
      const Row* membership = MembershipOf(world, request.userId);
      const Rows guild = membership ? CapturesOfGuild(world, (*membership)["guild_id"]) : Rows();
      for (Row& each : guild) Combo(each, request.userId);
      if (guild.empty()) Combo(capture, request.userId);
    }
    AdvanceMissions(world, request.userId, *event, points);
  }
  // Today's missions done, the lottery slimes come one at a time while any are left.
  if (IsTodayDone(world, request.userId, *event) && capture["rest_lottery_count"].Int() > 0 &&
      capture["lottery_token"].IsNull()) {
    capture["lottery_token"] = world.Random(1, kHighestToken);
    capture["rest_lottery_count"] = capture["rest_lottery_count"].Int() - 1;
  }
}

// Without callbacks, on resume: a rare slime is due every six hours of the event.
ROUTE("capture/appear_rare") {
  Row* event = RunningEvent(world);
  if (!event) return;
  Row& capture = world["user_captures"].FindOrInsert({{"user_id", request.userId}});
  const Time last =
      capture["last_rare_captured_at"].IsNull() ? (*event)["term_from"].Int() : capture["last_rare_captured_at"].Int();
  if (capture["rare_token"].IsNull() && world.Now() >= last + kRareInterval) {
    capture["rare_token"] = world.Random(1, kHighestToken);
  }
}

// A guild mate starts a fever now and then: for five minutes the guild's medal points count more with each combo.
ACTOR("capture fevers", 20 * kMinute) {
  if (!RunningEvent(world)) return;
  for (const Row& guild : world["guilds"].All()) {
    Rows captures = CapturesOfGuild(world, guild.Id());
    if (captures.empty() || IsFever(world, captures.front())) continue;
    const Row* starter = PickMember(world, guild.Id(), "capture fevers");
    if (!starter) continue;
    for (Row& capture : captures) {
      capture.Set({{"fever_at", at}, {"fever_to", at + kFeverLength}, {"first_combo_at", at}, {"combo", 0}});
      Combo(capture, (*starter)["user_id"].Int());
    }
  }
}

// During a fever the mates keep the combo going.
ACTOR("capture combos", 30) {
  if (!RunningEvent(world)) return;
  for (const Row& guild : world["guilds"].All()) {
    Rows captures = CapturesOfGuild(world, guild.Id());
    if (captures.empty() || !IsFever(world, captures.front())) continue;
    const Row* mate = PickMember(world, guild.Id(), "capture combos");
    if (!mate) continue;
    for (Row& capture : captures) Combo(capture, (*mate)["user_id"].Int());
  }
}

Rows TodayCaptureMissions(World& world) {
  const Row* event = RunningEvent(world);
  return event ? TodayMissions(world, *event) : Rows();
}

}  // namespace olvane::server
