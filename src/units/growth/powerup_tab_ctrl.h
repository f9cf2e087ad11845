#pragma once

#include "model/home/hint.h"
#include "net/data.h"
#include "units/growth/card_base_tab_ctrl.h"

namespace olvane {

class AttentionCtrl;
class Grid;
class GrowthTabButton;
class HintCtrl;
class Label;
class ScrollView;
class SelectCardCtrl;
class Sprite;
class Table;
struct UserItem;

// The orb power-up tab: feeds, experience items and skill items. The dragon tab derives from it.
class PowerupTabCtrl : public CardBaseTabCtrl {
  COMPONENT(PowerupTabCtrl, CardBaseTabCtrl);

 public:
  enum class TAB { Feed, PowerupItem, SkillupItem };

  static constexpr int SELECTABLE_COUNT = 20;
  static constexpr int GRID_LINE_COUNT = 4;
  static constexpr int GRID_BG_HIGHT = 40;

  PowerupTabCtrl();

  static bool IsBigSuccess(const Data& answer);

  POWERUP_CARD_TAB_STATE TabState() const override { return POWERUP_CARD_TAB_STATE::Powerup; }
  void Init(SELECT_TYPE openedWith, const Ref<PowerupPage>& page) override;
  void OnClickSelectBase() override;
  void SetTabActive(bool active) override;
  // The base and the feeds chosen for the next power-up.
  const Rec<IUserUnit>& ChosenBase() const { return baseUserUnit; }
  const Feeds& ChosenFeeds() const { return powerupFeedUserUnits; }

 protected:
  // The values in which the two tabs differ.
  struct Subject {
    bool isBeast;
    SELECT_TYPE cardSelectType;
    SELECT_TYPE feedCardsSelectType;
    const char* BaseSelectPagePath;
    const char* FeedSelectPagePath;
    Hint::PAGE feedHint;
    Hint::PAGE itemHint;
    const char* noCandidateText;
    const char* noBaseText;
    const char* noFeedText;
    const char* noBaseForItemText;
    const char* noBaseInItemRowText;
  };

  static constexpr int MAX_ITEM_USE = 100;

  virtual const Subject& GetSubject() const;
  virtual Feeds KeptFeeds() const;
  virtual RecList<IUserUnit> BaseCandidates() const;
  virtual Feeds FeedCandidates() const;
  // Shows the feeds, and all that follows from them.
  virtual void UpdateFeeds();
  // Once the checks have passed: asks if there is something to warn of, and else sends.
  virtual void ConfirmPowerup();
  virtual void Powerup();
  virtual void RequestFeeds();

  virtual RecList<UserItem> PowerupItems() const;
  virtual void InitSkillupItem();
  virtual int MaxUse(const UserItem& userItem) const { return MAX_ITEM_USE; }
  virtual void OnClickDecideUserItem(Rec<UserItem> userItem, int amount, std::int64_t skillId);

  void OpenConfirmation(std::vector<std::string> cautions);
  // Replaces the feeds with those that the server has chosen, if there are any.
  void TakeChosenFeeds(Feeds chosen);
  std::vector<std::int64_t> FeedIds() const;
  static RecList<UserItem> OwnedItems(const std::function<bool(const Item&)>& isWanted);

  Feeds powerupFeedUserUnits;

 private:
  void InitLayout();
  void UpdatePennyLabels();
  std::int64_t PennyNeeded() const;
  void SetFeeds(Feeds feeds);
  void ChangeTab(TAB tab);

  void OnClickFeedTab();
  void OnClickPowerupItemTab();
  void OnClickSkillupItemTab();
  void OnClickPowerupFeedCard();
  void OnClickPowerup();
  void AutoSelectPowerupFeedSetting();
  void AutoSelectPowerupFeed();
  void OnClickReset() { SetFeeds({}); }
  // Tells the player when there is none.
  bool RequireBase(const char* alert) const;

  void InitPowerupItem();
  void AddItemRows(const Ref<Table>& list, std::string_view prefix, RecList<UserItem> items);
  std::optional<std::string> CautionFor(const Item& item) const;
  void OnClickUseItem(Rec<UserItem> userItem, int amount);
  void OnClickShowSkillLimitHelp();

  Wired<ScrollView> scrollView{this, "scrollView"};
  Wired<Table> table{this, "table"};
  Wired<HintCtrl> hint{this, "hint"};
  Wired<SelectCardCtrl> selectCard{this, "selectCard"};
  // By `TAB`. The dragon tab has only the first two.
  WiredList<GrowthTabButton> subTabs{this, "subTab"};
  WiredList<SceneObject> subContents{this, "subContents"};

  Wired<Sprite> feedListBg{this, "feedListBg"};
  Wired<Grid> feedGrid{this, "feedGrid"};
  Wired<SceneObject> noFeedText{this, "noFeedText"};
  Wired<SceneObject> feedBar{this, "feedBar"};
  Wired<SceneObject> feedBarRoom{this, "feedBarRoom"};
  Wired<Label> myPennyLabel{this, "myPennyLabel"};
  Wired<Label> usePennyLabel{this, "usePennyLabel"};
  Wired<AttentionCtrl> attentionCtrl{this, "attention", Need::Optional};

  Wired<Table> powerupItemTable{this, "powerupItemTable"};
  Wired<SceneObject> noPowerupItemLabel{this, "noPowerupItemLabel"};
  Wired<Table> skillupItemTable{this, "skillupItemTable", Need::Optional};
  Wired<SceneObject> noSkillupItemLabel{this, "noSkillupItemLabel", Need::Optional};
  Wired<SceneObject> skillLimitHelpButton{this, "skillLimitHelpButton", Need::Optional};
};

}  // namespace olvane
