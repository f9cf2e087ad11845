#include "server/reloads.h"

#include <fmt/format.h>

#include <set>

#include "server/signature.h"
#include "server/table_names.h"

namespace olvane::server {
namespace {

constexpr std::string_view kGuardedTable = "user_slimes";
// Of the guild's battles, the latest that a reload carries, with the players' rows of them: the screens read the last
// battle and today's from the tables, and the older ones page by page from the histories' answer. The guild fights
// a few a day, and the tables would otherwise grow with every day that the game is played.
constexpr std::size_t kReloadedHistories = 10;

// One player's view of the world, for the length of one answer.
class View {
 public:
  View(World& world, Id userId) : world(world), userId(userId) {
    const Row* member = world["guild_users"].FindBy({{"user_id", userId}});
    guildId = member ? (*member)["guild_id"].Int() : 0;
  }

  // All of a master table, else the player's own or their guild's.
  Rows RowsOf(std::string_view table) {
    if (!world.Has(table)) return {};
    if (table == "users") return world[table].Where({{"id", userId}});
    if (table == "guilds") return world[table].Where({{"id", guildId}});
    if (table == "guild_battle_histories") return LatestHistories();
    if (table == "user_guild_battle_histories") {
      const Rows latest = LatestHistories();
      std::set<Id> kept;
      for (const Row& history : latest) kept.insert(history.Id());
      return world[table].All().Filter(
          [&](const Row& row) { return IsOwn(row, table) && kept.contains(row["guild_battle_history_id"].Int()); });
    }
    const Rows rows = world[table].All();
    if (table.starts_with("user_")) return rows.Filter([&](const Row& row) { return IsOwn(row, table); });
    // A table that the client reads without a guild column keeps it hidden, as "_guild_id".
    return rows.Filter([&](const Row& row) {
      const Value& owner = row["guild_id"].IsNull() ? row["_guild_id"] : row["guild_id"];
      return owner.IsNull() || owner == guildId;
    });
  }

 private:
  Rows LatestHistories() {
    Rows latest = world["guild_battle_histories"].Where({{"guild_id", guildId}}).SortByDescending("start_at");
    if (latest.size() > kReloadedHistories) latest.erase(latest.begin() + kReloadedHistories, latest.end());
    return latest;
  }

  // A row without an owner of its own (a deck's slot, an orb's skill) belongs to the owner of its parent.
  bool IsOwn(const Row& row, std::string_view table) {
    for (const char* owner : {"user_id", "_user_id"}) {
      if (!row[owner].IsNull()) return row[owner] == userId;
    }
    for (const auto& [column, value] : row.Columns()) {
      if (!column.starts_with("user_") || !column.ends_with("_id") || value.IsNull()) continue;
      const std::string parent = column.substr(0, column.size() - 3) + "s";
      if (parent != table && world.Has(parent)) return OwnIds(parent).contains(value.Int());
    }
    return true;
  }

  const std::set<Id>& OwnIds(const std::string& table) {
    const auto [entry, isNew] = ownIds.try_emplace(table);
    if (isNew) {
      for (const Row& row : RowsOf(table)) entry->second.insert(row.Id());
    }
    return entry->second;
  }

  World& world;
  Id userId;
  Id guildId = 0;
  std::map<std::string, std::set<Id>> ownIds;
};

// Short, because some two hundred of them travel in every URL.
std::string VersionOf(const Rows& rows) { return fmt::format("{:07x}", Fingerprint(rows, false) & 0xFFFFFFF); }

// The compact layout: the number of columns, their names, then the cells row by row.
List Grid(const Rows& rows) {
  std::set<std::string_view> columns{"id"};
  for (const Row& row : rows) {
    for (const auto& [column, value] : row.Columns()) {
      if (!value.IsNull() && !IsHiddenColumn(column)) columns.insert(column);
    }
  }
  List grid;
  grid.reserve(1 + columns.size() * (1 + rows.size()));
  grid.emplace_back(columns.size());
  for (std::string_view column : columns) grid.emplace_back(std::string(column));
  for (const Row& row : rows) {
    for (std::string_view column : columns) grid.push_back(row[column]);
  }
  return grid;
}

std::map<std::string_view, std::string> ReportedVersions(const Call& call) {
  std::map<std::string_view, std::string> versions;
  for (const auto& [key, version] : call.query) {
    if (key.starts_with("_[") && key.ends_with(']')) {
      versions[std::string_view(key).substr(2, key.size() - 3)] = version;
    }
  }
  return versions;
}

}  // namespace

void Reloads::AddTo(Row& answer, const Call& call, Id userId, World& world, const Settings& settings) {
  if (call.path == "init/reload" || call.path == "init/master") sent.erase(userId);
  View view(world, userId);
  auto reported = ReportedVersions(call);
  Row tables;
  Row versions;
  for (const auto& [shortName, name] : ClientTables()) {
    const bool isVersioned = !shortName.empty();
    if (!isVersioned && userId == 0) continue;
    const Rows rows = view.RowsOf(name);
    std::string& held = isVersioned ? reported[shortName] : sent[userId][name];
    if (isVersioned && held.empty() && rows.empty()) continue;
    const std::string version = VersionOf(rows);
    if (isVersioned) versions[shortName] = version;
    if (held != version) tables[name] = Grid(rows);
    held = version;
  }
  if (tables.Columns().empty()) return;
  if (const Value& guarded = std::as_const(tables)[kGuardedTable]; !guarded.IsNull()) {
    answer[fmt::format("{}_checksum", kGuardedTable)] = ChecksumOf(guarded, settings);
  }
  answer["_reloads"] = std::move(tables);
  answer["_versions"] = std::move(versions);
}

}  // namespace olvane::server
