// The stamp card of joined guild battles: its button on the home screen, the card, and the popup that stamps the box
// that the last battle reached.

#include <fmt/format.h>

#include <array>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "engine/animation/animator.h"
#include "engine/content/template.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "framework/ks_strings.h"
#include "guildbattle/prepare/screens.h"
#include "home/home_quest_component_base.h"
#include "model/guildbattle/guild_battle_stamp.h"
#include "model/guildbattle/guild_battle_stamp_reward.h"
#include "model/guildbattle/user_guild_battle_stamp.h"
#include "model/items/item.h"
#include "model/units/beast.h"
#include "model/units/card.h"
#include "shell/application/application_util.h"
#include "shell/popups/base_popup.h"
#include "shell/popups/popup_manager.h"

namespace olvane {

namespace {

constexpr auto TERM_FORMAT = "開催期間 {} 〜 {}";
constexpr auto PARTS_TEMPLATE = "HomeQuest/BattleJoinStamp/BattleJoinStampParts";
// The position in this list is also the position in a popup's wired stampsRootObjArray, so the two
// must keep the same order. A card of 10 rewards, for instance, takes index 3 and so the fourth
// board.
constexpr std::array<int, 6> BOARD_SIZES{4, 6, 8, 10, 12, 14};

std::string Term(const GuildBattleStamp& card) {
  return fmt::format(TERM_FORMAT, card.StartAt.ToString("M/d HH:mm"), card.EndAt.ToString("M/d HH:mm"));
}

// The board for a card of this many rewards, or -1.
int BoardFor(std::size_t rewards) {
  // The number of rewards must match a size exactly: 5 rewards give -1, not the next larger board.
  for (std::size_t i = 0; i < BOARD_SIZES.size(); ++i) {
    if (static_cast<std::size_t>(BOARD_SIZES[i]) == rewards) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

// One box of a card's board.
class BattleJoinStampItemCtrl : public Component {
  COMPONENT(BattleJoinStampItemCtrl, Component);

 public:
  // Fills one box in one of two ways. With isConfirm the box shows the card as it stands; without
  // it the box whose Counter equals nowCounter stays unstamped and is flagged, so that the stamp
  // can be played on it later.
  void Init(const Rec<GuildBattleStampReward>& reward, int nowCounter, bool isConfirm) {
    isCard = reward->IsCard();
    // With nowCounter 5, the confirm card stamps the boxes 1 to 5. The popup after a battle stamps
    // only those below 5 and leaves box 5 for StartStampAnimation.
    const bool stamped = isConfirm ? nowCounter >= reward->Counter : reward->Counter < nowCounter;
    maskIconObject->SetActive(stamped);
    stampObject->SetActive(stamped);
    if (reward->IsItem()) {
      if (const auto item = reward->Item()) ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, itemTexture);
    } else if (isCard) {
      if (const Rec<olvane::Card> card = reward->Card()) {
        ImageDownloadManager::LoadTexture(Rec<IUnit>(card), CARD_PING_TYPE::Combined, itemTexture);
      }
      // A stamped card is greyed at once. The box that is still to be animated is not stamped yet
      // and gets its grey from PlayIconMaskAnimationEvent.
      if (stamped) itemTexture->SetGrey(true);
      maskObject->SetActive(false);
    } else if (reward->IsBeast()) {
      if (const Rec<olvane::Beast> beast = reward->Beast()) {
        ImageDownloadManager::LoadTexture(CreateImageInfo(Rec<IUnit>(beast), BEAST_PING_TYPE::Combined), itemTexture);
      }
    }
    // A single piece shows no number; an amount of 1500 shows as "x1,500".
    itemNumLabel->SetText(reward->Amount > 1 ? Format("x{0:#,0}", reward->Amount) : "");
    countLabel->SetText(std::to_string(reward->Counter));
    // FillBoard reads this flag straight after Init. In confirm mode it keeps its default of
    // false, so no box asks for the animation.
    if (!isConfirm) IsShowStampAnimation = nowCounter == reward->Counter;
  }

  // Init left the mask icon and the stamp hidden for this box, so both are shown before the
  // animator is enabled and plays.
  void StartStampAnimation() {
    maskIconObject->SetActive(true);
    stampObject->SetActive(true);
    stampAnimator->SetEnabled(true);
    stampAnimator->Play("Stamp");
  }

  // Registered by name in ACTIONS below. It does for the freshly stamped card what Init does for
  // cards stamped earlier; items and beasts are left as they are.
  void PlayIconMaskAnimationEvent() {
    if (isCard) itemTexture->SetGrey(true);
  }

  bool IsShowStampAnimation = false;

 private:
  Wired<Label> countLabel{this, "countLabel"};
  Wired<Picture> itemTexture{this, "itemTexture"};
  Wired<Label> itemNumLabel{this, "itemNumLabel"};
  Wired<SceneObject> maskObject{this, "maskObject"};
  Wired<SceneObject> maskIconObject{this, "maskIconObject"};
  Wired<SceneObject> stampObject{this, "stampObject"};
  Wired<Animator> stampAnimator{this, "stampAnimator"};
  // Kept from Init because the reward itself is not stored and PlayIconMaskAnimationEvent needs to
  // know its kind later.
  bool isCard = false;
};

DEFINE_COMPONENT(BattleJoinStampItemCtrl, ACTIONS(PlayIconMaskAnimationEvent));

namespace {

// Fills the board that suits the card with its boxes; the last box that wants the animation is given back. False
// for a card that no board suits. A reward whose box the board lacks gets none.
bool FillBoard(const std::vector<Ref<SceneObject>>& boards, const GuildBattleStamp& card, int counter, bool isConfirm,
               Ref<BattleJoinStampItemCtrl>* target) {
  const RecList<GuildBattleStampReward> rewards = card.GuildBattleStampRewards();
  const int index = BoardFor(rewards.size());
  // Fails both for a card size without a board and for a popup that has fewer boards wired than
  // BOARD_SIZES lists. Nothing has been shown or created by then.
  if (index < 0 || index >= static_cast<int>(boards.size())) return false;
  const Ref<SceneObject>& board = boards[index];
  // Only the chosen board is switched on; the others are not touched here.
  board->SetActive(true);
  const Template parts = Template::Load(PARTS_TEMPLATE);
  for (const auto& reward : rewards) {
    // Boxes are placed by the reward's Counter, not by its position in the list: a reward with
    // Counter 5 goes under the object named "time_5". A board's object names must therefore match
    // the counters of the cards that use it.
    const Ref<SceneObject> anchor = board->Find(fmt::format("time_{}", reward->Counter));
    if (!anchor) continue;
    const auto box = parts.Instantiate<BattleJoinStampItemCtrl>(anchor);
    box->Init(reward, counter, isConfirm);
    // The confirm popup passes no target. For the other popup a later match replaces an earlier
    // one.
    if (target && box->IsShowStampAnimation) *target = box;
  }
  return true;
}

}  // namespace

// The button on the home screen while a card runs.
class BattleJoinStampComponent : public HomeQuestComponentBase {
  COMPONENT(BattleJoinStampComponent, HomeQuestComponentBase);

 public:
  void Init() override { AlwaysUpdate(); }
  void AlwaysUpdate() override {
    // This only ever hides the button: once it is hidden, nothing in this class shows it again,
    // even if a new card starts.
    if (!GuildBattleStamp::CurrentGuildBattleStamp()) Object()->SetActive(false);
  }
  void OnClickBattleJoinStampButton() { PopupManager::CreatePopup<BattleJoinStampConfirmPopup>(); }
};

DEFINE_COMPONENT(BattleJoinStampComponent, ACTIONS(OnClickBattleJoinStampButton));

// The card as it stands: every reward reached so far is stamped.
class BattleJoinStampConfirmPopup : public BasePopup {
  COMPONENT(BattleJoinStampConfirmPopup, BasePopup);

 public:
  void Init(Params) override {
    const Rec<GuildBattleStamp> card = GuildBattleStamp::CurrentGuildBattleStamp();
    if (!card) return Close();
    // Its template fades it in over 0.2 s.
    const auto progress = UserGuildBattleStamp::TargetUserGuildBattleStamp(card);
    termLabel->SetText(Term(*card));
    balloonTextLabel->SetText(
        "[633B08][FF0000]バトル参加回数[-]に応じて[FF0000]豪華アイテム[-]をあげるニャ。"
        "参加するだけで貰えるから全部もってくといいニャ![-]");
    // A player without a progress row counts as 0, so boxes with a Counter of 1 or more stay
    // unstamped. A card that no board suits closes the popup instead of showing an empty one.
    if (!FillBoard(stampsRootObjArray, *card, progress ? progress->Counter : 0, true, nullptr)) Close();
  }

 private:
  WiredList<SceneObject> stampsRootObjArray{this, "stampsRootObjArray"};
  Wired<Label> balloonTextLabel{this, "balloonTextLabel"};
  Wired<Label> termLabel{this, "termLabel"};
};

DEFINE_COMPONENT(BattleJoinStampConfirmPopup);

// After a battle: names the reward that it reached and stamps its box, then waits for a tap.
class BattleJoinStampPopup : public BasePopup {
  COMPONENT(BattleJoinStampPopup, BasePopup);

 public:
  // The two exit states belong to different animators: this one is played on mainAnimator, the
  // next on blackAnimator.
  static constexpr auto STATE_NAME_BOARD_EXIT = "BattleJoinStampMain_BoardExit";
  static constexpr auto STATE_NAME_BLACK_EXIT = "BattleJoinStamp_BlackExit";

  void Init(Params param) override {
    // The stamp row comes with the arguments and supplies both the card and the count, so the
    // popup shows the battle's own card and not whichever is current.
    const auto row = ArgsOf<BattleJoinStampPopup>(param).stamp;
    if (!row) return Close();
    Base::Init(param);
    const Rec<GuildBattleStamp> card = row->GuildBattleStamp();
    if (!card) return Close();
    termLabel->SetText(Term(*card));
    balloonTextLabel->SetText("[633B08]今回はコイツをやるのニャ!![-]");
    // A count that names no reward leaves the picture and its text empty.
    if (const auto reward = row->CurrentGuildBattleStampReward()) {
      // A reward that is not an item is tried as a card first and then as a beast; if neither is
      // found the picture is left alone, but the text below is still set.
      if (reward->IsItem()) {
        if (const auto item = reward->Item())
          ImageDownloadManager::LoadTexture(item, ICON_PING_TYPE::Small, rewardTexture);
      } else if (const Rec<olvane::Card> card = reward->Card()) {
        ImageDownloadManager::LoadTexture(Rec<IUnit>(card), CARD_PING_TYPE::Combined, rewardTexture);
      } else if (const Rec<olvane::Beast> beast = reward->Beast()) {
        ImageDownloadManager::LoadTexture(CreateImageInfo(Rec<IUnit>(beast), BEAST_PING_TYPE::Combined), rewardTexture);
      }
      // The label stands on the first line, the amount and its unit on the second, so an amount of
      // 1500 reads "1,500" followed by the unit.
      rewardLabel->SetText(Format("{0}\n{1:#,0}{2}", reward->Label(), reward->Amount, reward->Unit()));
    } else {
      rewardLabel->SetText("");
    }
    // This also picks targetStampItemCtrl, so it has to come before Effect, which plays the stamp
    // on that box.
    if (!FillBoard(stampsRootObjArray, *card, row->Counter, false, &targetStampItemCtrl)) return Close();
    Effect();
  }

  // Replaces closing with a toast, so that once Effect has started, the popup leaves only by way
  // of Effect's own Close.
  void OnClickClose() override { ApplicationUtil::DispToast(KsStrings::ANDROID_BACK_KEY_NOT_USE); }

  void OnClickSkip() {
    // A tap that comes before isSkipEnabled is dropped and not remembered, so it cannot cut the
    // stamp animation short.
    if (isSkipEnabled) isTouched = true;
  }

 private:
  // Runs the whole show in order. The waits before a tap counts add up to 0.5 + 1 + 1 = 2.5 s;
  // after the tap the exit takes 0.9 + 0.5 = 1.4 s until the popup closes.
  Routine Effect() {
    blackAnimator->Object()->SetActive(true);
    co_await Seconds(0.5f);
    battleJoinStampMainObj->SetActive(true);
    co_await Seconds(1);
    // Without a box to stamp the popup still waits for its tap.
    if (targetStampItemCtrl) targetStampItemCtrl->StartStampAnimation();
    co_await Seconds(1);
    // Has to be set before the wait below, since OnClickSkip sets isTouched only while this is
    // true.
    isSkipEnabled = true;
    co_await Until([this] { return isTouched; });
    mainAnimator->Play(STATE_NAME_BOARD_EXIT);
    // Leaves the board's exit time to play before the black exit begins; the wait after that one
    // does the same before Close.
    co_await Seconds(0.9f);
    blackAnimator->Play(STATE_NAME_BLACK_EXIT);
    co_await Seconds(0.5f);
    Close();
  }

  Wired<Animator> blackAnimator{this, "blackAnimator"};
  Wired<Animator> mainAnimator{this, "mainAnimator"};
  Wired<SceneObject> battleJoinStampMainObj{this, "battleJoinStampMainObj"};
  WiredList<SceneObject> stampsRootObjArray{this, "stampsRootObjArray"};
  Wired<Picture> rewardTexture{this, "rewardTexture"};
  Wired<Label> rewardLabel{this, "rewardLabel"};
  Wired<Label> balloonTextLabel{this, "balloonTextLabel"};
  Wired<Label> termLabel{this, "termLabel"};
  // Stays empty when no box on the board has a Counter equal to the row's count; Effect checks for
  // that.
  Ref<BattleJoinStampItemCtrl> targetStampItemCtrl;
  bool isSkipEnabled = false;
  bool isTouched = false;
};

DEFINE_COMPONENT(BattleJoinStampPopup, ACTIONS(OnClickSkip));

}  // namespace olvane
