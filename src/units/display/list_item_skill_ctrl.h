#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "base/enum.h"
#include "base/params.h"
#include "base/rec.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/wired.h"

namespace olvane {

class Atlas;
class Label;
class Picture;
class ScrollView;
class Sprite;
struct Skill;
struct UserCard;
struct UserCardSkill;

// The row of one skill in any list of skills: 680 wide, hanging from the middle of its top. It is set up once, and its
// kind decides what it shows below the text.
class ListItemSkillCtrl : public Component {
  COMPONENT(ListItemSkillCtrl, Component);

 public:
  NESTED_ENUM(BUTTON_TYPE, None = 0, Deck = 1, Select = 2, SelectFromSkill = 3, SelectInheritSkill = 4,
              ConfirmInheritSkill = 5, SelectReInheritSkill = 6, ConfirmReInheritSkill = 7, SkillDictionary = 8,
              UserCardDetail = 9, CardLibrary = 10, Change = 11, SelectDecide = 12, SelectLimitSkill = 13,
              GuildBattleSkillDetail = 14);
  using SkillAction = std::function<void(Rec<olvane::Skill>)>;

  static constexpr char TEMPLATE[] = "SelectSkill/ListItemSkillCtrl";
  // Of a list of the player's skills, far more kinds of skill than the game has.
  static constexpr std::size_t MAX_ROWS = 500;

  // `userCardSkills` are the owned copies that the row speaks for. Without an atlas the icon is loaded by itself.
  void Init(const Rec<olvane::Skill>& skill, RecList<UserCardSkill> userCardSkills, BUTTON_TYPE buttonType,
            SkillAction onClickDecide = {}, const std::shared_ptr<Atlas>& atlas = nullptr,
            const Rec<UserCard>& inheritUserCard = nullptr, std::optional<bool> hideBottom = std::nullopt,
            bool learned = true);
  void InitFromUserDeck(const Rec<olvane::Skill>& skill, RecList<UserCardSkill> userCardSkills, BUTTON_TYPE buttonType,
                        SkillAction onClickDecide, const std::shared_ptr<Atlas>& atlas, SkillAction onClickChange);
  void InitEmpty();
  void ResetTag();
  // What the skill costs in the battle now, when a rule of the day makes it other than its own AP: the figure stands
  // in the AP box, and a line over the text says why.
  void ShowApToday(int ap);
  // In a battle: the uses left (as the battle writes them), under the caption "残り回数", in the place of a card's, and
  // without the deck's total.
  void ShowUsesLeft(const std::string& shown);

  const Rec<olvane::Skill>& Skill() const { return skill; }
  const RecList<UserCardSkill>& UserCardSkills() const { return userCardSkills; }
  // The highest level among the holders that the row lists.
  int MaxLevel() const { return maxLevel; }
  bool IsSelect() const { return isSelect; }
  BUTTON_TYPE ButtonType() const { return buttonType; }
  float BgHeight() const;
  void SwitchSelectButtonEnabled(bool enabled);
  // Names the row so that a table puts it in that place.
  void NameChange(int num, std::string_view addTableNum = {});

  // Whether the skill belongs under that tab of a skill list.
  template <class TabKind>
  bool CheckSkillKind(TabKind kind) const {
    return IsOfTab(EnumName(kind));
  }

  void OnClickDecide();
  void OnClickSelect();
  void OnClickChangeSkill();
  void OnClickOrbListPopup();

 private:
  bool Is(std::initializer_list<BUTTON_TYPE> kinds) const;
  bool IsOfTab(std::string_view tab) const;
  void ShowIcon(const std::shared_ptr<Atlas>& atlas);
  void ShowKindIcons();
  void ShowValues();
  void PlaceLevelLabels();
  void ShowLevel(bool learned);
  void ShowBottomBar(const Rec<UserCard>& inheritUserCard);
  void InitSkillText();
  void InitSkillTextDragScroll();
  void InitCardList();
  void InitInherit(const Rec<UserCard>& inheritUserCard, bool isReInherit);

  Wired<SceneObject> root{this, "root"};
  Wired<Sprite> bgSprite{this, "bgSprite"};
  Wired<Sprite> iconSprite{this, "iconSprite"};
  Wired<Picture> iconTexture{this, "iconTexture"};
  // Assault, magic, heal, backup, shoot, yell and reactive.
  WiredList<SceneObject> kindIcons{this, "kindIcon"};
  Wired<SceneObject> tagRoot{this, "tagRoot"};
  Wired<Label> nameLabel{this, "nameLabel"};
  Wired<Sprite> resoIconSprite{this, "resoIconSprite"};
  Wired<Label> skillCostLabel{this, "skillCostLabel"};
  Wired<Label> apLabel{this, "apLabel"};
  Wired<Label> availableNumLabel{this, "availableNumLabel"};
  Wired<Label> sumAvailableNumLabel{this, "sumAvailableNumLabel"};

  Wired<Label> singleLvTitleLabel{this, "singleLvTitleLabel"};
  Wired<Label> singleLvLabel{this, "singleLvLabel"};
  Wired<Label> slashLabel{this, "slashLabel"};
  Wired<Label> singleLimitSkillLvLabel{this, "singleLimitSkillLvLabel"};
  Wired<Label> notLearnLabel{this, "notLearnLabel"};
  Wired<SceneObject> orbListButton{this, "orbListButton"};

  Wired<Sprite> skillTextBgSprite{this, "skillTextBgSprite"};
  Wired<Label> skillTextLabel{this, "skillTextLabel"};
  Wired<ScrollView> skillDetailLabelScrollView{this, "skillDetailLabelScrollView"};

  Wired<SceneObject> cardListLayout{this, "cardListLayout"};
  Wired<Sprite> cardBgSprite{this, "cardBgSprite"};
  Wired<Label> skillHoldersLabel{this, "skillHoldersLabel"};
  Wired<Label> skillLvTitleLabel{this, "skillLvTitleLabel"};
  Wired<Label> skillLvLabel{this, "skillLvLabel"};

  Wired<SceneObject> buttonLayout{this, "buttonLayout"};
  Wired<SceneObject> deckButtons{this, "deckButtons"};
  Wired<SceneObject> deckSelect{this, "deckSelect"};
  Wired<SceneObject> deckSelectOn{this, "deckSelectOn"};
  Wired<SceneObject> selectButtons{this, "selectButtons"};
  Wired<SceneObject> selectButtonEnable{this, "selectButtonEnable"};
  Wired<SceneObject> selectButtonDisable{this, "selectButtonDisable"};
  Wired<SceneObject> selectDecideButtons{this, "selectDecideButtons"};
  Wired<SceneObject> selectFromSkillButtons{this, "selectFromSkillButtons"};
  Wired<SceneObject> changeButtons{this, "changeButtons"};
  // Serves re-inheritance too.
  Wired<SceneObject> selectInheritSkillLayout{this, "selectInheritSkillLayout"};
  Wired<Label> inheritItemNameLabel{this, "inheritItemNameLabel"};
  Wired<Label> inheritItemAmountLabel{this, "inheritItemAmountLabel"};
  Wired<Label> inheritPennyLabel{this, "inheritPennyLabel"};

  BUTTON_TYPE buttonType = BUTTON_TYPE::Deck;
  Rec<olvane::Skill> skill;
  RecList<UserCardSkill> userCardSkills;
  Callback<void(Rec<olvane::Skill>)> onClickDecide{this};
  Callback<void(Rec<olvane::Skill>)> onClickChange{this};
  int maxLevel = 0;
  bool _hideBottom = false;
  bool isSelect = false;
};

}  // namespace olvane
