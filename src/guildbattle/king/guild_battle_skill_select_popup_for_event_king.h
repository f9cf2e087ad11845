#pragma once

#include <array>
#include <optional>

#include "guildbattle/live/battle_skill_select_popup.h"

namespace olvane {

class GalleryView;
class PopupCtrlForGuildBattleEventKing;
class Label;
class SpriteLabel;

// The king battle's skill popup: the skills that can be used against the king, in three kinds (assault, magic, heal),
// each on a gallery of pages that a swipe turns too. A skill's state counts the battle's AP; the head tells the hero
// bonus left, under which the items show their bonus buttons, and among the second king's meteors its default attacks
// cost nothing.
class GuildBattleSkillSelectPopupForEventKing : public BattleSkillSelectPopup {
  COMPONENT(GuildBattleSkillSelectPopupForEventKing, BattleSkillSelectPopup);

 public:
  GuildBattleSkillSelectPopupForEventKing();

  static bool isAvailable(int state) { return state == STATE_AVAILABLE; }
  static bool isRemainNum(int state) { return !(state & STATE_NOT_REMAIN_NUM); }
  static bool isHpEnough(int state) { return !(state & STATE_NOT_HP_ENOUGH); }
  static bool isApEnough(int state) { return !(state & STATE_NOT_AP_ENOUGH); }
  static bool isSkillPropertyCheckPass(int state) { return !(state & STATE_NOT_PROPERTY_CHECK_PASS); }

  void Init(Params param) override;

  // The paging of a kind shown here; null for none or any other kind.
  Ref<GalleryView> skillGallery(std::optional<Skill::KIND> kind);
  Ref<GalleryView> getSkillPage(std::optional<Skill::KIND> kind) { return skillGallery(kind); }

  static int getSkillState(const Rec<UserDeckSkill>& deckSkill);

 private:
  void FindPaging(KindView& view, const std::string& name) override;
  void Paginate(KindView& view, const RecList<UserDeckSkill>& list) override;
  void ShowPaging(KindView& view, bool shown) override;
  void TurnPage(int step) override;
  void WriteName(const Ref<SceneObject>& item, const Skill& skill) override;
  void DrawButtons(const Ref<SceneObject>& item, const Skill& skill, int state) override;
  void RefreshHead() override;
  bool IsCatchingUp() const override;
  Request SendAction(const Rec<Skill>& skill, bool isLimitBreak) override;
  bool Presentable(const Data& answer) override;
  void TakeAnswer(const Data& answer) override;
  void Present(const Data& answer, std::shared_ptr<AssetBundle> effect, std::function<void()> lift) override;

  Wired<SceneObject> heroBonusInfo{this, "heroBonusInfo"};
  Wired<Label> magicCostNote{this, "magicCostNote"};
  Wired<SpriteLabel> heroBonusInfoLabel{this, "heroBonusInfoLabel"};
  std::array<Ref<GalleryView>, 3> galleries;
  std::array<bool, 3> showsPageNumbers{};
  Ref<PopupCtrlForGuildBattleEventKing> popupCtrl;
};

}  // namespace olvane
