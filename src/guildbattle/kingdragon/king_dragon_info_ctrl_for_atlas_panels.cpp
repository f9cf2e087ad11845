// The second king's panels: the meteor counter, the barrier gauge and the countdown to the finisher, the HP gauge,
// the purpose descriptions with their hero bonus variants, the count of levels defeated, and the damage numbers and
// full-screen effects of the sequences.

#include <algorithm>

#include "base/format.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweener.h"
#include "engine/controls/bar.h"
#include "engine/scene/clock.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/async_changer.h"
#include "framework/ks_const.h"
#include "framework/scene_operations.h"
#include "framework/text_operations.h"
#include "framework/time_texts.h"
#include "framework/times.h"
#include "guildbattle/kingdragon/king_dragon_info_ctrl_for_atlas.h"
#include "model/livebattle/guild_battle_status.h"
#include "model/livebattle/guild_data_manager.h"
#include "shell/labels/sprite_label.h"

namespace olvane {
namespace {

using BATTLE_PHASE = KingDragonInfoCtrlForAtlas::BATTLE_PHASE;
using BARRIER_KIND = KingDragonInfoCtrlForAtlas::BARRIER_KIND;

constexpr float COUNT_STEP_MILLISECONDS = 50;
constexpr float BLINK_BELOW_SECONDS = 10;
constexpr Vec3 NEW_DIGIT_POSITIONS[] = {{26.2f, -46.5f, 0}, {-8.2f, -46.5f, 0}, {-42.4f, -46.5f, 0}};
// A band waits no longer than this for the word or the banner before it.
constexpr double BAND_WAIT_LIMIT_SECONDS = 3;
constexpr char BLANK_DIGIT[] = "~";
// The words and the banner that end a phase stand on the stage, over the king, clear of the player's panel and its AP
// countdown under it.
constexpr Vec3 ANNOUNCEMENT_POSITION{0, 150, 0};

int HeroBonusCount() {
  const Ref<GuildDataManager> live = LiveBattle();
  return live && live->GuildBattle ? live->HeroBonusCountSelf() : 0;
}

std::string HeroBonusSprite(int count) {
  return KingDragonInfoCtrlForAtlas::FONT_HERO_BONUS_NUM_SPRITE_NAME + std::to_string(count);
}

// Whether a band shows and its clip still plays it in or out.
bool BandClipPlays(const Ref<SceneObject>& band) {
  const Ref<Animation> clip = band->GetInChildren<Animation>(Inactive::Include);
  return band->ActiveInHierarchy() && clip && clip->IsPlaying();
}

bool EndsWith(const std::string& text, std::string_view tail) { return text.ends_with(tail); }

}  // namespace

void KingDragonInfoCtrlForAtlas::UpdateCrushingCount() {
  const int level = LiveKing() ? LiveKing()->Level : 0;
  if (level < 2) {
    kingCrushingCountRoot->SetActive(false);
    return;
  }
  kingCrushingCountRoot->SetActive(true);
  if (level == beforeKingLevel) return;
  beforeKingLevel = level;
  kingCrushingCountLabel->SetText(Format("竜王Lv.[fff99e]{0}[-] 撃破", level - 1));
}

Routine KingDragonInfoCtrlForAtlas::ShowBand(Ref<SceneObject> band) {
  const int mine = ++bandsAsked;
  const bool naming = band == kingInfoResurrectionRoot;
  const auto bannerPlays = [&] { return !naming && BandClipPlays(kingInfoResurrectionRoot); };
  if (naming) resurrectionBandWaits = true;
  const double from = Clock::Time();
  co_await Until(
      [&] { return (!AnnouncementPlays() && !bannerPlays()) || Clock::Time() - from > BAND_WAIT_LIMIT_SECONDS; });
  if (naming) resurrectionBandWaits = false;
  if (mine != bandsAsked) co_return;
  HideBands();
  band->SetActive(true);
  // The band that names the king risen a level takes the fallen king's panel with it, as the two name two levels.
  if (naming) {
    kingInfoRoot->SetActive(false);
    ClearStageForBanner();
  }
}

bool KingDragonInfoCtrlForAtlas::ResurrectionBannerPlays() const {
  return resurrectionBandWaits || BandClipPlays(kingInfoResurrectionRoot);
}

bool KingDragonInfoCtrlForAtlas::BannerStands() const { return AnnouncementPlays() || ResurrectionBannerPlays(); }

void KingDragonInfoCtrlForAtlas::HideBands() {
  for (const Ref<SceneObject>& band :
       {Ref<SceneObject>(kingInfoResurrectionRoot), Ref<SceneObject>(meteoritePurposeDescriptionRoot),
        Ref<SceneObject>(barrierPurposeDescriptionRoot), Ref<SceneObject>(barrierBreakDescriptionRoot)}) {
    band->SetActive(false);
  }
}

void KingDragonInfoCtrlForAtlas::Announce(const Template& effect) {
  if (!effect) return;
  HideBands();
  ClearStageForBanner();
  const Ref<SceneObject> word = KsCommon::AddChild(UIStartEffectRootTransform, effect, ANNOUNCEMENT_POSITION);
  std::erase_if(announcements, [](const Ref<SceneObject>& one) { return !one; });
  announcements.push_back(word);
}

bool KingDragonInfoCtrlForAtlas::AnnouncementPlays() const {
  return std::ranges::any_of(announcements,
                             [](const Ref<SceneObject>& one) { return one && one->ActiveInHierarchy(); });
}

void KingDragonInfoCtrlForAtlas::phaseUIActive(BATTLE_PHASE p) {
  meteoriteInfoRoot->SetActive(p == BATTLE_PHASE::Meteor);
  meteoritePurposeDescriptionRoot->SetActive(false);
  MeteoritePhaseSyncUpdate();

  barrierInfoRoot->SetActive(p == BATTLE_PHASE::Defend);
  kingHeartInfoRoot->SetActive(p == BATTLE_PHASE::Defend);
  barrierPurposeDescriptionRoot->SetActive(false);
  const Ref<GuildDataManager> live = LiveBattle();
  if (p == BATTLE_PHASE::Defend) {
    barrierAsyncChanger->InitInt(UPDATE_DURATION, [this](Ref<SceneObject>, int value) {
      const Ref<GuildDataManager> data = LiveBattle();
      barrierSubColorProgressBar->SetValue(KingDisplayParts::Share(value, data ? data->KingMaxBarrier : 0));
    });
    barrierAsyncChanger->SetValueInt(live ? live->KingMaxBarrier : 0);
    barrierMainColorProgressBar->SetValue(1);
  }

  kingInfoRoot->SetActive(p == BATTLE_PHASE::Defeat);
  barrierBreakDescriptionRoot->SetActive(false);
  if (p == BATTLE_PHASE::Defeat) {
    shownKingMaxHp = live ? live->KingMaxHp : 0;
    labelKingHp.reset();
    // The bar fills and falls in its time; the number says at once the HP that the bar moves to, so that a number
    // on its way never reads as the king's.
    kingHpAsyncChanger->InitLong(UPDATE_DURATION, [this](Ref<SceneObject>, std::int64_t value) {
      kingHpSubColorProgressBar->SetValue(KingDisplayParts::Share(value, shownKingMaxHp));
      labelKingHp = kingHpAsyncChanger->ValueLong();
      kingHpValueLabel->SetText(KingDisplayParts::HpText(*labelKingHp, shownKingMaxHp));
    });
    kingHpAsyncChanger->SetValueLong(shownKingMaxHp);
    kingHpMainColorProgressBar->SetValue(1);
  }
}

void KingDragonInfoCtrlForAtlas::PhaseSyncUpdate(BATTLE_PHASE p) {
  switch (p) {
    case BATTLE_PHASE::Meteor: MeteoritePhaseSyncUpdate(); break;
    case BATTLE_PHASE::Defend: BarrierPhaseSyncUpdate(); break;
    case BATTLE_PHASE::Defeat: KingPhaseSyncUpdate(); break;
    case BATTLE_PHASE::Default: break;
  }
}

// The meteor counter.

// A king without a count of shields has none left to show.
int KingDragonInfoCtrlForAtlas::shieldCount() const {
  const Rec<GuildBattleKing> king = LiveKing();
  return king ? king->ShieldCount.value_or(0) : 0;
}

void KingDragonInfoCtrlForAtlas::MeteoritePhaseSyncUpdate() {
  const int count = shieldCount();
  const DateTime now = Times::Now();
  if (count < prevMeteoriteCount) {
    if ((now - lastMeteoriteCountUpdated).Milliseconds() > COUNT_STEP_MILLISECONDS) {
      meteoriteCountDown(count);
      lastMeteoriteCountUpdated = now;
    }
  } else if (count > prevMeteoriteCount) {
    setMeteoriteCountSprites(meteoriteCountSprites1, "");
    ShowMeteoriteCount(std::to_string(count));
    for (std::size_t i = 0; i < meteoriteCountSprites2.size() && i < std::size(NEW_DIGIT_POSITIONS); ++i) {
      meteoriteCountSprites2[i]->Object()->SetLocalPosition(NEW_DIGIT_POSITIONS[i]);
      meteoriteCountSprites2[i]->SetAlpha(1);
    }
    prevMeteoriteCount = count;
    MeteorsComeBackToCount();
  }
  meteoritePhaseHeroBonusDisplay();
}

void KingDragonInfoCtrlForAtlas::meteoriteCountDown(int count) {
  meteoriteCounterClips->Stop();
  setMeteoriteCountSprites(meteoriteCountSprites1, std::to_string(prevMeteoriteCount));
  ShowMeteoriteCount(std::to_string(count));
  meteoriteCounterClips->Play(getMeteoriteCountAnimationName(prevMeteoriteCount, count));
  prevMeteoriteCount = count;
  // A shield that a mate knocked out falls on the stage as the counter steps down.
  MeteorsFollowCount();
}

void KingDragonInfoCtrlForAtlas::ResetMeteoriteCounter() {
  ShowMeteoriteCount("0");
  setMeteoriteCountSprites(meteoriteCountSprites1, "");
  prevMeteoriteCount = 0;
}

// The count left, and beside it what to do about it: once none is left, that all were broken, as the panel stands
// on at 0 while the barrier's phase comes.
void KingDragonInfoCtrlForAtlas::ShowMeteoriteCount(const std::string& count) {
  setMeteoriteCountSprites(meteoriteCountSprites2, count);
  meteoriteHintLabel->SetText(count == "0" ? "メテオをすべて破壊した！" : "通常攻撃でメテオを破壊！");
}

void KingDragonInfoCtrlForAtlas::setMeteoriteCountSprites(const std::vector<Ref<Sprite>>& sprites,
                                                          const std::string& text) {
  const std::string reversed(text.rbegin(), text.rend());
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const Ref<Sprite>& sprite = sprites[i];
    sprite->SetAlpha(1);
    if (i < reversed.size()) {
      sprite->SetSprite(METEORITE_DIGIT_SPRITE_NAME + std::string(1, reversed[i]));
      sprite->UseNaturalSize();
    } else {
      sprite->SetSprite(METEORITE_DIGIT_SPRITE_NAME + std::string(BLANK_DIGIT));
    }
  }
}

std::string KingDragonInfoCtrlForAtlas::getMeteoriteCountAnimationName(int oldCount, int newCount) {
  const std::string o = std::to_string(oldCount);
  const std::string n = std::to_string(newCount);
  if (o.size() == 3 && n.size() < 3) return "ButtonComboNum03";
  if (EndsWith(o, "00")) return "ButtonComboNum03";
  if (o.size() == 2 && n.size() < 2) return "ButtonComboNum02";
  if ((oldCount / 10) % 10 == (newCount / 10) % 10 && !EndsWith(o, "0")) return "ButtonComboNum01";
  return "ButtonComboNum02";
}

// The barrier and the finisher.

void KingDragonInfoCtrlForAtlas::BarrierPhaseSyncUpdate() {
  const Ref<GuildDataManager> live = LiveBattle();
  const Rec<GuildBattleKing> king = LiveKing();
  if (!live || !king) return;
  if (barrierKind != king->BarrierKindEnum()) {
    barrierKind = king->BarrierKindEnum();
    barrierIdle();
    barrierPhaseChangeUI();
  }
  barrierAsyncChanger->SetValueInt(live->KingBarrier);
  barrierMainColorProgressBar->SetValue(KingDisplayParts::Share(live->KingBarrier, live->KingMaxBarrier));
  barrierPhaseHeroBonusDisplay();
}

// The minutes part and the seconds part; the caller keeps what is left from going below zero.
std::string KingDragonInfoCtrlForAtlas::FinisherCountdownText(TimeSpan remaining) {
  if (remaining < TimeSpan::Zero()) remaining = TimeSpan::Zero();
  return KsCommon::MinutesSecondsText(remaining);
}

void KingDragonInfoCtrlForAtlas::BarrierPhaseTimeUpdate() {
  TimeSpan remaining = TimeSpan::Zero();
  const Rec<GuildBattleKing> king = LiveKing();
  if (king && king->FinisherAttackAt) {
    // A finisher due after the battle's end never comes: the countdown runs out with the battle.
    const DateTime now = Times::Now();
    const DateTime due = GuildBattleStatus::WithinTheBattle(
        now, king->FinisherAttackAt->AddSeconds(KsConst::EVENT_KING_PUBLISH_WAIT_TIME_SECOND));
    remaining = due - now;
    if (remaining < TimeSpan::Zero()) remaining = TimeSpan::Zero();
  }
  kingHeartTimeLabel->SetText(FinisherCountdownText(remaining));
  const bool blink = remaining.TotalSeconds() < BLINK_BELOW_SECONDS;
  for (const Ref<Tweener>& tween : kingHeartTimeSprites) {
    if (blink) {
      if (!tween->IsPlaying()) tween->Replay();
      continue;
    }
    tween->Stop();
    if (const Ref<Widget> widget = tween->Get<Widget>()) widget->SetColor(Color::White());
  }
}

void KingDragonInfoCtrlForAtlas::barrierPhaseChangeUI() {
  const auto show = [this](const char* sprite, const char* kind, const char* advice) {
    barrierPurposeDescriptionNormalTypeSprite->SetSprite(sprite);
    barrierPurposeDescriptionAP0TypeSprite->SetSprite(sprite);
    barrierTypeLabel->SetText(Format("{0}", kind) + BARRIER_NAME_STRING);
    barrierTypeDescriptionLabel->SetText(Format("{0}", advice) + LET_ATTACK_ADVICE_STRING);
  };
  // A barrier is broken by the other kind of attack.
  if (barrierKind == BARRIER_KIND::Assault) show(ATTACK_BARRIER_SPRITE_NAME, "攻撃", "魔法");
  if (barrierKind == BARRIER_KIND::Magic) show(MAGIC_BARRIER_SPRITE_NAME, "魔法", "攻撃");
}

void KingDragonInfoCtrlForAtlas::kingPhaseChangeUI() {
  const char* sprite = barrierKind == BARRIER_KIND::Assault ? BARRIER_BREAK_ATTACK_SPRITE_NAME
                       : barrierKind == BARRIER_KIND::Magic ? BARRIER_BREAK_MAGIC_SPRITE_NAME
                                                            : nullptr;
  if (!sprite) return;
  barrierBreakBBTypeSprite->SetSprite(sprite);
  barrierBreakAP0BBTypeSprite->SetSprite(sprite);
  // The fallen barrier lets through the kind it held back, twice as hard: that kind's button glows.
  const char* kind = barrierKind == BARRIER_KIND::Assault ? "攻撃" : "魔法";
  barrierBreakBBAdviceLabel->SetText(Format("バリアブレイク！ {0}で大ダメージ！", kind));
  barrierBreakAP0BBAdviceLabel->SetText(Format("回 AP消費0の{0}で大ダメージ！", kind));
}

// The king itself.

void KingDragonInfoCtrlForAtlas::KingPhaseSyncUpdate() {
  const Ref<GuildDataManager> live = LiveBattle();
  const Rec<GuildBattleKing> king = LiveKing();
  if (!live || !king) return;
  if (barrierKind != king->BarrierKindEnum()) {
    barrierKind = king->BarrierKindEnum();
    kingPhaseChangeUI();
  }
  kingHpAsyncChanger->SetValueLong(live->KingHp);
  kingHpMainColorProgressBar->SetValue(KingDisplayParts::Share(live->KingHp, live->KingMaxHp));
  kingPhaseHeroBonusDisplay();
  StartKingAttackIfNew();
}

// The purpose descriptions.

void KingDragonInfoCtrlForAtlas::ShowHeroBonusOfPhase(BATTLE_PHASE p) {
  switch (p) {
    case BATTLE_PHASE::Meteor: meteoritePhaseHeroBonusDisplay(); break;
    case BATTLE_PHASE::Defend: barrierPhaseHeroBonusDisplay(); break;
    case BATTLE_PHASE::Defeat: kingPhaseHeroBonusDisplay(); break;
    case BATTLE_PHASE::Default: break;
  }
}

// The plain aim bids the meteors be broken: once the counter reads none left, as when the mates broke the last ones
// while the next level came in, it would bid the player break meteors that the counter beside it says are gone.
void KingDragonInfoCtrlForAtlas::meteoritePhaseHeroBonusDisplay() {
  const int count = HeroBonusCount();
  shownHeroBonus = count;
  meteoritePurposeDescriptionNormal->SetActive(count < 1 && prevMeteoriteCount > 0);
  meteoritePurposeDescriptionAP0->SetActive(count > 0);
  if (count > 0) meteoritePurposeDescriptionAP0CountSprite->SetSprite(HeroBonusSprite(count));
}

void KingDragonInfoCtrlForAtlas::barrierPhaseHeroBonusDisplay() {
  const int count = HeroBonusCount();
  shownHeroBonus = count;
  barrierPurposeDescriptionNormal->SetActive(count < 1);
  barrierPurposeDescriptionAP0->SetActive(count > 0);
  if (count > 0) barrierPurposeDescriptionAP0CountSprite->SetSprite(HeroBonusSprite(count));
}

void KingDragonInfoCtrlForAtlas::kingPhaseHeroBonusDisplay() {
  const int count = HeroBonusCount();
  shownHeroBonus = count;
  const bool normal = status == STATUS::Normal;
  barrierBreakNormal->SetActive(count < 1 && normal);
  barrierBreakBB->SetActive(count < 1 && !normal);
  barrierBreakAP0Normal->SetActive(count > 0 && normal);
  barrierBreakAP0BB->SetActive(count > 0 && !normal);
  if (count > 0) {
    barrierBreakAP0NormalCountSprite->SetSprite(HeroBonusSprite(count));
    barrierBreakAP0BBCountSprite->SetSprite(HeroBonusSprite(count));
  }
}

// After an action: the gauge of the phase only falls.

void KingDragonInfoCtrlForAtlas::UpdateHpAndBarrier() {
  const Ref<GuildDataManager> live = LiveBattle();
  if (!live) return;
  if (phase == BATTLE_PHASE::Defeat) {
    if (live->KingHp == live->KingMaxHp) {
      kingHpAsyncChanger->SetValueLong(std::int64_t{0});
      kingHpMainColorProgressBar->SetValue(0);
    } else if (kingHpAsyncChanger->ValueLong() > live->KingHp) {
      kingHpAsyncChanger->SetValueLong(live->KingHp);
      kingHpMainColorProgressBar->SetValue(KingDisplayParts::Share(live->KingHp, live->KingMaxHp));
    }
  } else if (phase == BATTLE_PHASE::Defend) {
    if (live->KingBarrier == live->KingMaxBarrier) {
      barrierAsyncChanger->SetValueInt(0);
      barrierMainColorProgressBar->SetValue(0);
    } else if (barrierAsyncChanger->ValueInt() > live->KingBarrier) {
      barrierAsyncChanger->SetValueInt(live->KingBarrier);
      barrierMainColorProgressBar->SetValue(KingDisplayParts::Share(live->KingBarrier, live->KingMaxBarrier));
    }
  }
}

// Only the last phase's panel shows the king's HP, and it stands on while the king falls, until the next level's
// meteors come.
std::optional<std::int64_t> KingDragonInfoCtrlForAtlas::ShownKingHp() {
  if (!kingInfoRoot->ActiveSelf()) return std::nullopt;
  return labelKingHp;
}

// The level that the panel or the band in sight names, the fallen king's panel before the band of the risen one; in
// another phase, the level of the king that the display has come round to.
std::optional<int> KingDragonInfoCtrlForAtlas::ShownKingLevel() {
  const int level = kingInfoRoot->ActiveSelf()               ? shownKingLevel
                    : kingInfoResurrectionRoot->ActiveSelf() ? bandKingLevel
                                                             : cycleLevel;
  if (level <= 0) return std::nullopt;
  return level;
}

std::optional<std::int64_t> KingDragonInfoCtrlForAtlas::ShownKingMaxHp() {
  if (!kingInfoRoot->ActiveSelf()) return std::nullopt;
  return shownKingMaxHp;
}

// Damage numbers and effects.

void KingDragonInfoCtrlForAtlas::ShowAttackDamage() {
  PlayDamageSeatEffect();
  if (DamagePlayerTemplate && _13UIEffectRoot) {
    const Ref<SceneObject> number = KsCommon::AddChild(_13UIEffectRoot, DamagePlayerTemplate);
    if (const Ref<SpriteLabel> label = number->GetInChildren<SpriteLabel>(Inactive::Include)) {
      label->SetText(Extentions::ToCommaString(totalDamage));
    }
  }
  totalDamage = 0;
}

Ref<SceneObject> KingDragonInfoCtrlForAtlas::PlayDamageSeatEffect() {
  if (!DamageSeatTemplate || !StgBGDayRoot) return nullptr;
  const Ref<SceneObject> seat = DamageSeatTemplate.Instantiate(StgBGDayRoot);
  seat->SetLocalPosition(Vec3(0));
  seat->SetLocalScale(1);
  seat->SetLocalEuler(Vec3(0));
  seat->SetLayer(StgBGDayRoot->Layer());
  return seat;
}

void KingDragonInfoCtrlForAtlas::Play2DMeteoBreakEffect() { Announce(MeteoBreakUIEffectTemplate); }

void KingDragonInfoCtrlForAtlas::Play2DBarrierBreakEffect() { Announce(BarrierBreakUIEffectTemplate); }

void KingDragonInfoCtrlForAtlas::Play2DDefeatEffect() {
  if (!DragonDefeatEffectTemplate) return;
  Announce(DragonDefeatEffectTemplate);
  const Ref<SceneObject> effect = announcements.back();
  // The level below the one the king comes back at, as the band that follows names it.
  if (const Ref<SpriteLabel> label = effect->GetInChildren<SpriteLabel>(Inactive::Include)) {
    label->SetText(std::to_string(std::clamp(headingLevel - 1, 1, 999)));
  }
}

}  // namespace olvane
