#include "guildbattle/king/player_info_ctrl_for_guild_battle_event_king.h"

#include <algorithm>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "engine/animation/animator.h"
#include "engine/controls/bar.h"
#include "engine/scene/clock.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/async_changer.h"
#include "framework/scene_operations.h"
#include "framework/times.h"
#include "framework/transform_util.h"
#include "guildbattle/king/king_ap_recovery.h"
#include "model/guild/guild_user.h"
#include "model/king/guild_battle_king.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_battle_match.h"
#include "model/livebattle/guild_battle_status.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/masters/global_setting.h"
#include "model/units/card.h"
#include "model/units/skill.h"
#include "shell/labels/sprite_label.h"
#include "shell/sound/audio_manager.h"

namespace olvane {
namespace {

constexpr int BALLOON_STEP = 4;
constexpr int BALLOON_SOUND = 17;
constexpr int AP_UP_SOUND = 18;
constexpr float BALLOON_PADDING = 60;
// A balloon that has stood this long has been read; one cut short sooner rises again.
constexpr double BALLOON_READ_SECONDS = 1.2;

bool ServerRecovers() {
  const Rec<GlobalSetting> setting = GlobalSetting::instance();
  return setting && setting->KingApRecoverSidekiq;
}

void SetDepth(const Ref<SceneObject>& object, int depth) {
  if (!object) return;
  if (const auto widget = object->Get<Widget>()) widget->SetDepth(depth);
}

Ref<SceneObject> FreeSlot(const WiredList<SceneObject>& slots) {
  for (int at = 0; at < PlayerInfoCtrlForGuildBattleEventKing::BALLOON_SLOTS && at < static_cast<int>(slots.size());
       ++at) {
    if (slots[at]->ChildCount() == 0) return slots[at];
  }
  return nullptr;
}

}  // namespace

DEFINE_COMPONENT(PlayerInfoCtrlForGuildBattleEventKing, FIELDS(RecoverApTemplate, BalloonBackTemplate, UpdateDuration));

void PlayerInfoCtrlForGuildBattleEventKing::Init() {
  const Ref<GuildDataManager> state = LiveBattle();
  hpAsyncChanger = HpValue->Object()->Get<AsyncChanger>();
  hpAsyncChanger->InitInt(state->HitPoint, UpdateDuration, Bind(this, [this](Ref<SceneObject>, int value) {
                            const int max = LiveBattle()->MaxHitPoint;
                            HpValue->SetText(Format("{0:#,0}/{1:#,0}", value, max));
                            HpBar->SetValue(max > 0 ? static_cast<float>(value) / max : 0);
                            shownHp = value;
                            ShowFaint();
                          }));
  hpAsyncChanger->SetValueInt(state->HitPoint);
  shownHp = state->HitPoint;
  prevMaxHitPoint = state->MaxHitPoint;
  FitHp();
  // Shown at once, so that a presentation that holds the updates back leaves no empty count.
  ShowMemberCount();
  apAsyncChanger = ApValue->Object()->Get<AsyncChanger>();
  apAsyncChanger->InitInt(0, UpdateDuration, Bind(this, [this](Ref<SceneObject>, int value) {
                            const int max = LiveBattle()->MaxActionPoint;
                            ApValue->SetText(Format("{0}/{1}", value, max));
                            ApBar->SetValue(max > 0 ? static_cast<float>(value) / max : 0);
                          }));
  // The AP counts up from 0 as the screen opens.
  apAsyncChanger->SetValueInt(state->ActionPoint);
  // What has come due until now is in the AP that the server sent.
  if (!ServerRecovers()) RecoverAp(false);
}

void PlayerInfoCtrlForGuildBattleEventKing::FitHp() {
  const int width = HpValue->Table()->CurrentX();
  TransformExt::SetLocalScaleX(
      HpValue->Object(), width > HP_VALUE_SPRITE_MAX_WIDTH ? static_cast<float>(HP_VALUE_SPRITE_MAX_WIDTH) / width : 1);
}

void PlayerInfoCtrlForGuildBattleEventKing::ShowMemberCount() {
  const Ref<GuildDataManager> state = LiveBattle();
  // The player's own faint is counted as his strip reaches 0, with the balloon that says it.
  const int standing = state->AliveAllyFrontCount + (state->HitPoint < 1 && shownHp > 0 && state->IsFront() ? 1 : 0);
  MemberCountLabel->SetText(Format("{0}/{1}", standing, state->GuildBattle->UsersCount));
}

void PlayerInfoCtrlForGuildBattleEventKing::ShowFaint() {
  StunBalloon->SetActive(LiveBattle()->HitPoint < 1 && shownHp < 1);
  ShowMemberCount();
}

std::optional<DateTime> PlayerInfoCtrlForGuildBattleEventKing::RecoverAp(bool effectFlg) {
  return KingApRecovery::RecoverAp(*LiveBattle(), effectFlg,
                                   Bind(this, &PlayerInfoCtrlForGuildBattleEventKing::ShowRecoverAPEffect));
}

void PlayerInfoCtrlForGuildBattleEventKing::AlwaysUpdate() {
  const Ref<GuildDataManager> state = LiveBattle();
  if (apAsyncChanger->ValueInt() < state->ActionPoint)
    AudioManager::PlayGuildBattleSE(GUILD_BATTLE_SE::Common, AP_UP_SOUND);
  apAsyncChanger->SetValueInt(state->ActionPoint);
  const Rec<GuildBattleKing> king = state->GuildBattleKing;
  // A use of the blessing is spent by the player's own tap, as the AP is: its badge counts it as the answer comes.
  // Uses that the hero's call brings wait for the call to show them.
  if (king && king->IsVuvevu() && state->HeroBonusCountSelf() < shownHeroBonus) {
    ShowHeroBonus(state->HeroBonusCountSelf());
  }
  const std::optional<DateTime> next =
      ServerRecovers() ? (king ? king->NextApRecoverAt : std::nullopt) : RecoverAp(true);
  // The server's recovery of a moment comes a little after it, and later still while the player's requests are on
  // their way: the balloon counts on to the following moment rather than stand at one gone by. A recovery due after
  // the battle's end never comes: its count runs out with the battle. At the ceiling nothing is coming, and nothing
  // counts down.
  const DateTime now = Times::Now();
  const bool full = state->MaxActionPoint > 0 && state->ActionPoint >= state->MaxActionPoint;
  const std::optional<DateTime> counted = KingApRecovery::CountedMoment(next, now, king ? king->ApRecoverInterval : 0);
  const std::optional<std::string> text = KingApRecovery::CountdownText(
      counted && !full ? std::optional(GuildBattleStatus::WithinTheBattle(std::min(now, *next), *counted))
                       : std::nullopt,
      now, KingApRecovery::ComingAmount(*state));
  TimeToRecoverApBalloon->SetActive(text.has_value());
  if (text) TimeToRecoverApLabel->SetText(*text);
  // The faint's balloon counts down to the moment the server stands the player up.
  const std::optional<std::string> revive = state->TimeToRevive();
  StunBalloonLabel->SetText(!revive           ? "気絶中　回復を待とう"
                            : revive->empty() ? "気絶中　まもなく復活"
                                              : Format("気絶中　あと{0}で復活", *revive));
}

void PlayerInfoCtrlForGuildBattleEventKing::SyncUpdate() {
  const Ref<GuildDataManager> state = LiveBattle();
  if (state->MaxHitPoint == prevMaxHitPoint) {
    hpAsyncChanger->SetValueInt(state->HitPoint);
  } else {
    hpAsyncChanger->SetValueIntForce(state->HitPoint);
    prevMaxHitPoint = state->MaxHitPoint;
  }
  FitHp();
  ShowFaint();
  const Rec<GuildBattleKing> king = state->GuildBattleKing;
  if (!king || !king->IsVuvevu()) return;
  ShowHeroBonus(state->HeroBonusCountSelf());
}

void PlayerInfoCtrlForGuildBattleEventKing::ShowHeroBonus(int bonus) {
  shownHeroBonus = bonus;
  HeroBonusInfo->SetActive(bonus >= 1);
  if (bonus >= 1) HeroBonusInfoLabel->SetText(Format("[{0}]", bonus));
}

void PlayerInfoCtrlForGuildBattleEventKing::ShowRecoverAPEffect() {
  const Ref<SceneObject> effect = KsCommon::AddChild(RecoverApEffectRoot, RecoverApTemplate);
  const Rec<GuildBattleKing> king = LiveBattle()->GuildBattleKing;
  if (const auto label = effect->GetInChildren<SpriteLabel>()) {
    label->SetText(Format("#{0}", king ? king->ApRecoverAmount : 0));
  }
}

int PlayerInfoCtrlForGuildBattleEventKing::NextBalloonDepth() {
  const Rec<GuildBattleKing> king = LiveBattle()->GuildBattleKing;
  if (king && king->IsAtlas()) {
    const int next = balloonDepthForAtlas + BALLOON_STEP;
    balloonDepthForAtlas = next > maxBalloonDepthForAtlas ? initBalloonDepthForAtlas : next;
    balloonDepth = balloonDepthForAtlas;
    return balloonDepth;
  }
  const int next = balloonDepth + BALLOON_STEP;
  balloonDepth = next > maxBalloonDepth ? initBalloonDepth : next;
  return balloonDepth;
}

void PlayerInfoCtrlForGuildBattleEventKing::ShowActionBalloon(const Rec<GuildBattleLog>& log) {
  if (!log || !log->SkillId || log->IsSelf() || log->IsEnemy() || LiveBattle()->CastBeforeTheActorFell(log)) return;
  Ref<SceneObject> slot = FreeSlot(PlayerBalloonBackGenes);
  const bool mirrored = !slot;
  if (mirrored) slot = FreeSlot(EnemyBalloonBackGenes);
  // Six balloons at once are all the panel has room for.
  if (!slot) return;
  const Ref<SceneObject> balloon = BalloonBackTemplate.Instantiate(slot);
  std::erase_if(shownBalloons, [](const ShownBalloon& shown) { return !shown.balloon; });
  shownBalloons.push_back({balloon, log, Clock::Time()});
  const int depth = NextBalloonDepth();
  SetDepth(balloon, depth);
  const Ref<Label> label = balloon->Find("Label")->Get<Label>();
  label->SetText(log->Skill() ? log->Skill()->Label : "");
  label->SetDepth(depth + 3);
  const Ref<Sprite> back = balloon->Find("Sprite")->Get<Sprite>();
  back->SetDepth(depth + 2);
  back->SetWidth(label->PrintedSize().x + BALLOON_PADDING);
  // The face and its frame lie on the balloon's end, as its name does: under the back, half the face was hidden.
  const Ref<SceneObject> texture = balloon->Find("Texture");
  SetDepth(texture, depth + 3);
  SetDepth(balloon->Find("Texture/IconFrame"), depth + 4);
  if (mirrored) {
    // Drawn from the far side, with its words and face turned back the right way.
    balloon->SetLocalScale({-1, 1, 1});
    // Pinned by its right end where its left end stood and turned back, the text reads forwards over the same
    // stretch of the balloon as it would unmirrored.
    label->Object()->SetPivot({1, label->Object()->Pivot().y});
    label->Object()->SetLocalScale({-1, 1, 1});
    texture->SetLocalScale({-1, 1, 1});
  }
  const Rec<GuildUser> member = log->GuildUser();
  if (member && member->LeaderCard()) {
    ImageDownloadManager::LoadTexture(member->LeaderCard(), CARD_PING_TYPE::FaceUp, texture->Get<Picture>())
        .HostOn(this);
  }
  AudioManager::PlayGuildBattleSE(GUILD_BATTLE_SE::Common, BALLOON_SOUND);
}

RecList<GuildBattleLog> PlayerInfoCtrlForGuildBattleEventKing::PutBalloonsAway() {
  RecList<GuildBattleLog> cutShort;
  for (const ShownBalloon& shown : shownBalloons) {
    if (!shown.balloon) continue;
    if (Clock::Time() - shown.at < BALLOON_READ_SECONDS) cutShort.push_back(shown.log);
    // Out of its slot at once, which is free again for the balloons that come after the banner.
    shown.balloon->SetActive(false);
    shown.balloon->SetParent(Object());
    shown.balloon->Destroy();
  }
  shownBalloons.clear();
  return cutShort;
}

void PlayerInfoCtrlForGuildBattleEventKing::StartHeroBonusInfo() {
  HeroBonusInfo->SetActive(true);
  if (const auto label = HeroBonusInfo->GetInChildren<SpriteLabel>()) {
    label->SetText(Format("[{0}]", LiveBattle()->HeroBonusCountSelf()));
  }
  shownHeroBonus = LiveBattle()->HeroBonusCountSelf();
  if (const auto animator = HeroBonusInfo->Get<Animator>()) {
    animator->SetEnabled(true);
    animator->Play("HeroBonusInfo_in");
  }
}

void PlayerInfoCtrlForGuildBattleEventKing::HideHeroBonusInfo() {
  shownHeroBonus = 0;
  if (const auto animator = HeroBonusInfo->Get<Animator>()) animator->SetEnabled(false);
  HeroBonusInfo->SetActive(false);
}

void PlayerInfoCtrlForGuildBattleEventKing::ManualUpdateForTutorial(int ap) {
  hpAsyncChanger->SetValueInt(30000);
  apAsyncChanger->SetValueInt(ap);
}

}  // namespace olvane
