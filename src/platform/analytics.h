#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The two outside analytics services. Their desktop forms write to a local log and send nothing anywhere; `Use` puts
// another in place for this run.
namespace olvane {

using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

std::filesystem::path AnalyticsLogFile();

// Where installs come from, a few milestones, and revenue.
class AttributionService {
 public:
  // Each is empty when it is not known.
  struct Attribution {
    std::string trackerName, trackerToken, network, campaign, adGroup, creative;
  };

  struct Configuration {
    std::string appToken;
    bool isProduction = false;
    int logLevel = 0;
    bool eventBuffering = false;
    std::function<void(const Attribution&)> onAttributionChanged;
  };

  struct Revenue {
    float price = 0;
    std::string currency;
  };

  static AttributionService& Current();
  static void Use(std::unique_ptr<AttributionService> service);

  virtual ~AttributionService() = default;

  virtual void Start(const Configuration& configuration) = 0;
  virtual bool IsEnabled() const = 0;
  virtual void TrackEvent(const std::string& token, const AnalyticsParameters& parameters,
                          const std::optional<Revenue>& revenue) = 0;
  virtual void OpenedWithUrl(const std::string& url) = 0;
};

// Sessions, and what the player taps in them.
class UsageService {
 public:
  enum class LogLevel { None = 0, Debug = 2 };

  static UsageService& Current();
  static void Use(std::unique_ptr<UsageService> service);

  virtual ~UsageService() = default;

  virtual void SetLogLevel(LogLevel level) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void StartSession(const std::string& iosKey, const std::string& androidKey) = 0;
  virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

}  // namespace olvane
