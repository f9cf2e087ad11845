#pragma once

#include "engine/widgets/picture.h"
#include "framework/ks_strings.h"
#include "model/items/user_item.h"
#include "units/growth/list_tab_ctrl.h"

namespace olvane {

struct InheritKind;

// Puts a skill of a feed orb into an inherit slot of the base orb, for gold and one item.
class BaseInheritTabCtrl : public ListTabCtrl {
  COMPONENT(BaseInheritTabCtrl, ListTabCtrl);

 public:
  void Init(SELECT_TYPE openedWith, const Ref<PowerupPage>& page) override;
  void OnClickSelectBase() override;
  void OpenInheritFeedCardSelect();
  void OnClickInherit(Rec<UserCardSkill> skill);
  // Shows the feed and its skills anew, after its lock may have changed.
  Routine Reposition();
  void OnClickSkillDictionary();
  void OnClickExchangePage();

 protected:
  // What differs between inheriting and re-inheriting in values only.
  struct Subject {
    const InheritKind& kind;
    Item::Types item;
    SELECT_TYPE baseSelectType;
    SELECT_TYPE feedSelectType;
    Hint::PAGE hint;
    const char* baseSelectPage;
    const char* feedSelectPage;
    const char* noBaseText;
    const char* noSkillText;
    bool usesUpFeed;
    Rec<UserCard> (*keptFeed)();
    Rec<UserItem> (*findItem)();
    RecList<UserCard> (UserCard::*feeds)() const;
    Skills (UserCard::*skillsOf)(const Rec<UserCard>& feed) const;
  };

  Rec<UserCard> inheritFeedUserCard;
  Rec<UserItem> InheritUserItem() const { return GetSubject().findItem(); }

 private:
  virtual const Subject& GetSubject() const = 0;
  virtual void ShowRules() = 0;
  virtual std::string NoItemText() const = 0;
  // Alerts, and is false, while a guild battle forbids the change.
  virtual bool CheckDeckLock() const = 0;
  virtual void Inherit(Rec<UserCardSkill> skill, Rec<UserCardSkill> slot) = 0;

  void ShowItem();
  void ShowFeed();
  bool CheckItem() const { return Check(bool(InheritUserItem()), NoItemText()); }

  Wired<Picture> itemTexture{this, "itemTexture"};
  Wired<Label> itemNameLabel{this, "itemNameLabel"};
  Wired<Label> itemCountLabel{this, "itemCountLabel"};
  Wired<SceneObject> feedBelt{this, "feedBelt"};
  Wired<SceneObject> skillBelt{this, "skillBelt"};
  // The feed's panel and its skill rows.
  std::vector<Ref<SceneObject>> feedRows;
};

// Takes any skill that the feed can use, and uses the feed up.
class InheritTabCtrl : public BaseInheritTabCtrl {
  COMPONENT(InheritTabCtrl, BaseInheritTabCtrl);

 public:
  POWERUP_CARD_TAB_STATE TabState() const override { return POWERUP_CARD_TAB_STATE::Inherit; }

 private:
  const Subject& GetSubject() const override;
  void ShowRules() override;
  std::string NoItemText() const override { return KsStrings::CARD_NO_INHERIT_ITEM; }
  bool CheckDeckLock() const override;
  void Inherit(Rec<UserCardSkill> skill, Rec<UserCardSkill> slot) override;
};

// Moves a skill that the feed has itself inherited. The feed stays, so it may stand in a deck or be locked.
class ReInheritTabCtrl : public BaseInheritTabCtrl {
  COMPONENT(ReInheritTabCtrl, BaseInheritTabCtrl);

 public:
  POWERUP_CARD_TAB_STATE TabState() const override { return POWERUP_CARD_TAB_STATE::ReInherit; }

 private:
  const Subject& GetSubject() const override;
  void ShowRules() override;
  std::string NoItemText() const override;
  bool CheckDeckLock() const override;
  void Inherit(Rec<UserCardSkill> skill, Rec<UserCardSkill> slot) override;
};

}  // namespace olvane
