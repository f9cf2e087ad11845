#pragma once

#include <string>
#include <string_view>

#include "server/world.h"

namespace olvane::server {

// Makes every other player and every guild of the world a stranger whose texts all read `text`: the names, captions,
// appeals, talk and greetings they have written, and whatever they write from now on. The player's own stay his. As
// the answers, the pushes and the pages all tell of them from the world, a stranger's text reaches the game by every
// road at once, and through the tables that it holds already.
void MakeStrangers(World& world, Id me, std::string text);

// What another player writes now: `line`, or a stranger's text.
std::string WrittenByAnother(const World& world, std::string_view line);

}  // namespace olvane::server
