#pragma once

#include <string>

#include "base/rec.h"
#include "framework/analytics_const.h"
#include "framework/ks_singleton_component.h"
#include "platform/analytics.h"

namespace olvane {

struct Banner;

// The attribution service's settings, beside the manager.
class AttributionSettings : public Component {
  COMPONENT(AttributionSettings, Component);

 public:
  AttributionService::Configuration ToConfiguration() const;

  // Otherwise the service starts with the scene.
  bool startManually = true;
  bool isProduction = false;
  bool eventBuffering = false;
  int logLevel = 0;
  std::string appToken;

 private:
  void Awake() override;
};

// Reports to the two analytics services. Nothing here fails, and usage counts only against the production server.
class AnalyticsManager : public KsSingletonComponent<AnalyticsManager> {
  COMPONENT(AnalyticsManager, KsSingletonComponent);

 public:
  using ClickType = KsConst::UsageStats::ClickType;
  using TutorialStatus = KsConst::UsageStats::TutorialStatus;

  static bool IsSupported();

  static void Init();
  static void TrackUrlScheme();
  static void TrackEvent(KsConst::Attribution::Event event, const std::string& key, const std::string& value);
  // With the player's id as its parameter.
  static void TrackEvent(KsConst::Attribution::Event event);
  static void TrackPurchase(float price, const std::string& currency, const std::string& key, const std::string& value);

  static void UsageStartSession();
  // Once for each host with which the app is opened.
  static void UsageTrackEventScheme();
  static void UsageTrackEvent(const Rec<Banner>& banner, ClickType click);
  static void UsageTrackEvent(TutorialStatus status);
  static void UsageTrackEventScout();
  static void UsageTrackEventButton(const std::string& eventName, const std::string& buttonName);

  // These two reports are switched off.
  static void UsageTrackEventNotificationPermission() {}
  static void DynalystTrackGachaTicketData(bool received) {}

 private:
  void AttributionInit();
  static bool IsUsageRunning();
  static void SendUsage(const std::string& name, AnalyticsParameters parameters = {});

  bool hasUsageSession = false;
  std::string lastReportedHost;
};

}  // namespace olvane
