/*
 * Fills the three sections of a won battle's result and the tiles of its reward grid, and passes
 * animation events on to the objects above them. Init hides every section; the caller then opens
 * rewards, missions and drop rate in that order, and each of the later two hides the one before
 * it. The figures count up in routines of their own, which nobody here awaits. ShowDropRate
 * compares the dragon's row from before the battle with the one after it to choose its messages,
 * and may stand still until an animation event sets isShowDropRateRaised.
 */
#include "events/dragon/result/dragon_battle_result_ctrl.h"

#include <algorithm>
#include <cmath>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "base/numbers.h"
#include "engine/animation/animator.h"
#include "engine/controls/grid.h"
#include "engine/scene/clock.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "events/dragon/droprate/dragon_drop_rate_pane.h"
#include "events/dragon/droprate/drop_rate_texts.h"
#include "events/dragon/lists/dragon_battle_mission_list_popup.h"
#include "events/dragon/result/dragon_battle_result_flow_popup.h"
#include "framework/scene_operations.h"
#include "framework/text_operations.h"
#include "model/account/user_setting.h"
#include "model/dragon/dragon.h"
#include "model/dragon/dragon_battle_mission.h"
#include "model/dragon/dragon_battle_result.h"
#include "model/dragon/dragon_battle_reward.h"
#include "model/dragon/user_dragon.h"
#include "model/dragon/user_dragon_battle.h"
#include "model/items/item.h"
#include "model/units/beast.h"
#include "model/user/user.h"
#include "shell/lists/row_feed.h"

namespace olvane::DragonBattle {
namespace {

constexpr float COUNT_UP_SECONDS = 0.5f;
constexpr float MESSAGE_PAUSE = 0.5f;
// Values for the animator's DefeatKind parameter, so a change here has to be matched in the
// animator.
constexpr int PERFECT = 1;
constexpr int NOT_PERFECT = 2;
constexpr Color RESET_COLOR{255 / 255.0f, 164 / 255.0f, 181 / 255.0f, 1};

// In order: an egg dropped, so its rate and limit were reset; the limit rose; the limit did not
// rise; fangs were spent to raise the rate; there were too few fangs to raise it. The first three
// go to message slot 0, the last two to slot 1.
constexpr char RESET_MESSAGE[] = "卵がドロップし、卵ドロップ率・上限がリセットされました";
constexpr char LIMIT_UP_MESSAGE[] = "卵ドロップ率の上限がUPしました";
constexpr char LIMIT_SAME_MESSAGE[] = "卵ドロップ率の上限は上がりませんでした";
constexpr char RAISED_MESSAGE[] = "ドラゴンの牙を消費して確率UPさせました";
constexpr char NO_FANGS_MESSAGE[] = "ドラゴンの牙が足りないため確率UPできませんでした";

// A rate at two decimals, halves to even, as the rate-up button compares it.
double TwoDecimals(float rate) { return RoundHalfToEven(static_cast<double>(rate), 2); }

// The row, its dragon or its beast may each be missing, and any gap counts as not ultra rare.
bool IsUltraRare(const Rec<UserDragon>& row) {
  const Rec<Dragon> dragon = row ? row->Dragon() : nullptr;
  const Rec<Beast> beast = dragon ? dragon->Beast() : nullptr;
  return beast && beast->IsUltraRare();
}

// An egg's name stands between its dragon and the egg.
constexpr float EGG_NAME_Y = -22;

}  // namespace

DEFINE_COMPONENT(DragonBattleResultCtrl, FIELDS(dragonBattleResultItemCtrlPrefab));
DEFINE_COMPONENT(DragonBattleResultItemCtrl, ACTIONS(SkipEggEffect));
DEFINE_COMPONENT(DragonBattleResultAnimationEvent, ACTIONS(OnAnimationEnd, OnDropRateRaised));

void DragonBattleResultCtrl::Init() {
  resultReward->SetActive(false);
  resultMission->SetActive(false);
  resultDropRate->SetActive(false);
}

void DragonBattleResultCtrl::ShowResult(bool isPerfect) {
  resultAnimator->SetInteger(RESULT_ANIMATOR_PARAMETER_DEFEAT_KIND, isPerfect ? PERFECT : NOT_PERFECT);
  perfectEffect->SetActive(isPerfect);
}

void DragonBattleResultCtrl::ShowRewardRoot() { resultReward->SetActive(true); }

void DragonBattleResultCtrl::ShowMissionsRoot() {
  resultReward->SetActive(false);
  resultMission->SetActive(true);
}

void DragonBattleResultCtrl::ShowDropRateRoot() {
  resultMission->SetActive(false);
  resultDropRate->SetActive(true);
}

Routine DragonBattleResultCtrl::CountUp(Ref<Label> label, int end) {
  int count = 0;
  // By the frames' clock, which never jumps (a device clock set back during the count would hold it at 0) and which
  // the rest of the result plays by too.
  const double start = Clock::RealTime();
  // The product is cut to a whole number: an end of 1000 shows 500 after a quarter of a second and
  // reaches 1000 only once f is 1, which also ends the loop. An end of 0 or less never enters the
  // loop, so no frame is waited for.
  while (count < end) {
    const double f = std::clamp((Clock::RealTime() - start) / COUNT_UP_SECONDS, 0.0, 1.0);
    count = static_cast<int>(end * f);
    label->SetText(Extentions::ToCommaString(count));
    co_await NextFrame();
  }
  // The figures stand blank until their count begins, so a reward of nothing is written here.
  label->SetText(Extentions::ToCommaString(end));
}

void DragonBattleResultCtrl::ShowBattleSummary(int damage, int maxChain) {
  totalDamageLabel->SetText(Format("{0:N0}", damage));
  maxChainLabel->SetText(std::to_string(maxChain));
}

// Neither count is awaited, so both run side by side and the caller has to leave time for them
// before it moves on.
void DragonBattleResultCtrl::ShowPennyGachaP(int penny, int gachaP) {
  CountUp(pennyLabel, penny);
  CountUp(gachaPLabel, gachaP);
}

void DragonBattleResultCtrl::ShowRewardItems(const RecList<DefeatReward>& rewards, const RecList<DragonDrop>& drops) {
  // The drops first, then the rewards; a battle's answer brings a few of each.
  const std::size_t dropsShown = RowFeed::Shown(drops.size(), MAX_TILES, "A dragon battle's drops");
  const std::size_t rewardsShown = RowFeed::Shown(rewards.size(), MAX_TILES, "A dragon battle's rewards");
  // The lambda holds its own copies of both lists, so it does not lean on the caller's references.
  // Indexes run through the drops first: with 2 drops and 3 rewards, 0 and 1 are drops and 2 to 4
  // are rewards 0 to 2. The names, 10000 and 10001 and then 20000 to 20002, keep that order when
  // sorted as text.
  const auto makeTile = [this, drops, rewards, dropsShown](std::size_t index) {
    const Ref<SceneObject> tile = KsCommon::AddChild(rewardGrid->Object(), dragonBattleResultItemCtrlPrefab);
    if (index < dropsShown) {
      tile->Get<DragonBattleResultItemCtrl>()->Init(drops[index]);
      tile->SetName(Format("1{0:0000}", index));
    } else {
      tile->Get<DragonBattleResultItemCtrl>()->Init(rewards[index - dropsShown]);
      tile->SetName(Format("2{0:0000}", index - dropsShown));
    }
  };
  const std::size_t tiles = dropsShown + rewardsShown;
  RowFeed::Fill(this, tiles, tiles, "A dragon battle's result", makeTile, [this] { rewardGrid->Reposition(); });
  rewardGrid->Object()->SetActive(true);
  // The summary follows the last row of tiles, with no empty band where rows are missing; the rewards and the summary
  // then stand lower by half the room the missing rows leave, so that the page is not empty under them.
  const int rows = std::min(TILE_ROWS_IN_ROOM, static_cast<int>((tiles + TILES_A_ROW - 1) / TILES_A_ROW));
  // The division above rounds up, so 3 tiles take one row, 5 take two, and more than 8 still count
  // as two. With 3 tiles and cells 100 high, freed is 100: the summary's local Y goes up by 100
  // and the section's goes down by 50.
  const float freed = static_cast<float>(TILE_ROWS_IN_ROOM - rows) * rewardGrid->CellSize().y;
  // The resting heights are read once, before the first shift. Reading them again on a later call
  // would add the new shift to the old one.
  if (!summaryUnderFullRows) summaryUnderFullRows = battleSummary->LocalPosition().y;
  if (!rewardsUnderTheTitle) rewardsUnderTheTitle = resultReward->LocalPosition().y;
  battleSummary->SetLocalY(*summaryUnderFullRows + freed);
  resultReward->SetLocalY(*rewardsUnderTheTitle - freed / 2);
}

void DragonBattleResultCtrl::ShowMissions(int missionPoint, Rec<DragonBattleReward> reward,
                                          Rec<DragonBattleMission> dayMission, Rec<UserDragonBattle> before) {
  CountUp(missionPointLabel, missionPoint);
  // The point mission gets both the current battle record and the one from before the battle. With
  // no reward to show, its row is hidden instead.
  if (reward) {
    pointMissionCtrl->Init(DragonBattleMissionListCtrl::ParamHash(reward, UserDragonBattle::CurrentUserDragonBattle(),
                                                                  false, std::move(before), true));
  } else {
    pointMissionCtrl->Object()->SetActive(false);
  }
  if (!dayMission) {
    dailyMissionCtrl->Object()->SetActive(false);
    return;
  }
  dailyMissionCtrl->Init(DragonBattleMissionListCtrl::ParamHash(std::move(dayMission), false, true));
}

void DragonBattleResultCtrl::ShowLimit(const Rec<UserDragon>& dragon, bool ultraRare) {
  maxDropRateLabel->SetText(DropRateTexts::Whole(dragon->MaxDropRate));
  // The tenths label is written for ultra rare dragons alone; for others it keeps whatever text it
  // has.
  if (ultraRare) maxDropRatePercentLabel->SetText(DropRateTexts::Tenth(dragon->MaxDropRate));
}

void DragonBattleResultCtrl::ShowCanRaise(const Rec<UserDragon>& dragon) {
  // Both sides are turned into tenths before they are compared, so the choice follows the steps of
  // the rate and not raw float noise. Exactly one of the two plates is active afterwards.
  const bool canRaise = DropRateTexts::Tenths(dragon->DropRate) != DropRateTexts::Tenths(dragon->MaxDropRate);
  rateUpButton->SetActive(canRaise);
  rateupButtonDisabled->SetActive(!canRaise);
}

// Slot 0 tells what became of the limit, slot 1 how the automatic raise went. Both wired lists
// need an entry for each slot.
void DragonBattleResultCtrl::ShowMessage(int slot, const char* text, Color color) {
  dropRateTweenerObjects.at(slot)->SetActive(true);
  dropRateMessageLabels.at(slot)->SetText(text);
  dropRateMessageLabels.at(slot)->SetColor(color);
}

Routine DragonBattleResultCtrl::ShowDropRate(Rec<UserDragon> after, Rec<UserDragon> before, bool isReset,
                                             float autoRaiseSteps) {
  // Without both rows there is nothing to compare: the section keeps its state, and the awaiting
  // caller goes straight on.
  if (!after || !before) co_return;
  // A raise from the pane moves the rate after the battle's answer: the plate under it says again what is left.
  const std::int64_t dragonId = after->DragonId;
  // The pane starts from the old row, so that the change can be played out on it. The callback
  // looks the dragon up again by id, since a later raise has to be judged by the row as it stands
  // then.
  dropRatePane->Init(before, Bind(this, [this, dragonId] {
                       if (const Rec<UserDragon> now = UserDragon::First(
                               [dragonId](const UserDragon& row) { return row.DragonId == dragonId; })) {
                         ShowCanRaise(now);
                       }
                     }));
  ShowCanRaise(after);

  const Rec<UserSetting> setting = User::Me() ? User::Me()->UserSetting() : nullptr;
  const bool isAuto = setting && setting->AutoRaiseDragonDropRate;
  // Rounded to whole tenths, so 0.1 counts as a raise while 0.04 gives 0 and does not.
  const bool raised = RoundHalfToEven(static_cast<double>(autoRaiseSteps) * 10) > 0;
  // Compared at two decimals, so that 1.001 growing to 1.004 is not announced as a higher limit.
  const bool limitUp = TwoDecimals(after->MaxDropRate) > TwoDecimals(before->MaxDropRate);
  const bool ultraRare = IsUltraRare(after);
  if (limitUp && !isReset) maxDropRateAnimator->SetEnabled(true);
  if (isAuto && raised) currentDropRateAnimator->SetEnabled(true);

  // A reset is tested first, so a battle that dropped an egg gets the reset message even if the
  // limit also differs. The pane then counts both figures down from the old row to the new.
  if (isReset) {
    ShowMessage(0, RESET_MESSAGE, RESET_COLOR);
    ShowLimit(after, ultraRare);
    dropRatePane->CountDownDropRate(before->DropRate, after->DropRate);
    dropRatePane->CountDownMaxRate(before->MaxDropRate, after->MaxDropRate);
    co_await Seconds(MESSAGE_PAUSE);
  } else if (limitUp) {
    ShowMessage(0, LIMIT_UP_MESSAGE, Color::White());
    ShowLimit(before, ultraRare);
    // The old limit stays on the labels until OnDropRateRaised reports its moment from a clip; the
    // new one is written only then. If that event never came, this routine would not go on.
    co_await Until([this] { return isShowDropRateRaised; });
    ShowLimit(after, ultraRare);
  } else {
    ShowMessage(0, LIMIT_SAME_MESSAGE, Color::White());
    ShowLimit(after, ultraRare);
    co_await Seconds(MESSAGE_PAUSE);
  }

  // With the automatic raise switched off, slot 1 is left untouched.
  if (!isAuto) co_return;
  if (raised) {
    ShowMessage(1, RAISED_MESSAGE, Color::White());
    currentDropRateLabel->SetText(DropRateTexts::Whole(after->DropRate));
    if (ultraRare) currentDropRatePercentLabel->SetText(DropRateTexts::Tenth(after->DropRate));
  } else if (limitUp || isReset) {
    ShowMessage(1, NO_FANGS_MESSAGE, Color::White());
  } else {
    dropRateTweenerObjects.at(1)->SetActive(false);
  }
}

void DragonBattleResultItemCtrl::Init(const Rec<DefeatReward>& reward) {
  // The icon alone does not say what the player got: the mission beside it names the item.
  if (const Rec<Item> item = Item::Find(reward->ItemId)) {
    ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, itemTexture);
    nameLabel->SetText(item->Label);
  }
  amountLabel->SetText(Format("x {0:#,0}", reward->Amount));
  // At most one glow is lit: rarity 4, 3 or 2 picks it, and any other value leaves all three off.
  effectUR->SetActive(reward->Rarity == 4);
  effectSR->SetActive(reward->Rarity == 3);
  effectR->SetActive(reward->Rarity == 2);
}

void DragonBattleResultItemCtrl::Init(const Rec<DragonDrop>& drop) {
  const Rec<Beast> beast = Beast::Find(drop->BeastId);
  effectUR->SetActive(false);
  effectSR->SetActive(false);
  effectR->SetActive(false);
  nameLabel->Object()->SetActive(beast != nullptr);
  // Without a known beast the tile stays bare: the name is hidden, and no picture or egg is added.
  if (!beast) return;
  // The tile says what fell, as an item's tile names its item: the dragon's egg.
  nameLabel->SetText(Format("{0}の卵", beast->Name));
  nameLabel->Object()->SetLocalY(EGG_NAME_Y);
  ImageDownloadManager::LoadTexture(CreateImageInfo(Rec<IUnit>(beast), BEAST_PING_TYPE::Combined, false), beastTexture);
  const Ref<SceneObject> egg = KsCommon::AddChild(eggRoot, Template::Load(DragonBattleResultCtrl::EGG_TEMPLATE));
  // One egg template carries all the looks, and only the one of the beast's rarity stays on: for
  // rarity 3, EggSR is shown while EggR and EggUR are hidden. A look the template lacks is passed
  // over.
  for (const auto& [rarity, child] : {std::pair{2, "EggR"}, {3, "EggSR"}, {4, "EggUR"}}) {
    if (const Ref<SceneObject> look = egg->Find(child)) look->SetActive(beast->Rarity == rarity);
  }
}

// Hides the whole root, and with it the egg that Init put under it.
void DragonBattleResultItemCtrl::SkipEggEffect() { eggRoot->SetActive(false); }

// This is what lets the popup's flow go past its opening effect to the rewards.
void DragonBattleResultAnimationEvent::OnAnimationEnd() {
  if (const Ref<DragonBattleResultFlowPopup> flow = Object()->GetInParent<DragonBattleResultFlowPopup>())
    flow->OnEffectEnd();
}

// Releases the wait in ShowDropRate, after which the raised limit is written.
void DragonBattleResultAnimationEvent::OnDropRateRaised() {
  if (const Ref<DragonBattleResultCtrl> ctrl = Object()->GetInParent<DragonBattleResultCtrl>())
    ctrl->ShowDropRateRaised();
}

}  // namespace olvane::DragonBattle
