#pragma once

#include <optional>
#include <string>
#include <utility>

#include "common/story/story.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace olvane {

class Label;
class Picture;
class Sprite;
class TouchArea;
struct ImageInfo;

// The widgets of one side of the story overlay: a built-in speaker, and one made of downloaded pictures.
class StorySide : public Component {
  COMPONENT(StorySide, Component);

 public:
  void ShowBuiltIn(const std::string& name, Story::Face face);
  Routine ShowDownloaded(std::string name, Story::Face face);
  void HideBuiltIn();
  void HideDownloaded();
  // The speaker goes, her dialog and name stay.
  void HidePortrait();
  // Hides both and lets go of their pictures.
  void Clear();
  void SetText(const std::string& text);
  void SetTextStyle(int fontSize, float y);
  void ShowTapAlert(bool shown);
  // Over a screen left in view the speaker stands small in the corner above the text, clear of what the line is about.
  void StandAside(bool aside);

 private:
  Wired<SceneObject> CharaRoot{this, "CharaRoot"};
  std::optional<std::pair<Vec3, Vec3>> charaRest;  // position and scale
  Wired<Sprite> Chara{this, "Chara"};
  Wired<Sprite> TextFrame{this, "TextFrame"};
  Wired<Label> TextLabel{this, "TextLabel"};
  Wired<Sprite> TapAlert{this, "TapAlert"};
  Wired<Picture> CharaTexture{this, "CharaTexture"};
  Wired<Picture> TextFrameTexture{this, "TextFrameTexture"};
  Wired<Label> TextLabelInTexture{this, "TextLabelInTexture"};
  Wired<Picture> TapAlertTexture{this, "TapAlertTexture"};
};

// The overlay on which `StoryManager` plays.
class StoryViewer : public Component {
  COMPONENT(StoryViewer, Component);

 public:
  static constexpr int PICTURE_VERSION = 1;

  void Show() { Root->SetActive(true); }
  void Hide() { Root->SetActive(false); }
  bool IsShowRoot() const { return Root->ActiveSelf(); }
  // Whether a tap on the backdrop counts. It keeps touches from the page either way.
  void EnableBGTouch();
  void DisableBGTouch();

  Routine SetChara(Story story);
  void SetText(const std::string& text);
  void ClearLabelText() { SetText(""); }
  void ShowTapAlerts(bool shown);
  void Clear();

  Routine ShowMiniTutorialInfo(MiniTutorialType type);
  Routine ShowMiniTutorialInfo(std::string folder, std::string fileName, int version);
  void HideMiniTutorialInfo();
  void MiniTutorialInfoClear();
  bool IsShowMiniTutorialInfo() const { return MiniTutorialInfo->ActiveSelf(); }

  // There is one at a time: a second is not made.
  void AddTutorialObject(const Template& source);
  void DestroyTutorialObject();

 private:
  void Tap();
  Routine ShowInfoPicture(ImageInfo info);

  static constexpr int baseTextY = 155;

  Wired<SceneObject> Root{this, "storyRoot"};
  Wired<SceneObject> DialogRoot{this, "DialogRoot"};
  Wired<TouchArea> TouchBlock{this, "storyTouch"};
  Wired<SceneObject> BG{this, "storyBG"};
  Wired<StorySide> left{this, "storyLeft"};
  Wired<StorySide> right{this, "storyRight"};
  Wired<SceneObject> MiniTutorialInfo{this, "MiniTutorialInfo"};
  Wired<Picture> InfoTexture{this, "InfoTexture"};
  Ref<SceneObject> tutorialObject;
};

}  // namespace olvane
