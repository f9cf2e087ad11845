#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/scene/component.h"

namespace olvane {

// Plays one clip at a time: its own <Clip> elements, or any of content/clips. Each time its object is shown it plays
// `clip`, or else its first own clip.
class Animation : public Component {
  COMPONENT(Animation, Component);

 public:
  // Plays a clip once on any object, through an Animation that is added if need be.
  static Ref<Animation> PlayOn(const Ref<SceneObject>& object, std::string_view name);

  // Always from the start. An empty name is the default clip; an unknown one throws.
  void Play(std::string_view name = {});
  // Leaves everything as it stands.
  void Stop();
  bool IsPlaying() const { return playing; }
  // In the clip's own time, whatever the speed.
  float Length(std::string_view name = {});
  float Time() const { return static_cast<float>(time); }
  // Resumes when the clip has ended or was stopped.
  Wait Finished();

  float speed = 1;
  Event<> onFinished{this, "finished"};

 private:
  bool ReadChild(const TemplateNode::Pointer& node) override;
  void CopyFrom(const Component& original) override;
  void OnLoaded() override;
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

  int IndexOf(std::string_view name);
  bool HasDefault() const { return !clip.empty() || !ownClips.empty(); }
  void PlayClip(const std::string& name) { Play(name); }

  std::string clip;
  bool autoPlay = true;
  bool realTime = false;
  // Seconds to wait before each play, and seconds into the clip at which it starts.
  float delay = 0;
  float phase = 0;
  std::vector<ClipPtr> ownClips;

  ClipPlayer player;
  int current = 0;
  bool playing = false;
  // The clip has ended, but has tracks that repeat for ever.
  bool lingering = false;
  bool posed = false;
  bool wasShown = false;
  double time = 0;
  double raisedUpTo = 0;
  // Tells an event's caller that the handler has played or stopped something.
  int generation = 0;
};

}  // namespace olvane
