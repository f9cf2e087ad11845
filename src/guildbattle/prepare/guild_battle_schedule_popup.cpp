/*
 * Builds a popup of schedule rows from one template. On Init the popup creates its rows under the
 * table, names each by its index, switches each to its matched or its to-come look, and then lets
 * the table lay them out. The close button destroys the popup's own object.
 */
#include <fmt/format.h>

#include "engine/content/template.h"
#include "engine/controls/table.h"
#include "shell/popups/base_popup.h"
#include "shell/popups/popup_manager.h"

namespace olvane {

// One row of the schedule form: the battle that is matched, or one to come with its want-back choice.
class GuildBattleScheduleFormCtrl : public Component {
  COMPONENT(GuildBattleScheduleFormCtrl, Component);

 public:
  void Init(bool isMatch) {
    Btn_VsGuildConfirm_on->SetActive(isMatch);
    Label_end_hope->SetActive(isMatch);
    // These parts are the counterpart of the two above, so a row shows either the match set or the
    // choice set, never a mix.
    for (const Ref<SceneObject>& part : std::initializer_list<Ref<SceneObject>>{
             Btn_VsGuildConfirm_off, Btn_HopeBackCheck, Btn_HopeBack, Label_coution}) {
      part->SetActive(!isMatch);
    }
  }

 private:
  Wired<SceneObject> Btn_VsGuildConfirm_off{this, "Btn_VsGuildConfirm_off"};
  Wired<SceneObject> Btn_VsGuildConfirm_on{this, "Btn_VsGuildConfirm_on"};
  Wired<SceneObject> Btn_HopeBack{this, "Btn_HopeBack"};
  Wired<SceneObject> Btn_HopeBackCheck{this, "Btn_HopeBackCheck"};
  Wired<SceneObject> Label_end_hope{this, "Label_end_hope"};
  Wired<SceneObject> Label_coution{this, "Label_coution"};
};

DEFINE_COMPONENT(GuildBattleScheduleFormCtrl);

// Five rows of the schedule form, the first of them the match.
class GuildBattleSchedulePopup : public BasePopup {
  COMPONENT(GuildBattleSchedulePopup, BasePopup);

 public:
  static constexpr int ROWS = 5;

  void Init(Params) override { InitAddForm(); }

  void InitAddForm() {
    for (int i = 0; i < ROWS; ++i) {
      const auto row = FormTemplate.Instantiate<GuildBattleScheduleFormCtrl>(table->Object());
      // Index 4 becomes position_004; the leading zeros keep the names in row order when sorted as
      // text.
      row->Object()->SetName(fmt::format("position_{:03}", i));
      row->Init(i == 0);
    }
    // Runs after the loop, so that the layout takes in all the new rows at once.
    table->Reposition();
  }

  void OnClickCloseButton() { PopupManager::DestroyPopup(Object()); }

 private:
  Wired<Table> table{this, "table"};
  Template FormTemplate;
};

DEFINE_COMPONENT(GuildBattleSchedulePopup, FIELDS(FormTemplate), ACTIONS(OnClickCloseButton));

}  // namespace olvane
