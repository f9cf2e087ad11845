/*
 * Plays battle effects from typed-in values instead of a real action. Both skill tests pack their
 * fields into a TestValues, from which PlayTestSkillEffect builds the parameter that
 * BattleEffectCtrl::startEffect takes, while the dragon break tests call the sequencer directly.
 * The balloon and dragon attack tests bypass the sequencer and add templates to the scene
 * themselves. A dragon attack comes in two halves: DragonAttackTest starts the animation, and
 * DragonAttackEnd, which Dragon3DCtrl passes on, adds the effect.
 */
#include "guildbattle/effect/check_battle_effect.h"

#include "assets/image_download_manager.h"
#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/scene_operations.h"
#include "guildbattle/effect/battle_effect_ctrl.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/units/beast.h"
#include "model/units/beast_heart.h"
#include "model/units/card.h"
#include "shell/overlays/block_manager.h"
#include "shell/overlays/ks_loading_manager.h"
#include "shell/sound/audio_manager.h"

namespace olvane {

DEFINE_COMPONENT(BattleEffectTestValues, FIELDS(ShowBuffAndDebuffEffect, EffectId, BeastId, TargetCount, TargetCardIds,
                                                DamageCount, ComboCount, CutinComboCount));
DEFINE_COMPONENT(Check_BattleEffect, FIELDS(m_SE1, m_SE2, m_EffectTemplate),
                 ACTIONS(SkillEffectTest, HeartReadyEffectTest, HeartEffectTest));
DEFINE_COMPONENT(Dragon3DCtrl, ACTIONS(DragonAttackEnd));
DEFINE_COMPONENT(BattleEffectTestSetting,
                 FIELDS(BalloonBackTemplate, PAttackTemplate, DAttackTemplate, balloonDepth, skillNamesForTest),
                 ACTIONS(SkillEffectTest, FriendAttackTest, DragonAttackTest, DragonAttackEnd));

namespace {

constexpr float BALLOON_PADDING = 60;
constexpr std::int64_t BALLOON_FACE_CARD_ID = 1;

// Both callers fill this by position, so the field order has to match their brace lists.
// damageCount, comboCount and cutinComboCount are neighbouring ints, and swapping two of them
// would still compile.
struct TestValues {
  bool showBuffAndDebuffEffect;
  std::int64_t effectId;
  int targetCount;
  std::vector<std::int64_t> targetCardIds;
  int damageCount;
  int comboCount;
  int cutinComboCount;
  std::string se1;
  std::string se2;
  Template fallback;
};

// Plays the values as the battle plays an action, with the display block up until the sequence lets go.
Routine PlayTestSkillEffect(Host host, Ref<BattleEffectCtrl> sequencer, Ref<SceneObject> displayBlock,
                            TestValues values) {
  std::shared_ptr<EffectParameterForTest> ep;
  {
    // The hold lives only to the end of this scope, so it covers the building of ep and not the
    // effect itself; ep is declared outside to outlive it.
    const BlockHold block;
    {
      const LoadingHold loading;
    }
    // The damage list holds five entries of 100, whatever targetCount is.
    ep = std::make_shared<EffectParameterForTest>(
        GuildBattleLog::Make(), Template(), values.effectId, values.targetCount, values.targetCardIds,
        std::vector<std::int64_t>(5, BattleEffectTestValues::TEST_DAMAGE), values.showBuffAndDebuffEffect,
        values.damageCount, values.comboCount, values.cutinComboCount, values.se1, values.se2, values.fallback);
  }
  if (displayBlock) displayBlock->SetActive(true);
  // The display block goes down when the sequencer calls back, not when the awaited routine ends.
  co_await Ended(sequencer->startEffect(ep, [displayBlock] {
    if (displayBlock) displayBlock->SetActive(false);
  }));
}

}  // namespace

// A sequencer on the test's own object takes precedence over one found elsewhere.
Ref<BattleEffectCtrl> Check_BattleEffect::Sequencer() const {
  if (const Ref<BattleEffectCtrl> own = Get<BattleEffectCtrl>()) return own;
  return BattleEffectCtrl::Find();
}

void Check_BattleEffect::SkillEffectTest() {
  playing = PlayTestSkillEffect(this, Sequencer(), DisplayBlock,
                                {ShowBuffAndDebuffEffect, EffectId, TargetCount, TargetCardIds, DamageCount, ComboCount,
                                 CutinComboCount, m_SE1, m_SE2, m_EffectTemplate});
}

void Check_BattleEffect::HeartReadyEffectTest() { playing = Sequencer()->InvokeHeartReadyImpl(1, true, false, {}); }

// A BeastId that finds no beast leaves the heart list empty, so beast and heart are both passed on
// as null. Otherwise the first heart in the beast's list is used.
void Check_BattleEffect::HeartEffectTest() {
  const Rec<Beast> beast = Beast::Find(BeastId);
  const RecList<BeastHeart> hearts = beast ? beast->BeastHearts() : RecList<BeastHeart>();
  const Rec<Heart> heart = hearts.empty() ? nullptr : hearts.front()->Heart();
  playing = Sequencer()->heartEffectImpl(beast, heart, 1, true, {});
}

void Dragon3DCtrl::DragonAttackEnd() {
  if (const Ref<BattleEffectTestSetting> setting = World::FindComponent<BattleEffectTestSetting>()) {
    setting->DragonAttackEnd();
  }
}

void BattleEffectTestSetting::SkillEffectTest() {
  PlayTestSkillEffect(this, BattleEffectCtrl::Find(), DisplayBlock,
                      {ShowBuffAndDebuffEffect, EffectId, TargetCount, TargetCardIds, DamageCount, ComboCount,
                       CutinComboCount, "", "", Template()});
}

// An anchor counts as free while it has no child, so the balloon added below marks its anchor as
// taken. Player anchors are tried before enemy ones, and with none free the test does nothing.
void BattleEffectTestSetting::FriendAttackTest() {
  Ref<SceneObject> anchor;
  bool enemy = false;
  for (const Ref<SceneObject>& each : PlayerBalloonBackGenes) {
    if (!anchor && each->ChildCount() == 0) anchor = each;
  }
  for (const Ref<SceneObject>& each : EnemyBalloonBackGenes) {
    if (!anchor && each->ChildCount() == 0) {
      anchor = each;
      enemy = true;
    }
  }
  if (!anchor) return;

  const Ref<SceneObject> balloon = KsCommon::AddChild(anchor, BalloonBackTemplate);
  if (const Ref<Panel> panel = balloon->Get<Panel>()) panel->SetDepth(balloonDepth);
  // The counter wraps only after the last depth has been used: a balloon at 1000 raises it to
  // 1001, which puts the next one at 300.
  if (++balloonDepth > LAST_BALLOON_DEPTH) balloonDepth = FIRST_BALLOON_DEPTH;
  const Ref<Label> label = balloon->Find("Label")->Get<Label>();
  label->SetText(skillNamesForTest.at(Random::Range(0, static_cast<int>(skillNamesForTest.size()))));
  // The text must be set before this, because the back is sized from the label: a label 200 wide
  // gets a back of 260.
  if (const Ref<SceneObject> back = balloon->Find("Sprite")) back->SetWidth(label->Width() + BALLOON_PADDING);
  const Ref<SceneObject> texture = balloon->Find("Texture");
  if (enemy) {
    // Mirrored, with its words and face turned back the right way.
    balloon->SetLocalScale({-1, 1, 1});
    label->SetAlign(Label::Align::Right);
    // The shift also depends on the final text width: a label at x 20 that is 200 wide moves to
    // -180.
    label->Object()->SetLocalX(label->Object()->LocalPosition().x - label->Width());
    label->Object()->SetLocalScale({-1, 1, 1});
    if (texture) texture->SetLocalScale({-1, 1, 1});
  }
  if (texture)
    ImageDownloadManager::LoadTexture(Card::Find(BALLOON_FACE_CARD_ID), CARD_PING_TYPE::Face256,
                                      texture->Get<Picture>());
  AudioManager::PlayGuildBattleSE(GUILD_BATTLE_SE::Common, 17);
  KsCommon::AddChild(EffectRoot, PAttackTemplate);
}

void BattleEffectTestSetting::DragonAttackTest() {
  if (!Dragon3D) return;
  if (const Ref<Animator> animator = Dragon3D->Get<Animator>()) {
    animator->SetEnabled(true);
    animator->Play("AttackA", 0);
  }
}

void BattleEffectTestSetting::DragonAttackEnd() { KsCommon::AddChild(EffectRoot, DAttackTemplate); }

}  // namespace olvane
