/*
 * Runs the scout scene as a state machine over m_pageState. BeforeInit checks that an event is
 * running and loads the bundle and skins; Init takes the templates and textures out of them, hands
 * these to the view controllers and picks the first state. From there two drivers share the state:
 * GoNext makes the steps that follow from a call, and MainLoop makes the ones that need waiting,
 * such as the wipes. A touch can cut the drop short by setting the state directly. The scene ends
 * with a change to the home, shop or title page.
 */
#include "events/scout/scout_page.h"

#include "assets/assets_factory.h"
#include "assets/makeover_assets.h"
#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/input/touches.h"
#include "engine/scene/scene_object.h"
#include "events/scout/scout_data_bridge.h"
#include "events/scout/scout_drop_views.h"
#include "events/scout/scout_talk_view.h"
#include "framework/debug.h"
#include "framework/web_page_urls.h"
#include "home/screens.h"
#include "model/resources/bundle_asset.h"
#include "model/scout/scout_api.h"
#include "model/scout/scout_event.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/overlays/block_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/sound/audio_manager.h"
#include "shell/sound/bgm_names.h"
#include "startup/title/screens.h"
#include "store/shop/screens.h"

namespace olvane {
namespace {

// How long BeforeEncounter waits after starting the wipe before it takes the touchdown view away.
// Set shorter than the clip, it would let the player see the view vanish.
constexpr float WIPE_IN_SECONDS = 0.8f;
constexpr float TALK_ENTER_SECONDS = 1;
constexpr float HOME_WIPE_SECONDS = 0.5f;

const char* NameOf(ScoutPageState state) {
  // Indexed by the enum's value, so the order must follow ScoutPageState: Touchdown = 2 reads
  // NAMES[2]. A new state needs its name at the same position, or the lookup gives a wrong name or
  // runs past the end.
  static constexpr const char* NAMES[] = {"Start", "Drop", "Touchdown", "BeforeEncounter", "Encounter", "BeforeTalk",
                                          "Talk",  "Wait", "End"};
  return NAMES[static_cast<int>(state)];
}

// The home that the scene goes back to, which cannot send the player back here.
constexpr ScreenOf<HomeQuestPage>::Args FROM_SCOUT_SCENE{.fromScoutScene = true};

// Gives each controller a scene object of its own, made without a parent; Init hangs them under
// the page afterwards.
template <class T>
Ref<T> MakeController(const char* name) {
  const Ref<SceneObject> object = SceneObject::Create(name);
  return object->AddComponent<T>();
}

}  // namespace

DEFINE_COMPONENT(ScoutPage, ACTIONS(PlayEnterEnemyBGM));

const std::vector<std::string>& ScoutPage::TalkTemplateNames() {
  // Built at the first call and kept for the program's life, so the returned reference stays
  // valid.
  static const std::vector<std::string> names = {ATTACK,        FAIL,        GREAT_SUCCESS,  ONEMORE,
                                                 SUCCESS,       UI_ROOT,     POPUP_TUTORIAL, POPUP_CANCEL,
                                                 POPUP_STAMINA, GION_NORMAL, GION_CRITICAL,  RESULT_REWARD};
  return names;
}

// Returns true only after Prepare has stored the loaded assets, which Init then relies on. Each
// false path has to clean up what it loaded before.
Coroutine<bool> ScoutPage::BeforeInit(ChangeParams param) {
  Debug::Log("ScoutPage.BeforeInit() start ");
  if (!ScoutEvent::CurrentEvent()) {
    // The redirect is declared before the dialog is awaited, and the change to the home page
    // starts only once the player has closed the dialog.
    Redirect(*param);
    co_await Ended(KsDialogManager::ShowDialog("イベントは終了しました"));
    PageManager::GoScene<HomeQuestPage>(
        {}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = true, .addHistory = false});
    co_return false;
  }
  Debug::Log(" ================= Event Scout AssetBundle Load Start ================= ");
  const std::optional<MakeoverAssets::List> skins = co_await MakeoverAssets::LoadAllInTerm();
  // An empty optional means that loading failed. A list without entries is a valid answer and goes
  // on.
  if (!skins) {
    Log::Warning(" ============= AssetBundle For MakeOver  error   =========== ");
    co_return false;
  }
  const Rec<BundleAsset> row = BundleAsset::FindBundleAssetByString(BundleAsset::EVENT_SCOUT_PATH);
  const std::shared_ptr<SimpleAssets> assets = co_await AssetsFactory::LoadFromCacheOrDownLoadByBundleAsset(row);
  if (!assets) {
    Log::Warning(" ================= Event Scout AssetBundle Load Error ================= ");
    // The skins are already loaded here and Init will not run to dispose of them, so this path
    // must do it.
    MakeoverAssets::DisposeAssetsList(*skins);
    co_return false;
  }
  Prepare(*param, Loaded{std::static_pointer_cast<IAssets>(assets), *skins});
  co_return true;
}

Routine ScoutPage::Init(Params param) {
  Debug::Log("ScoutPage.Init() start ");
  co_await Base::Init(param);

  m_DataBridge = MakeController<ScoutDataBridge>("ScoutDataBridge");
  m_TalkViewCtrl = MakeController<ScoutTalkViewCtrl>("ScoutTalkViewCtrl");
  m_TouchDownViewCtrl = MakeController<ScoutTouchDownViewCtrl>("ScoutTouchdownViewCtrl");
  m_DropViewCtrl = MakeController<ScoutDropViewCtrl>("ScoutDropViewCtrl");
  for (const Ref<SceneObject>& controller :
       {m_DataBridge->Object(), m_TalkViewCtrl->Object(), m_TouchDownViewCtrl->Object(), m_DropViewCtrl->Object()}) {
    controller->SetParent(Object());
  }
  m_DataBridge->Init();
  m_DataBridge->m_goHome_delegate.Add(this, [this] { GoHomeWithFadeIn(); });
  const std::vector<std::string> wordNames = ScoutDataBridge::GetAllScoutWordTextureNames();

  // A local copy that lives in the coroutine until Init ends. The two references below and the
  // lambda, which captures by reference, depend on it.
  const Loaded loaded = Prepared<Loaded>(param);
  const std::shared_ptr<IAssets>& assets = loaded.assets;
  const MakeoverAssets::List& skins = loaded.skins;
  const auto load = [&](ScoutTemplates& table, const std::string& name) {
    Debug::Log("ScoutPage: init for " + name);
    // Stores the result under the name even when it is empty, whereas the word textures below are
    // stored only when found.
    table[name] = MakeoverAssets::LoadSceneObjectMakeoverOrDefault(name, skins, assets);
  };
  for (const char* name : {DROP_VIEW, TOUCHDOWN_VIEW, TALK_VIEW, FALL_ITEM}) load(viewTemplates, name);
  for (const char* name : {GET_ITEM, GET_SP}) load(dropTemplates, name);
  for (const std::string& name : TalkTemplateNames()) load(talkTemplates, name);
  for (const std::string& word : wordNames) {
    // An empty word would otherwise ask for textures called "_s" and "_l". A word "abc" asks for
    // "abc_s" and "abc_l".
    if (word.empty()) continue;
    for (const std::string& name : {word + "_s", word + "_l"}) {
      if (const auto texture = MakeoverAssets::LoadTextureMakeoverOrDefault(name, skins, assets)) {
        wordTextures[name] = texture;
      }
    }
  }
  // The wipe may be absent. slimeWipe then stays empty and FadeIn and FadeOut do nothing, but the
  // waits around them still run, so the scene keeps its timing.
  const Template wipe = MakeoverAssets::LoadSceneObjectMakeoverOrDefault(SLIME_WIPE, skins, assets);
  if (wipe) {
    const Ref<SceneObject> made = wipe.Instantiate(Object());
    made->SetLocalScale(1);
    made->SetLocalPosition(Vec3(0));
    slimeWipe = made->GetInChildren<Animator>(Inactive::Include);
    if (const auto hook = made->GetInChildren<ScoutWipe>(Inactive::Include)) hook->Init(this);
  }
  popupInfoBuy = MakeoverAssets::LoadSceneObjectMakeoverOrDefault(POPUP_INFO_BUY, skins, assets);
  Debug::Log("========== Event Scout Assets Load Complete ==========");
  // Must come after the last load above: from here on the page works only with the templates and
  // textures it has taken out.
  assets->Dispose();
  MakeoverAssets::DisposeAssetsList(skins);

  m_DropViewCtrl->Init({{DROP_VIEW, viewTemplates[DROP_VIEW]}, {FALL_ITEM, viewTemplates[FALL_ITEM]}}, dropTemplates,
                       Object());
  m_TouchDownViewCtrl->Init({{TOUCHDOWN_VIEW, viewTemplates[TOUCHDOWN_VIEW]}}, nullptr, Object());
  m_TalkViewCtrl->Init(viewTemplates[TALK_VIEW], talkTemplates, wordTextures, Object());

  // Chooses where the scene starts. Someone already between encounter and scout, or with nothing
  // to pick up, goes straight to the encounter. While the talk tutorial is due, neither reason
  // counts and the scene plays from Start.
  if (!m_DataBridge->IsNeedTalkTutorial() &&
      (m_DataBridge->IsBetweenEncountAndScout() || !ScoutDataBridge::IsPickUpItemOrStamina())) {
    m_pageState = ScoutPageState::Encounter;
    AudioManager::PlayBGM(BgmNames::ScoutRushEventEnemyEnter);
  }
  // Not awaited, so the loop runs beside Init. In Start or Encounter it merely waits for the next
  // frame, so GoNext is what takes the first step: the drop, or the encounter request.
  MainLoop();
  GoNext();
}

std::string ScoutPage::bgm() const {
  // May be asked before Init has made the bridge; the hero's track is the answer then.
  return m_DataBridge && m_DataBridge->IsBetweenEncountAndScout() ? BgmNames::ScoutRushEventEnemyEnter
                                                                  : BgmNames::ScoutRushEventHeroEnter;
}

// Steps the scene from states that wait for a call. In BeforeEncounter, BeforeTalk, Wait and End
// the call does nothing, so a late call from a view cannot disturb a wipe that MainLoop is
// running.
void ScoutPage::GoNext() {
  Debug::Log(std::string("ScoutPage.GoNext () ") + NameOf(m_pageState));
  switch (m_pageState) {
    case ScoutPageState::Start:
      // While the talk tutorial is due, no skip handler is added and the drop plays in full.
      if (!m_DataBridge->IsNeedTalkTutorial()) AddGestureSkipEffect();
      AudioManager::StopBGM();
      AudioManager::PlayBGM(BgmNames::ScoutRushEventHeroEnter);
      m_DropViewCtrl->Enter();
      m_pageState = ScoutPageState::Drop;
      break;
    case ScoutPageState::Drop:
      m_DropViewCtrl->Exit();
      m_TouchDownViewCtrl->Enter();
      m_pageState = ScoutPageState::Touchdown;
      break;
    // Only marks the state. MainLoop sees it on its next pass and runs the wipe, because this
    // method cannot wait.
    case ScoutPageState::Touchdown: m_pageState = ScoutPageState::BeforeEncounter; break;
    case ScoutPageState::Encounter:
      RemoveGestureSkipEffect();
      // The state stays Encounter until the answer comes. That is what lets the retry in
      // OnEncounterError call GoNext again and land on this same request.
      m_DataBridge->EncountApi(Bind(this, [this] { m_pageState = ScoutPageState::BeforeTalk; }),
                               Bind(this, [this](const Data& answer) { OnEncounterError(answer); }));
      break;
    case ScoutPageState::Talk: {
      m_pageState = ScoutPageState::Start;
      // A button of the talk may already have asked for a scene of its own; that one goes on.
      if (PageManager::IsLoading()) break;
      ScreenOf<HomeQuestPage>::Args home = FROM_SCOUT_SCENE;
      // After a failed scout the home page is also asked to show the next reward.
      home.showScoutNextReward = m_DataBridge->GetResultType() == ScoutResultType::Failed;
      PageManager::GoScene<HomeQuestPage>(home, {.refreshType = REFRESH_TYPE::Force, .clearHistory = true});
      break;
    }
    default: break;
  }
}

// Leaves two cases apart: an answer that sends the player home needs nothing more here, and any
// other error offers a retry through GoNext or the way back to the title.
void ScoutPage::OnEncounterError(const Data& answer) {
  if (ScoutApi::SendsHome(answer)) return;  // the bridge sends the scene home
  KsDialogManager::ShowDialog(
      "通信中にエラーが発生しました。\nリトライしますか？", Bind(this, [this] { GoNext(); }), [] {
        PageManager::GoScene<TitlePage>(
            {}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = true, .addHistory = false});
      });
}

// Every pass has to wait somewhere, change the state or end the loop; a case that did none of
// these would spin without giving the frame back.
Routine ScoutPage::MainLoop() {
  m_Loop = true;
  while (m_Loop) {
    switch (m_pageState) {
      case ScoutPageState::BeforeEncounter:
        FadeIn();
        co_await Seconds(WIPE_IN_SECONDS);
        m_TouchDownViewCtrl->Exit();
        // Set before the call, since GoNext switches on the state and ignores BeforeEncounter.
        m_pageState = ScoutPageState::Encounter;
        GoNext();
        break;
      case ScoutPageState::BeforeTalk: {
        const ScoutEnemy enemy = m_DataBridge->GetScoutEnemy();
        AudioManager::PlayBGM(BgmNames::ScoutRushEventEnemyEnter);
        // Awaited before FadeOut, so the wipe does not open on an orb whose picture is still
        // loading.
        co_await m_TalkViewCtrl->SetEnemyTexture(m_DataBridge->ScoutEvent(), enemy.textureCard, enemy.localPosition);
        FadeOut();
        m_TalkViewCtrl->Enter();
        co_await Seconds(TALK_ENTER_SECONDS);
        // Talk is reached one second after the view enters. A GoNext during that second still
        // finds BeforeTalk and has no effect, so the talk cannot be ended before it has come in.
        m_pageState = ScoutPageState::Talk;
        break;
      }
      case ScoutPageState::End: m_Loop = false; break;
      default: co_await NextFrame(); break;
    }
  }
}

void ScoutPage::FadeIn() {
  if (!slimeWipe) return;
  slimeWipe->SetEnabled(true);
  slimeWipe->Play(ANIME_SLIME_FADEIN, 0);
}

void ScoutPage::FadeOut() {
  if (!slimeWipe) return;
  slimeWipe->SetEnabled(true);
  slimeWipe->Play(ANIME_SLIME_FADEOUT, 0);
}

void ScoutPage::PlayEnterEnemyBGM() { AudioManager::PlayBGM(BgmNames::ScoutRushEventEnemyEnter); }

void ScoutPage::AddGestureSkipEffect() {
  // The stored id doubles as the mark that a handler is registered, so a second call adds no
  // second one.
  if (skipHandler) return;
  skipHandler = Touches::Up().Add(this, [this](Vec2 position) { OnTouchUpSkipEffect(position); });
}

void ScoutPage::RemoveGestureSkipEffect() {
  // Can be called with nothing registered, as happens when the scene starts at Encounter.
  if (skipHandler) Touches::Up().Remove(*skipHandler);
  skipHandler.reset();
}

// Cuts the drop or the landing short. When an item or stamina was picked up, the touch is ignored
// until the drop view says its item effect has played, so the player does not miss the pick-up.
void ScoutPage::OnTouchUpSkipEffect(Vec2) {
  if (m_pageState != ScoutPageState::Drop && m_pageState != ScoutPageState::Touchdown) return;
  if (ScoutDataBridge::IsPickUpItemOrStamina() && !m_DropViewCtrl->GetItemEffected()) return;
  // Set before the views exit: should an Exit lead to GoNext, it finds BeforeEncounter and does
  // nothing. MainLoop will call Exit on the touchdown view once more after the wipe, even if that
  // view was never entered, so its Exit has to bear that.
  m_pageState = ScoutPageState::BeforeEncounter;
  if (m_DropViewCtrl->Object()->ActiveSelf()) m_DropViewCtrl->Exit();
  if (m_TouchDownViewCtrl->Object()->ActiveSelf()) m_TouchDownViewCtrl->Exit();
}

// The plain void form for delegates and buttons. It starts the routine and returns at once, before
// the wipe has run.
void ScoutPage::GoHomeWithFadeIn() { GoHomeWithFadeInTask(); }

Routine ScoutPage::GoHomeWithFadeInTask() {
  // Lives in the coroutine, so the block holds through the wipe and until the scene change has
  // been asked for.
  const BlockHold block;
  FadeIn();
  co_await Seconds(HOME_WIPE_SECONDS);
  PageManager::GoScene<HomeQuestPage>(
      FROM_SCOUT_SCENE, {.refreshType = REFRESH_TYPE::ForcePage, .clearHistory = true, .addHistory = false});
}

// The same change of scene without the wipe, as ScoutPopupCancel uses it after giving up.
void ScoutPage::GoHome() {
  PageManager::GoScene<HomeQuestPage>(
      FROM_SCOUT_SCENE, {.refreshType = REFRESH_TYPE::ForcePage, .clearHistory = true, .addHistory = false});
}

void ScoutPage::GoShop() {
  // Unlike the ways home, this sets neither clearHistory nor addHistory and leaves both at their
  // defaults.
  PageManager::GoScene<ShopPage>({.url = KsConst::WEB_PAGE_URL_SHOP()}, {.refreshType = REFRESH_TYPE::ForcePage});
}

}  // namespace olvane
