#include "net/pub_sub_manager.h"

#include "net/local_setting.h"

namespace olvane {

DEFINE_COMPONENT(PubSubManager);
DEFINE_COMPONENT(PubSubEventManager);

std::string PubSubManager::ConfiguredUrl(KsConst::UrlType type) const { return LocalSetting::GetPubSubUrl(type); }

std::string PubSubEventManager::ConfiguredUrl(KsConst::UrlType type) const {
  return LocalSetting::GetEventPubSubUrl(type);
}

}  // namespace olvane
