/*
 * Turns the balloon's drawables on and off as its labels gain and lose text. The first LateUpdate
 * gathers labels and other parts once, so children added later are not noticed. Only a change of
 * state touches the parts.
 */
#include "engine/widgets/speech_balloon.h"

#include "engine/render/drawable.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/label.h"

namespace olvane {

DEFINE_COMPONENT(SpeechBalloon);

void SpeechBalloon::Collect() {
  collected = true;
  for (const Ref<Drawable>& drawable : Object()->GetAllInChildren<Drawable>(Inactive::Include)) {
    if (const Ref<Label> label = drawable.As<Label>()) {
      words.push_back(label);
    } else if (drawable->GetRole() != Drawable::Role::Panel) {
      parts.push_back(drawable);
    }
  }
}

bool SpeechBalloon::HasWords() const {
  for (const Ref<Label>& label : words) {
    if (label && label->Object()->ActiveInHierarchy() && !label->Text().empty()) return true;
  }
  return false;
}

void SpeechBalloon::LateUpdate() {
  if (!collected) Collect();
  const bool now = HasWords();
  // As shown starts true, a balloon that is empty at its first update is hidden then, and one with
  // words is left alone.
  if (now == shown) return;
  shown = now;
  if (!now) {
    // What code has put out of sight stays so once the words come.
    hidden.clear();
    for (const Ref<Drawable>& part : parts) {
      if (part && part->Enabled()) hidden.push_back(part);
    }
  }
  for (const Ref<Drawable>& part : hidden) {
    if (part) part->SetEnabled(now);
  }
}

}  // namespace olvane
