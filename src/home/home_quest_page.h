#pragma once

#include <memory>
#include <vector>

#include "events/campaigns/screens.h"
#include "home/field/event_components.h"
#include "home/field/ihome_field_page.h"
#include "home/screens.h"
#include "model/events/detect_event_term.h"
#include "model/home/home_api.h"
#include "model/home/home_reward.h"
#include "model/items/item.h"
#include "net/data.h"
#include "shell/pages/base_page.h"
#include "shell/pages/page_roles.h"

namespace olvane {

class Animator;
class BadgeCtrl;
class BannerCtrl;
class ExpFrameCtrl;
class HomeBannerCtrl;
class HomeDozuzuCtrl;
class HomeFooterMenuCtrl;
class HomeQuestComponentBase;
class HomeQuestCtrl;
class IAssets;
class NewsButtonCtrl;
class MakeoverAssets;

// The hub of the game: the buttons and counters over the slime field, and all that greets the player on the way in.
// Every entry builds a new one.
class HomeQuestPage : public BasePage, public IHomePage, public IHomeFieldPage {
  COMPONENT(HomeQuestPage, BasePage);

 public:
  using ParamFromTitle = ScreenOf<HomeQuestPage>::ParamFromTitle;
  // What the counters keep back of the gold, the gacha points or the powder until the field or the stamp card hands it
  // out.
  std::int64_t KeptBack(Item::Types type) const;

  Coroutine<bool> BeforeInit(ChangeParams param) override;
  Routine Init(Params param) override;
  Routine AfterInit(Params param) override;
  void StartBGM() override;
  void StartExit() override;
  BG_KIND GetBgKind() const override { return BG_KIND::None; }

  static void PlayNormalBGM();
  bool Initialized() const { return initialized; }
  const std::vector<Ref<HomeQuestComponentBase>>& Components() const { return components; }
  // Null before `Init`.
  const Ref<HomeQuestCtrl>& Field() const { return field; }
  Ref<HomeDozuzuCtrl> Dozuzu() const;
  Ref<ExpFrameCtrl> ExpFrame() const;
  Routine openTreasureBox(HomeReward homeReward);

  // The buttons do nothing while this holds.
  bool IsUIActionBlock() const override;
  void OnClickBoss();
  void OnClickDevil();
  void OnClickHomeMission();
  void OnClickGuildBattle();
  void OnClickNews();
  void OnClickPowder() override;

  // The tutorial brings the buttons in one by one.
  void ActiveFooterButton();
  void ActiveBossButton() { BossButton->SetActive(true); }
  void ActiveRightButton() { ButtonRight->SetActive(true); }
  void HideRightButton() { ButtonRight->SetActive(false); }
  void ActiveLeftButton() { ButtonLeft->SetActive(true); }
  void HideLeftButton() { ButtonLeft->SetActive(false); }

  HomeFieldHud Hud() override;
  void FieldFocus(bool isFocus) override;
  void ChangeBanner(const Rec<Banner>& banner) override;
  void SetIsResignAndGotoGuildPage(bool value) override { isResignAndGotoGuildPage = value; }
  void SyncComponents() override;
  void PostSyncComponents(const Data& answer) override;
  bool ShowExpFrame() override;
  bool HideExpFrame() override;
  bool IsExpFrameVisible() override;
  void ShowLevelup(const Rec<Present>& reward, int levelsGained) override;
  void ShowLevelReached(int level) override;

 private:
  using Args = ScreenOf<HomeQuestPage>::Args;
  // What the entry fetches before the page exists: the seasonal skins, the scout's bundle in its term, and the answer
  // of home/init, which an entry from the boss does without.
  struct Loaded {
    std::vector<std::shared_ptr<MakeoverAssets>> skins;
    std::shared_ptr<MakeoverAssets> backgroundSkin;
    std::shared_ptr<IAssets> scoutAssets;
    Data answer;
  };

  // Before the page exists.
  Coroutine<bool> LoadMakeovers(ChangeParams param, Args args, std::shared_ptr<Loaded> loaded);
  Coroutine<bool> RequestHomeData(ChangeParams param, Args args, std::shared_ptr<Loaded> loaded);
  Routine RedirectIfFromScoutScene(ChangeParams param, Args args);
  void AddScoutComponent(const Loaded& loaded);
  void DisposeAssets();

  // Setting up.
  void FindField();
  void InitCounters();
  void FollowHoldings();
  std::int64_t ShownHolding(Item::Types type) const;
  struct RewardsToHand {
    std::int64_t penny = 0;
    std::int64_t gachaP = 0;
    std::int64_t powder = 0;
    void Add(OptionalId itemId, int amount);
  };
  void KeepBackRewardsToHand(const HomeApi::InitAnswer& home);
  void HandOver(RewardsToHand& rewards);
  void DressField(const Loaded& loaded);
  void initSlime(const std::vector<std::shared_ptr<MakeoverAssets>>& skins);
  void init2dbgForMakeover(MakeoverAssets& skin);
  Routine InitForPlay(Rec<HomeApi::InitAnswer> home);
  void initForTutorial();
  void initRecommendComponent(RecList<Banner> banners);
  Routine InitBanners();
  void AddEventComponent(EventTermType eventType);

  // After the entry.
  Coroutine<bool> ShowNotices(Args args);
  Coroutine<bool> playMovieIfExist(bool onlyPresent);
  // Until the popup is closed.
  static Routine UntilGone(Ref<SceneObject> popup);
  Routine ShowEventStory();
  Routine ShowHomeInfoPopups(RecList<Banner> landingPages);
  Routine ShowHomeInfoPopup(Rec<Banner> banner);
  Routine notificationUrgePermissionPopupForIOS();
  Routine ShowGradeEffect();
  Routine showRatingEffect();
  Routine registerRestoreDataAndroid();
  Routine showGuildBattleRewards(Rec<HomeApi::InitAnswer> home);
  Routine AfterInits(Rec<HomeApi::InitAnswer> home);
  Routine AlwaysUpdates();

  // Buttons, badges and the rookie frame.
  Routine powderImpl();
  void OnPowderUsed();
  Routine initFreePowderBadge();
  void setFreePowderBadge();
  Routine initFrame();

  Wired<AsyncChanger> expAsyncChanger{this, "expLabel"};
  Wired<AsyncChanger> expBarAsyncChanger{this, "expBar"};
  Wired<AsyncChanger> pennyAsyncChanger{this, "pennyLabel"};
  Wired<AsyncChanger> gachaPAsyncChanger{this, "gachaPLabel"};
  Wired<HomeFooterMenuCtrl> homeFooterMenuCtrl{this, "footerMenu"};
  Wired<Animator> homeFieldAnimator{this, "fieldControls"};
  Wired<NewsButtonCtrl> newsButton{this, "news"};
  Wired<SceneObject> marquee{this, "marqueeWindow"};
  Wired<BannerCtrl> campaignBanner{this, "campaignBanner"};
  Wired<HomeQuestComponentBase> battleJoinStampComponent{this, "battleJoinStampComponent"};
  Wired<HomeBannerCtrl> homeBannerCtrl{this, "homeBanner"};
  Wired<SceneObject> BossButton{this, "bossButton"};
  Wired<SceneObject> DevilButton{this, "countdownPresentButton"};
  Wired<SceneObject> MissionButton{this, "missionButton"};
  Wired<SceneObject> BattleButton{this, "homeBattleButton"};
  Wired<SceneObject> ButtonLeft{this, "leftArrow"};
  Wired<SceneObject> ButtonRight{this, "rightArrow"};
  Wired<SceneObject> fieldChangeTrigger{this, "fieldChangeTrigger"};
  Wired<Button> PowderButton{this, "powderButton"};
  Wired<Label> powderCountLabel{this, "powderCountLabel"};
  Wired<Label> jewelLabel{this, "jewelLabel"};
  Wired<SceneObject> MaxSlimeCountBalloon{this, "maxSlimeCountBalloon"};
  Wired<BadgeCtrl> freePowderBadgeCtrl{this, "freePowderBadge"};
  Wired<SceneObject> rookieFreeBadge{this, "rookieFreeBadge"};
  Wired<Label> rookieFreeCountLavel{this, "rookieFreeCountLabel"};
  Wired<SceneObject> rookieFrame{this, "rookieFrame"};
  Wired<SceneObject> rookieFrameBg{this, "rookieFrameBg"};
  Wired<SceneObject> rookieExpLabel{this, "rookieExpLabel"};
  Wired<SceneObject> rookieBonusLimit{this, "rookieBonusLimit"};
  Wired<Label> rookieLimitLabel{this, "rookieLimitLabel"};

  Ref<HomeQuestCtrl> field;
  // The answer of the entry's home/init; empty for an entry from the boss, and in the tutorial.
  Rec<HomeApi::InitAnswer> home;
  // The capture event's seasonal pictures, taken before the skins are let go.
  CaptureFieldComponent::Textures captureTextures;
  Ref<ScoutGateComponent> scoutComponent;
  // The pages of ours that home/init asks to show once the home is up.
  RecList<Banner> nativeLandingPages;
  std::vector<Ref<HomeQuestComponentBase>> components;
  // The box of a finished guild battle, which the notices wait for.
  Routine guildBattleRewards;
  // What the holdings already count that the field or the stamp card has yet to hand out.
  RewardsToHand fieldRewards;
  RewardsToHand stampReward;
  // Of the prototype, while its `BeforeInit` runs.
  std::vector<std::shared_ptr<IAssets>> UnloadAssetsOnError;
  bool initialized = false;
  bool isResignAndGotoGuildPage = false;
};

}  // namespace olvane
