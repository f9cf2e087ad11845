/*
 * Dresses the story overlay: two sides that can each show a built-in speaker from sprites or a
 * downloaded one from pictures, and a panel for the closing picture. SetChara prepares the sides
 * for a line and returns when the speaker is ready; the manager then feeds the text step by step.
 * Text and tap arrows go to both sides and both kinds of frame, so only the visibility of the
 * frames decides what is seen. Taps go back to StoryManager.
 */
#include "common/story/story_viewer.h"

#include <algorithm>

#include "assets/image_download_manager.h"
#include "base/text.h"
#include "common/story/story_manager.h"
#include "engine/input/touch_area.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/scene_operations.h"
#include "shell/popups/base_popup.h"

namespace olvane {
namespace {

// Small enough that the head stays below the words of a cut-in across the screen's middle.
constexpr float ASIDE_SCALE = 0.42f;
constexpr float HALF_SCREEN = 360;

std::string SpriteNameOf(Story::CHARA chara) {
  switch (chara) {
    case Story::CHARA::Arena: return "arena";
    case Story::CHARA::Dozuzu: return "dozuzu";
    case Story::CHARA::Devil: return "maou";
    // Other characters have no name here, and ShowBuiltIn then falls back to the small arrow.
    default: return "";
  }
}

Coroutine<TexturePtr> LoadCharaPicture(const std::string& name, const std::string& file, const Ref<Picture>& picture) {
  const std::string folder = fmt::format("mini_tutorial_chara/{}_", name);
  return ImageDownloadManager::LoadTexture(CreateImageInfo(folder, file, StoryViewer::PICTURE_VERSION), picture);
}

}  // namespace

DEFINE_COMPONENT(StorySide);
DEFINE_COMPONENT(StoryViewer, ACTIONS(Tap));

void StorySide::ShowBuiltIn(const std::string& name, Story::Face face) {
  // The devil with a smiling face gives "maou_smiling", with the frame "hukidashi_maou" and the
  // arrow "arrow_maou". Downloaded portraits keep the case of the face's name instead.
  Chara->SetSprite(name + "_" + ToLower(EnumName(face)));
  TextFrame->SetSprite("hukidashi_" + name);
  TapAlert->SetSprite(name.empty() ? "arrow_small" : "arrow_" + name);
  Chara->SetActive(true);
  TextFrame->SetActive(true);
}

Routine StorySide::ShowDownloaded(std::string name, Story::Face face) {
  // The pictures load one after another. The frame is switched on once the portrait has arrived,
  // but the portrait itself appears only when frame and arrow are loaded too.
  co_await LoadCharaPicture(name, fmt::format("chara_{}.png", EnumName(face)), CharaTexture);
  TextFrameTexture->SetActive(true);
  co_await LoadCharaPicture(name, "frame.png", TextFrameTexture);
  co_await LoadCharaPicture(name, "arrow.png", TapAlertTexture);
  CharaTexture->SetActive(true);
}

void StorySide::StandAside(bool aside) {
  // The resting pose is taken once, before the first move. Read again on a later call, it could be
  // the shrunken pose, and the portrait would get smaller with each line.
  if (!charaRest) charaRest.emplace(CharaRoot->LocalPosition(), CharaRoot->LocalScale());
  const auto& [position, scale] = *charaRest;
  if (!aside) {
    CharaRoot->SetLocalPosition(position);
    CharaRoot->SetLocalScale(scale);
    return;
  }
  // Shrunk about the portrait's bottom edge and pushed out to the screen's side, so its feet stay on the text.
  const Vec2 size = CharaRoot->Size();
  // The absolute value keeps sizes positive for a portrait mirrored by a negative scale.
  const float height = size.y * std::abs(scale.y);
  const float side = position.x < 0 ? -1.0f : 1.0f;
  // At scale 1, a 400 by 500 portrait centred at (-150, 100) moves to x = -(360 - 84) = -276, so
  // its outer edge lies at -360. Its y becomes 100 - 145 = -45, and the bottom edge stays at -150.
  CharaRoot->SetLocalScale(scale * ASIDE_SCALE);
  CharaRoot->SetLocalPosition(Vec3(side * (HALF_SCREEN - size.x * std::abs(scale.x) * ASIDE_SCALE * 0.5f),
                                   position.y - height * (1 - ASIDE_SCALE) * 0.5f, position.z));
}

void StorySide::HidePortrait() {
  Chara->SetActive(false);
  CharaTexture->SetActive(false);
}

void StorySide::HideBuiltIn() {
  Chara->SetActive(false);
  TextFrame->SetActive(false);
}

void StorySide::HideDownloaded() {
  CharaTexture->SetActive(false);
  TextFrameTexture->SetActive(false);
}

// Drops the downloaded pictures as well, so an earlier speaker's cannot reappear. The labels keep
// their text.
void StorySide::Clear() {
  HideBuiltIn();
  HideDownloaded();
  ShowTapAlert(false);
  CharaTexture->SetTexture(nullptr);
  TextFrameTexture->SetTexture(nullptr);
  TapAlertTexture->SetTexture(nullptr);
}

void StorySide::SetText(const std::string& text) {
  TextLabel->SetText(text);
  TextLabelInTexture->SetText(text);
}

void StorySide::SetTextStyle(int fontSize, float y) {
  for (const Ref<Label>& label : std::array<Ref<Label>, 2>{TextLabel, TextLabelInTexture}) {
    label->SetFontSize(fontSize);
    label->Object()->SetLocalY(y);
  }
}

void StorySide::ShowTapAlert(bool shown) {
  TapAlert->SetActive(shown);
  TapAlertTexture->SetActive(shown);
}

void StoryViewer::EnableBGTouch() { TouchBlock->SetEnabled(true); }

void StoryViewer::DisableBGTouch() { TouchBlock->SetEnabled(false); }

void StoryViewer::Tap() { StoryManager::Tap(); }

// The story is taken by value because the routine goes on after its caller's statement; `options`
// refers into that copy across the waits.
Routine StoryViewer::SetChara(Story story) {
  const Story::Options& options = story._Options;
  const bool isBuiltIn = options.CharaNameFromServer.empty();
  for (const Ref<StorySide>& side : std::array<Ref<StorySide>, 2>{left, right}) {
    // Only the kind not in use is hidden. What the last speaker of the same kind showed stays, and
    // a centred line relies on that.
    isBuiltIn ? side->HideDownloaded() : side->HideBuiltIn();
    // The offset is added to the fixed base height, not to the current one, so offsets of
    // successive lines do not add up.
    side->SetTextStyle(options.FontSize, baseTextY + options.TextOffsetY);
  }
  BG->SetActive(!story._HideBlackSheet);
  DialogRoot->SetLocalY(options.DialogOffsetY);
  // Over an open popup the speaker stands aside too, small at the screen's side: at full size she covered the controls
  // of the popup that her line explains.
  const bool overPopup = std::ranges::any_of(World::FindComponents<BasePopup>(), [](const Ref<BasePopup>& popup) {
    return popup->Object()->ActiveInHierarchy();
  });
  const bool aside = story._HideBlackSheet || overPopup || options.SpeakerAside;
  left->StandAside(aside);
  right->StandAside(aside);

  // In the centre, whoever spoke last goes on.
  Ref<StorySide> speaker = left, other = right;
  if (story._CharaPos == Story::CHARA_POS::Right) std::swap(speaker, other);
  if (story._CharaPos == Story::CHARA_POS::Left || story._CharaPos == Story::CHARA_POS::Right) {
    other->HideBuiltIn();
    other->HideDownloaded();
    if (isBuiltIn) {
      speaker->ShowBuiltIn(SpriteNameOf(story._Chara), story._Face);
    } else {
      co_await speaker->ShowDownloaded(options.CharaNameFromServer, story._Face);
    }
    // Has to follow the showing, which switches the portrait on. The text frame stays.
    if (options.SpeakerUnseen) speaker->HidePortrait();
  }
  // The downloaded branch has already waited for its pictures; a built-in speaker gets one frame
  // before the typing starts.
  if (isBuiltIn) co_await NextFrame();
}

void StoryViewer::SetText(const std::string& text) {
  left->SetText(text);
  right->SetText(text);
}

void StoryViewer::ShowTapAlerts(bool shown) {
  left->ShowTapAlert(shown);
  right->ShowTapAlert(shown);
}

void StoryViewer::Clear() {
  left->Clear();
  right->Clear();
}

Routine StoryViewer::ShowMiniTutorialInfo(MiniTutorialType type) {
  return ShowInfoPicture(CreateImageInfo(type, PICTURE_VERSION));
}

Routine StoryViewer::ShowMiniTutorialInfo(std::string folder, std::string fileName, int version) {
  return ShowInfoPicture(CreateImageInfo(std::move(folder), std::move(fileName), version));
}

Routine StoryViewer::ShowInfoPicture(ImageInfo info) {
  // The last speaker is cleared away first, and the panel is on before its picture has loaded.
  Clear();
  MiniTutorialInfo->SetActive(true);
  co_await ImageDownloadManager::LoadTexture(info, Ref<Picture>(InfoTexture));
}

// Keeps the picture's texture, unlike MiniTutorialInfoClear, which lets it go when a sequence
// ends.
void StoryViewer::HideMiniTutorialInfo() {
  Clear();
  MiniTutorialInfo->SetActive(false);
}

void StoryViewer::MiniTutorialInfoClear() {
  MiniTutorialInfo->SetActive(false);
  InfoTexture->SetTexture(nullptr);
}

void StoryViewer::AddTutorialObject(const Template& source) {
  // At most one such object exists: a further call changes nothing, even with another template,
  // until DestroyTutorialObject has run.
  if (!tutorialObject) tutorialObject = KsCommon::AddChild(Object(), source);
}

void StoryViewer::DestroyTutorialObject() {
  if (tutorialObject) tutorialObject->Destroy();
  // Emptied so that the next AddTutorialObject creates a new one.
  tutorialObject = nullptr;
}

}  // namespace olvane
