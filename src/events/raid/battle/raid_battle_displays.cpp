/*
 * Drives the parts of the raid battle screen that follow incoming battle data: the combo counter,
 * other players' attack balloons, the damage ranking and the notice that the boss is already down.
 * The counter and the ranking keep both what is shown and what the data says, and timed routines
 * bring the first up to the second. Balloons remember the last log id used, so a log that comes
 * again is not shown twice. The routines are started without being awaited, so new data can arrive
 * while one is still waiting.
 */
#include "events/raid/battle/raid_battle_displays.h"

#include <algorithm>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "base/random.h"
#include "base/sequences.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweener.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "events/raid/battle/screens.h"
#include "framework/text_operations.h"
#include "framework/times.h"
#include "model/units/card.h"
#include "model/user/user.h"

namespace olvane {
namespace {

constexpr double CATCH_UP_EFFECT_SECONDS = 1;
// The spreads are half-ranges: x falls between -0.05 and 0.05, y between -0.08 and 0.08.
constexpr float HIT_SPREAD_X = 0.05f;
constexpr float HIT_SPREAD_Y = 0.08f;
constexpr float HIT_DEPTH = 0.01f;
constexpr char SUPPORT_ATTACK_STATE[] = "EventRaidBattleSupport_Attack";

std::int64_t MyId() { return User::Me()->Id; }

// An unknown card id leaves the picture as it was.
void LoadLeaderFace(std::int64_t leaderCardId, const Ref<Picture>& picture) {
  if (const Rec<Card> card = Card::Find(leaderCardId)) {
    ImageDownloadManager::LoadTexture(card, CARD_PING_TYPE::FaceUp, picture);
  }
}

}  // namespace

DEFINE_COMPONENT(RaidBattleComboCrtl);
DEFINE_COMPONENT(RaidEventBattleBalloonCtrl);
DEFINE_COMPONENT(RaidBattleSupportAttackCtrl, FIELDS(balloonTemplate, balloonTemplateRight));
DEFINE_COMPONENT(RaidEventBattleMvpItem);
DEFINE_COMPONENT(RaidEventBattleMvpCtrl);
DEFINE_COMPONENT(RaidEventBattleDefeatedPopup, ACTIONS(OnClickSupportList));

// The combo.

int RaidBattleComboCrtl::getDigit(int number) {
  if (number <= 0) return 1;
  int digits = 0;
  for (; number > 0; number /= 10) ++digits;
  return digits;
}

void RaidBattleComboCrtl::comboLabelUpdate(int number) {
  const std::string text = std::to_string(std::max(number, 0));
  // The length of the text picks the label set: "42" takes the two-digit set and fills it from the
  // left with 4, then 2. The clamp keeps a longer text from indexing past the last set.
  const WiredList<Label>& labels = *UILabels[std::min<std::size_t>(text.size(), UILabels.size()) - 1];
  for (std::size_t i = 0; i < labels.size() && i < text.size(); ++i) labels[i]->SetText(std::string(1, text[i]));
}

// Shows the combo at once, without climbing to it. battleCombo keeps the uncapped value while
// viewCombo stops at MAX_COMBO, which holds the width within three digits.
void RaidBattleComboCrtl::Init(int battleDataCombo) {
  viewCombo = std::min(battleDataCombo, MAX_COMBO);
  battleCombo = battleDataCombo;
  for (const Ref<SceneObject>& ui : ComboUIs) ui->SetActive(false);
  ComboUIs[getDigit(viewCombo) - 1]->SetActive(true);
  comboLabelUpdate(viewCombo);
}

// Starts one step if none is running. Each step calls this again when it ends, so a single call
// carries the counter all the way to battleCombo or the cap.
void RaidBattleComboCrtl::CatchUp() {
  if (!isPlayAnimation && viewCombo < battleCombo && viewCombo < MAX_COMBO) playAnimatorImpl();
}

void RaidBattleComboCrtl::ComboUpDate(int battleDataCombo, std::int64_t lastComboUserId, bool isDefeat) {
  battleCombo = battleDataCombo;
  // At the cap the number cannot rise, so the step is replayed only when the last hit came from a
  // different user than before.
  if (!isPlayAnimation && viewCombo == MAX_COMBO && lastComboUserId != lastComboUser) playAnimatorImpl();
  CatchUp();
  // On a defeat a long climb is cut short. With 30 shown and 40 reached the gap exceeds 5, so the
  // counter jumps to 38 and has only the last two steps left to play.
  if (isDefeat && battleCombo - viewCombo > RESULT_THRESHHOLD_SKIP_COMBO) {
    viewCombo = std::min(battleCombo - RESULT_COMBO_COUNT, MAX_COMBO);
  }
  lastComboUser = lastComboUserId;
}

Routine RaidBattleComboCrtl::playAnimatorImpl() {
  // Set before the first wait, so that CatchUp cannot start a second step over this one.
  isPlayAnimation = true;
  const int oldDigits = getDigit(viewCombo);
  viewCombo = std::min(viewCombo + 1, MAX_COMBO);
  co_await NextFrame();

  // Read after the frame's wait, so a jump made by ComboUpDate in the meantime counts towards the
  // new width.
  const int newDigits = getDigit(viewCombo);
  // How many digits turn: 12 to 13 gives 1, 19 to 20 gives 2, 199 to 200 gives 3. A wider number
  // turns all of its digits, so 9 to 10 gives 2 and 99 to 100 gives 3.
  const int change = oldDigits < newDigits ? newDigits : viewCombo % 100 == 0 ? 3 : viewCombo % 10 == 0 ? 2 : 1;
  const Ref<Animator> oldAnimator = Animators[oldDigits - 1];
  oldAnimator->SetInteger(ANIMATOR_PARAMETER_DIGIT_UP, change);
  co_await Seconds(ANIMATOR_CHANGE_TIME);

  oldAnimator->SetInteger(ANIMATOR_PARAMETER_DIGIT_UP, 0);
  // The labels are written before the wider counter is switched on, so it never appears with old
  // digits.
  comboLabelUpdate(viewCombo);
  if (oldDigits < newDigits) {
    ComboUIs[oldDigits - 1]->SetActive(false);
    ComboUIs[newDigits - 1]->SetActive(true);
    Animators[newDigits - 1]->Play(animatorClipNames[newDigits - 1], ANIMATOR_CHANGE_TIME);
  }
  // Only the step that reaches the real combo sets off the effect, which runs alongside the rest
  // of this step.
  if (viewCombo == battleCombo) playEffectImpl();
  co_await NextFrame();

  Animators[newDigits - 1]->SetInteger(ANIMATOR_PARAMETER_DIGIT_UP, 0);
  co_await Seconds(ANIMATOR_END_TIME);
  // Must be cleared before CatchUp, which does nothing while it is set; the climb would stop after
  // one step.
  isPlayAnimation = false;
  CatchUp();
}

Routine RaidBattleComboCrtl::playEffectImpl() {
  effectObj->SetActive(true);
  co_await Seconds(CATCH_UP_EFFECT_SECONDS);
  effectObj->SetActive(false);
}

// A balloon.

void RaidEventBattleBalloonCtrl::Init(const Raid::BattleLogData& log, bool isRight) {
  nameLabel->SetText(Format("{0}が", log.UserLabel));
  damage->SetText(Extentions::ToCommaString(log.Damage));
  const bool isFull = log.RaidBattleSkillId == static_cast<int>(Raid::BattleLogData::ATTACK_KIND::FULL);
  attack->SetActive(!isFull);
  fullAttack->SetActive(isFull);
  LoadLeaderFace(log.LeaderCardId, icon);
  // Not awaited: the balloon removes itself later, which also frees its place for another one.
  destroyWait();
}

Routine RaidEventBattleBalloonCtrl::destroyWait() {
  co_await Seconds(SHOWN_SECONDS);
  Object()->Destroy();
}

// The supporters' attacks.

void RaidBattleSupportAttackCtrl::Start() { battleInTime = Times::Now(); }

// Walks once round the places from start, wrapping at the end. With places 0 and 3 taken out of
// five, a start of 3 gives 4. When all are taken the result is 0, so balloons may share that
// place.
int RaidBattleSupportAttackCtrl::selectBalloonNumber(const std::vector<bool>& isTaken, int start) {
  const int count = static_cast<int>(isTaken.size());
  for (int step = 0; step < count; ++step) {
    const int slot = (start + step) % count;
    if (!isTaken[slot]) return slot;
  }
  return 0;
}

void RaidBattleSupportAttackCtrl::CreateBalloon(const std::vector<Rec<Raid::BattleLogData>>& logs) {
  std::vector<Rec<Raid::BattleLogData>> fresh;
  for (const Rec<Raid::BattleLogData>& log : logs) {
    // Keeps other players' attacks that did damage, are newer than the last batch and came after
    // this player entered the battle.
    if (log->UserId != MyId() && log->Id > lastId && log->Damage >= 1 && log->CreatedAt > battleInTime) {
      fresh.push_back(log);
    }
  }
  if (fresh.empty()) return;
  // The highest id of the whole batch is kept, not of the balloons shown. Five new logs with ids
  // 11 to 15 set it to 15, so the two beyond the limit are not shown later. The maximum needs a
  // non-empty list, hence the return above.
  lastId = std::ranges::max(fresh, {}, [](const auto& log) { return log->Id; })->Id;
  showBalloonImpl(std::move(fresh));
}

// Takes the logs by value because it goes on after CreateBalloon has returned.
Routine RaidBattleSupportAttackCtrl::showBalloonImpl(std::vector<Rec<Raid::BattleLogData>> logs) {
  const int shown = std::min<int>(static_cast<int>(logs.size()), MOST_BALLOONS_A_PUSH);
  for (int i = 0; i < shown; ++i) {
    if (balloonRoots.empty()) co_return;
    std::vector<bool> isTaken;
    // A place is taken while it has a child. This is read afresh for each balloon, since others
    // come and go during the interval.
    for (const Ref<SceneObject>& root : balloonRoots) isTaken.push_back(root && root->ChildCount() > 0);
    const int slot = selectBalloonNumber(isTaken, Random::Range(0, static_cast<int>(balloonRoots.size())));
    const bool isLeft = slot < LEFT_SLOTS;
    const auto balloon =
        (isLeft ? balloonTemplate : balloonTemplateRight).Instantiate<RaidEventBattleBalloonCtrl>(balloonRoots[slot]);
    if (balloon) balloon->Init(*logs[i], !isLeft);
    supprotAttackAnimator->Play(SUPPORT_ATTACK_STATE, 0);
    hitEffectRoot->SetLocalPosition(
        {Random::Range(-HIT_SPREAD_X, HIT_SPREAD_X), Random::Range(-HIT_SPREAD_Y, HIT_SPREAD_Y), HIT_DEPTH});
    // The effect is the opposite one to the balloon's side: a left place plays RIGHT.
    const Ref<SceneObject> effect = effects[static_cast<std::size_t>(isLeft ? LEFT_RIGHT::RIGHT : LEFT_RIGHT::LEFT)];
    // Switched off first, so that an effect still on from the last balloon is activated anew.
    effect->SetActive(false);
    effect->SetActive(true);
    ++effectCount;
    co_await Seconds(BALLOON_INTERVAL);
  }
}

// The ranking.

void RaidEventBattleMvpItem::UpdateUI(const Raid::MemberData& member, int rank) {
  userId = member.UserId;
  const bool isMe = member.UserId == MyId();
  frame->SetActive(!isMe);
  frameMe->SetActive(isMe);
  frameRankIn->SetActive(isMe && rank > 0);
  nameLabel->SetText(member.UserLabel);
  damagePoint->SetText(Extentions::ToCommaString(member.GivenDamage));
  // Rank 2 gives "RaidEvent_BattleRanking_2"; a rank below 1 gives the name ending in "Out".
  rankSprite->SetSprite(std::string(RANK_NAME) + (rank < 1 ? std::string(RANK_NAME_OUT) : std::to_string(rank)));
  LoadLeaderFace(member.LeaderCardId, icon);
}

void RaidEventBattleMvpItem::PlayTween() {
  for (const Ref<Tweener>& tween : rankMoveTween->GetAll<Tweener>()) tween->Replay();
}

RaidEventBattleMvpCtrl::Members RaidEventBattleMvpCtrl::listSort(const Members& mvpMembers,
                                                                 const Rec<Raid::MemberData>& myData) {
  Members sorted;
  for (const Rec<Raid::MemberData>& member : mvpMembers) {
    // The player's entry in the list is dropped in favour of myData, so the player appears once,
    // with the figures from myData.
    if (!myData || member->UserId != myData->UserId) sorted.push_back(member);
  }
  if (myData) sorted.push_back(myData);
  // Highest damage first. The sort is stable and the player was added last, so on equal damage the
  // player stands below the others.
  std::ranges::stable_sort(sorted, std::greater<>(), [](const auto& member) { return member->GivenDamage; });
  return sorted;
}

void RaidEventBattleMvpCtrl::Init(const Members& mvpMembers, const Rec<Raid::MemberData>& myData) {
  oldMembers = mvpMembers;
  members = listSort(mvpMembers, myData);
  updateUI();
}

void RaidEventBattleMvpCtrl::UpdateRank(const Members& mvpMembers, const Rec<Raid::MemberData>& myData) {
  members = listSort(mvpMembers, myData);
  // The rows keep the old ranking until the move has played; updateUI then redraws them from
  // members.
  playRankMoveImpl();
}

void RaidEventBattleMvpCtrl::updateUI() {
  const auto row = [this](RANK_KEY key) { return mvp[static_cast<std::size_t>(key)]; };
  const auto show = [&](RANK_KEY key, const Raid::MemberData& member, int rank) { row(key)->UpdateUI(member, rank); };
  for (std::size_t index = 0; index < mvp.size(); ++index) mvp[index]->Object()->SetActive(index < members.size());
  if (!members.empty()) show(RANK_KEY::TOP, *members[0], static_cast<int>(RANK::TOP));
  if (members.size() >= 2) show(RANK_KEY::SECOUND, *members[1], static_cast<int>(RANK::SECOUND));
  if (members.size() >= 3) {
    const auto mine = std::ranges::find_if(members, [](const auto& member) { return member->UserId == MyId(); });
    const std::size_t index = static_cast<std::size_t>(mine - members.begin());
    // A player below second place takes the third row with the real place: index 6 shows as 7. The
    // end check comes first because a player who is not listed also yields an index of 2 or more.
    if (mine != members.end() && index >= 2) {
      show(RANK_KEY::THIRD, **mine, static_cast<int>(index) + 1);
    } else {
      show(RANK_KEY::THIRD, *members[2], static_cast<int>(RANK::THIRD));
    }
  }
  // Taking the smaller size keeps the unsigned subtraction from wrapping. Eight members on three
  // rows leave 5 others, and two members leave 0.
  const std::size_t others = members.size() - std::min(members.size(), mvp.size());
  mvpOthers->SetActive(others > 0);
  mvpOthersLabel->SetText(Format("ほか {0} 人", others));
  oldMembers = members;
}

Routine RaidEventBattleMvpCtrl::playRankMoveImpl() {
  // The empty case is split off because size() - 1 would wrap. At most the first two rows are
  // compared, so the third never plays the move.
  const std::size_t compared = std::min<std::size_t>(oldMembers.empty() ? 0 : oldMembers.size() - 1, 2);
  for (std::size_t row = 0; row < compared && row < members.size(); ++row) {
    if (members[row]->UserId != oldMembers[row]->UserId) mvp[row]->PlayTween();
  }
  co_await Seconds(EFFECT_TIME);
  updateUI();
}

// The defeated popup.

void RaidEventBattleDefeatedPopup::Init(Params param) {
  onSupportList = ArgsOf<RaidEventBattleDefeatedPopup>(param).onSupportList;
  textLabel->SetText("既に倒されています");
  Base::Init(param);
}

void RaidEventBattleDefeatedPopup::OnClickSupportList() {
  // The callback may be empty, and calling an empty std::function throws. It runs before the popup
  // closes.
  if (onSupportList) onSupportList();
  OnClickClose();
}

}  // namespace olvane
