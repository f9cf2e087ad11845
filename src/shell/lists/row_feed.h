#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"

namespace olvane::RowFeed {

// What a frame makes of a list: a list of the game's sizes at once, the longest list a screen shows in a few frames.
constexpr std::size_t ROWS_PER_FRAME = 20;

// How many of `count` records a list that shows at most `limit` makes rows for. It says in the log when it leaves some
// out, since an answer that long is the server's fault or someone else's doing.
std::size_t Shown(std::size_t count, std::size_t limit, std::string_view list);

// Makes the rows of the first `Shown` of `count` records that came from outside (an answer, a push, the tables it
// reloaded): `makeRow(index)` for each in order, `ROWS_PER_FRAME` of them in a frame, then `done`. A list within one
// frame's rows is made, and done, inside the call, as if it were made in a loop. It stops with its host, so a screen
// closed while its rows are being made makes no more.
Routine Fill(Host host, std::size_t count, std::size_t limit, std::string list,
             std::function<void(std::size_t index)> makeRow, std::function<void()> done = {});

}  // namespace olvane::RowFeed
