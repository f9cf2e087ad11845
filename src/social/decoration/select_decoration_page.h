/*
 * Declares a paged list of medals and the row it is built from. Both classes serve two record
 * types, UserTitle and GuildTrophy, through paired methods, and a DECORATION_TYPE says which one
 * applies. The page borrows the row's enum, so the two cannot drift apart. Each row holds its own
 * record and a selection callback.
 */
#pragma once

#include <functional>
#include <vector>

#include "common/guild_base_page.h"
#include "engine/content/template.h"
#include "model/guild/guild_trophy.h"
#include "model/social/user_title.h"

namespace olvane {

// Forward declarations are enough while the widgets are only held in `Wired` members; code that
// calls into them has to include their headers.
class Label;
class PagerFooterAnchor;
class ScrollView;
class Sprite;
class Table;

// One row of the medal list: the medal, its name and description, and the mark of the one shown.
class ListItemDecorationCtrl : public Component {
  COMPONENT(ListItemDecorationCtrl, Component);

 public:
  NESTED_ENUM(DECORATION_TYPE, UserTitle = 0, GuildTrophy = 1);

  void Init(const Rec<olvane::UserTitle>& title, std::function<void()> onSelect);
  void Init(const Rec<olvane::GuildTrophy>& trophy, std::function<void()> onSelect);
  void DisplayLabels(const std::string& name, const std::string& description, int placing);
  void UpdateRepresented();
  // Returns a reference to the row's own member, so it must not outlive the row, and it shows a
  // later change of the record.
  const Rec<olvane::UserTitle>& ShownTitle() const { return userTitle; }
  const Rec<olvane::GuildTrophy>& ShownTrophy() const { return guildTroply; }

 private:
  void OnClickSelectButton();
  void AddMedal();

  Wired<Label> nameLabel{this, "nameLabel"};
  Wired<Label> descriptionLabel{this, "descriptionLabel"};
  Wired<SceneObject> selectButton{this, "selectButton"};
  Wired<SceneObject> selectButtonDisabled{this, "selectButtonDisabled"};
  Wired<SceneObject> representedLabel{this, "representedLabel"};
  Wired<Sprite> bgSprite{this, "bgSprite"};
  Wired<SceneObject> decorationRoot{this, "decorationRoot"};
  std::function<void()> onSelect;
  Rec<olvane::UserTitle> userTitle;
  Rec<olvane::GuildTrophy> guildTroply;
  // Starts as UserTitle, so before either `Init` a row already reports a title while its record is
  // still default-built.
  DECORATION_TYPE type = DECORATION_TYPE::UserTitle;
  Vec3 titleSize{0.6f, 0.6f, 1};
};

// The player's personal medals, or his guild's, ten a page; the owner picks the one to show.
class SelectDecorationPage : public GuildBasePage {
  COMPONENT(SelectDecorationPage, GuildBasePage);

 public:
  using DECORATION_TYPE = ListItemDecorationCtrl::DECORATION_TYPE;
  // At ten a page, 23 medals take three pages, the last with three rows.
  static constexpr int PAGE_MAX_ITEM = 10;

  Routine Init(Params param) override;
  BG_KIND GetBgKind() const override;
  DECORATION_TYPE Type() const { return type; }

 private:
  void InitPageTitle();
  void InitTotalCount();
  void UpdatePage(int page);
  void UpdateUserTitle(const Rec<UserTitle>& title);
  void UpdateGuildTrophy(const Rec<GuildTrophy>& trophy);
  void UpdateRepresents();

  Wired<Label> titleLabel{this, "titleLabel"};
  Wired<Label> countLabel{this, "countLabel"};
  Wired<ScrollView> scrollView{this, "scrollView"};
  Wired<Table> table{this, "table"};
  Wired<PagerFooterAnchor> pagerFooterAnchor{this, "pagerFooterAnchor"};
  Template listItemDecorationCtrlTemplate;
  std::vector<Ref<ListItemDecorationCtrl>> decorationCtrls;
  DECORATION_TYPE type = DECORATION_TYPE::UserTitle;
  int totalCount = 0;
  int pagerCount = 0;
};

}  // namespace olvane
