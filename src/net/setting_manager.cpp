#include "net/setting_manager.h"

namespace olvane {

DEFINE_COMPONENT(SettingManager);

}  // namespace olvane
