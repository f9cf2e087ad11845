// Start-up, registration, and moving an account to another device.

#include "server/players.h"
#include "server/rewards.h"
#include "server/route.h"
#include "server/settings.h"
#include "server/static_files.h"
#include "server/text.h"

namespace olvane::server {
namespace {

constexpr int kUltraRare = 4;
constexpr std::size_t kLongestName = 20;
constexpr Id kRestoreRewardItemId = 1002;
// The tutorial's lines promise these: the dragon whose egg the first dragon battle wins, and the fairy's present.
constexpr Id kTutorialEggBeastId = 30007;
constexpr Id kTutorialPresentBeastId = 40133;

std::string NewInviteCode(World& world) {
  std::string code;
  do {
    code = std::to_string(world.Random(100'000'000, 999'999'999));
  } while (world["users"].FindBy({{"invite_code", code}}));
  return code;
}

// The device that held the old key is signed out by this.
void HandOver(World& world, Row& user, Row& answer) {
  user.Set({{"_key", world.RandomToken()}, {"_session", nullptr}});
  answer["key"] = user["_key"];
}

// A new player's first ultra rare orb, unless they have one. The draw that shows it puts it at the head of the deck in
// use; the orbs that the player began with stay in the deck, and their skills with them.
void GrantInitialCard(World& world, Id userId) {
  if (world["user_cards"].Count({{"user_id", userId}, {"rarity", kUltraRare}}) > 0) return;
  const Row& card = GrantCard(world, userId, world["cards"].AtBy({{"rarity", kUltraRare}, {"evol_step", 1}}).Id());
  const Row* deck = world["user_decks"].FindBy({{"user_id", userId}, {"used", true}});
  if (!deck) return;
  for (Row& slot : world["user_deck_cards"].Where({{"user_deck_id", deck->Id()}})) slot["leader"] = false;
  world["user_deck_cards"].Insert(
      {{"user_id", userId}, {"user_deck_id", deck->Id()}, {"user_card_id", card.Id()}, {"leader", true}});
}

}  // namespace

// The changed tables go out with every answer, which is all that these ask for.
OPEN_ROUTE("init/master") {}
// The game may ask for these before it holds a session, as when it comes back to the title from a pause.
SIGN_IN_ROUTE("init/sync") {}
SIGN_IN_ROUTE("init/resume") {}

SIGN_IN_ROUTE("init/reload") {
  Row& me = request.Me();
  const Row& terms = world["scenario"].First();
  answer.Set({{"tos_agree", me["_tos_version"] >= terms["tos_version"]},
              {"tos_version", terms["tos_version"]},
              {"tos_msg", terms["tos_msg"]},
              {"just_kicked", me["_just_kicked"].Bool()}});
  me["_just_kicked"] = nullptr;
}

SIGN_IN_ROUTE("init/session_reissue") {
  request.Me().Set({{"_session", world.RandomToken()}, {"access_at", world.Now()}});
  answer["_session"] = request.Me()["_session"];
}

SIGN_IN_ROUTE("init/agree_tos") { request.Me()["_tos_version"] = request.Int("version"); }

OPEN_ROUTE("init/asset_size") {
  const std::string paths = request.Field("files");
  answer["total_size"] = 0;
  for (std::string_view path : Split(paths, ',')) {
    if (const auto file = request.files.Locate(path)) answer["total_size"] += file_size(*file);
  }
}

OPEN_ROUTE("init/test_users") {
  Require(request.settings.CanSelectUserId(), "この機能は利用できません。");
  answer["users"] = world["users"].All().Map([](const Row& user) { return user.Only({"id", "label"}); });
}

OPEN_ROUTE("init/tutorial_start2") {
  Row& user = world["users"].Insert({{"os", request.Int("os")},
                                     {"invite_code", NewInviteCode(world)},
                                     {"birthday", world.Now()},
                                     {"access_at", world.Now()},
                                     {"last_update_stamina", world.Now()},
                                     {"_tos_version", world["scenario"].First()["tos_version"]}});
  user["label"] = fmt::format("新人{}", user.Id());
  HandOver(world, user, answer);
  for (const auto hook : Hooks::Registered().onNewPlayer) hook(world, user);
  request.userId = user.Id();
  // The orb that the tutorial's first draw shows.
  GrantInitialCard(world, user.Id());
}

SIGN_IN_ROUTE("init/tutorial_assign_initial_card") { GrantInitialCard(world, request.userId); }

ROUTE("init/register_user_label_and_invite_code") {
  const std::string label(TrimBlanks(request.TypedText("label")));
  Require(!label.empty() && CharacterCount(label) <= kLongestName, "この名前は使用できません。");
  if (request.Has("invite_code") && !request.Field("invite_code").empty()) {
    const Row* inviter = world["users"].FindBy({{"invite_code", request.Field("invite_code")}});
    Require(inviter && inviter->Id() != request.userId, "招待コードが正しくありません。");
    request.Me().Set({{"invited_user_id", inviter->Id()}, {"invited_datetime", world.Now()}});
  }
  request.Me()["label"] = label;
}

// A new player plays the tutorial without a guild, and is given one of their own once the battle is over. The
// tutorial itself ends with the settings sent from the last page.
ROUTE("init/finish_tutorial2") {
  if (!MembershipOf(world, request.userId))
    FoundGuild(world, request.Me(), fmt::format("新米ギルド{}", request.userId));
}

ROUTE("init/setting_for_tutorial_finish2") {
  const bool dragonBattle = request.Flag("is_dragon_battle");
  if (dragonBattle) request.Me()["dragon_battle_tutorial_finished_at"] = world.Now();
  Value& finishedAt = request.Me()["tutorial_finished_at"];
  if (!finishedAt.IsNull()) return;
  finishedAt = world.Now();
  if (dragonBattle) GrantBeast(world, request.userId, kTutorialEggBeastId);
  SendPresent(world, request.userId, {{"beast_id", kTutorialPresentBeastId}, {"amount", 1}},
              "チュートリアルクリアのプレゼントです。");
}

OPEN_ROUTE("init/transfer") {
  const Row* issued = world["transfer_codes"].FindBy({{"code", request.Field("code")}});
  Row* user = issued ? world["users"].Find((*issued)["user_id"]) : nullptr;
  Require(user && (*user)["label"].Text() == request.Field("label"),
          "引き継ぎコードまたはプレイヤー名が正しくありません。");
  HandOver(world, *user, answer);
}

SIGN_IN_ROUTE("init/transferred") {
  world["transfer_codes"].EraseWhere({{"user_id", request.userId}, {"code", request.Field("code")}});
}

ROUTE("init/register_restore_data") {
  request.MyRow("restore_data")
      .Set({{"addr_hash", request.Field("addr_hash")}, {"secret_hash", request.Field("secret_hash")}});
  if (request.Me()["restore"].Bool()) return;
  request.Me()["restore"] = true;
  SendPresent(world, request.userId, {{"item_id", kRestoreRewardItemId}, {"amount", 1}}, "アカウント登録のお礼です。");
}

OPEN_ROUTE("init/restore") {
  const Row* registered = world["restore_data"].FindBy(
      {{"addr_hash", request.Field("addr_hash")}, {"secret_hash", request.Field("secret_hash")}});
  Require(registered != nullptr, "アカウントまたは秘密の答えが正しくありません。");
  HandOver(world, world["users"].At((*registered)["user_id"]), answer);
}

SIGN_IN_ROUTE("init/restored") {
  world["restore_data"].AtBy({{"user_id", request.userId}, {"addr_hash", request.Field("addr_hash")}})["restored_at"] =
      world.Now();
}

}  // namespace olvane::server
