/*
 * Builds the home page over the slime field and keeps its counters in step with the player's
 * holdings. Init takes the prepared answer, finds the field, works out which rewards to hold back,
 * starts the counters, then branches into the tutorial or normal play and finally gathers the
 * components. Those share one list, which AfterInits, AlwaysUpdates and the two sync methods walk
 * in order. FollowHoldings rewrites the counters when records reload, gains settle or held rewards
 * are handed over, and the field reaches the page's widgets through Hud.
 */
#include "home/home_quest_page.h"

#include <cmath>

#include "assets/makeover_assets.h"
#include "base/format.h"
#include "common/banners/banner_ctrl.h"
#include "common/banners/home_banner_ctrl.h"
#include "engine/animation/animator.h"
#include "engine/content/template.h"
#include "engine/controls/bar.h"
#include "engine/controls/button.h"
#include "engine/widgets/label.h"
#include "framework/async_changer.h"
#include "framework/badge_ctrl.h"
#include "framework/text_operations.h"
#include "home/field/home_quest_ctrl.h"
#include "home/hud/exp_frame_ctrl.h"
#include "home/hud/home_dozuzu_ctrl.h"
#include "home/hud/home_footer_menu_ctrl.h"
#include "home/hud/home_recommend_component.h"
#include "home/hud/monthly_pack_manager.h"
#include "home/hud/news_button_ctrl.h"
#include "home/login/login_bonus_popup_ctrl.h"
#include "home/rewards/home_treasure_ctrl.h"
#include "model/core/answer.h"
#include "model/core/model_loader.h"
#include "model/dragon/dragon_battle_guerrilla.h"
#include "model/guildbattle/guild_battle_stamp.h"
#include "model/guildbattle/guild_battle_stamp_reward.h"
#include "model/guildbattle/user_guild_battle_stamp.h"
#include "model/home/home_banner.h"
#include "model/items/item_amount.h"
#include "model/preferences/setting_home.h"
#include "model/preferences/setting_scout.h"
#include "model/resources/bundle_asset.h"
#include "model/scout/scout_event.h"
#include "model/scout/scout_slime.h"
#include "model/user/user.h"
#include "shell/application/application_manager.h"
#include "shell/chrome/common_footer_ctrl.h"
#include "shell/chrome/common_header_ctrl.h"

namespace olvane {
namespace {

constexpr float COUNTER_SECONDS = 0.5f;
constexpr float COMPONENT_BEAT = 0.3f;

// Of the component that the event adds to the page; empty for none.
std::string_view EventTemplate(EventTermType eventType) {
  using enum EventTermType;
  // Event_Scout falls to the default, because AddScoutComponent builds that event's component from
  // a template of its own.
  switch (eventType) {
    case Event_Capture: return "CaptureEvent/CaptureEventInfoFrame";
    case Event_SpecialRuleBattle: return "SpecialRuleBattle/SpecialRuleBattleComponent";
    case Event_SpecialRewardBattle: return "SpecialRewardBattle/SpecialRewardBattleComponent";
    case Event_NormalGrandprix: return "HomeQuest/GuildRankingBattle/GuildRankingBattleComponent";
    case Event_RyugekiGrandprix: return "GuildRankingBattleWithEventKing/GuildRankingBattleWithEventKingComponent";
    case Event_King: return "GuildBattleEventKing/GuildBattleEventKingComponent";
    case Event_League: return "HomeQuest/GuildBattleEventLeague/GuildBattleEventLeagueComponent";
    case Event_DamageRanking: return "GuildBattleEventBravery/GuildBattleEventBravery";
    case Event_Raid: return "EventRaid/Home/RaidEventHomeUIRoot";
    case Event_Region: return "EventRegionBattle/GuildRegionBattleComponent";
    case Event_Tournament: return "EventTournamentBattle/GuildTournamentBattleComponent";
    default: return {};
  }
}

constexpr char LEVEL_REACHED[] = "EXP MAX";

// Held amounts read as the shop and the draws write them, with a comma in every three digits.
void ShowNumber(const Ref<SceneObject>& label, int value) {
  label->Get<Label>()->SetText(Extentions::ToCommaString(value));
}

// A full bar is a level reached and on its way to the server: it says that the bar is full rather than "EXP 100%",
// and promises no level that the header does not show yet.
void ShowExpPercent(const Ref<SceneObject>& label, int percent) {
  label->Get<Label>()->SetText(percent >= 100 ? std::string(LEVEL_REACHED) : Format("EXP {0}%", percent));
}

void ShowProgress(const Ref<SceneObject>& bar, float value) { bar->Get<Bar>()->SetValue(value); }

}  // namespace

DEFINE_COMPONENT(HomeQuestPage, ACTIONS(OnClickBoss, OnClickDevil, OnClickHomeMission, OnClickGuildBattle));

Routine HomeQuestPage::Init(Params param) {
  const Loaded loaded = Prepared<Loaded>(param);
  home = AnswerOf<HomeApi::InitAnswer>(loaded.answer);
  const EventTermType eventType = DetectEventTerm::GetEventTermType();

  // The order matters: InitCounters binds the bar's end callback to the field, so the field must
  // be there, and it reads the held-back amounts for its starting values, so those must be set.
  FindField();
  homeFooterMenuCtrl->Init(ApiCommon::GetGuerrillaInfos(loaded.answer));
  KeepBackRewardsToHand(*home);
  InitCounters();
  if (eventType == EventTermType::Event_Scout) AddScoutComponent(loaded);
  if (eventType == EventTermType::Event_Capture) {
    // Kept in a member until AddEventComponent hands them to the component it creates near the end
    // of this method.
    captureTextures = CaptureFieldComponent::GetAssetBundleTextures(loaded.skins);
  }
  DressField(loaded);
  initFrame();

  if (eventType == EventTermType::Event_TutorialInProgress) {
    initForTutorial();
  } else {
    co_await InitForPlay(home);
    if (ArgsOf<HomeQuestPage>(param).afterTutorial) field->CelebrateTheTutorialsLevels();
  }
  co_await InitBanners();
  ApplicationManager::GetItems(false);

  AddEventComponent(eventType);
  // Components on the page's own object join after those that the methods above have made;
  // disabled ones are left out and get none of the page's calls.
  for (const Ref<HomeQuestComponentBase>& own : Object()->GetAll<HomeQuestComponentBase>()) {
    if (own->Enabled()) components.push_back(own);
  }
  // Set last: before this the component list may still be incomplete, and Field() may still be
  // null.
  initialized = true;
}

void HomeQuestPage::FindField() {
  // A field already in the world is reused, and the template is instantiated only when none is
  // found. Both cases end with the same object name and with the treasure controller serving this
  // field.
  field = World::FindComponent<HomeQuestCtrl>();
  if (!field) field = Template::Load("HomeQuest/HomeCtrl2").Instantiate<HomeQuestCtrl>();
  field->Object()->SetName("HomeCtrl2");
  Get<HomeTreasureCtrl>()->Serve(*field);
}

void HomeQuestPage::InitCounters() {
  const Rec<User> me = User::Me();
  const float progress = me->ExpProgressValue();
  // Rounded down so that the label does not read full before the bar is: a progress of 0.996 gives
  // 99 and "EXP 99%", and only 1 or more gives the full text.
  expAsyncChanger->InitInt(static_cast<int>(std::floor(progress * 100)), COUNTER_SECONDS, ShowExpPercent);
  expBarAsyncChanger->InitFloat(progress, COUNTER_SECONDS, ShowProgress);
  expBarAsyncChanger->onEndChange = Bind(&*field, &HomeQuestCtrl::OnEndExpGaugeChange);
  pennyAsyncChanger->InitInt(ShownHolding(Item::Types::Penny), COUNTER_SECONDS, ShowNumber);
  gachaPAsyncChanger->InitInt(ShownHolding(Item::Types::Gachap), COUNTER_SECONDS, ShowNumber);
  jewelLabel->SetText(Extentions::ToCommaString(me->Amount(Item::Types::Jewel)));
  // Gold, gacha points and gems spent or won on a popup or another page are counted here at once.
  ModelLoader::Reloaded().Add(this, [this](const std::vector<std::string>&) { FollowHoldings(); });
  // The record counts the field's gains as soon as their sending is answered, before they stop being kept as unsent.
  ApplicationManager::GainsSettled().Add(this, Bind(this, &HomeQuestPage::FollowHoldings));
}

// Adds both sources, since each is handed over separately: with 5000 gold in fieldRewards and 3000
// in stampReward it gives 8000, and 3000 once the field's part is cleared. Other types give 0, as
// nothing of them is held back.
std::int64_t HomeQuestPage::KeptBack(Item::Types type) const {
  switch (type) {
    case Item::Types::Penny: return fieldRewards.penny + stampReward.penny;
    case Item::Types::Gachap: return fieldRewards.gachaP + stampReward.gachaP;
    case Item::Types::Potion: return fieldRewards.powder + stampReward.powder;
    default: return 0;
  }
}

std::int64_t HomeQuestPage::ShownHolding(Item::Types type) const {
  const Rec<User> me = User::Me();
  // Meant for Penny and Gachap alone, as another type would have the saved gacha points added to
  // it. With 10000 gold on record, 200 saved on the device and 8000 kept back, the counter shows
  // 2200.
  const int saved = type == Item::Types::Penny ? Setting::Home::SavedPenny() : Setting::Home::SavedGachaP();
  return me->Amount(type) + saved - KeptBack(type);
}

void HomeQuestPage::RewardsToHand::Add(OptionalId itemId, int amount) {
  // Amounts add up, so two rewards of one item count together. Other items, jewels included, are
  // not tracked, and the jewel label shows the recorded amount in full.
  if (itemId == static_cast<std::int64_t>(Item::Types::Penny)) penny += amount;
  if (itemId == static_cast<std::int64_t>(Item::Types::Gachap)) gachaP += amount;
  if (itemId == static_cast<std::int64_t>(Item::Types::Potion)) powder += amount;
}

// The server pays a guild battle's rewards, and the box that its stamp reached, with the answer that brings them; the
// counters take each in once the field or the stamp card has handed it out: the gold had grown by the 5000 and the
// 3000 before either was shown.
void HomeQuestPage::KeepBackRewardsToHand(const HomeApi::InitAnswer& home) {
  // Cleared first, so that the early return holds nothing back. When there are login rewards,
  // InitForPlay does not start the guild battle's showing, and amounts held back for it would
  // leave the counters short.
  fieldRewards = stampReward = {};
  if (!home.UserLoginRewards.empty() || home.GuildBattleRewards.empty()) return;
  for (const Rec<ItemAmount>& reward : home.GuildBattleRewards) fieldRewards.Add(reward->ItemId, reward->Amount);
  if (const Rec<UserGuildBattleStamp>& stamp = home.UserGuildBattleStamp) {
    if (const auto box = stamp->CurrentGuildBattleStampReward()) stampReward.Add(box->ItemId, box->Amount);
  }
}

void HomeQuestPage::HandOver(RewardsToHand& rewards) {
  // The argument is one of the page's two reward members, cleared in place before the counters are
  // refreshed. Handing over a fieldRewards of 5000 gold thus raises the gold counter's target by
  // 5000.
  rewards = {};
  FollowHoldings();
}

void HomeQuestPage::FollowHoldings() {
  const Rec<User> me = User::Me();
  // Without a user record the counters keep what they show.
  if (!me) return;
  pennyAsyncChanger->SetValueInt(ShownHolding(Item::Types::Penny));
  gachaPAsyncChanger->SetValueInt(ShownHolding(Item::Types::Gachap));
  // Powder does not go through ShownHolding, which would add the saved gacha points to it; only
  // the kept-back part is taken off.
  powderCountLabel->SetText("x" +
                            Extentions::ToCommaString(me->Amount(Item::Types::Potion) - KeptBack(Item::Types::Potion)));
  jewelLabel->SetText(Extentions::ToCommaString(me->Amount(Item::Types::Jewel)));
}

Routine HomeQuestPage::InitForPlay(Rec<HomeApi::InitAnswer> home) {
  initFreePowderBadge();
  // One entry hands out either the login rewards or those of the guild battle.
  const bool hasLoginRewards = !home->UserLoginRewards.empty();
  if (hasLoginRewards) Get<LoginBonusPopupCtrl>()->SetLoginRewards(home->UserLoginRewards);
  if (!home->NativeBanners.empty()) initRecommendComponent(home->NativeBanners);
  nativeLandingPages = home->NativeLandingPages;
  const auto monthlyPack = SceneObject::Create("MonthlyPackManager", Root())->AddComponent<MonthlyPackManager>();
  monthlyPack->Init(Dozuzu());
  components.push_back(monthlyPack);

  // Waited for here, so that the rewards, the walk and the quest begin after the hero and
  // background are set up.
  co_await field->InitHeroAndBg();
  newsButton->Init();
  if (!hasLoginRewards && !home->GuildBattleRewards.empty()) {
    // Stored rather than awaited, so the rest of the setup goes on while the notices can still
    // wait for it. The walk-around is not started here in this case.
    guildBattleRewards = showGuildBattleRewards(home);
  } else {
    field->PlayHeroWalkAround();
  }
  if (GuildBattleStamp::CurrentGuildBattleStamp() && !DetectEventTerm::IsHomeEventTerm()) {
    battleJoinStampComponent->Object()->SetActive(true);
    battleJoinStampComponent->Init();
    components.push_back(battleJoinStampComponent);
  }
  field->StartQuest();
  co_return;
}

void HomeQuestPage::initForTutorial() {
  // Resets the saved partition, gains and hunt count, so that amounts left from earlier play are
  // no longer added to the holdings by ShownHolding.
  Setting::Home::SetCurrentPartitionId(0);
  Setting::Home::SetSavedExp(0);
  Setting::Home::SetSavedGachaP(0);
  Setting::Home::SetSavedPenny(0);
  Setting::Home::SetSavedSlimeHuntCount(0);

  CommonHeaderCtrl::Hide();
  CommonFooterCtrl::Hide();
  // The element type is spelled out because the list mixes wired members with plain references,
  // from which no common type would be deduced.
  for (const Ref<SceneObject>& part : std::initializer_list<Ref<SceneObject>>{
           freePowderBadgeCtrl->Object(), campaignBanner->Object(), newsButton->Object(), BattleButton, marquee,
           BossButton, DevilButton, MissionButton, PowderButton->Object(), ButtonLeft, ButtonRight,
           fieldChangeTrigger}) {
    part->SetActive(false);
  }

  field->DisableTouchCtrl();
  field->InitHeroAndBg();
  field->StartQuest();
  field->PlayHeroWalkAround();
  field->AddTutorialSlimes();
}

void HomeQuestPage::initRecommendComponent(RecList<Banner> banners) {
  const auto recommend = Template::Load("HomeQuest/RecommendFrame").Instantiate<HomeRecommendComponent>(Root());
  recommend->Init();
  recommend->SetBanners(std::move(banners));
  components.push_back(recommend);
}

Routine HomeQuestPage::InitBanners() {
  campaignBanner->UpdateBanner(HomeBanner::UserBanners());
  // With a published banner the page's Init waits for the banner's setup; with none the rotation
  // banner is switched off.
  if (const Rec<Banner> banner = HomeBanner::SamplePublished(Banner::KIND::HomeRotation)) {
    co_await homeBannerCtrl->Init(banner);
  } else {
    homeBannerCtrl->DisableBanner();
  }
}

// The scout event's component comes first, with its panels from the event's bundle.
void HomeQuestPage::AddScoutComponent(const Loaded& loaded) {
  const Rec<ScoutEvent> event = ScoutEvent::CurrentEvent();
  if (!event) return;
  // The saved scout data belongs to one event. A different id resets it, and the new id is written
  // after the reset, so that the next entry during the same event finds a match and keeps the
  // data.
  if (Setting::ScoutEvent::SavedDataEventId() != event->Id) {
    Setting::ScoutEvent::Reset();
    Setting::ScoutEvent::SetSavedDataEventId(static_cast<int>(event->Id));
  }
  const Template source = Template::Find(ScoutGateComponent::TEMPLATE);
  if (!source) return;
  scoutComponent = source.Instantiate<ScoutGateComponent>(Root());
  // Handed over before the panels are asked for below, since they come from this bundle.
  if (loaded.scoutAssets) scoutComponent->SetAssetBundle(loaded.skins, loaded.scoutAssets);
  scoutComponent->Init();
  if (const Template panel = scoutComponent->GetUiSceneObject()) {
    scoutComponent->SetInfoRootUi(panel.Instantiate(Root()));
  }
  if (const Template panel = scoutComponent->GetBonusTimerSceneObject()) {
    scoutComponent->SetBonusTimer(panel.Instantiate(Root()));
  }
  // Called once by hand so that the component is up to date at once; the regular beat starts only
  // after all components have had their AfterInit.
  scoutComponent->AlwaysUpdate();
  // The front place also means that AfterInits finishes this component before it starts another.
  components.insert(components.begin(), scoutComponent);
}

void HomeQuestPage::AddEventComponent(EventTermType eventType) {
  const std::string_view path = EventTemplate(eventType);
  // An event without a path, or whose template is not found, adds nothing, and the page goes on
  // without it.
  const Template source = path.empty() ? nullptr : Template::Find(path);
  if (!source) return;

  const auto component = source.Instantiate<HomeQuestComponentBase>(Root());
  component->Init();
  // Only the capture event's component takes the pictures that Init set aside; for another
  // component the lookup gives null and the step is skipped.
  if (const Ref<CaptureFieldComponent> capture = component->Object()->Get<CaptureFieldComponent>()) {
    capture->InitAssetBundle(captureTextures);
  }
  components.push_back(component);
}

Routine HomeQuestPage::AfterInits(Rec<HomeApi::InitAnswer> home) {
  // Hosted here, since a component may be hidden, or hide itself.
  for (const Ref<HomeQuestComponentBase>& component : components) co_await component->AfterInit(home).HostOn(this);
}

Routine HomeQuestPage::AlwaysUpdates() {
  // Has no end of its own. The first pass runs at once, and the wait lies outside the inner loop,
  // so the list may change between two beats but not during one.
  while (true) {
    for (const Ref<HomeQuestComponentBase>& component : components) component->AlwaysUpdate();
    co_await Seconds(COMPONENT_BEAT);
  }
}

void HomeQuestPage::SyncComponents() {
  for (const Ref<HomeQuestComponentBase>& component : components) component->Sync();
}

void HomeQuestPage::PostSyncComponents(const Data& answer) {
  for (const Ref<HomeQuestComponentBase>& component : components) component->PostSync(answer);
}

HomeFieldHud HomeQuestPage::Hud() {
  // Built anew on each call: the three amounts to hand are a snapshot that does not follow a later
  // HandOver, so a caller that needs current ones must ask again.
  return {.root = Root(),
          .expAsyncChanger = expAsyncChanger,
          .expBarAsyncChanger = expBarAsyncChanger,
          .pennyAsyncChanger = pennyAsyncChanger,
          .gachaPAsyncChanger = gachaPAsyncChanger,
          .pennyToHand = fieldRewards.penny + stampReward.penny,
          .gachaPToHand = fieldRewards.gachaP + stampReward.gachaP,
          .powderToHand = KeptBack(Item::Types::Potion),
          .powderCountLabel = powderCountLabel,
          .PowderButton = PowderButton,
          .MaxSlimeCountBalloon = MaxSlimeCountBalloon};
}

void HomeQuestPage::FieldFocus(bool isFocus) { homeFieldAnimator->SetBool("is_focus", isFocus); }

void HomeQuestPage::ChangeBanner(const Rec<Banner>& banner) { homeBannerCtrl->ChangeBanner(banner); }

Ref<HomeDozuzuCtrl> HomeQuestPage::Dozuzu() const { return Get<HomeDozuzuCtrl>(); }

Ref<ExpFrameCtrl> HomeQuestPage::ExpFrame() const { return Get<ExpFrameCtrl>(); }

bool HomeQuestPage::ShowExpFrame() { return ExpFrame()->Show(); }

bool HomeQuestPage::HideExpFrame() { return ExpFrame()->Hide(); }

bool HomeQuestPage::IsExpFrameVisible() { return ExpFrame()->IsVisible(); }

void HomeQuestPage::ShowLevelup(const Rec<Present>& reward, int levelsGained) {
  // The cut-in is called without a level here, unlike in ShowLevelReached, and the message follows
  // with the reward and the number of levels gained.
  Dozuzu()->LevelupCutin();
  Dozuzu()->LevelupDozuzu(reward, levelsGained);
}

// The level is passed along because the player's record does not hold it yet.
void HomeQuestPage::ShowLevelReached(int level) { Dozuzu()->LevelupCutin(level); }

}  // namespace olvane
