/*
 * Keeps the five front slots of both sides in step with the battle, with index 0 for the player's
 * side and 1 for the enemy's throughout. Awake finds the scene objects, Init prepares the bars and
 * faces, and SyncUpdate feeds new HP to the bars and notes who is down. Update then watches
 * between syncs for the moment a falling bar is empty, and only then shows the knockout. Skill
 * balloons are placed on their own, from a battle log entry. In the tutorial the regular updates
 * stand aside and the two tutorial methods drive the faces and bars.
 */
#include "guildbattle/live/player_enemies_ctrl.h"

#include <cmath>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "common/stage/blink_ctrl.h"
#include "engine/controls/bar.h"
#include "engine/text/markup.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/async_changer.h"
#include "framework/times.h"
#include "guildbattle/live/popup_ctrl.h"
#include "model/guild/guild_user.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/units/card.h"
#include "model/units/skill.h"
#include "model/user/user.h"
#include "shell/sound/audio_manager.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {
namespace {

// How long a tap on the further attack hint keeps SyncUpdate from touching it.
constexpr int HINT_PAUSE_SECONDS = 30;
// One balloon uses the depths from +2 to +4 over its base. With a step of 4 the next one starts at
// +6, so no part of it mixes with the balloon before.
constexpr int BALLOON_STEP = 4;
// Within the slots' spacing, so that the balloons of neighbours that act at once stand side by side.
constexpr float FRONT_BALLOON_PAD = 30;
// A back member's balloon: the face, then the skill's name, each within the balloon's rim.
constexpr float BACK_BALLOON_RIM = 14;
constexpr float BACK_BALLOON_FACE = 48;
constexpr float BACK_BALLOON_GAP = 10;
// How near a balloon comes to the screen's side, in the page's units from its centre.
constexpr float BALLOON_REACH = 356;
constexpr int BALLOON_SOUND = 17;

const Rec<GuildBattle>& Battle() { return GuildDataManager::Instance()->GuildBattle; }

}  // namespace

DEFINE_COMPONENT(PlayerEnemiesCtrl,
                 FIELDS(MinWaitSecs, MaxWaitSecs, HPGaugeDuration, BalloonFrontTemplate, BalloonBackTemplate),
                 ACTIONS(OnTapAdditionalAttackInfo));

// The scene must carry the names built here, such as "Enemy3", "EnemyBalloon3" and
// "EnemyBalloonBack2". The children "Knocked" and "GaugeFrame/Bar" are looked up under each slot,
// and the bar is used without a null test.
void PlayerEnemiesCtrl::Awake() {
  for (int side = 0; side < 2; ++side) {
    const std::string prefix = side ? "Enemy" : "Player";
    Side& s = sides[side];
    for (int at = 0; at < SLOTS; ++at) {
      s.slots[at] = Object()->FindById(Format("{0}{1}", prefix, at));
      s.knocked[at] = s.slots[at]->Find("Knocked");
      s.bars[at] = s.slots[at]->Find("GaugeFrame/Bar")->Get<AsyncChanger>();
      s.balloons[at] = Object()->FindById(Format("{0}Balloon{1}", prefix, at));
    }
    for (int at = 0; at < BACK_ANCHORS; ++at)
      s.backBalloons[at] = Object()->FindById(Format("{0}BalloonBack{1}", prefix, at));
  }
}

// The open, half closed and closed eye pictures are greyed together, so that whichever one is in
// view matches. A missing picture is skipped, but the slot must have its BlinkCtrl.
void PlayerEnemiesCtrl::SetFainted(const Ref<SceneObject>& slot, bool fainted) {
  for (const char* face : {"FaceRoot/Face", "FaceRoot/Face1", "FaceRoot/Face2"}) {
    if (const auto found = slot->Find(face)) found->Get<Picture>()->SetGrey(fainted);
  }
  const Ref<BlinkCtrl> blink = slot->Get<BlinkCtrl>();
  fainted ? blink->Faint() : blink->Reborn();
}

void PlayerEnemiesCtrl::Init() {
  BlinkCtrl::SetWaitSecs(MinWaitSecs, MaxWaitSecs);
  for (Side& side : sides) {
    // The bars are prepared before the tutorial check, since ManualUpdateForTutorial moves them
    // too. They start at 1, a full bar.
    for (const Ref<AsyncChanger>& bar : side.bars) {
      bar->InitFloat(1, HPGaugeDuration,
                     [](Ref<SceneObject> shown, float value) { shown->Get<Bar>()->SetValue(value); });
    }
  }
  if (TutorialManager::NowTutorial()) return;
  ShowFaces(sides[0], false);
  ShowFaces(sides[1], true);
  YouMark->SetActive(GuildDataManager::Instance()->IsFront());
}

// Hides every slot first and then shows those that a member holds, so a side with three front
// members leaves two slots hidden. Null members, and members whose display number is outside 0 to
// 4, get no slot.
void PlayerEnemiesCtrl::ShowFaces(Side& side, bool isEnemy) {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  const auto& members = isEnemy ? state->EnemyFrontGuildUsers() : state->AllyFrontGuildUsers();
  const Rec<GuildBattleStatus> status = isEnemy ? Battle()->EnemyStatus : Battle()->Status;
  for (int at = 0; at < SLOTS; ++at) side.slots[at]->SetActive(false);
  for (const Rec<GuildUser>& member : members) {
    if (!member) continue;
    const int no = state->DisplayNo(member);
    if (no < 0 || no >= SLOTS) continue;
    const Ref<SceneObject>& slot = side.slots[no];
    slot->SetActive(true);
    // The opening ratio is set at once; later changes go through SetValueFloat in UpdateSide,
    // which lets the bar move to its value.
    side.bars[no]->ChangeNow(status->HpRatio(member));
    if (const auto name = slot->Find("Name")) name->Get<Label>()->SetText(member->Label);
    if (const Rec<Card> card = member->LeaderCard()) {
      ImageDownloadManager::LoadTexture(card, CARD_PING_TYPE::Face256, slot->Find("FaceRoot/Face")->Get<Picture>());
      ImageDownloadManager::LoadTexture(card, CARD_PING_TYPE::FaceHalfBlink,
                                        slot->Find("FaceRoot/Face1")->Get<Picture>());
      ImageDownloadManager::LoadTexture(card, CARD_PING_TYPE::FaceBlink, slot->Find("FaceRoot/Face2")->Get<Picture>());
    }
  }
}

// Gives the bar its new target and records the fall from the HP itself. The two may disagree for a
// while, and ShowKnocked settles when the slot shows it. A slot without a member keeps its last
// values.
void PlayerEnemiesCtrl::UpdateSide(Side& side, bool isEnemy) {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  const auto& members = isEnemy ? state->EnemyFrontGuildUsers() : state->AllyFrontGuildUsers();
  const Rec<GuildBattleStatus> status = isEnemy ? Battle()->EnemyStatus : Battle()->Status;
  for (const Rec<GuildUser>& member : members) {
    if (!member) continue;
    const int no = state->DisplayNo(member);
    if (no < 0 || no >= SLOTS) continue;
    side.bars[no]->SetValueFloat(status->HpRatio(member));
    side.down[no] = status->HP(member) == 0;
    ShowKnocked(side, no, isEnemy);
  }
}

// A fall needs both the down flag and an empty bar, while a revival shows at once because the flag
// alone clears it. If HP drops to 0 with the bar still at 0.4, nothing changes yet; Update asks
// again until the bar is empty.
void PlayerEnemiesCtrl::ShowKnocked(Side& side, int at, bool isEnemy) {
  bool shown = side.down[at] && side.bars[at]->Object()->Get<Bar>()->Value() <= 0;
  // A front player's own slot also waits for the HP strip, so that the knockout and the player's
  // figure reach zero together. Without a strip the bar alone decides.
  if (shown && !isEnemy && at == OWN_SLOT && LiveBattle()->IsFront()) {
    const Ref<PopupCtrl> strip = Object()->Get<PopupCtrl>();
    shown = !strip || strip->ShownHp() < 1;
  }
  // Both the flag and the object are compared, because the scene may start with the knocked mark
  // active while shownDown is still false.
  if (shown == side.shownDown[at] && side.knocked[at]->ActiveSelf() == shown) return;
  side.shownDown[at] = shown;
  SetFainted(side.slots[at], shown);
  side.knocked[at]->SetActive(shown);
}

void PlayerEnemiesCtrl::Update() {
  if (TutorialManager::NowTutorial()) return;
  for (int side = 0; side < 2; ++side) {
    for (int at = 0; at < SLOTS; ++at) {
      // Only slots whose shown state lags behind the battle are looked at, so a settled slot costs
      // one comparison per frame.
      if (sides[side].down[at] != sides[side].shownDown[at]) ShowKnocked(sides[side], at, side == 1);
    }
  }
}

void PlayerEnemiesCtrl::SyncUpdate() {
  if (TutorialManager::NowTutorial()) return;
  UpdateSide(sides[0], false);
  UpdateSide(sides[1], true);
  // The last close starts at the minimum date, so the hint can show from the first sync. After a
  // tap at 12:00:00 it stays hidden through 12:00:30, whatever the battle state says.
  if (Times::Now() - lastCloseAdditionalAttackInfo > TimeSpan::FromSeconds(HINT_PAUSE_SECONDS)) {
    AdditionalAttackInfo->SetActive(GuildDataManager::Instance()->CanAdditionalAttack());
  }
}

void PlayerEnemiesCtrl::OnTapAdditionalAttackInfo() {
  lastCloseAdditionalAttackInfo = Times::Now();
  AdditionalAttackInfo->SetActive(false);
  if (GuildDataManager::Instance()->IsFront()) Object()->Get<PopupCtrl>()->ShowAssaultPopup();
}

// Shows who used which skill, at the actor's own slot for a front member and at a free shared
// anchor for others. Entries without a skill, the player's own, and those cast before the actor
// fell get no balloon.
void PlayerEnemiesCtrl::ShowActionBalloon(const Rec<GuildBattleLog>& log) {
  if (!log->SkillId || log->IsSelf() || GuildDataManager::Instance()->CastBeforeTheActorFell(log)) return;
  const Rec<GuildUser> member = log->GuildUser();
  if (!member) return;
  const int no = GuildDataManager::Instance()->DisplayNo(member);
  Side& side = sides[log->IsEnemy() ? 1 : 0];
  const bool front = no >= 0 && no < SLOTS;
  Ref<SceneObject> anchor;
  if (front) {
    anchor = side.balloons[no];
  } else {
    for (const Ref<SceneObject>& back : side.backBalloons) {
      // An anchor is free while it has no child, which works because the balloon is instantiated
      // as the anchor's child. If all three are taken, the balloon is dropped, with no sound.
      if (back->ChildCount() == 0) {
        anchor = back;
        break;
      }
    }
  }
  if (!anchor) return;
  // Later balloons lie over earlier ones. The depth climbs 304, 308 and so on up to 900, then
  // returns to 300, which keeps it within a fixed band.
  balloonDepth = balloonDepth + BALLOON_STEP <= maxBalloonDepth ? balloonDepth + BALLOON_STEP : initBalloonDepth;
  const Ref<SceneObject> balloon = (front ? BalloonFrontTemplate : BalloonBackTemplate).Instantiate(anchor);
  const Ref<Label> label = balloon->Find("Label")->Get<Label>();
  label->SetText(log->Skill() ? log->Skill()->Label : "");
  label->SetDepth(balloonDepth + 3);
  const Ref<Sprite> back = balloon->Find("Sprite")->Get<Sprite>();
  back->SetDepth(balloonDepth + 2);
  // Measured after the text is set, as the width follows the printed name. A name 100 wide gives
  // 130 in front and 28 + 48 + 10 + 100 = 186 at the back.
  const float text = label->PrintedSize().x;
  const float width =
      front ? text + FRONT_BALLOON_PAD : 2 * BACK_BALLOON_RIM + BACK_BALLOON_FACE + BACK_BALLOON_GAP + text;
  back->SetWidth(width);
  // A long name at a slot near the side moves in, so that the whole balloon stays on the screen.
  const float anchorX = anchor->LocalPosition().x;
  // An anchor at 300 with a balloon 130 wide reaches 365, which is 9 too far, so the balloon moves
  // by -9; at -300 it moves by +9.
  const float over = std::abs(anchorX) + width / 2 - BALLOON_REACH;
  if (over > 0) balloon->SetLocalX(anchorX > 0 ? -over : over);
  if (!front) {
    // Positions are centres measured from the balloon's middle. For the width of 186, left is -79,
    // the face sits at -55 and the name at 29, whose right end at 79 leaves the same rim of 14.
    const float left = -width / 2 + BACK_BALLOON_RIM;
    balloon->Find("Texture")->SetLocalX(left + BACK_BALLOON_FACE / 2);
    label->Object()->SetLocalX(left + BACK_BALLOON_FACE + BACK_BALLOON_GAP + text / 2);
    // The enemy's balloon is mirrored, which puts the face on the other end. The name and the face
    // are mirrored a second time so that they still read the right way round.
    if (log->IsEnemy()) {
      balloon->SetLocalScale({-1, 1, 1});
      label->Object()->SetLocalScale({-1, 1, 1});
      balloon->Find("Texture")->SetLocalScale({-1, 1, 1});
    }
    // The face and its frame lie on the balloon, as its name does.
    const Ref<Picture> face = balloon->Find("Texture")->Get<Picture>();
    face->SetDepth(balloonDepth + 3);
    if (const Ref<SceneObject> frame = balloon->Find("IconFrame")) frame->Get<Sprite>()->SetDepth(balloonDepth + 4);
    if (member->LeaderCard()) ImageDownloadManager::LoadTexture(member->LeaderCard(), CARD_PING_TYPE::FaceUp, face);
  }
  AudioManager::PlayGuildBattleSE(GUILD_BATTLE_SE::Common, BALLOON_SOUND);
}

// The scripted guild's orbs, but the first slot, which the player's own mark points at, shows the player's leader.
Routine PlayerEnemiesCtrl::BeforeInitForTutorial() {
  YouMark->SetActive(true);
  const Rec<Card> leader = Card::Find(User::Me()->LeaderCardId);
  for (int side = 0; side < 2; ++side) {
    const auto& ids = side ? TutorialManager::FORWARD_ENEMY_CARD_IDS : TutorialManager::FORWARD_PLAYER_CARD_IDS;
    for (int at = 0; at < SLOTS; ++at) {
      // A player without a leader card falls back to the scripted card for this slot too.
      const bool isMine = side == 0 && at == OWN_SLOT && leader;
      const Rec<Card> card = isMine ? leader : Card::Find(ids[at]);
      if (!card) continue;
      const Ref<SceneObject>& slot = sides[side].slots[at];
      // Each face is awaited before the next is requested, so the routine ends only after the last
      // load has finished.
      co_await ImageDownloadManager::LoadTexture(card, CARD_PING_TYPE::Face256,
                                                 slot->Find("FaceRoot/Face")->Get<Picture>());
    }
  }
}

// Moves the enemy's bars only, by slot from 0 to 4. A ratio of exactly 0 greys the face at once,
// without waiting for the bar, and a later higher ratio doesn't undo that here.
void PlayerEnemiesCtrl::ManualUpdateForTutorial(std::array<float, SLOTS> ratios) {
  for (int at = 0; at < SLOTS; ++at) {
    sides[1].bars[at]->SetValueFloat(ratios[at]);
    if (ratios[at] == 0) SetFainted(sides[1].slots[at], true);
  }
}

}  // namespace olvane
