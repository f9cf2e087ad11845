/*
 * Each split counts from the last Start, which the constructor also calls, and not from the split
 * before; Start sets the numbering back to 1.
 */
#include "framework/seconds_log.h"

#include "base/format.h"
#include "framework/debug.h"

namespace olvane {

SecondsLog::SecondsLog(std::string tag) : tag(std::move(tag)) { Start(); }

void SecondsLog::Start() {
  startTime = DateTime::UtcNow();
  count = 1;
}

void SecondsLog::PrintSeconds() {
  const auto seconds = static_cast<float>((DateTime::UtcNow() - startTime).TotalSeconds());
  Debug::Log(Format("{0}:{1}秒{2}", tag, seconds, count++));
}

}  // namespace olvane
