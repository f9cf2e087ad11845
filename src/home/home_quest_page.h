#pragma once

#include <memory>
#include <vector>

#include "events/campaigns/screens.h"
#include "home/field/event_components.h"
#include "home/field/ihome_field_page.h"
#include "model/events/detect_event_term.h"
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
  // With this key, the entry does without home/init.
  static constexpr char PARAM_KEY_FROM_BOSS[] = "ParamFromBoss";
  // What the counters keep back of the gold or the gacha points until the field or the stamp card hands it out.
  std::int64_t KeptBack(Item::Types type) const;
  static constexpr char PARAM_KEY_FORCE_OPEN_PANEL_MISSION[] = "force_open_panel_mission";
  static constexpr char PARAM_FROM_EVENTSCOUT_SCENE_KEY[] = "ParamFromEventScoutScene";
  static constexpr char PARAM_SCOUT_ASSETS_KEY[] = "param_scout_assets_key";
  static constexpr char PARAM_HOME_IS_SHOW_NEXT_REWARD_KEY[] = "ParamScoutEventHomeReward";
  // What one step of the entry leaves for the next.
  static constexpr char PARAM_KEY_ASSETS_LIST[] = "param_assets_list_key";
  static constexpr char PARAM_KEY_MAKEOVER_ASSETS_FOR_BG[] = "makeover_assets";
  static constexpr char PARAM_KEY_NATIVE_LANDING_PAGES[] = "native_landing_pages";
  // Of the answer of home/init.
  static constexpr char PARAM_KEY_GUILD_BATTLE_REWARDS[] = "guild_battle_rewards";
  static constexpr char PARAM_KEY_GUILD_BATTLE_WIN_KIND[] = "guild_battle_win_kind";
  static constexpr char PARAM_KEY_USER_GUILD_BATTLE_STAMP[] = "user_guild_battle_stamp";
  // Of the powder popup.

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

 private:
  // Before the page exists.
  Coroutine<bool> LoadMakeovers(ChangeParams param);
  Coroutine<bool> RequestHomeData(ChangeParams param);
  Routine RedirectIfFromScoutScene(ChangeParams param);
  void AddScoutComponent(const Params& param);
  void DisposeAssets();

  // Setting up.
  void FindField();
  void InitCounters();
  void FollowHoldings();
  std::int64_t ShownHolding(Item::Types type) const;
  struct RewardsToHand {
    std::int64_t penny = 0;
    std::int64_t gachaP = 0;
    void Add(OptionalId itemId, int amount);
  };
  void KeepBackRewardsToHand(const Data& answer);
  void HandOver(RewardsToHand& rewards);
  void DressField(const Params& param);
  void initSlime(const std::vector<std::shared_ptr<MakeoverAssets>>& skins);
  void init2dbgForMakeover(MakeoverAssets& skin);
  Routine InitForPlay(Params param, Data answer);
  void initForTutorial();
  void initRecommendComponent(RecList<Banner> banners);
  Routine InitBanners();
  void AddEventComponent(EventTermType eventType);

  // After the entry.
  Coroutine<bool> ShowNotices(Params param);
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
  Routine showGuildBattleRewards(Data answer);
  Routine AfterInits(Data data);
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
