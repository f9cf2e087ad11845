#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/wired.h"
#include "shell/popups/base_popup.h"

namespace olvane {

// Chooses the order of the guild search or of the player search, and its direction.
// Its opener keeps it: deciding or closing only hides it, and the next sort tap shows it again as it was left.
class GuildSearchSortPopup : public BasePopup {
  COMPONENT(GuildSearchSortPopup, BasePopup);

 public:
  static constexpr char ICON_REGIST_DAY_SPRITENAME[] = "Icon_regist_day";
  static constexpr char ICON_POWER_SUM_SPRITENAME[] = "icon_power_sum";
  static constexpr char ICON_PLAY_DAY_SPRITENAM[] = "icon_play_day";
  static constexpr char ICON_GUILD_RANK_SPRITENAME[] = "icon_guild_rank";
  static constexpr char ICON_AVERAGE_LV_SPRITENAM[] = "icon_average_lv";
  static constexpr char ICON_MEMBER_COUNT_SPRITENAM[] = "icon_member_count";
  static constexpr char DEFAULT_SORT_FRAME[] = "1";
  static constexpr std::int64_t REGIST_DAY_DESC_ID = 1, REGIST_DAY_ASC_ID = 2;
  static constexpr std::int64_t POWER_SUM_DESC_ID = 3, POWER_SUM_ASC_ID = 4;
  static constexpr std::int64_t PLAY_DAY_DESC_ID = 7, PLAY_DAY_ASC_ID = 8;
  static constexpr std::int64_t GRADE_ASC_ID = 3, GRADE_DESC_ID = 4;
  static constexpr std::int64_t AVG_LV_DESC_ID = 5, AVG_LV_ASC_ID = 6;
  static constexpr std::int64_t MEMBER_COUNT_DESC_ID = 7, MEMBER_COUNT_ASC_ID = 8;

  void Init(Params param) override;
  void OnClickClose() override { OnClickCloseButtonForDisable(); }

  void SetSortButtonFrame(const std::string& frameName);
  void SetAscDescButtonFrame(bool ascending);
  void OnClickDecideButton();
  void OnClickCloseButtonForDisable();

 private:
  bool IsShown(const std::vector<Ref<SceneObject>>& frames, std::size_t index) const;

  // A layout names its own frames for the other mode's lists: the registration date is the first frame of both.
  WiredList<SceneObject> userSortFrameList{this, "userSortFrameList"};
  WiredList<SceneObject> userAscDescFrameList{this, "userAscDescFrameList"};
  WiredList<SceneObject> guildSortFrameList{this, "guildSortFrameList"};
  WiredList<SceneObject> guildAscDescFrameList{this, "guildAscDescFrameList"};

  std::vector<Ref<SceneObject>> sortFrameList;
  std::vector<Ref<SceneObject>> ascDescFrameList;
  bool isUserSort = false;
  bool isAsc = false;
  std::string sortButtonSpriteName = ICON_REGIST_DAY_SPRITENAME;
  std::string sortButtonFrameName = DEFAULT_SORT_FRAME;
  std::int64_t search_order_id = REGIST_DAY_DESC_ID;
  Callback<void(std::string, std::int64_t)> OnDecide{this};
};

// A button of the sort popup. A sort button selects the frame named like its own object.
class GuildSearchSortButton : public Component {
  COMPONENT(GuildSearchSortButton, Component);

 public:
  void OnClickSortButton();
  void OnClickAscButton();
  void OnClickDescButton();

 private:
  Ref<GuildSearchSortPopup> Popup();

  // Found above the button at its first use.
  Ref<GuildSearchSortPopup> guildSearchSortPopupScript;
};

}  // namespace olvane
