#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "base/rec.h"
#include "engine/scene/routine.h"
#include "model/core/once_each.h"
#include "net/data.h"

namespace olvane::RowFeed {

// What a frame makes of a list: a list of the game's sizes at once, the longest list a screen shows in a few frames.
constexpr std::size_t ROWS_PER_FRAME = 20;

// How many of `count` records a list that shows at most `limit` makes rows for. It says in the log, once a run for each
// list, when it leaves some out, since an answer that long is the server's fault or someone else's doing.
std::size_t Shown(std::size_t count, std::size_t limit, std::string_view list);

// The records of the first `Shown` elements of an answer's list, read one by one, so that the rest of a list of any
// length costs nothing. An element that is no record is passed over, and so is one that repeats an earlier
// (`OnceEach`).
template <class T>
RecList<T> First(const Data& list, std::size_t limit, std::string_view what) {
  const std::size_t shown = Shown(static_cast<std::size_t>(list.Length()), limit, what);
  RecList<T> records;
  records.reserve(shown);
  OnceEach once;
  for (std::size_t index = 0; index < shown; ++index) {
    Rec<T> record = list[static_cast<std::int64_t>(index)].As<T>();
    if (record && !once.Repeats(record.Get())) records.push_back(std::move(record));
  }
  return records;
}

// Makes the rows of the first `Shown` of `count` records that came from outside (an answer, a push, the tables it
// reloaded): `makeRow(index)` for each in order, `ROWS_PER_FRAME` of them in a frame, then `done`. A list within one
// frame's rows is made, and done, inside the call, as if it were made in a loop. It stops with its host, so a screen
// closed while its rows are being made makes no more.
Routine Fill(Host host, std::size_t count, std::size_t limit, std::string list,
             std::function<void(std::size_t index)> makeRow, std::function<void()> done = {});

// As `Fill`, for a list on a panel that may be hidden while its rows are being made, as a tab's behind another tab: a
// hidden host would stop it with the rows made so far, and a panel that is built once would never show the rest. It
// goes on while `owner` is hidden, and ends once `owner` is destroyed.
Routine FillWhileAlive(Ref<Component> owner, std::size_t count, std::size_t limit, std::string list,
                       std::function<void(std::size_t index)> makeRow, std::function<void()> done = {});

}  // namespace olvane::RowFeed
