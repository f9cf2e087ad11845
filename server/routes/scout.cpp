#include <algorithm>

#include "server/home_slimes.h"
#include "server/rewards.h"
#include "server/route.h"
#include "server/units.h"

namespace olvane::server {
namespace {

constexpr std::int64_t kNormal = 1;
constexpr std::int64_t kBest = 2;
constexpr std::int64_t kNormalCost = 1;
constexpr std::int64_t kEscapeSeconds = 10 * kMinute;
constexpr std::int64_t kHpPerRarity = 60;
constexpr std::int64_t kSpPerPotion = 5;
constexpr int kWordsPerScout = 3;
constexpr double kStrikeChance = 0.15;
constexpr double kContinueChance = 0.6;
constexpr double kCriticalChance = 0.2;
constexpr std::int64_t kLeastDamagePercent = 80;
constexpr std::int64_t kMostDamagePercent = 120;
constexpr std::int64_t kFeverEverySuccesses = 3;

// What an orb says as the player meets it, before a word has been said to it: a line that invites the first one.
const char* const kOpeningLines[] = {"ふふん、ボクを仲間にしたいの？", "本気を見せてくれるなら考えてもいいよ。",
                                     "今日はいい風が吹いてるね。"};
// What the orb says once a scout is settled: the talk shows it over the outcome's banner.
constexpr const char* kGreatSuccessLine = "キミの言葉、胸にひびいたよ！\nよろしくね、マスター！";
constexpr const char* kSuccessLine = "しかたないなあ……\n仲間になってあげるよ。";
constexpr const char* kContinuedLine = "うーん、もうひと押しかな？";
constexpr const char* kFailedLine = "また今度ね。じゃあね！";

Row* RunningEvent(World& world) { return world.Current("scout_events", "term_from", "term_to"); }

Row& RequireEvent(World& world) {
  Row* event = RunningEvent(world);
  if (!event) throw Refusal("イベントは終了しました", std::nullopt, Row{{"gohome", true}});
  return *event;
}

// SP as of now, which regains one each interval until it is full.
std::int64_t SpNow(const World& world, const Row& scout) {
  const std::int64_t sp = scout["sp"].Int();
  const std::int64_t most = scout["max_sp"].Int();
  const std::int64_t interval = scout["sp_recover_interval"].Int();
  if (scout["sp_updated_at"].IsNull() || sp >= most || interval <= 0) return std::min(sp, most);
  return std::min(most, sp + std::max<std::int64_t>(0, world.Now() - scout["sp_updated_at"].Int()) / interval);
}

// Keeps the time already gathered towards the next SP.
void SetSp(World& world, Row& scout, std::int64_t sp) {
  const std::int64_t interval = std::max<std::int64_t>(1, scout["sp_recover_interval"].Int());
  const std::int64_t gathered = scout["sp_updated_at"].IsNull()
                                    ? 0
                                    : std::max<std::int64_t>(0, world.Now() - scout["sp_updated_at"].Int()) % interval;
  scout["sp"] = sp;
  scout["sp_updated_at"] = world.Now() - (sp >= scout["max_sp"].Int() ? 0 : gathered);
}

Row* PendingOrb(World& world, Id userId) {
  for (Row& orb : world["user_scout_cards"].Where({{"user_id", userId}}).SortByDescending("id")) {
    if (orb["_finished"].Bool()) continue;
    if (orb["appeared_at"].Int() + orb["escape_secs"].Int() > world.Now()) return &orb;
  }
  return nullptr;
}

bool IsFever(const World& world, const Row& scout) {
  return !scout["fevered_at"].IsNull() && world.Now() < scout["fevered_at"].Int() + scout["fever_secs"].Int();
}

// The negotiating power of the player's leader: a tenth of the deck's power, at least 10.
std::int64_t ExpectedDamage(World& world, Id userId, const Row& orb) {
  const std::int64_t power = world["users"].At(userId)["atk_dfn_sum"].Int();
  return std::clamp<std::int64_t>(power / 300, 10, orb["max_hp"].Int());
}

Row Described(const Row& orb) {
  Row described = orb.Only({"id", "user_id", "user_scout_id", "scout_card_id", "text", "level", "hp", "max_hp",
                            "appeared_at", "escape_secs", "scout_count", "continue_count", "card_reward_count",
                            "failed_count", "normal_success_count", "best_scout", "stalking", "stalk_penny"});
  return described;
}

void Pay(World& world, Id userId, const Rows& rewards, const std::string& reason, List& presents) {
  for (const Row& reward : rewards) presents.push_back(SendPresent(world, userId, reward, reason));
}

// The rewards that the player's points and the orb's scout count have just reached.
void PayReached(World& world, Id userId, const Row& event, const Row& scout, std::int64_t pointsBefore, const Row& orb,
                List& presents) {
  const std::int64_t points = scout["point"].Int();
  const Rows byPoints =
      world["scout_rewards"].Where({{"scout_event_id", event.Id()}, {"kind", 1}}).Filter([&](const Row& reward) {
        return reward["point"].Int() > pointsBefore && reward["point"].Int() <= points;
      });
  Pay(world, userId, byPoints, "イベントポイント報酬です。", presents);
  const Rows byCount = world["scout_card_count_rewards"]
                           .Where({{"scout_card_id", orb["scout_card_id"]}, {"kind", 1}})
                           .Filter([&](const Row& reward) { return reward["point"] == orb["scout_count"]; });
  Pay(world, userId, byCount, "スカウト回数報酬です。", presents);
}

}  // namespace

ON_ROW_READ("user_scouts") {
  if (row["sp_updated_at"].IsNull()) row["sp_updated_at"] = world.Now();
}

// The orb that the gate opened onto: the one still waiting, else a new one drawn by weight.
ROUTE("scout/encounter") {
  const Row& event = RequireEvent(world);
  Row& scout = request.MyRow("user_scouts");
  Row* orb = PendingOrb(world, request.userId);
  if (!orb) {
    const Rows cards = world["scout_cards"].Where({{"scout_event_id", event.Id()}});
    Require(!cards.empty(), "スカウトできるオーブがいません。");
    const Row& drawn = world.PickWeighted(cards, "_weight");
    const std::int64_t rarity = world["cards"].At(drawn["card_id"])["rarity"].Int();
    const std::int64_t level = world.Random(1, 10 * rarity);
    const std::int64_t hp = kHpPerRarity * rarity + level * 5;
    const std::int64_t wins =
        world["user_scout_cards"].Count({{"user_id", request.userId}, {"scout_card_id", drawn.Id()}, {"_won", true}});
    orb = &world["user_scout_cards"].Insert({{"user_id", request.userId},
                                             {"user_scout_id", scout.Id()},
                                             {"scout_card_id", drawn.Id()},
                                             {"text", kOpeningLines[world.Random(0, std::size(kOpeningLines) - 1)]},
                                             {"level", level},
                                             {"hp", hp},
                                             {"max_hp", hp},
                                             {"appeared_at", world.Now()},
                                             {"escape_secs", kEscapeSeconds},
                                             {"scout_count", wins},
                                             {"continue_count", 0},
                                             {"card_reward_count", 0},
                                             {"best_scout", false},
                                             {"stalking", false},
                                             {"stalk_penny", 1000 * rarity}});
    scout["last_appeared_at"] = world.Now();
  }
  scout.Set({{"pick_up_item_id", nullptr}, {"pick_up_amount", nullptr}, {"pick_up_sp", nullptr}});
  answer["result"] = Row{{"do_best", SpNow(world, scout) >= scout["max_sp"].Int() / 2},
                         {"expected_damage", ExpectedDamage(world, request.userId, *orb)},
                         {"user_scout_card", Described(*orb)}};
}

// One negotiation: SP for the words, damage to the orb's will; at 0 it joins, else it may stay for another try.
ROUTE("scout/scout") {
  const Row& event = RequireEvent(world);
  Row& scout = request.MyRow("user_scouts");
  Row& orb = request.Mine("user_scout_cards", request.Int("user_scout_card_id"));
  if (orb["_finished"].Bool() || orb["appeared_at"].Int() + orb["escape_secs"].Int() <= world.Now()) {
    throw Refusal("オーブは去ってしまいました。", std::nullopt, Row{{"gohome", true}});
  }
  const std::int64_t kind = request.Int("kind");
  Require(kind == kNormal || kind == kBest, "スカウトの種類が正しくありません。");
  const std::int64_t sp = SpNow(world, scout);
  const std::int64_t cost = kind == kBest ? sp : kNormalCost;
  Require(cost >= 1 && sp >= cost, "SPが足りません。");
  SetSp(world, scout, sp - cost);

  const bool critical = (IsFever(world, scout) && scout["fever_kind"].Int() == 1) || world.Chance(kCriticalChance);
  // What the event's help says of it: the forecast, give or take a fifth, doubled by a critical; a full-force scout
  // that many times over as it spends SP. The words that the player picks afterwards are not sent and change nothing.
  std::int64_t damage = ExpectedDamage(world, request.userId, orb) * (kind == kBest ? cost : 1);
  damage = damage * world.Random(kLeastDamagePercent, kMostDamagePercent) / 100 * (critical ? 2 : 1);
  const std::int64_t before = orb["hp"].Int();
  // A test may settle the next outcome: "won", "continued" or "failed".
  const std::string settled = scout["_next_outcome"].IsNull() ? "" : scout["_next_outcome"].Text();
  scout["_next_outcome"] = nullptr;
  if (!settled.empty() && settled != "won") damage = std::min(damage, std::max<std::int64_t>(0, before - 1));
  // A great success wins the orb with its gauge where the blow left it, as the event's help says: the blow takes
  // what it reads off the gauge and no more, great success or not.
  const bool strike = settled == "won" || (settled.empty() && world.Chance(kStrikeChance));
  orb["hp"] = std::max<std::int64_t>(0, before - damage);
  const std::int64_t dealt = before - orb["hp"].Int();
  const bool won = strike || orb["hp"].Int() == 0;
  const std::int64_t pointsBefore = scout["point"].Int();
  scout["point"] = pointsBefore + dealt;
  scout["scouts_count"] = scout["scouts_count"].Int() + 1;

  List presents;
  bool continuous = false;
  bool criticalFevered = false;
  if (won) {
    orb["_finished"] = true;
    orb["_won"] = true;
    orb["scout_count"] = orb["scout_count"].Int() + 1;
    orb["normal_success_count"] = orb["normal_success_count"].Int() + (strike ? 0 : 1);
    const Row& card = world["scout_cards"].At(orb["scout_card_id"]);
    presents.push_back(SendPresent(world, request.userId, {{"card_id", card["card_id"]}, {"amount", 1}},
                                   "スカウトで仲間になりました。"));
    if (scout["scouts_count"].Int() % kFeverEverySuccesses == 0 && !IsFever(world, scout)) {
      scout.Set({{"fevered_at", world.Now()}, {"fever_kind", 1}});
      criticalFevered = true;
    }
  } else {
    continuous = settled.empty() ? world.Chance(kContinueChance) : settled == "continued";
    orb["continue_count"] = orb["continue_count"].Int() + (continuous ? 1 : 0);
    if (!continuous) {
      orb["_finished"] = true;
      orb["failed_count"] = orb["failed_count"].Int() + 1;
    }
  }
  orb["text"] = won ? (strike ? kGreatSuccessLine : kSuccessLine) : (continuous ? kContinuedLine : kFailedLine);
  PayReached(world, request.userId, event, scout, pointsBefore, orb, presents);

  // The words offered differ from each other while the kind has words enough.
  List words;
  const Rows all = world["scout_words"].Where({{"kind", kind}});
  Rows unused = all;
  for (int i = 0; i < kWordsPerScout && !all.empty(); ++i) {
    if (unused.empty()) unused = all;
    const std::int64_t at = world.Random(0, std::ssize(unused) - 1);
    words.push_back(unused[at].get().Id());
    unused.erase(unused.begin() + at);
  }
  answer["result"] = Row{{"continuous", continuous}, {"strike", strike},
                         {"before_hp", before},      {"damage", dealt},
                         {"critical", critical},     {"critical_fevered", criticalFevered},
                         {"ticket_fevered", false},  {"presents", presents},
                         {"scout_word_ids", words},  {"user_scout_card", Described(orb)}};
}

ROUTE("scout/give_up") {
  if (Row* orb = PendingOrb(world, request.userId)) (*orb)["_finished"] = true;
}

// After a failed scout: where the orb went, for gil.
ROUTE("scout/buy_info") {
  RequireEvent(world);
  const Rows orbs = world["user_scout_cards"].Where({{"user_id", request.userId}}).SortByDescending("id");
  Require(!orbs.empty(), "情報を買えるオーブがいません。");
  Row& orb = orbs.front();
  // Sent again after an answer that was lost, it is the same purchase: what the question promised is what is left.
  if (orb["stalking"].Bool()) return;
  const std::int64_t price = orb["stalk_penny"].Int();
  Require(world["user_items"].FindOrInsert({{"user_id", request.userId}, {"item_id", item::kPenny}})["amount"].Int() >=
              price,
          "ギルが足りません。");
  GrantItem(world, request.userId, item::kPenny, -price);
  orb["stalking"] = true;
}

// Slime powder restores SP, five a bag, up to the most.
ROUTE("scout/recover_sp") {
  RequireEvent(world);
  Row& scout = request.MyRow("user_scouts");
  const std::int64_t amount = request.Int("amount");
  Require(amount >= 1, "個数が正しくありません。");
  // Today's free powder pays first, as the recovery counts it with the powder held.
  Row& user = world["users"].At(request.userId);
  const std::int64_t free = std::min(amount, FreePowderUsesLeft(world, user));
  Row& owned = world["user_items"].FindOrInsert({{"user_id", request.userId}, {"item_id", item::kPotion}});
  Require(owned["amount"].Int() >= amount - free, "スライムパウダーが足りません。");
  owned["amount"] = owned["amount"].Int() - (amount - free);
  if (free > 0) UseFreePowder(world, user, free);
  SetSp(world, scout, std::min(scout["max_sp"].Int(), SpNow(world, scout) + amount * kSpPerPotion));
}

}  // namespace olvane::server
