#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/scene/routine.h"

namespace olvane {

// The elements of `all` (a list, or the records of a table, which are made as they are walked) that `keep` holds, gone
// through over as many frames as it takes, each frame as far as its room goes: a record made or a look on the disk or
// in the preferences costs microseconds, and a list of tens of thousands from the server held its frame for tens of
// milliseconds.
// How often a walk over frames asks whether its frame has room left, and how much it takes of a frame: less than a
// screen that works in every frame may take, so that the pages it runs behind go on moving.
inline constexpr std::size_t BETWEEN_LOOKS_AT_THE_ROOM = 16;
inline constexpr float OVER_FRAMES_ROOM_SECONDS = 0.003f;

template <class T, class Range>
Coroutine<std::vector<T>> KeepOverFrames(Host, Range all, std::function<bool(const T&)> keep) {
  std::vector<T> kept;
  std::size_t looked = 0;
  for (const T& each : all) {
    if (looked++ % BETWEEN_LOOKS_AT_THE_ROOM == 0) co_await FrameRoom(OVER_FRAMES_ROOM_SECONDS);
    if (keep(each)) kept.push_back(each);
  }
  co_return kept;
}

// How many elements of `all` `counts` holds, gone through as `KeepOverFrames` goes. Nothing is kept, and so nothing
// is let go of at the end: a list of tens of thousands of records, dropped at once, took a millisecond of its frame.
template <class T, class Range>
Coroutine<int> CountOverFrames(Host, Range all, std::function<bool(const T&)> counts) {
  int counted = 0;
  std::size_t looked = 0;
  for (const T& each : all) {
    if (looked++ % BETWEEN_LOOKS_AT_THE_ROOM == 0) co_await FrameRoom(OVER_FRAMES_ROOM_SECONDS);
    if (counts(each)) ++counted;
  }
  co_return counted;
}

}  // namespace olvane
