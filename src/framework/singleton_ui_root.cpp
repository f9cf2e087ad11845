/*
 * Finds the letter box by its scene path on first use and keeps it; ShowBar then switches one of
 * its children by name.
 */
#include "framework/singleton_ui_root.h"

namespace olvane {

DEFINE_COMPONENT(SingletonUIRoot);

Ref<SceneObject> SingletonUIRoot::LetterBoxObject() {
  if (!_letterBoxObject) _letterBoxObject = World::Find("UILetterBox2DCamera/10_LetterBoxPanel")->Find("LetterBox");
  return _letterBoxObject;
}

void SingletonUIRoot::ShowBar(std::string_view name, bool isShow) {
  if (const Ref<SceneObject> letterBox = LetterBoxObject()) letterBox->Find(name)->SetActive(isShow);
}

}  // namespace olvane
