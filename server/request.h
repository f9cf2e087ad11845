#pragma once

#include <string>
#include <string_view>

#include "server/call.h"
#include "server/refusal.h"
#include "server/text.h"
#include "server/world.h"

namespace olvane::server {

class Settings;
class StaticFiles;

// A call in the hands of its handler: the fields, who is asking, and the answer so far.
struct Request : Call {
  Request(const Call& call, World& world, const Settings& settings, const StaticFiles& files)
      : Call(call), world(world), settings(settings), files(files) {}

  // The asking player's row of "users".
  Row& Me() const { return world["users"].At(userId); }
  // The asking player's rows of a table with a "user_id".
  Rows Mine(std::string_view table) const { return world[table].Where({{"user_id", userId}}); }
  // One of them; anybody else's refuses the request.
  Row& Mine(std::string_view table, const Value& id) const {
    return world[table].AtBy({{"id", id}, {"user_id", userId}});
  }
  // The player's row of a table that has one for each player, made at its first use.
  Row& MyRow(std::string_view table) const { return world[table].FindOrInsert({{"user_id", userId}}); }

  // A text that a player typed, which others may read. One that holds a character drawn as nothing (a joiner, a
  // selector, a control) is refused, naming it: it would look the same as the text without it.
  std::string TypedText(std::string_view name) const {
    std::string text = Field(name);
    const std::optional<char32_t> hidden = FirstHiddenCharacter(text);
    Require(!hidden, hidden ? "使用できない文字（" + CharacterName(*hidden) + "）が含まれています。" : std::string());
    return text;
  }

  // Adds a line to "_messages".
  void Say(std::string message) { answer["_messages"].Add(std::move(message)); }

  World& world;
  const Settings& settings;
  const StaticFiles& files;
  Id userId = 0;  // 0 when nobody is signed in
  Row answer;

  // For a web page: the file to fill with `answer`, which starts as the one of the path, or where to go instead.
  std::string page;
  std::string redirect;
};

}  // namespace olvane::server
