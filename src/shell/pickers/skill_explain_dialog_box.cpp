/*
 * Fills the bubble with its text and shows one of the two sides, hiding the other.
 */
#include "shell/pickers/skill_explain_dialog_box.h"

namespace olvane {

DEFINE_COMPONENT(SkillExplainDialogBox);

void SkillExplainDialogBox::Init(const std::string& text, bool isRight) {
  skillText->SetText(text);
  rightBubble->SetActive(isRight);
  leftBubble->SetActive(!isRight);
}

}  // namespace olvane
