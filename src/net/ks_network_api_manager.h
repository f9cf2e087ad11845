#pragma once

#include "net/ks_network_api_manager_base.h"

namespace olvane {

// The connection to the game server. Its requests carry the player's identity and the versions of the local tables, and
// its answers replace the tables that have changed.
class KsNetworkApiManager : public KsSingletonComponent<KsNetworkApiManager, KsNetworkApiManagerBase> {
  COMPONENT(KsNetworkApiManager, KsNetworkApiManagerBase);

 protected:
  void Awake() override;
  std::string ConfiguredUrl(KsConst::UrlType type) const override;
  std::string BeforeRequest(std::string url) override;
  AnswerDecoder Decoder() override;
  Data AfterRequest(DecodedAnswer decoded) override;
};

}  // namespace olvane
