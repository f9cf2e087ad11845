/*
 * Writes attribution and usage events as lines of a local log file in place of sending them
 * anywhere. Both services build a text and hand it to Record, which adds the parameters and the
 * UTC time. Each service is created when Current first finds its slot empty, unless Use has put
 * another there.
 */
#include <fmt/format.h>

#include <system_error>

#include "base/log.h"
#include "base/per_run.h"
#include "base/text.h"
#include "base/url.h"
#include "base/wall_clock.h"
#include "platform/analytics.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace olvane {
namespace {

constexpr std::uintmax_t MAX_LOG_BYTES = 1 << 20;

// A line that cannot be written is lost, as one that cannot be sent would be.
void Record(std::string line, const AnalyticsParameters& parameters = {}) {
  // "usage event login" with a parameter level of 3 becomes "usage event login level=3".
  for (const auto& [name, value] : parameters) line += fmt::format(" {}={}", name, value);
  try {
    // Line breaks inside names or values turn into spaces, so that one record stays one line.
    AppendToFile(AnalyticsLogFile(),
                 WallClock::UtcNow().ToString("yyyy-MM-dd HH:mm:ss") + ' ' + Replace(line, "\n", " ") + '\n',
                 MAX_LOG_BYTES);
  } catch (const std::system_error&) {
    // Lost, as said.
  }
}

class LoggedAttribution final : public AttributionService {
  void Start(const Configuration& configuration) override {
    // Only the first call has an effect. The flag is set before the callback below runs, so
    // IsEnabled already answers true inside it.
    if (std::exchange(started, true)) return;
    Record(configuration.isProduction ? "attribution start production" : "attribution start sandbox");
    if (configuration.onAttributionChanged) configuration.onAttributionChanged({.network = "Organic"});
  }

  bool IsEnabled() const override { return started; }

  void TrackEvent(const std::string& token, const AnalyticsParameters& parameters,
                  const std::optional<Revenue>& revenue) override {
    // The leading space belongs to the optional part, so an event without revenue leaves no gap.
    // Events are recorded whether or not Start has been called.
    const std::string money = revenue ? fmt::format(" {} {}", revenue->price, revenue->currency) : "";
    Record(fmt::format("attribution event {}{}", token, money), parameters);
  }

  void OpenedWithUrl(const std::string& url) override { Record("attribution opened " + Url::WithoutQuery(url)); }

  bool started = false;
};

class LoggedUsage final : public UsageService {
  void SetLogLevel(LogLevel level) override { logLevel = level; }
  void SetUserId(const std::string& id) override { userId = id; }
  // Records the id that SetUserId stored last; called before it, the line ends in an empty
  // "user=".
  void StartSession(const std::string&, const std::string&) override { Record("usage session", {{"user", userId}}); }

  void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override {
    // The level decides only about this echo in the game's own log; the analytics record below is
    // written at any level.
    if (logLevel == LogLevel::Debug) Log::Write(Log::Level::Debug, "usage event " + name);
    Record("usage event " + name, parameters);
  }

  LogLevel logLevel = LogLevel::None;
  std::string userId;
};

PerRun<std::unique_ptr<AttributionService>> attribution;
PerRun<std::unique_ptr<UsageService>> usage;

}  // namespace

std::filesystem::path AnalyticsLogFile() { return Paths::Data() / "analytics.log"; }

AttributionService& AttributionService::Current() {
  if (!*attribution) *attribution = std::make_unique<LoggedAttribution>();
  return **attribution;
}

// Destroys the service held so far, so a reference taken from Current earlier must not be used
// afterwards. After a null one, Current makes the logged service again.
void AttributionService::Use(std::unique_ptr<AttributionService> service) { *attribution = std::move(service); }

UsageService& UsageService::Current() {
  if (!*usage) *usage = std::make_unique<LoggedUsage>();
  return **usage;
}

void UsageService::Use(std::unique_ptr<UsageService> service) { *usage = std::move(service); }

}  // namespace olvane
