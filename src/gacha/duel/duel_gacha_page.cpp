// The duel page's start: the restart, the bundle, the two layers and the 3D effects, and the pictures.
#include "gacha/duel/duel_gacha_page.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "assets/assets_factory.h"
#include "assets/image_download_manager.h"
#include "assets/simple_assets.h"
#include "engine/animation/animator.h"
#include "engine/controls/button.h"
#include "engine/input/touches.h"
#include "engine/render/texture.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/debug.h"
#include "framework/text_operations.h"
#include "gacha/duel/duel_gacha_parts.h"
#include "gacha/screens.h"
#include "model/core/answer.h"
#include "model/gacha/gacha_api.h"
#include "model/gacha/gacha_duel_break_gain.h"
#include "model/resources/bundle_asset.h"
#include "model/units/iunit.h"
#include "net/api_common.h"
#include "net/data.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/sound/audio_manager.h"

namespace olvane {
namespace {

// What the first step fetched: the duel that goes on, when the page takes one up, and the bundle.
struct Loaded {
  Rec<DuelGachaParam> duel;
  std::string resultUrl;
  std::shared_ptr<IAssets> assets;
};
constexpr char TIME_OUT_TEXT[] = "タイムアウトエラーが発生しました";

// Every picture named by an answer is kept below this folder of the cache.
bool StaysInside(const std::string& relative) {
  // Judges the text alone, without looking at the disk. Any ".." part is refused, even one that
  // would cancel out: "a/../b" fails although its normal form is "b".
  const std::filesystem::path path(relative);
  if (path.is_absolute() || relative.empty()) return false;
  for (const auto& part : path) {
    if (part == "..") return false;
  }
  return !path.lexically_normal().empty() && *path.lexically_normal().begin() != "..";
}

}  // namespace

DEFINE_COMPONENT(DuelGachaPage,
                 FIELDS(m_DelayEnemyEnter, m_DelayEnemyUREnter, m_DelayEnemyCenterEnter, m_DestroyAnimationDelay),
                 ACTIONS(MagicBtn, AttackBtn, AttackCenterBtn, SkipBtn, OpenHelpPopUp, PopupNormalAttackBtn,
                         PopupDuelBreakAttackBtn, PopupCloseBtn, CloseHelpPopUp, CloseTutorialPopUp, StartCutIn));

// The folder may have several levels but the file none: "help/a" with "p.png" passes, "help" with
// "a/p.png" does not. An empty folder or file is refused as well.
bool DuelGachaPage::IsSafePictureName(const std::string& folder, const std::string& file) {
  return StaysInside(folder) && StaysInside(file) && StaysInside(folder + "/" + file) &&
         file.find('/') == std::string::npos;
}

// Gives a picture of the same size, shifted so that the face lies in the middle. The offsets count
// from the centre: a face at 40, 30 is pasted at -40, 30. An offset of more than half the side is
// dropped on its own axis only, so at a width of 512 an x of 300 becomes 0 while y still counts. A
// missing offset is 0 too.
Bitmap DuelGachaPage::CenterDragonPixels(const Bitmap& source, std::optional<int> faceX, std::optional<int> faceY) {
  const int width = source.Width();
  const int height = source.Height();
  int x = faceX.value_or(0);
  int y = faceY.value_or(0);
  if (std::abs(x) > width / 2) x = 0;
  if (std::abs(y) > height / 2) y = 0;
  Bitmap moved(width, height);
  // Rows run downward here, so a face above the middle moves the picture down.
  moved.Paste(source, -x, y);
  return moved;
}

void DuelGachaPage::StartBGM() { AudioManager::PlayBGM(BgmNames::GuildBattleHurry); }

// Gathers what Init needs before the page opens. A restart replaces both the duel and the result
// address of the arguments with the server's; otherwise the arguments are used as they came.
// Prepare then stores the result with the parameters, where Init picks it up.
Coroutine<bool> DuelGachaPage::BeforeInit(ChangeParams param) {
  Debug::Log("DuelGacha BeforeInit Start");
  const ScreenArgs<DuelGachaPage> args = ArgsOf<DuelGachaPage>(*param);
  Loaded loaded{.duel = args.duel, .resultUrl = args.resultUrl};
  if (args.restart) {
    const Data answer = co_await DuelGachaAPI::Restart();
    // After an error or a time-out there is no duel to take up: the page stays where it was.
    if (ApiCommon::HasError(answer)) co_return false;
    // The duel is taken whole or not at all, as a value of another kind is: a gauge that a figure past its field left
    // at nothing would fill from there for the rest of the duel, below the server's.
    const Rec<DuelGachaAPI::RestartAnswer> restart = [&] {
      // Lives only as long as this lambda, so the strict reading covers this one answer and has
      // ended before the next co_await.
      const StrictFigures strict;
      return AnswerOf<DuelGachaAPI::RestartAnswer>(answer);
    }();
    if (!restart->DuelGacha) co_return false;
    loaded.duel = restart->DuelGacha;
    loaded.resultUrl = restart->Url;
  }
  loaded.assets =
      co_await AssetsFactory::LoadFromCacheOrDownLoadByBundleAsset(BundleAsset::FindBundleAssetByString(BUNDLE));
  if (!loaded.assets) co_return false;
  Prepare(*param, std::move(loaded));
  Debug::Log("DuelGacha BeforeInit End");
  co_return true;
}

Routine DuelGachaPage::Init(Params param) {
  co_await BasePage::Init(param);
  Debug::Log("DuelGacha Init Start");
  const ScreenArgs<DuelGachaPage> args = ArgsOf<DuelGachaPage>(param);
  const Loaded loaded = Prepared<Loaded>(param);
  // The rest of the page reads the duel that Bounded returns, not the one carried in loaded.
  m_DuelGachaParam = DuelGachaParam::Bounded(loaded.duel);
  m_ResultPageURL = loaded.resultUrl;
  m_TransitionObj = args.transition;
  m_IsRestart = args.restart;
  m_Asset = loaded.assets;
  // Leaving here keeps m_UIReferenceLayer12 unset, which is how AfterInit knows not to start the
  // sequence.
  if (!m_DuelGachaParam || !m_Asset) co_return GoResultPage();
  m_Asset->EventFolderName = "GachaDuel";

  // These templates are instantiated later on, but have to be fetched now, because the bundle is
  // disposed of at the end of Init.
  m_EffAppRes = m_Asset->LoadSceneObjectImmediately("EfDuelEneApp");
  m_EffAppURRes = m_Asset->LoadSceneObjectImmediately("EfDuelEneAppUR");
  m_EffAppCenterRes = m_Asset->LoadSceneObjectImmediately("EfDuelEneAppCenter");
  m_DuelEneSoulRes = m_Asset->LoadSceneObjectImmediately("DuelEneSoul");
  m_URCutInRes = m_Asset->LoadSceneObjectImmediately("DuelURGet");
  m_HelpTextureRes = m_Asset->LoadSceneObjectImmediately("GachaDuelHelpTexture");
  m_HelpPagerRes = m_Asset->LoadSceneObjectImmediately("DuelHelpPager");

  // The scene's own interface, not one that outlives it.
  m_2DRoot = PageManager::RootPanel();
  const Ref<SceneObject> uiRoot = m_2DRoot->Parent()->Parent();
  // The cameras come before the layers, since layer 13 is hung under a camera that this reference
  // supplies.
  const Ref<SceneObject> cameras = m_Asset->LoadSceneObjectImmediately("GachaDuelUICameras").Instantiate(uiRoot);
  cameras->SetName("GachaDuelUICameras");
  m_UICameraReference = cameras->Get<DuelGachaCameraReference>();
  const Ref<SceneObject> layer12 = m_Asset->LoadSceneObjectImmediately("GachaDuelUIRootL12").Instantiate(m_2DRoot);
  layer12->SetName("GachaDuelUIRootL12");
  m_UIReferenceLayer12 = layer12->Get<DuelGachaReferenceLayer12UI>();
  const Ref<SceneObject> layer13 =
      m_Asset->LoadSceneObjectImmediately("GachaDuelUIRootL13").Instantiate(m_UICameraReference->Layer13UICamera);
  layer13->SetName("GachaDuelUIRootL13");
  m_UIReferenceLayer13 = layer13->Get<DuelGachaReferenceLayer13UI>();
  const Ref<SceneObject> effects = m_Asset->LoadSceneObjectImmediately("Duel3DRoot").Instantiate();
  effects->SetName("Duel3DRoot");
  m_SkillReference = effects->Get<DuelGachaReferenceSkillEffect>();

  // Not awaited, so the timer counts alongside the loading. It covers the pictures of LoadEnemies;
  // the help pictures are loaded after it has been stopped.
  timerRoutine = DownloadTimer();
  co_await LoadEnemies();
  m_IsTimer = false;
  timerRoutine.Stop();

  DuelGachaReferenceLayer12UI& layer12UI = *m_UIReferenceLayer12;
  // Magic is withdrawn once a plain attack reaches everyone still alive. With 3 targets and 3
  // survivors it is disabled; with 4 survivors the buttons keep the state they have in the bundle.
  if (m_AssultAttackNum >= GetSurviveCount()) {
    layer12UI.AttackBtn->Object()->Parent()->SetActive(true);
    layer12UI.MagicBtn->Object()->SetActive(false);
    layer12UI.DisabledMagicBtn->SetActive(true);
  }
  // Has to follow LoadEnemies, which adds up the player units' gauge that the opening value is
  // worked out from.
  PrepareGauge();
  const bool isHigher = m_DuelGachaParam->is_higher_power;
  layer12UI.PlayerKousenryokuFrame->SetActive(isHigher);
  m_UIReferenceLayer13->PopUpChanceBoard->SetActive(isHigher);
  m_UIReferenceLayer13->PopUpKousenryokuFrame->SetActive(isHigher);
  // The cover begins to lift only now, with the enemies loaded and the gauge set.
  if (!m_IsRestart && m_TransitionObj) {
    if (const Ref<Animator> animator = m_TransitionObj->Get<Animator>()) animator->Play("GachaDuelTransExit", 0);
  }
  // Turn 1, or no log at all, still counts as the start of the battle.
  const bool isRestartTurn = m_DuelGachaParam->duel_log && m_DuelGachaParam->duel_log->turn > 1;
  m_UIReferenceLayer13->StartCutInText->SetSprite(isRestartTurn ? "duel_text_battlerestart" : "duel_text_battlestart");
  m_IsTutorial = m_DuelGachaParam->is_tutorial;
  co_await LoadHelpPictures();
  m_Asset->Dispose();
}

Routine DuelGachaPage::AfterInit(Params param) {
  co_await BasePage::AfterInit(param);
  if (m_DuelGachaParam && m_UIReferenceLayer12) StartSequence();
}

// Fills the enemy slots first, then loads the standing pictures in order of position, then the
// player thumbs. Each picture is awaited before the next is asked for, so the time of the whole is
// the sum of them all.
Routine DuelGachaPage::LoadEnemies() {
  DuelGachaReferenceLayer12UI& layer12UI = *m_UIReferenceLayer12;
  Debug::Log(" Start Load Enemy Unit Textures ");
  for (const Rec<DuelGachaParam::enemy_unit>& enemy : m_DuelGachaParam->enemy_units) {
    // Positions count from 1 and slots from 0. Position 1 is the centre enemy, which also has its
    // cost shown and gets a larger or different picture than the others.
    const int slotIndex = enemy->position - 1;
    const Ref<DuelGachaUIEnemy> slot = layer12UI.Enemys.at(slotIndex);
    const Rec<IUnit> unit = enemy->GetUnit();
    slot->GaugeRoot->SetActive(false);
    if (enemy->position == 1 && unit) layer12UI.CenterEnemyCost->SetText(Extentions::ToCommaString(unit->Cost));
    // Recorded before the check for a missing unit, so that every enemy has an entry here.
    m_EnemySortDataList.push_back({slotIndex, unit, enemy});
    slot->InitializeDamageGuage2(enemy->hp, enemy->max_hp);
    const bool isBeast = unit && unit->IsBeast();
    slot->CardFaceTexture->Object()->SetActive(!isBeast);
    slot->DragonFaceTexture->Object()->SetActive(isBeast);
    const int rarity = unit ? unit->Rarity : 0;
    // Exactly one of the three frames is on. An enemy without a unit counts as rarity 0 and gets
    // the R frame.
    slot->FrameUR->SetActive(rarity > 3);
    slot->FrameSR->SetActive(rarity == 3);
    slot->FrameR->SetActive(rarity <= 2);
    if (!unit) continue;
    if (isBeast) {
      const bool isCentre = enemy->position == 1;
      const BEAST_PING_TYPE kind = isCentre ? BEAST_PING_TYPE::Cutin : BEAST_PING_TYPE::Face;
      const Ref<Picture> face = slot->DragonFaceTexture;
      const std::optional<int> faceX = enemy->face_center_point_x;
      const std::optional<int> faceY = enemy->face_center_point_y;
      co_await ImageDownloadManager::LoadTexture(unit, kind, [face, isCentre, faceX, faceY](TexturePtr texture) {
        // The picture may fail to load, or the slot may be gone by the time it arrives.
        if (!texture || !face) return;
        if (!isCentre) return face->SetTexture(texture);
        // Moved as its pixels are made, away from the frame, as every picture's are.
        face->SetTexture(
            Texture::FromPainter({texture->Width(), texture->Height()}, [paint = texture->Painter(), faceX, faceY] {
              // A texture without a painter gives an empty bitmap, which comes back empty.
              return CenterDragonPixels(paint ? paint() : Bitmap(), faceX, faceY);
            }));
      });
    } else {
      const CARD_PING_TYPE kind = enemy->position == 1 ? CARD_PING_TYPE::Face512 : CARD_PING_TYPE::Face256;
      co_await ImageDownloadManager::LoadTexture(unit, kind, Ref<Picture>(slot->CardFaceTexture));
    }
  }

  auto byPosition = [](const auto& a, const auto& b) { return a->position < b->position; };
  RecList<DuelGachaParam::player_unit> players = m_DuelGachaParam->player_units;
  std::ranges::stable_sort(players, byPosition);
  RecList<DuelGachaParam::enemy_unit> enemies = m_DuelGachaParam->enemy_units;
  std::ranges::stable_sort(enemies, byPosition);
  // The index is the position less 1 and both sorts are stable, so this list and
  // m_Enemy3DTextureList run in the same order and one index finds the same enemy in both.
  std::ranges::stable_sort(m_EnemySortDataList, [](const auto& a, const auto& b) { return a.index < b.index; });

  m_Enemy3DTextureList.clear();
  for (const Rec<DuelGachaParam::enemy_unit>& enemy : enemies) {
    // An enemy below its full points shows that blows have already landed: 80 of 100 sets the
    // flag, 100 of 100 leaves it alone.
    if (enemy->hp < enemy->max_hp) m_IsAfterSecond = true;
    const Rec<IUnit> unit = enemy->GetUnit();
    TexturePtr stand;
    if (unit && unit->IsBeast()) stand = co_await ImageDownloadManager::LoadTexture(unit, BEAST_PING_TYPE::Stand);
    if (unit && !unit->IsBeast()) stand = co_await ImageDownloadManager::LoadTexture(unit, CARD_PING_TYPE::Stand512);
    // A picture that could not be had keeps its place, so that the others stay with their enemies.
    m_Enemy3DTextureList.push_back(stand);
  }

  Debug::Log(" Start Load Player Unit Textures ");
  m_TotalPlayerUnitsGaugeValue = 0;
  for (const Rec<DuelGachaParam::player_unit>& player : players) {
    // Added before the thumbs are looked up, so a unit counts towards the gauge even if no thumb
    // exists for its position.
    m_TotalPlayerUnitsGaugeValue += player->duel_break_gauge;
    const Rec<IUnit> unit = player->GetUnit();
    TexturePtr picture;
    if (unit && unit->IsBeast()) picture = co_await ImageDownloadManager::LoadTexture(unit, BEAST_PING_TYPE::Combined);
    if (unit && !unit->IsBeast()) picture = co_await ImageDownloadManager::LoadTexture(unit, CARD_PING_TYPE::Combined);
    const int index = player->position - 1;
    for (const auto* thumbs : {&m_UIReferenceLayer12->PlayerUIThumbs, &m_UIReferenceLayer13->PlayerUIThumbs}) {
      // Tested for each layer by itself: a position that one layer has no thumb for can still be
      // shown in the other.
      if (index < 0 || index >= std::ssize(*thumbs)) continue;
      const Ref<DuelGachaUIPlayerThumb> thumb = thumbs->at(index);
      thumb->ChangeRarity(unit ? unit->Rarity : 0);
      thumb->CostLabel->SetText(Extentions::ToCommaString(unit ? unit->Cost : 0));
      thumb->Thumb->SetTexture(picture);
    }
  }
  Debug::Log(fmt::format("player units' gauge: {}", m_TotalPlayerUnitsGaugeValue));
}

Routine DuelGachaPage::LoadHelpPictures() {
  std::vector<TexturePtr> pictures;
  for (const Rec<DuelGachaParam::tutorial_param>& page : m_DuelGachaParam->tutorials) {
    if (!IsSafePictureName(page->folderpath, page->filename)) {
      Debug::LogWarning("duel gacha: a help picture outside the picture cache is left empty");
      // The empty entry holds the page's place, so the pages after it keep their numbers.
      pictures.push_back(nullptr);
      continue;
    }
    pictures.push_back(
        co_await ImageDownloadManager::LoadTexture(CreateImageInfo(page->folderpath, page->filename, page->version)));
  }
  // Both popups show the same pages. They differ in the handler bound below, as each is closed in
  // its own way.
  for (const Ref<DuelGachaHelpPopUp>& popup : {Ref<DuelGachaHelpPopUp>(m_UIReferenceLayer13->HelpPopUp),
                                               Ref<DuelGachaHelpPopUp>(m_UIReferenceLayer13->TutorialPopUp)}) {
    popup->SetTexture(pictures, m_HelpTextureRes, m_HelpPagerRes);
  }
  m_UIReferenceLayer13->HelpPopUp->SetBtnEvent(Bind(this, &DuelGachaPage::CloseHelpPopUp));
  m_UIReferenceLayer13->TutorialPopUp->SetBtnEvent(Bind(this, &DuelGachaPage::CloseTutorialPopUp));
}

// Works back from the gauge the server reports to the one the fill starts from. It reads
// m_TotalPlayerUnitsGaugeValue, so the player units must have been summed first.
void DuelGachaPage::PrepareGauge() {
  const Rec<DuelGachaParam::duel_break_param>& duelBreak = m_DuelGachaParam->duel_break;
  m_GaugeLevel = duelBreak ? duelBreak->level : 0;
  m_GaugeValue = duelBreak ? duelBreak->gauge : 0;
  // The units can add no more than was left up to 100. With a previous gauge of 70 and units worth
  // 40, add is 30; a reported gauge of 100 then opens at 0.7.
  const int add = std::min(100 - (duelBreak ? duelBreak->prev_gauge : 0), m_TotalPlayerUnitsGaugeValue);
  Debug::Log(fmt::format(" Add Value:{}", add));
  m_GaugeCurrentValue = static_cast<float>(m_GaugeValue - add) / 100;
  m_GaugeThresholdList = GachaDuelBreakGain::All();
  // DuelBreakBalloonUpdate finds a level's row by its place in the list, so the order matters as
  // much as the contents.
  std::ranges::stable_sort(m_GaugeThresholdList, [](const auto& a, const auto& b) { return a->Id < b->Id; });
  // The round opens on the gauge the last one ended on, at that gauge's level: the fill raises the level as it goes.
  gaugeLevelAfterFill = m_GaugeLevel;
  if (add > 0) m_GaugeLevel = LevelAt(m_GaugeValue - add);
  InitDuelBreakGaugeForPlayerUI(static_cast<float>(m_GaugeValue - add));
  // Must come second, because the call above sets the popup's slider too. In the example of 70
  // filling to 100, the page opens at 0.7 and the popup at 1.0, until the first step of the fill
  // writes one value to both.
  InitDuelBreakgaugeForPopUp(static_cast<float>(m_GaugeValue));
}

// Adds up frame times until m_IsTimer is lowered or the limit is passed. On a time-out the bundle
// is released at once, and the dialog's callback leads to the result page.
Routine DuelGachaPage::DownloadTimer() {
  m_IsTimer = true;
  float elapsed = 0;
  while (m_IsTimer) {
    elapsed += Clock::DeltaTime();
    if (elapsed > LOADING_TIME_OUT) {
      if (m_Asset) m_Asset->Dispose();
      m_IsTimer = false;
      co_await KsDialogManager::ShowAlertDialog(TIME_OUT_TEXT, Bind(this, &DuelGachaPage::GoResultPage));
      co_return;
    }
    co_await NextFrame();
  }
}

void DuelGachaPage::OnDestroy() {
  if (m_Asset) m_Asset->Dispose();
  RestoreMusicVolume();
  // A negative number means that no handler is registered. Touches::Down is not the page's own, so
  // a handler left there would outlast the page it calls.
  if (skipHandler >= 0) Touches::Down().Remove(skipHandler);
  if (endHandler >= 0) Touches::Down().Remove(endHandler);
  BasePage::OnDestroy();
}

// GoResultPage and OnDestroy both call this. The flag is lowered on the first call, so the second
// does nothing and a volume the page never changed is not reset.
void DuelGachaPage::RestoreMusicVolume() {
  if (!isChangeVolume) return;
  isChangeVolume = false;
  AudioManager::ResetBGMVolume();
}

void DuelGachaPage::GoResultPage() {
  RestoreMusicVolume();
  // The cover was kept across scenes, so the change of scene below would not remove it.
  if (!m_IsRestart && m_TransitionObj) m_TransitionObj->Destroy();
  PageManager::GoScene<GachaPage>({.url = m_ResultPageURL}, {.refreshType = REFRESH_TYPE::Force});
}

// An enemy at 0 points stays in the list but is not counted. Without a duel the count is 0.
int DuelGachaPage::GetSurviveCount() const {
  if (!m_DuelGachaParam) return 0;
  return static_cast<int>(
      std::ranges::count_if(m_DuelGachaParam->enemy_units, [](const auto& e) { return e->hp > 0; }));
}

// The pointer belongs to m_DuelGachaParam and must not be kept once that is replaced. An unknown
// position gives null, which callers have to check.
const DuelGachaParam::enemy_unit* DuelGachaPage::StartEnemyAt(int position) const {
  for (const auto& enemy : m_DuelGachaParam->enemy_units) {
    if (enemy->position == position) return enemy.Get();
  }
  return nullptr;
}

// Reads the page's own record of the enemy; one that is not in it is taken to have been at full
// points.
int DuelGachaPage::HpBeforeTurn(const DuelGachaAttackedParam::enemy_unit& enemy) const {
  const DuelGachaParam::enemy_unit* start = StartEnemyAt(enemy.position);
  return start ? start->hp : enemy.max_hp;
}

// What the blow leaves is what the answer says is left, before the chase takes its share: the page's own record of the
// enemies may be older than the server's, as after a turn whose answer timed out and which the server played.
int DuelGachaPage::HpAfterBlow(const DuelGachaAttackedParam::enemy_unit& enemy) const {
  const int left = std::max(0, enemy.hp);
  if (enemy.chase <= 0) return left;
  // From 100 points, a damage of 30 and a chase that leaves 50 give max(50, 70) = 70 after the
  // blow. If the page's record is an outdated 60, the sum gives 30 and the answer's 50 is used, so
  // the chase never seems to raise the points.
  return std::max(left, HpBeforeTurn(enemy) - enemy.damage);
}

Rec<DuelGachaAttackedParam> DuelGachaPage::ParsResponsData(const Data& answer) {
  const Rec<DuelGachaAPI::TurnAnswer> turn = AnswerOf<DuelGachaAPI::TurnAnswer>(answer);
  // Renewed with each turn's answer, so GoResultPage leads to the address of the latest one.
  m_ResultPageURL = turn->Url;
  return DuelGachaAttackedParam::Bounded(turn->DuelGacha);
}

}  // namespace olvane
