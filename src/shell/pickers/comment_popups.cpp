#include "base/text.h"
#include "engine/controls/input.h"
#include "engine/widgets/label.h"
#include "shell/popups/base_popup.h"

namespace olvane {
namespace {

constexpr int MAX_LABEL_NUMBER = 50;

// Negative for a comment that is too long.
int RemainingLength(const Input& comment) { return MAX_LABEL_NUMBER - Utf16Length(comment.Value().Typed()); }

std::string CounterText(const Input& comment) { return fmt::format("残り文字数：{0}", RemainingLength(comment)); }

}  // namespace

// A field for a comment, with a button that empties it.
class CommentEdit : public BasePopup {
  COMPONENT(CommentEdit, BasePopup);

 protected:
  void OnClickDelete() { commentInput->SetValue(""); }

  Wired<Input> commentInput{this, "commentInput"};
};

// The same with a count of the characters left. Confirming closes it.
class CommentEditDialogPopup : public CommentEdit {
  COMPONENT(CommentEditDialogPopup, CommentEdit);

  void Update() override { CountLabel->SetText(CounterText(*commentInput)); }
  void OnClickConfirm() { Close(); }

  Wired<Label> CountLabel{this, "CountLabel"};
};

// The same with a second view, which shows the comment before it is decided.
class CommentConfirmDialogPopup : public CommentEdit {
  COMPONENT(CommentConfirmDialogPopup, CommentEdit);

  void Start() override { OnClickEdit(); }
  void Update() override { CountLabel->SetText(CounterText(*commentInput)); }

  void OnClickConfirm() {
    if (RemainingLength(*commentInput) < 0) return;
    CommentEditLabel->SetText(commentInput->Value());
    ShowConfirmView(true);
  }

  void OnClickEdit() { ShowConfirmView(false); }

  void ShowConfirmView(bool shown) {
    editView->SetActive(!shown);
    CommentConfirm->SetActive(shown);
  }

  Wired<Label> CommentEditLabel{this, "CommentEditLabel"};
  Wired<Label> CountLabel{this, "CountLabel"};
  Wired<SceneObject> CommentConfirm{this, "CommentConfirm"};
  Wired<SceneObject> editView{this, "CommentEdit"};
};

DEFINE_COMPONENT(CommentEdit, ACTIONS(OnClickDelete));
DEFINE_COMPONENT(CommentEditDialogPopup, ACTIONS(OnClickConfirm));
DEFINE_COMPONENT(CommentConfirmDialogPopup, ACTIONS(OnClickConfirm, OnClickEdit));

}  // namespace olvane
