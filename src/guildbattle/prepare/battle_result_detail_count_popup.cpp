/*
 * Registers the detail popup with the engine, together with its templates and click actions.
 */
#include "guildbattle/prepare/battle_result_detail_count_popup.h"

namespace olvane {

DEFINE_COMPONENT(BattleResultDetailCountPopup, FIELDS(listItemMvpUserCtrlTemplate, battleResultPresentItemCtrlTemplate),
                 ACTIONS(OnClickEnemyGuildButton, OnClickShowBattleLog));

}  // namespace olvane
