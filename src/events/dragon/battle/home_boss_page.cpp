/*
 * Sets the battle up, from the fetches that must succeed before the page opens to the start of the
 * first phase. BeforeInit loads the map's pictures, asks the server for the battle's token and
 * passes what it got to Init through Prepare. Init builds the effects and the background, fills
 * the dragon's HP and the orbs' cards for the tutorial, a test or a real chase, and then starts
 * the opening effects beside the first phase. The turns work on the fields filled here, chiefly
 * dragonCurrentHp, bossBattleCards and ef2DAttacks.
 */
#include "events/dragon/battle/home_boss_page.h"

#include "assets/image_download_manager.h"
#include "base/counts.h"
#include "base/format.h"
#include "common/notifications/notification_manager.h"
#include "engine/animation/animator.h"
#include "engine/controls/bar.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/world3d/quad.h"
#include "events/dragon/battle/boss_scene_controls.h"
#include "events/dragon/battle/dragon_battle_core_bg_ctrl.h"
#include "events/dragon/battle/home_battle_ctrl.h"
#include "events/dragon/battle/home_boss_setting.h"
#include "events/dragon/droprate/drop_rate_texts.h"
#include "events/dragon/map/screens.h"
#include "framework/async_changer.h"
#include "framework/scene_operations.h"
#include "framework/text_operations.h"
#include "model/core/answer.h"
#include "model/dragon/dragon.h"
#include "model/dragon/dragon_battle_api.h"
#include "model/dragon/dragon_battle_map.h"
#include "model/dragon/dragon_battle_setting.h"
#include "model/dragon/user_dragon.h"
#include "model/guild/guild.h"
#include "model/owned/user_card.h"
#include "model/units/beast.h"
#include "model/units/card.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/labels/sprite_label.h"
#include "shell/pages/page_manager.h"
#include "shell/tutorial/tutorial_manager.h"
#include "units/display/thumb_card_ctrl.h"

namespace olvane {
namespace {

constexpr char MISSING_PARAM[] = "通信エラーが発生しました。\n通信環境の良い場所で再度お試しください。";
constexpr char PICTURE_FAILED[] = "通信中にエラーが発生しました。\n時間をおいてから再度お試しください。";

// What the start of a battle fetched for its set-up: nothing in the tutorial.
struct Sought {
  // Goes into the text of the result and into its encryption, so it has to last until the battle's
  // end.
  std::string token;
  // Picks the damage factor in Init; above zero it also brings up the bonus panel before each
  // attack.
  int bonusCount = 0;
};
constexpr char BG_GLASSLAND[] = "DragonBattle/GlasslandMap";
constexpr char BG_BEACH[] = "DragonBattle/Beachmap";
constexpr char BG_WILDERNESS[] = "DragonBattle/WildernessMap";
// Both places take the slot's letter from rootPatternName: slot 0 looks for
// "LC_StartFlashA_Grp/EiyuA".
constexpr char EFFECT_CHILD[] = "LC_StartFlash{0}_Grp/Eiyu{0}";
constexpr char TEST_DRAGON_NAME[] = "テストドラゴン";
constexpr int TEST_HP = 100000;
constexpr int TEST_RARITY = 2;
constexpr float RED_HP_CHANGE_TIME = 0.5f;
constexpr float INFO_ANIMATOR_TIME = 2;

void GoBackToMap() {
  PageManager::GoScene<DragonBattleMapPage>(
      {}, {.refreshType = REFRESH_TYPE::Force, .clearHistory = true, .addHistory = true});
}

// The cast comes before the division, since whole numbers would give 0 for each part below the
// whole: 25 of 100 gives 0.25. A dragon that was not found leaves the maximum at 0, and the bars
// then stand empty.
float Ratio(int part, int whole) { return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0; }

const HomeBossSetting& Tuning() { return *HomeBossSetting::Instance(); }

// By the map's image type; an unknown one gets the grassland.
std::string getBGPathToList(int imageType) {
  switch (imageType) {
    case 2: return BG_BEACH;
    case 3: return BG_WILDERNESS;
    default: return BG_GLASSLAND;
  }
}

}  // namespace

DEFINE_COMPONENT(HomeBossPage,
                 FIELDS(ef2DAttackPrefabs, ef2DAttackHitPrefabs, targetCursor, tapAlertPrefab, uiContinueBonusPrefab,
                        uiBattleStartEffectPrefab),
                 ACTIONS(OnTap, OnTapTarget));

std::string HomeBossPage::GetDragonMapBgPrefab(const Rec<DragonBattleMap>& map) {
  return map ? getBGPathToList(map->ImageType) : BG_GLASSLAND;
}

// The tutorial needs neither pictures nor a token, yet it prepares an empty Sought, because Init
// reads one in every case.
Coroutine<bool> HomeBossPage::BeforeInit(ChangeParams param) {
  if (TutorialManager::NowTutorial()) {
    Prepare(*param, Sought{});
    co_return true;
  }
  const Args args = ArgsOf<HomeBossPage>(*param);
  if (!args.dragonBattleMapID || !args.bossParam) {
    KsDialogManager::ShowDialog(MISSING_PARAM, GoBackToMap);
    co_return false;
  }
  const Rec<DragonBattleMap> map = DragonBattleMap::Find(*args.dragonBattleMapID);
  const Template background = Template::Find(GetDragonMapBgPrefab(map));
  // The count is read from the template itself, before any background is built. Picture numbers
  // start at 1, so three objects load pictures 1, 2 and 3; a map without a record loads none. All
  // this comes before SeekDragon, so a failed download ends the attempt before the server is asked
  // for the battle.
  const int pictures = map ? background.Get<DragonBattle::DragonBattleCoreBgCtrl>()->ObjectCount() : 0;
  for (int k = 1; k <= pictures; ++k) {
    const TexturePtr picture =
        co_await ImageDownloadManager::LoadTexture(CreateImageInfo(map, MAP_PING_TYPE::Battle, k));
    if (!picture) {
      co_await KsDialogManager::ShowAlertDialog(PICTURE_FAILED);
      co_return false;
    }
  }

  // A map without a record here is still sought by the ID that the page was opened with.
  const Data answer = co_await DragonBattleApi::SeekDragon(map ? map->Id : *args.dragonBattleMapID);
  Rec<DragonBattleApi::SeekAnswer> sought;
  if (!ApiCommon::HasError(answer)) {
    // An answer that cannot be read becomes null here, so that it takes the same way out as one
    // without a token.
    try {
      sought = AnswerOf<DragonBattleApi::SeekAnswer>(answer);
    } catch (const DataError&) {
      sought = nullptr;
    }
  }
  // Without its token the battle's result could never be sent. A refusal has been told by the request; an answer that
  // cannot be read, or that holds no token, is told as a failed connection, as a battle without its map is.
  if (!sought || sought->Token.empty()) {
    if (ApiCommon::HasError(answer)) {
      GoBackToMap();
    } else {
      KsDialogManager::ShowDialog(MISSING_PARAM, GoBackToMap);
    }
    co_return false;
  }
  NotificationManager::UpdateMPLocalNotifications();
  // Counted as the preparation counts its united members: a guild's worth at most.
  Prepare(*param,
          Sought{.token = sought->Token,
                 .bonusCount = CappedCount(sought->UnitedCount, Guild::MAX_MEMBERS, "A chase's united players")});
  co_return true;
}

// The order counts. The page's param must be complete before the dragon's set-up, which copies its
// orbs into bossBattleCards, and userCardsInit needs both those cards and the effects from
// addAttackEffects.
Routine HomeBossPage::Init(Params table) {
  co_await Base::Init(table);
  const Args args = ArgsOf<HomeBossPage>(table);
  co_await addAttackEffects();
  co_await BattleCtrl()->InitBG(args.dragonBattleMapID.value_or(0));
  // This replaces the whole param, so the token and the bonus may be set only after it.
  param = args.bossParam.value_or(Param());
  const Sought sought = Prepared<Sought>(table);
  param.token = sought.token;
  param.bonusCount = sought.bonusCount;
  const Rec<DragonBattleSetting> setting = DragonBattleSetting::Instance();
  // Without settings the factor is 1, which leaves the damage as it is.
  param.bonusRate = setting ? setting->GetBonusDamageFactorData(param.bonusCount) : 1;

  // The tutorial is asked first, so the test arguments count for nothing during it; testNormal
  // goes before testDragon.
  if (TutorialManager::NowTutorial()) {
    initTutorialDragonBattle();
    co_await BattleCtrl()->InitLoadDragonTutorialImpl();
  } else if (args.testNormal) {
    initTestDragonBattle();
    co_await BattleCtrl()->InitLoadDragonTutorialImpl();
  } else if (args.testDragon) {
    // This test has no gauges, cards or opening and begins with the dragon's turn. The flag later
    // lets DefeatImpl leave for the map without sending a result.
    isTestDragon = true;
    co_await BattleCtrl()->InitLoadDragonTutorialImpl();
    testDragonTurn();
    co_return;
  } else {
    initDragonBattle();
    co_await BattleCtrl()->InitLoadDragonImpl(userDragonBeast);
  }
  InitGauges();
  co_await userCardsInit();
  // The battle's pictures and texts, also of the parts its start brings in, before they show all at once.
  co_await MakeAtlasPicturesAhead(Object(), Inactive::Include);
  co_await MakeGlyphsAhead(Object(), Renderer::Get().PixelsPerScreenUnit(), Inactive::Include);
  playBattleStartEffect();
  nextPhase(PhaseName::BATTLE_START, Tuning().DELEY_CONTINUE_BONUS_FIRST);
}

// Looked up at the first call and kept; as long as the scene has none, each call looks again.
const Ref<HomeBattleCtrl>& HomeBossPage::BattleCtrl() {
  if (!battleCtrl) battleCtrl = World::FindComponent<HomeBattleCtrl>();
  return battleCtrl;
}

// The tutorial's set-up leaves userDragonBeast empty, so its beast is looked up by ID. An unknown
// beast gives 0.
int HomeBossPage::BossRarity() const {
  if (TutorialManager::NowTutorial()) {
    const Rec<Beast> beast = Beast::Find(TutorialManager::DRAGON_BATTLE_BEAST_ID());
    return beast ? beast->Rarity : 0;
  }
  return userDragonBeast ? userDragonBeast->Rarity : 0;
}

// Lays the effects out in blocks of ATTACK_MAX_COUNT, one block for each power level, so an
// effect's index is slot + 5 * level: prefab 7 is slot 2 at level 1. TargetTask, AttackTask and
// userCardsInit all reckon with this layout. The hit effects are pushed in step and share the same
// indexes.
Routine HomeBossPage::addAttackEffects() {
  const Ref<SceneObject> page = Object();
  for (int i = 0; i < static_cast<int>(ef2DAttackPrefabs.size()); ++i) {
    const Ref<SceneObject> attack = KsCommon::AddChild(ef2DAttacksRoot, ef2DAttackPrefabs[i]);
    const Ref<AnimEventHeroAttacRoot> attackEvents = attack->Get<AnimEventHeroAttacRoot>();
    attackEvents->Init(page);
    attackEvents->SetSlot(i % ATTACK_MAX_COUNT, i / ATTACK_MAX_COUNT);
    attack->SetActive(false);
    ef2DAttacks.push_back(attack);

    // One hit template serves a whole block of five slots: effects 5 to 9 all take template 1. A
    // list with too few templates throws here.
    const Template& hitTemplate = ef2DAttackHitPrefabs.at(i / ATTACK_MAX_COUNT % POWER_LEVEL_MAX_COUNT);
    const Ref<SceneObject> hit = KsCommon::AddChild(ef2DAttacksRoot, hitTemplate);
    hit->Get<AnimEventHeroAttackHit>()->Init(page);
    hit->SetActive(false);
    ef2DAttackHits.push_back(hit);
  }
  co_return;
}

// Each record may be missing. The labels that depend on it then keep what the scene gave them, and
// without a chased dragon the HP stays 0.
void HomeBossPage::initDragonBattle() {
  userDragon = UserDragon::ChasedDragon();
  const Rec<Dragon> dragon = userDragon ? userDragon->Dragon() : nullptr;
  userDragonBeast = dragon ? dragon->Beast() : nullptr;
  if (userDragonBeast) {
    dragonNameLabel->SetText(userDragonBeast->Label);
    rarityIcon->SetSprite(Format("rarity_r{0}", userDragonBeast->Rarity));
  }
  if (userDragon) {
    dragonLevelLabel->SetText(Concat("Lv.", userDragon->Level));
    dropRateLabel->SetText(
        DropRateTexts::Shown(userDragon->DropRate, userDragonBeast && userDragonBeast->IsUltraRare()) + "%");
    dragonCurrentHp = userDragon->HpLeft();
    dragonMaxHp = userDragon->MaxHp;
  }
  // An empty orb is pushed as null rather than left out, so that an index in bossBattleCards stays
  // the orb's slot.
  for (const Rec<UserCard>& orb : param.userCards) bossBattleCards.push_back(orb ? orb->Card() : nullptr);
}

// The name and rarity shown are those of the beast's origin where it has one. The dragon starts at
// full HP, and userDragon stays empty.
void HomeBossPage::initTutorialDragonBattle() {
  const Rec<Beast> beast = Beast::Find(TutorialManager::DRAGON_BATTLE_BEAST_ID());
  const Rec<Beast> origin = beast && beast->Origin() ? beast->Origin() : beast;
  if (origin) {
    dragonNameLabel->SetText(origin->Label);
    rarityIcon->SetSprite(Format("rarity_r{0}", origin->Rarity));
  }
  dragonLevelLabel->SetText(Format("Lv.{0}", TutorialManager::DRAGON_BATTLE_LV()));
  dropRateLabel->SetText(Format("{0}%", TutorialManager::DRAGON_BATTLE_DROP_RATE()));
  dragonCurrentHp = dragonMaxHp = TutorialManager::DRAGON_BATTLE_HP();
  for (const Rec<UserCard>& orb : param.userCards) bossBattleCards.push_back(orb ? orb->Card() : nullptr);
}

void HomeBossPage::initTestDragonBattle() {
  userDragon = UserDragon::ChasedDragon();
  const Rec<Dragon> dragon = userDragon ? userDragon->Dragon() : nullptr;
  userDragonBeast = dragon ? dragon->Beast() : nullptr;
  dragonNameLabel->SetText(TEST_DRAGON_NAME);
  dragonLevelLabel->SetText("Lv.20");
  dropRateLabel->SetText("25%");
  rarityIcon->SetSprite(Format("rarity_r{0}", TEST_RARITY));
  dragonCurrentHp = dragonMaxHp = TEST_HP;
  for (const Rec<UserCard>& orb : param.userCards) bossBattleCards.push_back(orb ? orb->Card() : nullptr);
}

// Moves the blue bar and the figures only. The red bar stays behind until PlayerAttackEnd sends it
// after them, so the loss of a whole attack can be seen at once.
void HomeBossPage::ShowHp() {
  blueHpSlider->SetValue(Ratio(dragonCurrentHp, dragonMaxHp));
  dragonHpLabel->SetText(Extentions::ToCommaString(dragonCurrentHp) + " / " + Extentions::ToCommaString(dragonMaxHp));
}

// Must run after the HP is set and before the first blow: dragonStartHp caps the damage that the
// result shows. A dragon that came with 300 HP and took 450 damage has lost 300.
void HomeBossPage::InitGauges() {
  dragonStartHp = dragonCurrentHp;
  ShowHp();
  // The changer keeps this callback, so it checks that the page still exists before it touches the
  // bar.
  const Ref<HomeBossPage> self = this;
  asyncRedHp->InitInt(dragonCurrentHp, RED_HP_CHANGE_TIME, [self](Ref<SceneObject>, int value) {
    if (self) self->redHpSlider->SetValue(Ratio(value, self->dragonMaxHp));
  });
}

Routine HomeBossPage::userCardsInit() {
  for (int i = 0; i < static_cast<int>(ThumbCardCtrls.size()); ++i) {
    const bool used = i < static_cast<int>(bossBattleCards.size()) && bossBattleCards[i];
    ThumbCardCtrls[i]->Object()->SetActive(used);
    if (used)
      ThumbCardCtrls[i]->Init(bossBattleCards[i], ThumbCardCtrl::DISPLAY_TYPE::CardKind,
                              ThumbCardCtrl::DECK_ICON::None);
  }
  // The power level is drawn only when a turn begins, so each orb's picture goes into its effects
  // for all four levels: slot 2 fills effects 2, 7, 12 and 17. An effect that is missing or lacks
  // the named child is passed over.
  for (int i = 0; i < static_cast<int>(bossBattleCards.size()) && i < ATTACK_MAX_COUNT; ++i) {
    if (!bossBattleCards[i]) continue;
    for (int kind = 0; kind < POWER_LEVEL_MAX_COUNT; ++kind) {
      const std::size_t index = i + ATTACK_MAX_COUNT * kind;
      if (index >= ef2DAttacks.size()) continue;
      const Ref<SceneObject> child = ef2DAttacks[index]->Find(Format(EFFECT_CHILD, rootPatternName[i]));
      if (!child) continue;
      co_await ImageDownloadManager::LoadTexture(Rec<IUnit>(bossBattleCards[i]), CARD_PING_TYPE::Stand512,
                                                 child->Get<Quad>()->GetMaterial());
    }
  }
}

// None of the three tasks is awaited: they count their delays from the same moment and run on
// beside the first phase.
void HomeBossPage::playBattleStartEffect() {
  BattleCtrl()->StartBattle();
  DragonStartTask();
  InfoAppearTask();
  MagicCircleTask();
}

// The two waits add up: with 1 and 2 seconds the cards come 3 seconds after the start.
Routine HomeBossPage::DragonStartTask() {
  co_await Seconds(Tuning().DeleyDragonStartToIdle);
  BattleCtrl()->DragonStartToIdle();
  co_await Seconds(Tuning().DeleyCardRootStartFromInfoAppear);
  ShowCardRoot();
}

Routine HomeBossPage::InfoAppearTask() {
  co_await Seconds(Tuning().DeleyInfoAppearFromStart);
  bossInfo->SetActive(true);
  bossInfoAnimator->SetEnabled(true);
  co_await Seconds(INFO_ANIMATOR_TIME);
  bossInfoAnimator->SetEnabled(false);
}

Routine HomeBossPage::MagicCircleTask() {
  co_await Seconds(Tuning().DeleyShowMagicCircle);
  BattleCtrl()->ShowMagicCircle();
}

// Switching the root off first makes this a fresh activation even when it is already up. Each card
// is switched on as well, because HideThumbnailLater hides them one by one during an attack.
void HomeBossPage::ShowCardRoot() {
  cardRoot->SetActive(false);
  cardRoot->SetActive(true);
  for (int i = 0; i < static_cast<int>(ThumbCardCtrls.size()); ++i) {
    if (i < static_cast<int>(bossBattleCards.size()) && bossBattleCards[i])
      ThumbCardCtrls[i]->Object()->SetActive(true);
  }
}

// Does what the skipped opening and first phase would have done for the scene, then goes to the
// dragon's blow. No target has been hit, so BossAttack is told false.
Routine HomeBossPage::testDragonTurn() {
  BattleCtrl()->MeStandToBattleStart();
  BattleCtrl()->ShowMagicCircle();
  nextPhase(PhaseName::DRAGON_ATTACK, 0);
  co_return;
}

}  // namespace olvane
