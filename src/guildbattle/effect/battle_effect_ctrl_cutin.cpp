#include <algorithm>

#include "assets/image_download_manager.h"
#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "framework/scene_operations.h"
#include "guildbattle/effect/battle_effect_ctrl.h"
#include "guildbattle/effect/combo_ctrl.h"
#include "guildbattle/effect/skill_effect_timing_setting.h"
#include "model/units/card.h"
#include "model/units/skill.h"
#include "shell/sound/audio_manager.h"

// The combo cut-in that opens an action, and the skill's name.
namespace olvane {

namespace {

void EnableAnimator(const Ref<SceneObject>& object) {
  if (const Ref<Animator> animator = object->Get<Animator>()) animator->SetEnabled(true);
}

// Which partner face shows which card of the combo, by the number of cards.
struct Face {
  const char* path;
  int card;
};
const std::vector<Face>& ComboFaces(int count) {
  static const std::array<std::vector<Face>, 6> FACES{{
      {},
      {},
      {{"Partner1/Face", 1}},
      {{"Partner1/Face", 1}, {"Partner2/Face", 2}},
      {{"Partner1/Face", 1}, {"Partner3/Face", 2}, {"Partner2/Face", 3}},
      {{"Partner4/Face", 1}, {"Partner1/Face", 2}, {"Partner3/Face", 3}, {"Partner2/Face", 4}},
  }};
  return FACES.at(std::clamp(count, 0, 5));
}

}  // namespace

Routine BattleEffectCtrl::phase1(std::shared_ptr<EffectParameter> ep) {
  const int comboCount = ep->GetComboCount();
  const std::vector<std::int64_t> cards = ep->GetPrevComboCardIds();
  const int cutinComboCount = std::min(static_cast<int>(cards.size()), 5);
  const bool magic = ep->IsMagic();
  if (cutinComboCount >= 2 && magic) {
    const Ref<SceneObject> cutin = KsCommon::AddChild(_13UIEffectRoot, SkillCutinChainTemplate);
    co_await setComboCutinFace(cutin, cards, true);
    showSkillName(ep, 0.3f);
    EnableAnimator(cutin);
    PlayCommonSE(5);
    delayAction(0.3f, [] { PlayCommonSE(6); });
  } else if (cutinComboCount >= 2) {
    const Ref<SceneObject> cutin = KsCommon::AddChild(_13UIEffectRoot, getCutinComboTemplate(cutinComboCount));
    co_await setComboCutinFace(cutin, cards, false);
    co_await cutin->Get<CutinComboCtrl>()->PlayAnimaton(comboCount, cutinComboCount,
                                                        Bind(this, [this, ep] { showSkillName(ep, 0); }));
  } else {
    const Ref<SceneObject> cutin = KsCommon::AddChild(_13UIEffectRoot, getCutinComboTemplate(1));
    co_await setComboCutinFace(cutin, cards, false);
    showSkillName(ep, 0);
    EnableAnimator(cutin);
    PlayCommonSE(6);
  }
  co_await Seconds(getCiComboWaitSecs(cutinComboCount, magic, ep->GetSkill()));
}

Routine BattleEffectCtrl::setComboCutinFace(Ref<SceneObject> cutin, std::vector<std::int64_t> cardIds, bool isMagic) {
  const int count = std::min(static_cast<int>(cardIds.size()), 5);
  std::vector<Coroutine<TexturePtr>> loads;
  const auto load = [&](const char* path, std::int64_t cardId, CARD_PING_TYPE kind) {
    const Ref<SceneObject> face = cutin->Find(path);
    const Rec<Card> card = Card::Find(cardId);
    if (!face || !card) return;
    loads.push_back(ImageDownloadManager::LoadTexture(card, kind, face->Get<Picture>()));
  };
  if (count >= 1) load("Player/Face/Face", cardIds[0], CARD_PING_TYPE::SkillCutin);
  if (isMagic && count >= 2) {
    load("Partner/Face/Face", cardIds[1], CARD_PING_TYPE::SkillCutin);
  } else if (!isMagic) {
    for (const Face& face : ComboFaces(count)) load(face.path, cardIds[face.card], CARD_PING_TYPE::Upper);
  }
  for (const Coroutine<TexturePtr>& each : loads) co_await Ended(each);
  if (WaitCutinFaceLoad) {
    for (int frame = 0; frame < 3; frame++) co_await NextFrame();
  }
}

Template BattleEffectCtrl::getCutinComboTemplate(int count) const {
  if (count >= 1 && count <= 5) return SkillCutinComboTemplates.at(count - 1);
  Log::Error("コンボカットインのコンボカード数が不正です");
  return SkillCutinComboTemplates.at(4);
}

float BattleEffectCtrl::getCiComboWaitSecs(int count, bool isMagic, const Rec<Skill>& skill) const {
  const SkillEffectTimingSetting& t = Timing();
  if (skill && (skill->IsEffect3d() || skill->IsNone())) {
    if (count == 1) return t.ComboCutinWaitSecs1;
    if (count >= 2 && isMagic) return t.ComboCutinWaitSecsForChain;
    const std::array<float, 4> waits{t.ComboCutinWaitSecs2, t.ComboCutinWaitSecs3, t.ComboCutinWaitSecs4,
                                     t.ComboCutinWaitSecs5};
    if (count >= 2 && count <= 5) return waits[count - 2];
  } else if (skill && skill->IsEffect2d()) {
    if (count == 1) return t.ComboCutinWaitSecs1For2D;
    if (count >= 2 && isMagic) return 2.208f;
    const std::array<float, 4> waits{t.ComboCutinWaitSecs2For2D, t.ComboCutinWaitSecs3For2D, t.ComboCutinWaitSecs4For2D,
                                     t.ComboCutinWaitSecs5For2D};
    if (count >= 2 && count <= 5) return waits[count - 2];
  }
  Log::Info("irregular combo count");
  return 1.3f;
}

void BattleEffectCtrl::showSkillName(std::shared_ptr<EffectParameter> ep, float extraDelay) {
  delayAction(Timing().DelayShowSkillName + extraDelay, Bind(this, [this, ep] {
                skillName = KsCommon::AddChild(_13UIEffectRoot, SkillNameTemplate);
                const Rec<Skill> skill = ep->GetSkill();
                skillName->Find("Label")->Get<Label>()->SetText(skill ? skill->Label : "");
              }));
}

void BattleEffectCtrl::hideSkillName(float delay) {
  if (!skillName) return;
  delayAction(delay, Bind(this, [this, panel = skillName] {
                if (!panel) return;
                if (skillName == panel) skillName = nullptr;
                if (const Ref<Animator> animator = panel->Get<Animator>()) {
                  animator->SetEnabled(true);
                  animator->Play("SkillAnimEnd");
                }
                panel->Destroy(3);
              }));
}

}  // namespace olvane
