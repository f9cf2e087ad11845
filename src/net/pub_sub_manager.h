#pragma once

#include "net/ks_network_api_manager_base.h"

// The long polls. Both managers are quiet by default, since an idle poll ends in a time-out. They send nothing about
// the player: the secret in the path alone opens a channel.
namespace olvane {

// The guild's channel: the battle's state and log, and the chat.
class PubSubManager : public KsSingletonComponent<PubSubManager, KsNetworkApiManagerBase> {
  COMPONENT(PubSubManager, KsNetworkApiManagerBase);

 public:
  PubSubManager() { IgnoreConnectError = true; }

 protected:
  void Awake() override { FillUrls(); }
  std::string ConfiguredUrl(KsConst::UrlType type) const override;
};

// The event channel: raid battles.
class PubSubEventManager : public KsSingletonComponent<PubSubEventManager, KsNetworkApiManagerBase> {
  COMPONENT(PubSubEventManager, KsNetworkApiManagerBase);

 public:
  PubSubEventManager() { IgnoreConnectError = true; }

 protected:
  void Awake() override { FillUrls(); }
  std::string ConfiguredUrl(KsConst::UrlType type) const override;
};

}  // namespace olvane
