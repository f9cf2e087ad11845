/*
 * Checks one rule over a table of actions that cost something: holding exactly the price is
 * enough, and holding one less is refused without a request. Each row of SPENDS tells how to set
 * and read the holding, reach the screen, learn the price and tap, while the single test body
 * fixes the order of these steps. It first opens the screen with plenty to read the price, then
 * restarts with one short and again with the exact amount. The rows' functions run only inside the
 * test, so they may look up records that exist after the sign-in.
 */
#include <cctype>
#include <cstdint>
#include <functional>
#include <string>

#include "base/sequences.h"
#include "deck/cost/screens.h"
#include "engine/widgets/label.h"
#include "events/dragon/map/screens.h"
#include "guildbattle/king/popup_ctrl_for_guild_battle_event_king.h"
#include "guildbattle/king/screens.h"
#include "guildbattle/live/popup_ctrl.h"
#include "guildbattle/live/screens.h"
#include "model/dragon/dragon.h"
#include "model/items/item.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"
#include "model/units/skill.h"
#include "server/units.h"
#include "tests/support/growth_journey_test.h"
#include "tests/support/journey_test.h"
#include "tests/support/story_steps.h"
#include "units/growth/powerup_page.h"
#include "units/growth/screens.h"

namespace olvane {
namespace {

// Declared ahead because the functions in Spend take the fixture, while the fixture itself is
// defined over Spend as its parameter.
class ExactPriceJourney;

// What an action spends, as the server's world holds it for the player.
struct Holding {
  // Both work on the server's data, not the client's, so a value that is set reaches the screen
  // only after a restart or a fresh start.
  std::function<void(TestServer&, std::int64_t)> set;
  std::function<std::int64_t(TestServer&)> get;
  // Plenty, for a look at the price.
  std::int64_t ample;
};

// A holding kept as an item's row of user 1. Setting it erases the old row and inserts one, so it
// works whether or not the player had the item, and a zero is stored as a row with amount 0.
Holding Held(Item::Types type) {
  const int id = static_cast<int>(type);
  return {[id](TestServer& server, std::int64_t amount) {
            server["user_items"].EraseWhere({{"user_id", 1}, {"item_id", id}});
            server["user_items"].Insert({{"user_id", 1}, {"item_id", id}, {"amount", amount}});
          },
          [id](TestServer& server) {
            // Reads through Peek. A missing row counts as zero, so the check for a spent holding
            // passes whether the row is removed or left at 0.
            const auto rows = server.Peek()["user_items"].Where({{"user_id", 1}, {"item_id", id}});
            return rows.empty() ? std::int64_t{0} : rows.front().get()["amount"].Int();
          },
          90'000'000};
}

// A figure of the player's own row.
Holding Mine(const char* column) {
  // The column is captured as a pointer and used much later, so it must be text that lives on,
  // such as a literal.
  return {[column](TestServer& server, std::int64_t value) { server.Me()[column] = value; },
          [column](TestServer& server) { return server.Peek()["users"].At(1)[column].Int(); }, 100};
}

// An action that a player's tap takes only with enough of something, and that tells him when he holds too little.
struct Spend {
  // Also becomes the test's name, so it must differ from row to row and consist of letters,
  // digits, underscores and spaces. An apostrophe would not be accepted, hence "an orbs
  // evolution".
  const char* name;
  const char* scenario = "";
  Holding holding;
  // The world as the action needs it, beside the holding.
  std::function<void(ExactPriceJourney&)> arrange;
  // From the title to the screen where the action is taken.
  std::function<void(ExactPriceJourney&)> open;
  // What the action costs, read once the screen is up.
  std::function<std::int64_t(ExactPriceJourney&)> price;
  // The tap whose check weighs the holding, and what it tells when that is short.
  std::function<void(Player&)> act;
  // Handed to Sees, so it can be a notice's text or the name of an object on the screen, such as
  // ShortageAlertBalloon.
  const char* shortText;
  // Where the short holding takes away the tap itself: what the player finds in its place.
  std::function<void(Player&)> shortAct;
  // The taps from there to the request that spends it.
  std::function<void(Player&)> proceed;
  // The path as the server counts it. Of the functions above, arrange, shortAct and proceed may be
  // left out, as the test asks for them before calling; the others are called without asking.
  const char* request;
};

// GoogleTest finds this by the argument's type and prints the row's name instead of its raw bytes.
// It has to stay in the namespace of Spend.
void PrintTo(const Spend& spend, std::ostream* out) { *out << spend.name; }

// The using lines make inherited members public, because the functions in SPENDS are not members
// and could not reach them otherwise.
class ExactPriceJourney : public JourneyTest, public testing::WithParamInterface<Spend> {
 public:
  // The scenario is needed while the base is being built. GetParam already works here, since
  // GoogleTest sets the parameter before it creates the fixture.
  ExactPriceJourney() : JourneyTest(GetParam().scenario) {}

  using Tab = POWERUP_CARD_TAB_STATE;
  using Ids = std::vector<std::int64_t>;
  using JourneyTest::OpenPage;
  using JourneyTest::player;
  using JourneyTest::server;
  using JourneyTest::SignIn;
  using JourneyTest::StartGame;
  using JourneyTest::WaitForPage;

  // The growth page on a tab, with its base and, where given, what it keeps picked for the base.
  void OpenTab(Tab tab, SELECT_TYPE kind, std::int64_t orbId) {
    // Signing in comes first because the orb is looked up right after. Rows that keep a feed have
    // signed in already and pass through here a second time.
    SignIn();
    SkipMiniTutorials();
    OpenPage<PowerupPage>({.tabState = tab, .selectType = kind, .selected = {UserCard::Find(orbId)}});
  }
  template <class Unit>
  void OpenFeeding(std::int64_t baseId, const Ids& feedIds) {
    // Unit decides between orbs and dragons, and KeepBaseAndFeeds returns the tab to open for it.
    // The list of feeds may be empty, as for the row that uses an item.
    SignIn();
    SkipMiniTutorials();
    OpenPage<PowerupPage>({.tabState = KeepBaseAndFeeds<Unit>(baseId, feedIds)});
  }
  // Called three times in a test, twice of them after a restart, so a row's way in must work from
  // the title each time.
  void Open() { GetParam().open(*this); }
  // The dragons' map, from the home's button.
  void EnterMap() {
    SkipMiniTutorials();
    StartGame().Tap("bossButton");
    WaitForPage<DragonBattleMapPage>().Sees("そよ風の丘");
  }
  // The price of a search and the button for it are on the page behind the hill, so the rows about
  // MP start here.
  void EnterHill() {
    EnterMap();
    player.Tap("そよ風の丘");
    WaitForPage<DragonBattlePreparePage>();
  }
};

// The figure that ends a label's text, as "消費MP 10" says 10.
std::int64_t LastNumber(const Ref<SceneObject>& label) {
  // Walks back over the closing digits: "消費MP 10" stops after the space and gives 10. A text that
  // ends in anything else gives 0, which the test rejects as a price. A comma also ends the walk,
  // so "1,000" would read as 0.
  const std::string text = label->Get<Label>()->PlainText();
  std::size_t from = text.size();
  while (from > 0 && std::isdigit(static_cast<unsigned char>(text[from - 1]))) --from;
  return from < text.size() ? std::stoll(text.substr(from)) : 0;
}

constexpr char NO_GOLD[] = "所持ギルが足りません。";
// The card granted as a feed for the bulk evolution of orb 3.
constexpr int SAGE = 10057;

// Designated initializers must follow the order of the members in Spend. A function that a row
// leaves out stays empty, which the test takes as nothing to do.
const Spend SPENDS[] = {
    {.name = "an orbs power_up",
     .holding = Held(Item::Types::Penny),
     .open = [](ExactPriceJourney& j) { j.OpenFeeding<UserCard>(11, {28, 29}); },
     .price = [](ExactPriceJourney&) -> std::int64_t { return 2 * UserCard::Find(11)->PowerupPenny; },
     .act = [](Player& p) { p.Tap("強化する"); },
     .shortText = NO_GOLD,
     .request = "cards/powerup"},
    {.name = "a dragons power_up",
     .holding = Held(Item::Types::Penny),
     .open = [](ExactPriceJourney& j) { j.OpenFeeding<UserBeast>(13, {15, 16}); },
     .price = [](ExactPriceJourney&) -> std::int64_t { return 2 * UserBeast::Find(13)->PowerupPenny; },
     .act = [](Player& p) { p.Tap("育成する"); },
     .shortText = NO_GOLD,
     .request = "beasts/powerup"},
    {.name = "an item used on an orb",
     .holding = Held(Item::Types::Penny),
     .open =
         [](ExactPriceJourney& j) {
           // No feeds are kept, as the price is that of one item used on the orb. The items are
           // behind a button of their own on this page.
           j.OpenFeeding<UserCard>(3, {});
           j.player.Tap("強化アイテム");
         },
     .price = [](ExactPriceJourney&) -> std::int64_t { return UserCard::Find(3)->PowerupPenny; },
     .act = [](Player& p) { p.Tap(Target("Button").In("powerup_item_002")).Tap("決定"); },
     .shortText = NO_GOLD,
     .request = "cards/powerup_by_item"},
    {.name = "an orbs evolution",
     .holding = Held(Item::Types::Penny),
     .open = [](ExactPriceJourney& j) { j.OpenTab(ExactPriceJourney::Tab::Evol, SELECT_TYPE::Evol, 3); },
     .price = [](ExactPriceJourney&) -> std::int64_t { return UserCard::Find(3)->EvolPenny; },
     .act = [](Player& p) { p.Tap("進化する"); },
     .shortText = NO_GOLD,
     .proceed = [](Player& p) { p.Tap("決定"); },
     .request = "cards/evol"},
    {.name = "an orbs evolution in bulk",
     .holding = Held(Item::Types::Penny),
     .arrange =
         [](ExactPriceJourney& j) {
           // One feed for each of the three steps that the price below counts. This runs once,
           // before the first look at the price, and the orbs are still there after the restarts.
           for (int each = 0; each < 3; ++each) server::GrantCard(j.server.World(), 1, SAGE);
         },
     .open = [](ExactPriceJourney& j) { j.OpenTab(ExactPriceJourney::Tab::Evol, SELECT_TYPE::Evol, 3); },
     .price = [](ExactPriceJourney&) -> std::int64_t { return 3 * UserCard::Find(3)->EvolPenny; },
     .act = [](Player& p) { p.Tap("まとめて進化"); },
     .shortText = NO_GOLD,
     .proceed = [](Player& p) { p.Tap("決定"); },
     .request = "cards/evol_by_feeds"},
    {.name = "an orbs limit break in bulk",
     .holding = Held(Item::Types::Penny),
     .open = [](ExactPriceJourney& j) { j.OpenTab(ExactPriceJourney::Tab::LimitBreak, SELECT_TYPE::LimitBreak, 1); },
     .price = [](ExactPriceJourney&) -> std::int64_t {
       // Mirrors which feeds the bulk action takes: unlocked ones that are still in their first
       // form, up to the steps the base has left. Two spare feeds with three steps left cost twice
       // the price of a step; five spare feeds would cost three times.
       const Rec<UserCard> base = UserCard::Find(1);
       const auto spare = Seq::Where(base->LimitbreakFeeds(), [](const auto& feed) {
         return !feed->IsLocked() && feed->Unit()->Id == feed->EvolOrigin();
       });
       return std::min<std::int64_t>(Seq::Count(spare), base->LimitbreakRemainCount()) * base->LimitBreakPenny();
     },
     .act = [](Player& p) { p.Tap("まとめて限界突破"); },
     .shortText = NO_GOLD,
     .proceed = [](Player& p) { p.Tap("決定"); },
     .request = "cards/limitbreak"},
    {.name = "an orbs inheritance",
     .holding = Held(Item::Types::Penny),
     .open =
         [](ExactPriceJourney& j) {
           // The feed can be looked up only after a sign-in, and it must be kept before the tab
           // opens, since OpenTab passes the base alone.
           j.SignIn();
           PowerupPage::Keep(SELECT_TYPE::InheritFeed, {UserCard::Find(28)});
           j.OpenTab(ExactPriceJourney::Tab::Inherit, SELECT_TYPE::Inherit, 2);
         },
     .price = [](ExactPriceJourney&) -> std::int64_t { return UserCard::Find(2)->InheritPenny; },
     .act = [](Player& p) { p.ScrollTo("selectButtonEnable").Tap("selectButtonEnable"); },
     .shortText = NO_GOLD,
     .proceed =
         [](Player& p) {
           // Gold is weighed at the button before this. From here the first slot is cancelled, the
           // second taken, and the warning ticked before the last button answers.
           p.Tap("決定").Tap("やめる").Tap(Target("決定").Nth(1)).Tap("確認しました").Tap("inheritButton");
         },
     .request = "cards/inherit"},
    {.name = "an orbs inheritance again",
     .holding = Held(Item::Types::Penny),
     .open =
         [](ExactPriceJourney& j) {
           j.SignIn();
           // Orb 2 is the one whose inherited skill is handed on, and orb 1, opened below,
           // receives it.
           PowerupPage::Keep(SELECT_TYPE::ReInheritFeed, {UserCard::Find(2)});
           j.OpenTab(ExactPriceJourney::Tab::ReInherit, SELECT_TYPE::ReInherit, 1);
         },
     .price = [](ExactPriceJourney&) -> std::int64_t { return UserCard::Find(1)->ReInheritPenny; },
     .act = [](Player& p) { p.Tap("selectButtonEnable"); },
     .shortText = NO_GOLD,
     .proceed = [](Player& p) { p.Tap("再継承する"); },
     .request = "cards/re_inherit"},
    {.name = "an orbs awakening",
     .holding = Held(Item::Types::Penny),
     .open = [](ExactPriceJourney& j) { j.OpenTab(ExactPriceJourney::Tab::Burst, SELECT_TYPE::Burst, 3); },
     .price = [](ExactPriceJourney&) -> std::int64_t { return UserCard::Find(3)->BurstPenny; },
     .act = [](Player& p) { p.Tap("使用する").Tap("決定"); },
     .shortText = NO_GOLD,
     .request = "cards/burst"},
    {.name = "a dragon searched for",
     .scenario = "dragon_battle",
     .holding = Mine("stamina"),
     .open = [](ExactPriceJourney& j) { j.EnterHill(); },
     .price = [](ExactPriceJourney& j) { return LastNumber(j.player.Find("SearchMpLabel")); },
     .act = [](Player& p) { p.Tap("探索する"); },
     .shortText = "◆MP回復薬を1個使用します。",
     .request = "dragon_battles/seek_dragon"},
    {.name = "an MP potion",
     .scenario = "dragon_battle",
     .holding = Held(Item::Types::MpElixir),
     .arrange = [](ExactPriceJourney& j) { j.server.Me()["stamina"] = 3; },
     .open = [](ExactPriceJourney& j) { j.EnterHill(); },
     .price = [](ExactPriceJourney&) -> std::int64_t { return 1; },
     .act = [](Player& p) { p.Tap("探索する"); },
     .shortText = "◆MP回復薬を所持していません。",
     .proceed = [](Player& p) { p.Sees("◆MP回復薬を1個使用します。").Tap("使用する"); },
     .request = "my/recover_stamina"},
    // Two steps of the egg's drop rate: with the fangs of one step and no more, the second is refused.
    {.name = "fangs for a dragons drop rate",
     .scenario = "dragon_battle",
     .holding = Held(Item::Types::HomePoint),
     .open =
         [](ExactPriceJourney& j) {
           j.EnterMap();
           j.player.Tap("ドロップ率");
           // Every dragon's pane has a button of the same name, so the pane is found from the
           // dragon's name through its parent, and the tap is confined to it.
           const Ref<SceneObject> pane = j.player.Find("迅雷竜ライカ")->Parent();
           // The price covers two steps. With one fang less, the first tap on plus brings up the
           // shortage balloon; with the full amount the second tap goes through and is then
           // decided.
           j.player.Tap(Target("EnableButton").In(pane->Name())).Sees("卵ドロップ率UP");
         },
     .price = [](ExactPriceJourney&) -> std::int64_t { return 2 * Dragon::Find(4)->DropRateUpCostV2; },
     .act = [](Player& p) { p.Tap("EnabledPlusButton"); },
     .shortText = "ShortageAlertBalloon",
     .proceed = [](Player& p) { p.Tap("EnabledPlusButton").Tap("決定"); },
     .request = "dragon_battles/raise_drop_rate"},
    {.name = "AP for a skill of a guild battle",
     .scenario = "guild_battle_running",
     .holding = Mine("ap"),
     .arrange = [](ExactPriceJourney& j) { j.server.PauseActors(); },
     .open =
         [](ExactPriceJourney& j) {
           // The actors are paused in arrange, so that the AP is not moved by anyone else's turn
           // between setting it and reading it.
           j.SignIn();
           j.OpenPage<GuildBattlePage>({}, "GuildBattle").Sees("暁の旅団").Tap("攻撃");
         },
     .price = [](ExactPriceJourney&) -> std::int64_t { return PopupCtrl::ActualApCost(Skill::Find(102)); },
     .act = [](Player& p) { p.Tap("紅蓮斬"); },
     .shortText = "AP不足のため使用できません。",
     .request = "guild_battles/action"},
    {.name = "AP for a skill against the king",
     .scenario = "king_vuvevu",
     .holding = Mine("ap"),
     .arrange =
         [](ExactPriceJourney& j) {
           // The AP must stay at one below the price, and later at zero, until it is checked. So
           // the other actors stand still and the interval of recovery is set to 0.
           j.server.PauseActors();
           j.server["guild_battle_kings"].At(1)["ap_recover_interval"] = 0;
         },
     .open =
         [](ExactPriceJourney& j) {
           j.StartGame().Tap("battleButtonInBattle");
           j.WaitForPage<GuildBattleEventKingPage>().Sees("攻撃").Tap("攻撃");
         },
     .price = [](ExactPriceJourney&) -> std::int64_t {
       // The king's popup has a cost function of its own, so the price is asked there even though
       // skill 102 is the same as in the guild battle.
       return PopupCtrlForGuildBattleEventKing::ActualApCost(Skill::Find(102));
     },
     .act = [](Player& p) { p.Tap("紅蓮斬"); },
     .shortText = "AP不足のため使用できません。",
     .request = "guild_battles/action_king"},
    {.name = "points for a cost",
     .holding = Mine("up_cost"),
     .open =
         [](ExactPriceJourney& j) {
           // The price is one point, so one short means none at all. The plus button is then
           // replaced by PlusButtonOff and cannot be tapped, which is why this row has a shortAct.
           j.SignIn();
           j.OpenPage<StatusAllocatePage>().Sees("ふりわける");
         },
     .price = [](ExactPriceJourney&) -> std::int64_t { return 1; },
     .act = [](Player& p) { p.Tap("PlusButtonOn"); },
     .shortText = "PlusButtonOff",
     .shortAct = [](Player& p) { EXPECT_FALSE(p.Wait(0.5f).CanTap("PlusButtonOn")); },
     .proceed = [](Player& p) { p.Tap("AllocateButtonOn").Tap("決定"); },
     .request = "my/cost_up"},
    {.name = "gems for a draw",
     .holding = Held(Item::Types::Jewel),
     .open = [](ExactPriceJourney& j) { j.StartGame().Tap("buttonGacha").Sees("レアガチャ10連"); },
     .price = [](ExactPriceJourney& j) { return j.server.Peek()["gachas"].At(2)["pay_amount"].Int(); },
     .act = [](Player& p) { p.Tap("10回引く").Sees("ガチャを引く確認"); },
     .shortText = "ジェムが1足りません。",
     .proceed = [](Player& p) { p.Tap("引く"); },
     .request = "gachas/lots"},
    {.name = "gems for the shops goods",
     .holding = Held(Item::Types::Jewel),
     .open = [](ExactPriceJourney& j) { j.StartGame().Tap("menuButton").Tap("ショップ").Sees("エリクサー×1"); },
     .price = [](ExactPriceJourney& j) { return j.server.Peek()["shop_goods"].At(1)["price"].Int(); },
     .act = [](Player& p) { p.Tap(Target("購入").Nth(0)).Sees("購入の確認"); },
     .shortText = "ジェムが足りません。",
     .proceed = [](Player& p) { p.Tap("購入する"); },
     .request = "web/shops/buy"},
};

// Exactly the price is enough: the action goes to the server, which takes it all; one short, the player is told so
// and nothing is sent.
TEST_P(ExactPriceJourney, ExactlyThePriceIsEnoughAndOneShortIsRefused) {
  const Spend& spend = GetParam();
  // Comes before the holding is set, so that the amount under test has the last word over anything
  // a row arranges.
  if (spend.arrange) spend.arrange(*this);
  // Plenty for the first visit, so that a shortage cannot change the screen on which the price is
  // read.
  spend.holding.set(server, spend.holding.ample);
  Open();
  const std::int64_t price = spend.price(*this);
  // A price of zero would make "one short" negative and let the exact case pass without spending
  // anything.
  ASSERT_GT(price, 0);
  // The refusal has to come first: it expects no request so far, and the exact case then waits for
  // the count to reach one.
  for (const int short_ : {1, 0}) {
    // Set while the client is still running and then followed by a restart, so that the client
    // reads the new amount when it opens again.
    spend.holding.set(server, price - short_);
    player.Restart();
    Open();
    // Only the short pass uses shortAct. With the exact price even such a row takes its normal
    // tap.
    if (short_ && spend.shortAct) {
      spend.shortAct(player);
    } else {
      spend.act(player);
    }
    if (short_) {
      player.Sees(spend.shortText);
      // The notice alone is not enough: the request must not have been sent behind it.
      EXPECT_EQ(server.Count(spend.request), 0) << "one short of " << price;
      continue;
    }
    if (spend.proceed) spend.proceed(player);
    // Waits for exactly one request and then for a holding of zero, so both a second sending and a
    // wrong price keep the test from passing.
    player.WaitFor([&] { return server.Count(spend.request) == 1; });
    player.WaitFor([&] { return spend.holding.get(server) == 0; });
    // A control that the spent holding takes away shows as short again once it is spent.
    if (!spend.shortAct) EXPECT_FALSE(player.CanSee(spend.shortText));
  }
}

// Makes one test of each row. GoogleTest accepts only letters, digits and underscores in these
// names, so "an MP potion" becomes an_MP_potion.
INSTANTIATE_TEST_SUITE_P(Spends, ExactPriceJourney, testing::ValuesIn(SPENDS), [](const auto& info) {
  std::string name = info.param.name;
  for (char& c : name) {
    if (c == ' ') c = '_';
  }
  return name;
});

}  // namespace
}  // namespace olvane
