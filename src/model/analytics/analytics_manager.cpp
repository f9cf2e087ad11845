/*
 * Reports player activity to two services. Attribution events go through SendAttribution, which
 * looks up a token for each and drops the event when the service is off or the token is empty.
 * Usage events go through SendUsage, which sends nothing until UsageStartSession has set the
 * session flag on the singleton. The attribution service is started either by Awake or by Init,
 * and the startManually flag of the settings component decides which.
 */
#include "model/analytics/analytics_manager.h"

#include "base/format.h"
#include "base/log.h"
#include "framework/date_time_util.h"
#include "framework/debug.h"
#include "framework/text_operations.h"
#include "framework/times.h"
#include "model/home/banner.h"
#include "model/user/user.h"
#include "net/local_setting.h"
#include "platform/bridges.h"
#include "platform/device.h"

namespace olvane {
namespace {

// Installed by AttributionInit only; a start from Awake passes no callback.
void attributionChangedDelegate(const AttributionService::Attribution& attribution) {
  Debug::Log("Attribution changed");
  const std::pair<const char*, const std::string&> facts[] = {
      {"Tracker name", attribution.trackerName}, {"Tracker token", attribution.trackerToken},
      {"Network", attribution.network},          {"Campaign", attribution.campaign},
      {"Ad group", attribution.adGroup},         {"Creative", attribution.creative},
  };
  for (const auto& [name, value] : facts) {
    if (!value.empty()) Debug::Log(Concat(name, ": ", value));
  }
}

// The event carries the name of a setting rather than a token, so the token is read from
// LocalSetting at each call.
void SendAttribution(KsConst::Attribution::Event event, const AnalyticsParameters& parameters,
                     const std::optional<AttributionService::Revenue>& revenue = {}) {
  AttributionService& service = AttributionService::Current();
  // Tested before the token, so a service that is switched off causes no warnings about missing
  // tokens.
  if (!service.IsEnabled()) return;
  const std::string token = LocalSetting::Get(event.settingKey);
  if (token.empty()) {
    Log::Write(Log::Level::Warning, Concat("The attribution event ", event.settingKey, " has no token: not sent"));
    return;
  }
  service.TrackEvent(token, parameters, revenue);
}

}  // namespace

DEFINE_COMPONENT(AttributionSettings, FIELDS(startManually, isProduction, eventBuffering, logLevel, appToken));

void AttributionSettings::Awake() {
  // The counterpart of the test in AttributionInit: for one value of the flag just one of the two
  // starts the service.
  if (!startManually) AttributionService::Current().Start(ToConfiguration());
}

AttributionService::Configuration AttributionSettings::ToConfiguration() const {
  return {.appToken = appToken, .isProduction = isProduction, .logLevel = logLevel, .eventBuffering = eventBuffering};
}

DEFINE_COMPONENT(AnalyticsManager);

bool AnalyticsManager::IsSupported() { return LocalSetting::IsToReleaseServer(); }

void AnalyticsManager::Init() { Instance()->AttributionInit(); }

void AnalyticsManager::AttributionInit() {
  const Ref<AttributionSettings> settings = Get<AttributionSettings>();
  if (!settings || !settings->startManually) return;
  // Both fields must be filled before ToConfiguration copies them. They replace whatever values
  // the component held.
  settings->isProduction = IsSupported();
  settings->appToken = LocalSetting::Get(KsConst::Attribution::APP_TOKEN);
  AttributionService::Configuration configuration = settings->ToConfiguration();
  configuration.onAttributionChanged = attributionChangedDelegate;
  AttributionService::Current().Start(configuration);
}

void AnalyticsManager::TrackUrlScheme() {
  const std::string url = Device::Current().LaunchUrl();
  if (!url.empty()) AttributionService::Current().OpenedWithUrl(url);
}

void AnalyticsManager::TrackEvent(KsConst::Attribution::Event event, const std::string& key, const std::string& value) {
  SendAttribution(event, {{key, value}});
}

void AnalyticsManager::TrackEvent(KsConst::Attribution::Event event) {
  // Without a user the event still goes out, with 0 as the id.
  TrackEvent(event, KsConst::Attribution::USER_ID, ToText(User::Me() ? User::Me()->Id : 0));
}

void AnalyticsManager::TrackPurchase(float price, const std::string& currency, const std::string& key,
                                     const std::string& value) {
  // The other attribution events leave the revenue empty.
  SendAttribution(KsConst::Attribution::PURCHASE_GEM, {{key, value}}, AttributionService::Revenue{price, currency});
}

void AnalyticsManager::UsageStartSession() {
  // The user's id is read below. Off the release server no session is ever opened, so the usage
  // events stay silent there.
  if (!User::Me() || !IsSupported()) return;
  UsageService& service = UsageService::Current();
  // std::exchange returns the old flag while setting it: the first call sees false and configures
  // the service, a second sees true and goes straight to StartSession.
  if (!std::exchange(Instance()->hasUsageSession, true)) {
    service.SetLogLevel(Debug::isDebugBuild() ? UsageService::LogLevel::Debug : UsageService::LogLevel::None);
    service.SetUserId(ToText(User::Me()->Id));
  }
  service.StartSession(LocalSetting::Get(KsConst::UsageStats::API_KEY_IOS),
                       LocalSetting::Get(KsConst::UsageStats::API_KEY_ANDROID));
  // Comes after the flag is set, because a link seen before the session was dropped by
  // IsUsageRunning and gets its chance here.
  UsageTrackEventScheme();
}

void AnalyticsManager::UsageTrackEventScheme() {
  const std::string host = Scheme::GetHost();
  // Only the last reported host is compared: hosts a, a, b give two reports. The host is stored
  // only after passing this test, so one that came too early can still be sent later.
  if (!Scheme::hasHostValue() || !IsUsageRunning() || host == Instance()->lastReportedHost) return;
  SendUsage(KsCommon::CamelToSnake(Format("scheme/{0}", host)));
  Instance()->lastReportedHost = host;
}

void AnalyticsManager::UsageTrackEvent(const Rec<Banner>& banner, ClickType click) {
  SendUsage(KsCommon::CamelToSnake(Format("banner/{0}/{1}", banner->KindEnum(), click)),
            {{"banner_id", ToText(banner->Id)}});
}

void AnalyticsManager::UsageTrackEvent(TutorialStatus status) {
  SendUsage(KsCommon::CamelToSnake(Format("tutorial/{0}", status)));
}

void AnalyticsManager::UsageTrackEventScout() { SendUsage("scout/gacha/click"); }

void AnalyticsManager::UsageTrackEventButton(const std::string& eventName, const std::string& buttonName) {
  SendUsage(eventName, {{"target", buttonName}});
}

bool AnalyticsManager::IsUsageRunning() {
  const Ref<AnalyticsManager> manager = InstanceOrNull();
  // The server is checked on each call, so usage events stop if the setting changes while a
  // session is open.
  return manager && manager->hasUsageSession && IsSupported();
}

void AnalyticsManager::SendUsage(const std::string& name, AnalyticsParameters parameters) {
  // Events that come before the session are dropped, not queued.
  if (!IsUsageRunning()) return;
  // The parameters were taken by value, so the time is added to this call's own list, after the
  // caller's entries.
  parameters.emplace_back("time", ToText(DateTimeUtil::UnixTimeMilliseconds(Times::Now())));
  UsageService::Current().LogEvent(name, parameters);
}

}  // namespace olvane
