/*
 * Shows the pictures of a battle's special rules in a scrolling table. The popup's Init takes the
 * schedule from its arguments and hands its ten rule ids to AddItem, which makes a row for a rule
 * that is known and has a picture. A row then loads its own picture without the popup waiting for
 * it, so rows exist before their pictures arrive.
 */
#include <fmt/format.h>

#include "assets/image_download_manager.h"
#include "engine/content/template.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/table.h"
#include "engine/render/texture.h"
#include "engine/widgets/picture.h"
#include "guildbattle/prepare/screens.h"
#include "model/guildbattle/guild_battle_special_rule.h"
#include "model/guildbattle/guild_battle_special_rule_schedule.h"
#include "shell/popups/base_popup.h"

namespace olvane {

// One rule's explaining picture.
class GuildBattleSpecialRuleDetailCtrl : public Component {
  COMPONENT(GuildBattleSpecialRuleDetailCtrl, Component);

 public:
  // The rule is taken by value because the routine is suspended while the picture loads and must
  // keep its own hold on it.
  Routine Init(Rec<GuildBattleSpecialRule> rule) { DisplayImage(co_await ImageDownloadManager::LoadTexture(rule)); }

  void DisplayImage(const TexturePtr& texture) {
    // With no texture the whole row is hidden.
    if (!texture) return Object()->SetActive(false);
    picture->SetDepth(100);
    picture->SetTexture(texture);
    // The row's object takes the texture's size in pixels, so a picture of 600 by 240 makes a row
    // of 600 by 240.
    picture->Object()->SetSize({static_cast<float>(texture->Width()), static_cast<float>(texture->Height())});
  }

 private:
  Wired<Picture> picture{this, "picture"};
};

DEFINE_COMPONENT(GuildBattleSpecialRuleDetailCtrl);

// The pictures of the special rules of one battle, one for each rule that has one.
class GuildBattleSpecialRuleDetailPopup : public BasePopup {
  COMPONENT(GuildBattleSpecialRuleDetailPopup, BasePopup);

 public:
  void Init(Params param) override {
    const Rec<GuildBattleSpecialRuleSchedule> schedule = ArgsOf<GuildBattleSpecialRuleDetailPopup>(param).schedule;
    if (!schedule) return;
    const auto& s = *schedule;
    for (const OptionalId& id : {s.GuildBattleSpecialRule10Id, s.GuildBattleSpecialRule9Id, s.GuildBattleSpecialRule8Id,
                                 s.GuildBattleSpecialRule7Id, s.GuildBattleSpecialRule6Id, s.GuildBattleSpecialRule5Id,
                                 s.GuildBattleSpecialRule4Id, s.GuildBattleSpecialRule3Id, s.GuildBattleSpecialRule2Id,
                                 s.GuildBattleSpecialRule1Id}) {
      AddItem(id);
    }
    table->Reposition();
    scrollView->ResetPosition();
  }

  void AddItem(OptionalId guildBattleSpecialRuleId) {
    if (!guildBattleSpecialRuleId || *guildBattleSpecialRuleId <= 0) return;
    const Rec<GuildBattleSpecialRule> rule = GuildBattleSpecialRule::Find(guildBattleSpecialRuleId);
    // An ImageVersion of 0 counts as having no picture, so no row is made.
    if (!rule || rule->ImageVersion == 0) return;
    const auto row = Template::Load("GuildBattlePrepare/GuildBattleSpecialRuleDetailCtrl")
                         .Instantiate<GuildBattleSpecialRuleDetailCtrl>(itemRoot);
    row->Init(rule);
    // The number counts rows made, not rules, so skipped rules leave no gap: the third row ends in
    // 02.
    row->Object()->SetName(fmt::format("{}{:02}", row->Object()->Name(), numForReposition++));
  }

 private:
  Wired<SceneObject> itemRoot{this, "itemRoot"};
  Wired<Table> table{this, "table"};
  Wired<ScrollView> scrollView{this, "scrollView"};
  int numForReposition = 0;
};

DEFINE_COMPONENT(GuildBattleSpecialRuleDetailPopup);

}  // namespace olvane
