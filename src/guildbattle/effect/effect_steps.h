#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/rec.h"
#include "engine/content/template.h"
#include "engine/scene/routine.h"

namespace olvane {

class EffectParameter;
class SceneObject;
class SkillEffectTimingSetting;
struct Beast;
struct GuildBattleStatus;
struct Skill;

// The steps that every battle stage plays the same way: the combo cut-in with the skill's name, the damage number,
// the buff icons and the names and pictures of a dragon break's cut-in. Each stage keeps its own templates and roots
// and hands them in.
namespace EffectSteps {

// What the cut-in that opens an action is made of.
struct CutinParts {
  Ref<SceneObject> parent;
  Template chain;
  // By the number of cards, one to five.
  std::vector<Template> combos;
  const SkillEffectTimingSetting* timing = nullptr;
  bool waitFaceLoad = true;
  // How far above the parent's middle the cut-in's band stands.
  float y = 0;
  // Shows the skill's name after its own delay plus the given one.
  std::function<void(float)> showSkillName;
};

// The chain cut-in of a magic combo, the combo cut-in of several cards or the single one, and the wait after it.
Routine PlayCutin(Host host, CutinParts parts, std::shared_ptr<EffectParameter> ep);
// Loads the acting card and its partners into a cut-in; three more frames with `waitFrames`.
Routine SetComboCutinFace(Host host, Ref<SceneObject> cutin, std::vector<std::int64_t> cardIds, bool isMagic,
                          bool waitFrames);
Template CutinComboTemplate(const std::vector<Template>& slots, int count);
float CutinWaitSeconds(const SkillEffectTimingSetting& timing, int count, bool isMagic, const Rec<Skill>& skill);

// The skill's name panel under `parent`.
Ref<SceneObject> ShowSkillName(const Ref<SceneObject>& parent, const Template& panel, const Rec<Skill>& skill);
// Plays the panel out and lets it go 3 s later.
void RetireSkillName(const Ref<SceneObject>& panel);

// A damage number with its thousands grouped; a long one is narrowed to fit. Without a value the template's text
// stays.
Ref<SceneObject> ShowDamageNumber(const Ref<SceneObject>& parent, const Template& number,
                                  std::optional<std::int64_t> value);

std::string BuffKind2SpriteName(int kind);
// Shows the icons of up to three kinds, or the one of all four.
void SetBuffEffectItem(const Ref<SceneObject>& display, std::vector<int> kinds);

// Where a dragon break's name goes, by how far its dragon's break is limit-broken.
const char* HeartNamePath(const Rec<GuildBattleStatus>& status, bool sub);
// The break's name without its "+" marks, and "Lv." with the level when there is one.
void ShowHeartName(const Ref<SceneObject>& cutin, const char* path, const std::string& label, std::optional<int> level);
void ShowDragonPicture(const Ref<SceneObject>& cutin, const char* path, const Rec<Beast>& beast, bool isEnemy);
// The sound of the dragon's size, by its evolution step.
void PlayDragonSizeSE(Host host, const SkillEffectTimingSetting& timing, int evolStep);

}  // namespace EffectSteps

}  // namespace olvane
