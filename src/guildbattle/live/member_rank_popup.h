#pragma once

#include "base/date_time.h"
#include "engine/content/template.h"
#include "guildbattle/live/screens.h"
#include "net/data.h"
#include "shell/popups/base_popup.h"

namespace olvane {

class Label;
class Table;
class TabCtrl;
struct GuildBattleSchedule;
struct GuildMemberListItem;

// The guild's planned order for a slot whose members are not matched yet: their places, powers and wishes, and their
// dragon breaks and sub breaks, on three tabs.
class MemberRankPopup : public BasePopup {
  COMPONENT(MemberRankPopup, BasePopup);

 public:
  NESTED_ENUM(TAB_KIND, State = 0, Heart = 1, Subbreak = 2);

  void Init(Params param) override;
  void settingDisplayInit(const Data& answer, DateTime dateTime, const Rec<GuildBattleSchedule>& schedule, int days);
  void SelectedStatusTab() { Select(TAB_KIND::State); }
  void SelectedDragonTab() { Select(TAB_KIND::Heart); }
  void SelectedSubdragonTab() { Select(TAB_KIND::Subbreak); }

  Template memberListItemTemplate;

 private:
  void Select(TAB_KIND tab);
  Routine setIcon(Rec<GuildMemberListItem> record, Ref<SceneObject> status, Ref<SceneObject> dragon,
                  Ref<SceneObject> subDragon);

  Wired<Label> titleLabel{this, "titleLabel"};
  Wired<TabCtrl> tabCtrl{this, "TabCtrl"};
  Wired<Table> allyListTable{this, "allyListTable"};
  Wired<Table> dragonListTable{this, "dragonListTable"};
  Wired<Table> subDragonListTable{this, "subDragonListTable"};
};

}  // namespace olvane
