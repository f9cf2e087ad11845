#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/enum.h"
#include "base/params.h"
#include "base/rec.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/wired.h"

namespace olvane {

class Label;
class Sprite;
class Table;
struct Beast;
struct Heart;
struct IBeastSkill;
struct Subbreak;
struct UserBeastHeart;
struct UserBeastSubbreak;

// The page above the rows of the kind `Select`.
class IHeartSelectPage {
 public:
  virtual ~IHeartSelectPage() = default;
  virtual void SelectHeart(Rec<UserBeastHeart> heart) = 0;
  virtual void SelectHeart(Rec<UserBeastSubbreak> subbreak) = 0;
};

// What a row of a break offers beyond what it shows: the deck's buttons that remove and change its break, offered only
// with both of its kind, and the bar of buttons under it, hidden on request.
struct ListItemHeartOptions {
  std::function<void(Rec<Heart>)> removeHeart;
  std::function<void(Rec<UserBeastHeart>)> changeHeart;
  std::function<void(Rec<Subbreak>)> removeSubbreak;
  std::function<void(Rec<UserBeastSubbreak>)> changeSubbreak;
  bool hideBottom = false;
};

// The row of a dragon break or of a sub break: 680 wide, hanging from the middle of its top. It is set up once.
class ListItemHeartCtrl : public Component {
  COMPONENT(ListItemHeartCtrl, Component);

 public:
  NESTED_ENUM(BUTTON_TYPE, None = 0, Deck_Change = 1, Deck_ChangeRemove = 2, Select = 3, HeartDictionary = 4,
              UserBeastDetail = 5);
  using Options = ListItemHeartOptions;

  static constexpr char TEMPLATE[] = "SelectHeart/ListItemHeartCtrl";

  void Init(const Rec<UserBeastHeart>& userBeastHeart, BUTTON_TYPE buttonType, const Options& options = {});
  void Init(const Rec<UserBeastSubbreak>& userBeastSubbreak, BUTTON_TYPE buttonType, const Options& options = {});
  void Init(const Rec<Beast>& beast, const Rec<Heart>& heart, BUTTON_TYPE buttonType, const Options& options = {});
  void Init(const Rec<Beast>& beast, const Rec<Subbreak>& subBreak, BUTTON_TYPE buttonType,
            const Options& options = {});

  void Show() { root->SetActive(true); }
  void Hide() { root->SetActive(false); }
  float BgHeight() const;
  BUTTON_TYPE Buttons() const { return buttonType; }
  // The owned break that the row shows, where it shows one of the player's.
  const Rec<UserBeastHeart>& ShownHeart() const { return userBeastHeart; }
  const Rec<UserBeastSubbreak>& ShownSubbreak() const { return userBeastSubbreak; }

  // Folds this row, the break that the dragon's n-th such limit-break step brings, under the row of its first break.
  void SetLimitHeartLayout(const Ref<ListItemHeartCtrl>& normalHeartCtrl, int limitbreakCount, bool isHeart);
  // Comes after the folded rows have been laid out.
  void SetNormalHeartLayout(std::vector<Ref<SceneObject>> limitbreakTemplateList, const Ref<Table>& table,
                            bool isHeart);

  void OnClickSelect();
  void OnClickRemove();
  void OnClickChange();
  void OnClickLimitHeartButton();

 private:
  void Fill(const Rec<IBeastSkill>& beastSkill, BUTTON_TYPE kind, const Options& options);
  void ShowLevel();
  void ShowTimes(const Heart& heart);
  void UseSubbreakLayout();
  void ShowBottomBar(bool hideBottom);
  void ShowLearnStep(int limitbreakCount, bool isHeart);

  Wired<SceneObject> root{this, "root"};
  Wired<Sprite> bgSprite{this, "bgSprite"};
  Wired<SceneObject> beastThumbRoot{this, "beastThumbRoot"};
  Wired<Label> heartNameLabel{this, "heartNameLabel"};
  Wired<Sprite> dragonResoIcon{this, "dragonResoIcon"};
  Wired<Label> beastNameLabelInSkillPedia{this, "beastNameLabelInSkillPedia"};
  Wired<Label> singleLvTitleLabel{this, "singleLvTitleLabel"};
  Wired<Label> singleLvLabel{this, "singleLvLabel"};
  Wired<SceneObject> timesRoot{this, "timesRoot"};
  Wired<Label> latencyTimeLabel{this, "latencyTimeLabel"};
  Wired<Label> reactionTimeLabel{this, "reactionTimeLabel"};
  Wired<SceneObject> tagRoot{this, "tagRoot"};
  Wired<Sprite> heartTextBgSprite{this, "heartTextBgSprite"};
  Wired<Label> heartTextLabel{this, "heartTextLabel"};

  Wired<SceneObject> buttonLayout{this, "buttonLayout"};
  Wired<SceneObject> deckChangeButtons{this, "deckChangeButtons"};
  Wired<SceneObject> deckChangeRemoveButtons{this, "deckChangeRemoveButtons"};
  Wired<SceneObject> selectButtons{this, "selectButtons"};

  Wired<SceneObject> limitBreakSpriteSet{this, "limitBreakSpriteSet"};
  Wired<Sprite> limitBreakTitleFrame{this, "limitBreakTitleFrame"};
  Wired<Sprite> limitBreakTitleLineSprite{this, "limitBreakTitleLineSprite"};
  Wired<Label> heartLimitBreakLearnStepLabel{this, "heartLimitBreakLearnStepLabel"};
  Wired<Sprite> limitHeartButton{this, "limitHeartButton"};
  Wired<SceneObject> buttonOpen{this, "buttonOpen"};
  Wired<SceneObject> buttonClose{this, "buttonClose"};

  BUTTON_TYPE buttonType = BUTTON_TYPE::Deck_Change;
  Rec<Beast> beast;
  // At most one of these two is set.
  Rec<UserBeastHeart> userBeastHeart;
  Rec<UserBeastSubbreak> userBeastSubbreak;
  Callback<void()> onRemove{this};
  Callback<void()> onChange{this};
  std::vector<Ref<SceneObject>> limitbreakTemplateList;
  Ref<Table> table;
};

}  // namespace olvane
