/*
 * Plays the shared steps of a battle action as free functions that keep no state of their own:
 * parents, templates and timings come from the calling stage. PlayCutin leads the opening: it adds
 * the cut-in, waits for SetComboCutinFace to fill in the faces, starts motion, name and sound,
 * then holds for CutinWaitSeconds. The remaining functions do not depend on that order and can be
 * called singly. Several of them skip a child object that the given template lacks.
 */
#include "guildbattle/effect/effect_steps.h"

#include <algorithm>
#include <array>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/debug.h"
#include "framework/scene_operations.h"
#include "guildbattle/effect/battle_effect_ctrl.h"
#include "guildbattle/effect/combo_ctrl.h"
#include "guildbattle/effect/effect_parameter.h"
#include "guildbattle/effect/skill_effect_timing_setting.h"
#include "model/livebattle/guild_battle_status.h"
#include "model/units/beast.h"
#include "model/units/card.h"
#include "model/units/skill.h"
#include "shell/labels/sprite_label.h"
#include "shell/sound/audio_manager.h"

namespace olvane::EffectSteps {

namespace {

// The longest text shown at full size, separators included: 1,234,567 has nine characters and
// stays, 12,345,678 has ten and is narrowed.
constexpr std::size_t SHRINK_FROM_LENGTH = 9;

void EnableAnimator(const Ref<SceneObject>& object) {
  if (const Ref<Animator> animator = object->Get<Animator>()) animator->SetEnabled(true);
}

void PlayCommonSE(int id) { AudioManager::PlayGuildBattleSE(GUILD_BATTLE_SE::Common, id); }

// Callers drop the returned routine and go on while it waits. The action is taken by value so that
// it lives in the routine's frame until the delay is over.
Routine After(Host host, float seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  action();
}

// Which partner face shows which card of the combo, by the number of cards.
struct Face {
  const char* path;
  // Index into the combo's card ids. It starts at 1, as card 0 is the acting one and has its own
  // face.
  int card;
};
// Indexed by the number of cards, so the entries for 0 and 1 hold no partners. The highest card
// index is always the count less one. The faces do not follow the cards' order: of four cards,
// card 2 goes to Partner3 and card 3 to Partner2.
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

// The parts and the parameter are taken by value, which keeps them alive across the waits.
// `parts.timing` defaults to null and must be set, as it is dereferenced at the end.
Routine PlayCutin(Host host, CutinParts parts, std::shared_ptr<EffectParameter> ep) {
  const int comboCount = ep->GetComboCount();
  const std::vector<std::int64_t> cards = ep->GetPrevComboCardIds();
  // The templates and faces go up to five cards; further ones are dropped here, while comboCount
  // keeps the full figure.
  const int count = std::min(static_cast<int>(cards.size()), 5);
  const bool magic = ep->IsMagic();
  // A magic skill with a single card does not chain and takes the last branch.
  if (count >= 2 && magic) {
    const Ref<SceneObject> cutin = KsCommon::AddChild(parts.parent, parts.chain, {0, parts.y, 0});
    // The faces are awaited before the animator is switched on, or the cut-in would start moving
    // with its pictures still loading.
    co_await SetComboCutinFace(host, cutin, cards, true, parts.waitFaceLoad);
    parts.showSkillName(0.3f);
    EnableAnimator(cutin);
    PlayCommonSE(5);
    // Not awaited: the second sound falls 0.3 s after the first, together with the extra delay of
    // the name, while this routine goes on to its wait.
    After(host, 0.3f, [] { PlayCommonSE(6); });
  } else if (count >= 2) {
    const Ref<SceneObject> cutin =
        KsCommon::AddChild(parts.parent, CutinComboTemplate(parts.combos, count), {0, parts.y, 0});
    co_await SetComboCutinFace(host, cutin, cards, false, parts.waitFaceLoad);
    // CutinComboCtrl runs this animation and calls back for the name, so neither is started here.
    // It gets both the combo's figure and the number of cards shown.
    co_await Ended(
        cutin->Get<CutinComboCtrl>()->PlayAnimaton(comboCount, count, [show = parts.showSkillName] { show(0); }));
  } else {
    const Ref<SceneObject> cutin =
        KsCommon::AddChild(parts.parent, CutinComboTemplate(parts.combos, 1), {0, parts.y, 0});
    co_await SetComboCutinFace(host, cutin, cards, false, parts.waitFaceLoad);
    parts.showSkillName(0);
    EnableAnimator(cutin);
    PlayCommonSE(6);
  }
  // For a combo of several cards this wait comes on top of the awaited animation; in the other two
  // branches it runs from the animation's start.
  co_await Seconds(CutinWaitSeconds(*parts.timing, count, magic, ep->GetSkill()));
}

Routine SetComboCutinFace(Host host, Ref<SceneObject> cutin, std::vector<std::int64_t> cardIds, bool isMagic,
                          bool waitFrames) {
  const int count = std::min(static_cast<int>(cardIds.size()), 5);
  std::vector<Coroutine<TexturePtr>> loads;
  const auto load = [&](const char* path, std::int64_t cardId, CARD_PING_TYPE kind) {
    const Ref<SceneObject> face = cutin->Find(path);
    const Rec<Card> card = Card::Find(cardId);
    // A face missing from the template or an unknown card is passed over, and the other pictures
    // still load.
    if (!face || !card) return;
    loads.push_back(ImageDownloadManager::LoadTexture(card, kind, face->Get<Picture>()));
  };
  if (count >= 1) load("Player/Face/Face", cardIds[0], CARD_PING_TYPE::SkillCutin);
  // The chain cut-in has one partner face, so cards from the third on are not shown.
  if (isMagic && count >= 2) {
    load("Partner/Face/Face", cardIds[1], CARD_PING_TYPE::SkillCutin);
  } else if (!isMagic) {
    for (const Face& face : ComboFaces(count)) load(face.path, cardIds[face.card], CARD_PING_TYPE::Upper);
  }
  // Waited for only after every load has been requested, so that one picture need not finish
  // before the next is asked for.
  for (const Coroutine<TexturePtr>& each : loads) co_await Ended(each);
  if (waitFrames) {
    for (int frame = 0; frame < 3; frame++) co_await NextFrame();
  }
}

// The slots start at 0, so three cards take slots[2]. Any count outside 1 to 5 is logged and gets
// the five-card template; at() throws if the list is too short.
Template CutinComboTemplate(const std::vector<Template>& slots, int count) {
  if (count >= 1 && count <= 5) return slots.at(count - 1);
  Log::Error("コンボカットインのコンボカード数が不正です");
  return slots.at(4);
}

// Picks the wait by the skill's effect type, then by the number of cards: a 3D skill that is not
// magic, with three cards, reads waits[1], which is ComboCutinWaitSecs3. The magic test stands
// before the table, so a chain has one wait for any number of cards. A skill for which IsNone
// holds is paced as 3D.
float CutinWaitSeconds(const SkillEffectTimingSetting& t, int count, bool isMagic, const Rec<Skill>& skill) {
  if (skill && (skill->IsEffect3d() || skill->IsNone())) {
    if (count == 1) return t.ComboCutinWaitSecs1;
    if (count >= 2 && isMagic) return t.ComboCutinWaitSecsForChain;
    const std::array<float, 4> waits{t.ComboCutinWaitSecs2, t.ComboCutinWaitSecs3, t.ComboCutinWaitSecs4,
                                     t.ComboCutinWaitSecs5};
    if (count >= 2 && count <= 5) return waits[count - 2];
  } else if (skill && skill->IsEffect2d()) {
    if (count == 1) return t.ComboCutinWaitSecs1For2D;
    // A constant here, where the other waits of both types come from the timing setting.
    if (count >= 2 && isMagic) return 2.208f;
    const std::array<float, 4> waits{t.ComboCutinWaitSecs2For2D, t.ComboCutinWaitSecs3For2D, t.ComboCutinWaitSecs4For2D,
                                     t.ComboCutinWaitSecs5For2D};
    if (count >= 2 && count <= 5) return waits[count - 2];
  }
  // Reached without a skill, with one of neither type, or with a count that no case above covers.
  Debug::Log("irregular combo count");
  return 1.3f;
}

// The panel needs a child "Label" that carries a Label. Without a skill the text is emptied, so
// the template's own does not show.
Ref<SceneObject> ShowSkillName(const Ref<SceneObject>& parent, const Template& panel, const Rec<Skill>& skill) {
  const Ref<SceneObject> name = KsCommon::AddChild(parent, panel);
  name->Find("Label")->Get<Label>()->SetText(skill ? skill->Label : "");
  return name;
}

// Accepts an empty panel. One without an animator is still destroyed, only without the closing
// motion.
void RetireSkillName(const Ref<SceneObject>& panel) {
  if (!panel) return;
  if (const Ref<Animator> animator = panel->Get<Animator>()) {
    // Switched on first, so that the closing state also runs on a panel whose animator was off.
    animator->SetEnabled(true);
    animator->Play("SkillAnimEnd");
  }
  panel->Destroy(3);
}

Ref<SceneObject> ShowDamageNumber(const Ref<SceneObject>& parent, const Template& number,
                                  std::optional<std::int64_t> value) {
  const Ref<SceneObject> shown = KsCommon::AddChild(parent, number);
  // Returns before the label is looked up, so a template shown without a value needs no
  // SpriteLabel.
  if (!value) return shown;
  const Ref<SpriteLabel> label = shown->GetInChildren<SpriteLabel>();
  const std::string text = ToText(*value, "#,0");
  label->SetText(text);
  if (text.size() > SHRINK_FROM_LENGTH) KsCommon::ChangeLocalScaleAndReposition(label);
  return shown;
}

// Knows the single kinds only; a sum such as 3 gives an empty name.
std::string BuffKind2SpriteName(int kind) {
  switch (kind) {
    case 1: return "text_aa";
    case 2: return "text_ad";
    case 4: return "text_ma";
    case 8: return "text_md";
    default: return "";
  }
}

// Taken by value, so sorting leaves the caller's list alone. The order fixes the places: {8, 1}
// puts text_aa in second_01 and text_md in second_02. Duplicates are not merged, and a list of
// none or more than four shows nothing.
void SetBuffEffectItem(const Ref<SceneObject>& display, std::vector<int> kinds) {
  std::sort(kinds.begin(), kinds.end());
  const auto show = [&](const char* child, const std::string& sprite) {
    const Ref<SceneObject> part = display->Find(child);
    if (!part) return;
    part->Get<Sprite>()->SetSprite(sprite);
    part->SetActive(true);
  };
  switch (kinds.size()) {
    case 1: show("first_02", BuffKind2SpriteName(kinds[0])); break;
    case 2:
      show("second_01", BuffKind2SpriteName(kinds[0]));
      show("second_02", BuffKind2SpriteName(kinds[1]));
      break;
    case 3:
      show("third_01", BuffKind2SpriteName(kinds[0]));
      show("third_02", BuffKind2SpriteName(kinds[1]));
      show("third_03", BuffKind2SpriteName(kinds[2]));
      break;
    // Goes by the count alone, without looking at which four kinds are in the list.
    case 4: show("first_01", "text_all"); break;
    default: break;
  }
}

// The second stage is asked before the first, so it wins where both hold. Without a status the
// plain path is used.
const char* HeartNamePath(const Rec<GuildBattleStatus>& status, bool sub) {
  if (sub) {
    if (status && status->IsLimitBreakSubbreakSecond()) return BattleEffectCtrl::SKILL_NAME_SUB_PLUS2_TRANSFORM_PATH;
    if (status && status->IsLimitBreakSubbreak()) return BattleEffectCtrl::SKILL_NAME_SUB_PLUS_TRANSFORM_PATH;
    return BattleEffectCtrl::SKILL_NAME_SUB_TRANSFORM_PATH;
  }
  if (status && status->IsLimitBreakHeartSecond()) return BattleEffectCtrl::SKILL_NAME_PLUS2_TRANSFORM_PATH;
  if (status && status->IsLimitBreakHeart()) return BattleEffectCtrl::SKILL_NAME_PLUS_TRANSFORM_PATH;
  return BattleEffectCtrl::SKILL_NAME_TRANSFORM_PATH;
}

void ShowHeartName(const Ref<SceneObject>& cutin, const char* path, const std::string& label,
                   std::optional<int> level) {
  const Ref<SceneObject> name = cutin->Find(path);
  // A cut-in without this path is left as it is.
  if (!name) return;
  name->SetActive(true);
  name->Get<Label>()->SetText(Replace(label, "+", ""));
  if (const Ref<SceneObject> lv = name->Find("Lv")) {
    lv->Get<Label>()->SetText(level ? Format("Lv.{0}", *level) : std::string("Lv."));
  }
}

void ShowDragonPicture(const Ref<SceneObject>& cutin, const char* path, const Rec<Beast>& beast, bool isEnemy) {
  const Ref<SceneObject> texture = cutin->Find(path);
  if (texture && beast) {
    // Not awaited: the picture comes in when its load is done, and the cut-in does not wait for
    // it.
    ImageDownloadManager::LoadTexture(CreateImageInfo(beast, BEAST_PING_TYPE::Cutin, isEnemy), texture->Get<Picture>());
  }
}

// Returns at once. The delay is read here and passed on as a number, so the setting need not
// outlive the call. Steps other than 1 to 3 are silent.
void PlayDragonSizeSE(Host host, const SkillEffectTimingSetting& timing, int evolStep) {
  if (evolStep == 1) After(host, timing.DelayPlayDragonSizeSSE, [] { PlayCommonSE(9); });
  if (evolStep == 2) After(host, timing.DelayPlayDragonSizeMSE, [] { PlayCommonSE(10); });
  if (evolStep == 3) After(host, timing.DelayPlayDragonSizeLSE, [] { PlayCommonSE(11); });
}

}  // namespace olvane::EffectSteps
