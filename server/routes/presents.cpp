/*
 * Lists the presents waiting for a player, hands them out and shows those received lately. A
 * present stays in its table: Accept stamps deleted_at, which takes it out of Waiting and lets
 * my/present_logs show it. Both accepting routes draw from Waiting, so a present already received
 * or too old is not granted. They end in ListWaiting, which answers with what is left and updates
 * the player's count.
 */
#include "server/rewards.h"
#include "server/route.h"

namespace olvane::server {
namespace {

constexpr std::int64_t kPresentsPerPage = 10;
constexpr Time kKeptUnreceived = 30 * kDay;
constexpr Time kKeptInHistory = 7 * kDay;

// The page where an item is used, by the start of its name.
constexpr std::pair<std::string_view, const char*> kPageLinks[] = {
    {"ticket_premium", "web_gacha_rare"},
    {"powerup", "powerup_card"},
    {"skillup", "powerup_card"},
    {"beastup", "powerup_beast"},
    {"medal", "web_medal"},
    {"potion", "home"},
    {"brave_point", "web_brave_point_shop"},
    {"potential_point", "status_allocate"},
};

// A present without an item is a card or a dragon.
bool IsUnit(const Row& present) { return present["item_id"].IsNull(); }

Rows Waiting(World& world, Id userId) {
  return world["presents"].Where({{"user_id", userId}}).Filter([&](const Row& present) {
    return present["deleted_at"].IsNull() && present["created_at"] > world.Now() - kKeptUnreceived;
  });
}

Rows OfAskedKind(const Request& request, const Rows& presents) {
  if (!request.Has("kind")) return presents;
  // "Unit" picks cards and dragons, any other value the items; without the field both are listed.
  const bool wantsUnits = request.Field("kind") == "Unit";
  return presents.Filter([&](const Row& present) { return IsUnit(present) == wantsUnits; });
}

Row PageOf(const Rows& presents, std::int64_t page) {
  const std::int64_t count = std::ssize(presents);
  const std::int64_t pages = std::max<std::int64_t>(1, (count + kPresentsPerPage - 1) / kPresentsPerPage);
  // With 23 presents there are 3 pages, so page 9 shows the third and page 0 the first.
  page = std::clamp<std::int64_t>(page, 1, pages);
  return {{"list", presents.Page(page, kPresentsPerPage)},
          {"total_pages", pages},
          {"total_count", count},
          {"current_page", page}};
}

void ListWaiting(Request& request, std::int64_t page) {
  const Rows waiting = Waiting(request.world, request.userId);
  Rows listed = OfAskedKind(request, waiting).SortBy("created_at");
  if (request.Field("sort_order") == "Desc") std::ranges::reverse(listed);
  // Counted before the filter by kind, so both totals stay right whichever kind is listed.
  const std::int64_t units = std::ssize(waiting.Filter(IsUnit));
  request.answer.Set(
      {{"presents", PageOf(listed, page)}, {"sphere_num", units}, {"etc_num", std::ssize(waiting) - units}});
  request.Me()["presents_count"] = waiting.size();
}

bool HasRoomFor(const Request& request, const Row& present) {
  const std::int64_t amount = present["amount"].Int();
  if (!IsUnit(present)) {
    const Row* item = request.world["items"].Find(present["item_id"]);
    // Filling up exactly is allowed: at 97 of 99, 2 more fit and 3 do not. An item that is not
    // found sets no limit.
    return !item || (*item)["max_amount"] >= AmountOf(request.world, request.userId, item->Id()) + amount;
  }
  const std::string units = present["card_id"].IsNull() ? "beasts" : "cards";
  return request.Me()["limit_" + units + "_count"] >= std::ssize(request.Mine("user_" + units)) + amount;
}

Value PageLinkOf(World& world, const Row& present) {
  const Row* item = world["items"].Find(present["item_id"]);
  // The first matching prefix decides. Presents without a known item or a matching name get an
  // empty link.
  for (const auto& [prefix, link] : kPageLinks) {
    if (item && (*item)["name"].Text().starts_with(prefix)) return link;
  }
  return {};
}

void Accept(Request& request, const Rows& presents) {
  List accepted;
  for (Row& present : presents) {
    // Asked again for each present, because the ones granted before it have used up room. What
    // does not fit is skipped without an error and keeps waiting.
    if (!HasRoomFor(request, present)) continue;
    Grant(request.world, request.userId, present);
    present["deleted_at"] = request.world.Now();
    accepted.push_back(present.With({{"page_link_name", PageLinkOf(request.world, present)}}));
  }
  request.answer["accepted"] = accepted;
  // Runs after the loop, so that the page no longer holds what was just accepted.
  ListWaiting(request, request.OptionalInt("current_page").value_or(1));
}

}  // namespace

ROUTE("my/presents") { ListWaiting(request, request.Int("page")); }

ROUTE("my/present_logs") {
  const Rows received = request.Mine("presents").Filter([&](const Row& present) {
    return present["deleted_at"] > world.Now() - kKeptInHistory;
  });
  answer["presents"] = PageOf(OfAskedKind(request, received).SortByDescending("deleted_at"), request.Int("page"));
}

ROUTE("my/accept_present") {
  const Id id = request.Int("present_id");
  const Rows asked = Waiting(world, request.userId).Filter([&](const Row& present) { return present.Id() == id; });
  Require(!asked.empty(), "このプレゼントは受け取れません。");
  Accept(request, asked);
}

ROUTE("my/accept_presents") { Accept(request, OfAskedKind(request, Waiting(world, request.userId))); }

}  // namespace olvane::server
