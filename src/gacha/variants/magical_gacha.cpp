/*
 * Plays a draw's bonus machine as a page, then shows the bonuses won on a board inside the draw
 * presentation. BeforeInit loads the bundle, Init builds the scene from it, and from there the
 * machine's timeline drives the page through the relay component, whose last event starts end().
 * That step passes the draw and the bundle on to GachaEffectPage, so the page must no longer
 * dispose the bundle. MagicalGachaMain then instantiates the board, and MagicalGachaOption fills
 * it from the same kind of answer record that the page read.
 */
#include "gacha/variants/magical_gacha.h"

#include <fmt/format.h>

#include "assets/assets_factory.h"
#include "assets/image_download_manager.h"
#include "assets/simple_assets.h"
#include "engine/animation/animator.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "engine/world3d/quad.h"
#include "gacha/presentation/gacha_effect_page.h"
#include "model/core/answer.h"
#include "model/gacha/gacha_api.h"
#include "model/gacha/gacha_data.h"
#include "model/resources/bundle_asset.h"
#include "model/units/iunit.h"
#include "shell/overlays/transition_effect.h"
#include "shell/pages/page_manager.h"
#include "shell/sound/audio_manager.h"

namespace olvane {
namespace {

using Rank = MagicalGacha::Param::MagicalGacha_Rank;

constexpr float HALF = 0.5f;

// What the first step loaded.
struct Loaded {
  std::shared_ptr<IAssets> assets;
};

bool IsBig(Rank rank) { return rank == Rank::Special || rank == Rank::First; }

// Callers ignore the returned texture: setMaouBalloon reads the picture back from the widget after
// the wait, so the download manager is relied on to put it there.
Coroutine<TexturePtr> LoadBonusPicture(std::string folder, std::string file, int version, Ref<Picture> widget) {
  return ImageDownloadManager::LoadTexture(CreateImageInfo(std::move(folder), std::move(file), version), widget);
}

}  // namespace

// The width of five is a minimum, so an id above 99999 is written in full. The underscore ends the
// folder part and is followed by whatever BonusFile returns.
std::string MagicalGachaPage::BonusFolder(int bonusId) { return fmt::format("gacha_magical_bonus/{:05}_", bonusId); }

std::string MagicalGachaPage::BonusFile(const char* format, int bonusId) {
  // The formats are written as the pictures' names: "{0:D5}_panel.png".
  std::string name = format;
  // The format has to contain the exact text {0:D5}, which is the 6 characters replaced here.
  // Without it find returns npos and replace throws std::out_of_range.
  name.replace(name.find("{0:D5}"), 6, fmt::format("{:05}", bonusId));
  return name;
}

// Both limits are inclusive: 0.8 gives 0, 0.79 and 0.4 give 1, and 0.39 gives 2. The result is
// also the index into the machine's lists that hold one object per filling, so its order must
// match theirs.
int MagicalGachaPage::FillingFor(float remainRate) {
  if (remainRate >= LERGE_ROOT_ACTIVELINE_RATE) return 0;
  if (remainRate >= MIDDLE_ROOT_ACTIVELINE_RATE) return 1;
  return 2;
}

DEFINE_COMPONENT(MagicalGachaUIReference);
DEFINE_COMPONENT(MagicalGachaThreeDimentionsReference);
DEFINE_COMPONENT(MagicalGachaCallAnimationEvent,
                 ACTIONS(ForChangeLightBallCallByAnimation, ForFlashBonusCallByAnimation, ForGachaEndCallByAnimation));

// The relay has no page until Init calls SetInit, so an event that fires earlier is dropped. The
// same holds for the two relays below.
void MagicalGachaCallAnimationEvent::ForChangeLightBallCallByAnimation() {
  if (page) page->ChangeLightBallCallByAnimation();
}
void MagicalGachaCallAnimationEvent::ForFlashBonusCallByAnimation() {
  if (page) page->FlashBonusCallByAnimation();
}
void MagicalGachaCallAnimationEvent::ForGachaEndCallByAnimation() {
  if (page) page->GachaEndCallByAnimation();
}

DEFINE_COMPONENT(MagicalGachaPage);

void MagicalGachaPage::StartBGM() { AudioManager::PlayBGM(BgmNames::None); }

Coroutine<bool> MagicalGachaPage::BeforeInit(ChangeParams param) {
  const std::shared_ptr<IAssets> loaded = co_await AssetsFactory::LoadFromCacheOrDownLoadByBundleAsset(
      BundleAsset::FindBundleAssetByString(BUNDLE_ASSETS_KAY_GACHA_MAGICAL));
  if (!loaded) co_return false;
  // The shared pointer stored with the params keeps the bundle alive after this coroutine ends.
  // Init asks for it with Prepared<Loaded>, so the type must be the same in both places.
  Prepare(*param, Loaded{loaded});
  co_return true;
}

Routine MagicalGachaPage::Init(Params table) {
  co_await BasePage::Init(table);
  draw = ArgsOf<MagicalGachaPage>(table);
  gachaNormalParams = draw.answer;
  param = AnswerOf<GachaApi::LotsAnswer>(gachaNormalParams)->MagicalGacha;
  asset = Prepared<Loaded>(table).assets;
  // The steps below dereference both of these, so a draw without a magical record, or a missing
  // bundle, ends Init before anything is instantiated.
  if (!param || !asset) co_return;

  const Ref<SceneObject> reference = asset->LoadSceneObjectImmediately(NAME_SPECIAL_GACHA_REFERENCE).Instantiate();
  threeDimentionsReference = reference->Get<MagicalGachaThreeDimentionsReference>();
  uiReference = reference->GetInChildren<MagicalGachaUIReference>(Inactive::Include);
  // Awaited, so the stock pictures have been requested and waited for before the machine starts to
  // move.
  co_await setBoard();
  // Not awaited: Init goes on to the machine while pictures for the later presentation may still
  // be downloading.
  downloadTexture();
  // Inactive objects are searched too, so a relay on a part that is still switched off gets its
  // page as well.
  for (const Ref<MagicalGachaCallAnimationEvent>& relay :
       reference->GetAllInChildren<MagicalGachaCallAnimationEvent>(Inactive::Include)) {
    relay->SetInit(this);
  }
  addFallBall();
  threeDimentionsReference->rainbowBG->SetActive(param->IsGetSpecialBonus() || param->IsGetFirstBonus());
  SetMachine();
  // Enabled last, because the timeline's events use what was set up above: the relays' page, the
  // list of ball animators and the filling.
  threeDimentionsReference->specialGachaReferenceAnimator->SetEnabled(true);
}

Routine MagicalGachaPage::setBoard() {
  MagicalGachaUIReference& board = *uiReference;
  const auto primary = param->RemainPrimaryBonus();
  const auto secondary = param->RemainSecondaryBonus();
  // A bonus without a remaining record is shown with a count of 0, and its picture is left as the
  // scene has it.
  board.remainBonusCountLabel->SetText(std::to_string(param->RemainBonusCount()));
  board.primaryBonusCountLabel->SetText(std::to_string(primary ? primary->remain_num : 0));
  board.secondaryBonusCountLabel->SetText(std::to_string(secondary ? secondary->remain_num : 0));
  if (primary) {
    co_await LoadBonusPicture(param->PrimaryTexturePath(), param->PrimaryCostFileName(), primary->image_version_number,
                              board.primaryBonusTexture);
  }
  if (secondary) {
    // The accessor returns the field called firstBonusTexture, which is wired to the object named
    // secondaryBonusTexture.
    co_await LoadBonusPicture(param->SecondaryTexturePath(), param->SecondaryCostFileName(),
                              secondary->image_version_number, board.SecondaryBonusTexture());
  }
}

void MagicalGachaPage::SetMachine() {
  MagicalGachaThreeDimentionsReference& machine = *threeDimentionsReference;
  filling = FillingFor(param->CulcRemainBonusRate());
  // The order follows FillingFor: 0 large, 1 middle, 2 small. The loop switches one root on and
  // the other two off.
  const std::array roots{machine.lergeRoot.Get(), machine.middleRoot.Get(), machine.smallRoot.Get()};
  for (int i = 0; i < std::ssize(roots); ++i) roots[i]->SetActive(i == filling);
  // FlashBonusCallByAnimation later reads this active flag back, so the two must keep using the
  // same filling. The at() calls throw if a list has no entry for it.
  machine.firstBonus.at(filling)->SetActive(param->IsRemainFirstBonus());
  machine.secondBonus.at(filling)->SetActive(param->IsRemainSecondBonus());
  // Without this flag the second balls and the dummies keep the textures the scene gave them.
  if (!param->IchikaBachika) return;
  const std::array balls{&machine.largeRootUnderSecondBallList, &machine.middleRootUnderSecondBallList,
                         &machine.smallRootUnderSecondBallList};
  const TexturePtr sixth = asset->LoadTextureImmediately(machine.sixthMaterial);
  for (const Ref<Quad>& ball : *balls.at(filling)) ball->SetTexture(sixth);
  const TexturePtr dummy = asset->LoadTextureImmediately(machine.sixthMaterialForDummy);
  // The small filling has no dummy, so 2 is left out here.
  if (filling == 0) machine.largeRootDummy->SetTexture(dummy);
  if (filling == 1) machine.middleRootDummy->SetTexture(dummy);
}

void MagicalGachaPage::addFallBall() {
  MagicalGachaThreeDimentionsReference& machine = *threeDimentionsReference;
  const auto& won = param->GetMagicalBonuses;
  // Bonuses beyond the number of base objects get no ball.
  for (int i = 0; i < std::ssize(won) && i < std::ssize(machine.fallBallBaseList); ++i) {
    const int rank = static_cast<int>(won[i]->rank);
    // Ranks count from 1 and the list from 0, so rank 3 clones fallBallList[2]. A rank outside the
    // list is skipped, and its base stays empty because later bonuses keep their own index.
    if (rank < 1 || rank > std::ssize(machine.fallBallList)) continue;
    const Ref<SceneObject> ball = machine.fallBallList.at(rank - 1)->Clone(machine.fallBallBaseList[i]);
    ball->SetLocalPosition(Vec3(0));
    ball->SetActive(true);
    // Collected so that ChangeLightBallCallByAnimation can start the balls together when the
    // timeline asks for it.
    if (const Ref<Animator> animator = ball->Get<Animator>()) bonusAnimatorList.push_back(animator);
  }
}

void MagicalGachaPage::ChangeLightBallCallByAnimation() {
  for (const Ref<Animator>& animator : bonusAnimatorList) {
    if (animator) animator->SetEnabled(true);
  }
}

void MagicalGachaPage::FlashBonusCallByAnimation() {
  MagicalGachaThreeDimentionsReference& machine = *threeDimentionsReference;
  machine.flashSpecialBonus.at(filling)->SetActive(true);
  // Follows the object's own active flag, which SetMachine set from IsRemainFirstBonus, so the
  // first-bonus flash lights up just when the machine shows that bonus.
  machine.flashFirstBonus.at(filling)->SetActive(machine.firstBonus.at(filling)->ActiveSelf());
}

void MagicalGachaPage::GachaEndCallByAnimation() {
  // exchange sets the flag and returns its old value, so a repeated end event does not start a
  // second transition and scene change.
  if (!std::exchange(isEnding, true)) end();
}

// Fetches one picture after another, without a widget: the icons and serif pictures that
// MagicalGachaOption later requests by the same folder, file and version, then the standing
// pictures of the units drawn.
Routine MagicalGachaPage::downloadTexture() {
  for (const auto& bonus : param->GetMagicalBonuses) {
    co_await ImageDownloadManager::DownloadTexture(CreateImageInfo(
        BonusFolder(bonus->bonus_id), BonusFile(MagicalGacha::Param::BONUS_ICON_FILE_NAME, bonus->bonus_id),
        bonus->image_version_number));
  }
  if (const auto primary = param->RemainPrimaryBonus()) {
    co_await ImageDownloadManager::DownloadTexture(
        CreateImageInfo(param->PrimaryTexturePath(), param->PrimarySerifFileName(), primary->image_version_number));
  }
  if (const auto secondary = param->RemainSecondaryBonus()) {
    co_await ImageDownloadManager::DownloadTexture(CreateImageInfo(
        param->SecondaryTexturePath(), param->SecondarySerifFileName(), secondary->image_version_number));
  }
  for (const Rec<IUnit>& unit : GachaNormalLotsParam::UnitsOf(gachaNormalParams)) {
    // Beasts and other units go through different overloads, each with its own picture type.
    if (unit->IsBeast()) {
      co_await ImageDownloadManager::DownloadTexture(unit, BEAST_PING_TYPE::Stand, false);
    } else {
      co_await ImageDownloadManager::DownloadTexture(unit, CARD_PING_TYPE::Stand512);
    }
  }
}

Routine MagicalGachaPage::end() {
  // Cleared before the first wait. If the page is disabled during the transition or the scene
  // change, OnDisable would otherwise dispose the bundle that GachaEffectPage is about to receive.
  isCanDispose = false;
  if (const Ref<TransitionEffect> transition = PageManager::GetTransitionEffect()) co_await transition->Show();
  // The transition was already shown above, so the scene change is told not to use one of its own.
  PageManager::GoScene<GachaEffectPage>(
      {.draw = draw, .magicalAssets = asset},
      {.refreshType = REFRESH_TYPE::Force, .clearHistory = true, .addHistory = false, .useTransition = false});
}

void MagicalGachaPage::OnDisable() {
  // Applies when the page goes away before end() has run, while the bundle still belongs to it.
  // asset is null if Init got no bundle.
  if (isCanDispose && asset) asset->Dispose();
  BasePage::OnDisable();
}

// On the draw presentation.

DEFINE_COMPONENT(MagicalGachaMain);

// Enter does no more than raise IsExit, so the work of this class is done here. m_Data must hold a
// LotsAnswer, since the result is dereferenced directly.
Routine MagicalGachaMain::Init() {
  m_Manager->IsGachaEffectUse = false;
  m_IAsset->EventFolderName = "GachaMagical";
  const Ref<SceneObject> option =
      m_IAsset->LoadSceneObjectImmediately(MagicalGachaPage::NAME_SPECIAL_GACHA_OPTION).Instantiate();
  m_Manager->SpecialGachaOption = option;
  const Ref<MagicalGachaOption> script = option->AddComponent<MagicalGachaOption>();
  m_Manager->SpecialGachaOptionScript = script;
  // Awaited, so Init completes after the board and the balloons have been filled.
  co_await script->SetInit(AnswerOf<GachaApi::LotsAnswer>(m_Data)->MagicalGacha);
}

DEFINE_COMPONENT(MagicalGachaOptionReference);
DEFINE_COMPONENT(MagicalGachaOption);

Routine MagicalGachaOption::SetInit(Rec<MagicalGacha::Param> given) {
  param = given;
  optionReference = Object()->Get<MagicalGachaOptionReference>();
  // The reference component has to sit on the same object as this script. The phase methods use
  // optionReference without a check, so they count on it having been found here.
  if (!param || !optionReference) co_return;
  co_await setBoard();
  co_await setMaouBalloon();
}

Routine MagicalGachaOption::setBoard() {
  MagicalGachaOptionReference& board = *optionReference;
  const auto& won = param->GetMagicalBonuses;
  const int count = static_cast<int>(won.size());
  // Exact counts choose the layout, and any other number falls back to the single one: 10 wins
  // fill ten slots, 5 fill five, 3 fill one, and 0 show the single root with nothing filled.
  const bool isTen = count == 10;
  const bool isFive = count == 5;
  (isTen ? board.tenBonusRoot : isFive ? board.fiveBonusRoot : board.oneBonusRoot)->SetActive(true);
  const auto& textures = isTen ? board.tenBonusTextures : isFive ? board.fiveBonusTextures : board.oneBonusTexture;
  const auto& ranks = isTen    ? board.tenBonusRankSprites
                      : isFive ? board.fiveBonusRankSprites
                               : board.oneBonusRankSprite;
  const auto& effects = isTen ? board.tenBonusEffects : isFive ? board.fiveBonusEffects : board.oneBonusEffect;
  const int slots = std::min<int>(isTen ? 10 : isFive ? 5 : 1, count);
  // The loop is bounded by the textures, while ranks and effects are read with at() and so need an
  // entry for each slot reached.
  for (int i = 0; i < slots && i < std::ssize(textures); ++i) {
    const auto& bonus = won[i];
    // The rank is padded to two digits: 3 gives cannon_after_icon03.
    ranks.at(i)->SetSprite(fmt::format(MagicalGachaPage::BONUS_RARITY_SPRITE_NAME, static_cast<int>(bonus->rank)));
    effects.at(i)->SetActive(IsBig(bonus->rank));
    // Awaited inside the loop, so a slot's rank and effect are set before its picture arrives, and
    // the next slot waits for it.
    co_await LoadBonusPicture(MagicalGachaPage::BonusFolder(bonus->bonus_id),
                              MagicalGachaPage::BonusFile(MagicalGacha::Param::BONUS_ICON_FILE_NAME, bonus->bonus_id),
                              bonus->image_version_number, textures.at(i));
  }
}

Routine MagicalGachaOption::setMaouBalloon() {
  MagicalGachaOptionReference& board = *optionReference;
  const bool primary = param->IsGetPrimaryBonus();
  const bool secondary = param->IsGetSecondaryBonus();
  board.maohRoot->SetActive(primary || secondary);
  // Must run after the load, since the natural size comes from the picture. A widget that got no
  // texture keeps its size.
  const auto fit = [](const Ref<Picture>& widget) {
    if (const auto texture = widget->GetTexture()) widget->Object()->SetSize(widget->NaturalSize());
  };
  // True when exactly one of the two was won; that one's line goes into the single balloon.
  if (primary != secondary) {
    board.singleBalloon->SetActive(true);
    const auto bonus = primary ? param->RemainPrimaryBonus() : param->RemainSecondaryBonus();
    co_await LoadBonusPicture(primary ? param->PrimaryTexturePath() : param->SecondaryTexturePath(),
                              primary ? param->PrimarySerifFileName() : param->SecondarySerifFileName(),
                              bonus->image_version_number, board.singleSerifTexture);
    fit(board.singleSerifTexture);
  } else if (primary && secondary) {
    board.doubleBalloon->SetActive(true);
    co_await LoadBonusPicture(param->PrimaryTexturePath(), param->PrimarySerifFileName(),
                              param->RemainPrimaryBonus()->image_version_number, board.doubleUpperSerifTexture);
    co_await LoadBonusPicture(param->SecondaryTexturePath(), param->SecondarySerifFileName(),
                              param->RemainSecondaryBonus()->image_version_number, board.doubleLowerSerifTexture);
    fit(board.doubleUpperSerifTexture);
    fit(board.doubleLowerSerifTexture);
  }
}

Routine MagicalGachaOption::phaseStart() {
  // The board's animation is held back until this phase, after SetInit has had the chance to fill
  // it.
  optionReference->animator->SetEnabled(true);
  co_await NextFrame();
}

Routine MagicalGachaOption::phaseCutinMaoh() {
  optionReference->animator->Play(MagicalGachaPage::ANIMATION_KEY_MAGICAL_GACHA_UI_END);
  co_await NextFrame();
}

Routine MagicalGachaOption::phaseDrawSword() {
  // Plays the same closing state as phaseCutinMaoh, so the board is ended by either phase.
  optionReference->animator->Play(MagicalGachaPage::ANIMATION_KEY_MAGICAL_GACHA_UI_END);
  co_await NextFrame();
}

DEFINE_COMPONENT(PlaySEForMagicalGacha, ACTIONS(PlayGachaSEHalfVolume, PlayHomeSEHalfVolume, PlayPowerupSEHalfVolume,
                                                PlayScoutRushEventSEHalfVolume));

// The four handlers differ in the sound set they play from and share HALF as their volume.
void PlaySEForMagicalGacha::PlayGachaSEHalfVolume(GACHA_SE se) { AudioManager::PlayGachaSE(se, HALF, 1, false); }
void PlaySEForMagicalGacha::PlayHomeSEHalfVolume(HOME_SE se) { AudioManager::PlayHomeSE(se, HALF); }
void PlaySEForMagicalGacha::PlayPowerupSEHalfVolume(POWERUP_SE se) { AudioManager::PlayPowerupSE(se, HALF); }
void PlaySEForMagicalGacha::PlayScoutRushEventSEHalfVolume(SCOUT_RUSH_EVENT_SE se) {
  AudioManager::PlayScoutRushEventSE(se, HALF);
}

}  // namespace olvane
