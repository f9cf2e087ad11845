/*
 * Carries a hero's attack on the king from the call to the bonus it leaves. `Play` finds the
 * skill, in the server's answer or from the replayed hero, loads its effect, shows the hero, then
 * hands over to the stage, whose callback runs `ShowBonus`. There the path splits by king: the
 * first king's ends through `ShowBonusInfo`, the second's restarts the display updates through the
 * stage. `specialHold` and `effectHolds` are shared by these steps and can outlive `Play`;
 * `Release` is what gives both back.
 */
#include "guildbattle/kingeffect/king_hero_call.h"

#include "base/format.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/content/bundle_contents.h"
#include "engine/scene/clock.h"
#include "framework/date_time_util.h"
#include "framework/scene_operations.h"
#include "guildbattle/king/player_info_ctrl_for_guild_battle_event_king.h"
#include "guildbattle/kingdragon/king_dragon_info_ctrl_for_atlas.h"
#include "guildbattle/kingeffect/battle_effect_ctrl_for_guild_battle_event_king.h"
#include "guildbattle/kingeffect/king_stage_screen.h"
#include "guildbattle/live/skill_item_view.h"
#include "model/core/answer.h"
#include "model/king/guild_battle_king.h"
#include "model/king/special.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_battles_api.h"
#include "model/units/skill.h"
#include "net/api_common.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/labels/sprite_label.h"

namespace olvane {

DEFINE_COMPONENT(KingHeroCall, FIELDS(HeroInvokePlayerTemplate, HeroBonusForVuvevuTemplate, HeroBonusForAtlasTemplate,
                                      HeroBonusInfoEffectTemplate, HowMuchFasterFromEndOfHeroEffect));

namespace {

constexpr char HERO_CLIP[] = "HeroInvokeInstant";
// Counted from the moment the bonus appears. The fade has to fit inside it: 1.7 - 0.3 puts its
// start at 1.4 s, so it ends just as the updates restart.
constexpr float DEFEAT_RELEASE_DELAY = 1.7f;
// The bonus display's clip, where in it the display begins to fade out, and how long that takes.
constexpr char BONUS_STATE[] = "Bonus";
// A share of the clip, not seconds: 2.1 / 2.4 is 0.875, which leaves the last 0.3 s of the clip
// for the fade.
constexpr float BONUS_FADE_FROM = 2.1f / 2.4f;
constexpr float BONUS_FADE_OUT = 0.3f;
const Vec3 ATLAS_BONUS_AT{0, 60, 0};

// Looks through inactive children too, so the label is found even on a display that is not yet
// switched on. Without a battle the count reads "[0]".
void ShowBonusCount(const Ref<SceneObject>& display) {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  if (const Ref<SpriteLabel> label = display->GetInChildren<SpriteLabel>(Inactive::Include)) {
    label->SetText(Format("[{0}]", state && state->GuildBattle ? state->HeroBonusCountSelf() : 0));
  }
}

}  // namespace

void KingHeroCall::Awake() {
  for (const Template& presentation :
       {HeroInvokePlayerTemplate, HeroBonusForVuvevuTemplate, HeroBonusForAtlasTemplate, HeroBonusInfoEffectTemplate}) {
    BattleEffectCtrlForGuildBattleEventKing::Prepare(presentation);
  }
}

Ref<BattleEffectCtrlForGuildBattleEventKing> KingHeroCall::Stage() const {
  return Object()->Get<BattleEffectCtrlForGuildBattleEventKing>();
}

Routine KingHeroCall::Play(Ref<SceneObject> displayBlock, bool self, int damage, Rec<Special> sp) {
  const Ref<BattleEffectCtrlForGuildBattleEventKing> stage = Stage();
  KingStageScreen& screen = stage->Screen();
  // Until the effect takes the screen over, any way out lets the player back in.
  SkillItemView::ActionHold held;
  screen.ResetScrollPosition();
  if (const Ref<PlayerInfoCtrlForGuildBattleEventKing> panel = screen.PlayerInfo()) panel->HideHeroBonusInfo();

  Rec<GuildBattleLog> log;
  Rec<Skill> skill;
  if (self) {
    const Data answer = co_await GuildBattlesApi::ActionSpecialForGuildBattleEventKing();
    if (!answer.HasValue() || ApiCommon::HasError(answer)) co_return;
    log = AnswerOf<GuildBattlesApi::ActionAnswer>(answer)->Log;
    if (!log) co_return;
    if (const Ref<GuildDataManager> state = GuildDataManager::Instance()) {
      // The time comes from the log the server made, not from the device's clock.
      state->UpdateLastSpecialInvokedUnixTime(DateTimeUtil::UnixTime(log->CreatedAt));
    }
    skill = log->Skill();
  } else if (sp && sp->SkillId) {
    skill = Skill::Find(*sp->SkillId);
  }
  // Nothing has been shown yet, so a replay without a hero or a skill id ends here without a trace
  // on the screen.
  if (!skill) co_return;

  const AssetBundleOrError bundle = co_await GuildBattlesApi::GetSKillEffectAssetBundle(skill);
  if (bundle.Error() || !bundle.AssetBundle()) {
    // Released before the dialog, not on return: the routine waits until the dialog has ended, and
    // would keep the player held all that while.
    held.Release();
    co_await Ended(KsDialogManager::ShowAlertDialog(bundle.Error().value_or("")));
    co_return;
  }
  // The template keeps what it has read of the bundle.
  const Template effect = BundleContents::LoadMainTemplate(*bundle.AssetBundle());
  // Taken once the bundle is there, so the time spent loading does not count as waiting for the
  // banner.
  const double asked = Clock::Time();
  co_await Until([&] { return !screen.BannerHolds(asked); });

  const Ref<SceneObject> hero = KsCommon::AddChild(screen.ScrollView(), HeroInvokePlayerTemplate);
  float heroWait = 0;
  if (const Ref<Animation> animation = hero->Get<Animation>()) {
    animation->Play(HERO_CLIP);
    // The attack may start before the hero's clip is over: a clip of 3 s with a lead of 0.5 s
    // waits 2.5 s. A lead longer than the clip goes below zero, which the wait raises to 0; a hero
    // without an animation is not waited for either.
    heroWait = animation->Length(HERO_CLIP) - HowMuchFasterFromEndOfHeroEffect;
  }
  {
    // Lives only to the end of this block, so the presentation counts as playing during the hero's
    // entrance and no longer.
    const ReleaseOnce presenting = stage->PresentationPlays();
    co_await stage->PresentationWait(std::max(heroWait, 0.0f));
    // Hurried, the hero's entrance gives way to his blow at once.
    if (stage->PresentationHurried() && hero) hero->Destroy();
  }

  std::shared_ptr<EffectParameter> ep;
  if (self) {
    ep = std::make_shared<EffectParameter>(log, effect);
  } else {
    // A replay has no log of its own, so an empty one is made and the parameters carry what is
    // known: the skill's effect, the damage and, if the hero names one, the card. Without a card
    // the previous combo card is 0 and no main card is set.
    auto test = std::make_shared<EffectParameterForTest>(GuildBattleLog::Make(), effect, skill->GetEffectId(), 1,
                                                         std::vector<std::int64_t>{}, std::vector<std::int64_t>{},
                                                         false, damage, 1, 1, "", "", Template());
    test->SetSkill(skill);
    test->SetPrevComboCardIds({sp && sp->CardId ? *sp->CardId : 0});
    if (sp && sp->CardId) test->SetMainCardId(*sp->CardId);
    ep = test;
  }

  held.HandOver();
  // Kept in a member since `Play` returns before the presentation is over; a local hold would go
  // with the routine and let the displays move under the attack. It is taken before `startEffect`,
  // so the attack begins with the displays already still.
  specialHold = GuildDataManager::HoldUIUpdate();
  if (displayBlock) displayBlock->SetActive(true);
  stage->startEffect(ep, Bind(this, [this, displayBlock] { ShowBonus(displayBlock); }), false, true);
}

void KingHeroCall::ShowBonus(Ref<SceneObject> displayBlock) {
  const Ref<BattleEffectCtrlForGuildBattleEventKing> stage = Stage();
  KingStageScreen& screen = stage->Screen();
  // The bonus comes where the hero's total stands: the two stacked with the break's banner.
  stage->ClearDamageNumber();
  const Rec<GuildBattleKing> king = GuildDataManager::Instance()->GuildBattleKing;
  // The first king's display keeps `specialHold` and adds an effect hold in place of the block
  // just switched off. Both last until `ShowBonusInfo` calls `Release`.
  if (king && king->IsVuvevu()) {
    ShowBonusCount(KsCommon::AddChild(screen.ScrollView(), HeroBonusForVuvevuTemplate));
    if (const Ref<PlayerInfoCtrlForGuildBattleEventKing> panel = screen.PlayerInfo()) panel->StartHeroBonusInfo();
    if (displayBlock) displayBlock->SetActive(false);
    effectHolds.Raise();
    return;
  }
  const Ref<SceneObject> bonus = KsCommon::AddChild(screen.ScrollView(), HeroBonusForAtlasTemplate, ATLAS_BONUS_AT);
  ShowBonusCount(bonus);
  if (displayBlock) displayBlock->SetActive(false);
  const Ref<KingDragonInfoCtrlForAtlas> atlas = screen.AtlasDisplay();
  // Without a display for the second king this goes the ordinary way, and the updates restart at
  // once.
  if (atlas && atlas->IsDefeatPhase()) {
    atlas->BarrierBreakDescriptionActionInfoHide();
    effectHolds.Raise();
    // The release lets the king's fall play, whose banner comes where the bonus stands: the bonus fades out first,
    // rather than lie under 「竜王Lv.1 撃破！」. Its count stays beside the king.
    stage->delayAction(DEFEAT_RELEASE_DELAY - BONUS_FADE_OUT, Bind(this, [bonus] {
                         // The action runs 1.4 s later, when the display may already be gone.
                         if (const Ref<Animator> animator = bonus ? bonus->Get<Animator>() : nullptr) {
                           // Jumps to the fade wherever the clip stands by then, so the fade takes
                           // the same 0.3 s each time.
                           animator->Play(BONUS_STATE, BONUS_FADE_FROM);
                         }
                       }));
    stage->delayAction(DEFEAT_RELEASE_DELAY, Bind(this, [stage] { stage->enableUIUpdateRestart(); }));
  } else {
    // The screen comes back at once; the words of a phase that the call ended, 「バリアブレイク！」 or
    // 「メテオ全破壊!」, burst once the bonus has been read, not over it.
    if (atlas) atlas->KeepPhaseWordsOff(bonus);
    // Comes after `KeepPhaseWordsOff`: once the updates run again the phase may change, and its
    // words must already know which display to wait for.
    stage->enableUIUpdateRestart();
  }
}

void KingHeroCall::ShowBonusInfo() {
  // Gives the holds back first, so the info effect plays over a screen that is already live.
  Release();
  KsCommon::AddChild(effectRoot, HeroBonusInfoEffectTemplate);
  Stage()->Screen().RefreshActionButtons();
}

void KingHeroCall::Release() {
  effectHolds.Lower();
  // The member is emptied before the old hold is released, so a second call cannot release the
  // same hold again.
  std::exchange(specialHold, {}).Release();
}

}  // namespace olvane
