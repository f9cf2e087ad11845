#include "tests/support/logged_errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "base/log.h"

namespace olvane {
namespace {

struct Announcement {
  std::string text;
  bool stillOwed;
  std::string ending;
};

// Not `PerRun`: it must last through a journey's restarts.
struct Watch {
  std::vector<Announcement> announcements;
  std::vector<std::string> lines;
  int unexpected = 0;
};

Watch& CurrentWatch() {
  static Watch watch;
  return watch;
}

// The lines that every build writes at the level of information, as the released game does: how fast it ran, as it
// ends, and what the development switch that shows the frame rate tells of each page's longest frame. A page's own
// account of what it does goes to the debug log (`Debug::Log`), which only a debug build writes.
constexpr std::string_view INFO_WRITTEN_BY_EVERY_BUILD[] = {"ran at ", "longest frame on "};

void OnLine(Log::Level level, std::string_view text) {
  constexpr int MAX_REPORTS = 10;
  Watch& watch = CurrentWatch();
  watch.lines.emplace_back(text);
  if (std::getenv("OLVANE_LOG")) std::cerr << text << '\n';
  if (level == Log::Level::Info && std::ranges::none_of(INFO_WRITTEN_BY_EVERY_BUILD, [&](std::string_view start) {
        return text.starts_with(start);
      })) {
    if (++watch.unexpected <= MAX_REPORTS) ADD_FAILURE() << "Logged for every build, the released game too: " << text;
    return;
  }
  if (level != Log::Level::Error) return;

  bool announced = false;
  for (Announcement& announcement : watch.announcements) {
    if (text.find(announcement.text) == std::string_view::npos || !text.ends_with(announcement.ending)) continue;
    announcement.stillOwed = false;
    announced = true;
  }
  if (!announced && ++watch.unexpected <= MAX_REPORTS) ADD_FAILURE() << "Logged error: " << text;
}

}  // namespace

void ExpectLoggedError(std::string_view text) { CurrentWatch().announcements.push_back({std::string(text), true, {}}); }
void AllowLoggedError(std::string_view text) { CurrentWatch().announcements.push_back({std::string(text), false, {}}); }
void AllowLoggedError(std::string_view text, std::string_view ending) {
  CurrentWatch().announcements.push_back({std::string(text), false, std::string(ending)});
}
const std::vector<std::string>& LoggedLines() { return CurrentWatch().lines; }
void ForgetLoggedLines() { std::vector<std::string>().swap(CurrentWatch().lines); }

void BeginWatchingLog() {
  CurrentWatch() = {};
  Log::SetSink(OnLine);
}

void EndWatchingLog() {
  for (const Announcement& announcement : CurrentWatch().announcements) {
    if (announcement.stillOwed) ADD_FAILURE() << "No error was logged with: " << announcement.text;
  }
  Log::SetSink(nullptr);
}

}  // namespace olvane
