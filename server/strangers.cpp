/*
 * Overwrites the stored texts of everybody but one player, table by table, and then keeps the
 * replacement in the world, where WrittenByAnother finds it for lines written later.
 */
#include "server/strangers.h"

#include <utility>
#include <variant>

namespace olvane::server {
namespace {

// A text that someone wrote, and the column that names the player who wrote it; none for a guild's.
struct Written {
  std::string_view table;
  std::string_view column;
  std::string_view writer;
};

constexpr Written kWrittenByPlayers[] = {
    {"users", "label", "id"},
    {"users", "caption", "id"},
    {"guild_users", "label", "user_id"},
    {"guilds", "label", ""},
    {"guilds", "caption", ""},
    {"guild_searches", "appeal", ""},
    {"guild_messages", "text", "user_id"},
    {"user_messages", "text", "from_user_id"},
    {"guild_region_battle_union_messages", "text", "user_id"},
};

}  // namespace

void MakeStrangers(World& world, Id me, std::string text) {
  for (const auto& [table, column, writer] : kWrittenByPlayers) {
    for (Row& row : world[table].All()) {
      // Read through const, so that looking at a column adds no cell to the row.
      if (!writer.empty() && std::as_const(row)[writer] == Value(me)) continue;
      const Value& cell = std::as_const(row)[column];
      // An absent, null or empty text stays as it is; only something really written is replaced.
      if (std::holds_alternative<std::string>(cell.Variant()) && !cell.Text().empty()) row[column] = Value(text);
    }
  }
  // Moved last, because the loop above still copies from it.
  world.strangersText = std::move(text);
}

std::string WrittenByAnother(const World& world, std::string_view line) {
  return world.strangersText ? *world.strangersText : std::string(line);
}

}  // namespace olvane::server
