#include "guildbattle/kingdragon/king_dragon_info_ctrl_base.h"

namespace olvane {

DEFINE_COMPONENT(KingDragonInfoCtrlBase);

}  // namespace olvane
