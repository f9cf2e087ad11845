#pragma once

#include <functional>
#include <vector>

#include "engine/content/template.h"
#include "framework/ks_singleton_component.h"

namespace olvane {

// Runs small jobs for objects that may be hidden or gone before the job ends.
class AsyncManager : public KsSingletonComponent<AsyncManager> {
  COMPONENT(AsyncManager, KsSingletonComponent);

 public:
  // Ends when all of them have.
  Routine StartWaitCoroutines(std::vector<Routine> routines);
  Routine StartToWorldPosition(Ref<SceneObject> target, float duration, float x, float y, float z);
  // The local position. It ends silently once the object is destroyed.
  Routine StartToPosition(Ref<SceneObject> target, float duration, float x, float y, float z);
  // Reports the distance covered so far, not the position, and makes no last call with the whole of it.
  Routine to(float duration, float from, float to, std::function<void(float)> callback);
  // The call is dropped when the scene changes first.
  void Delay(float seconds, std::function<void()> callback);

 private:
  Template callbackObjectTemplate = Template::Find("CallbackObject");
};

// Calls back when its time is up, and destroys its object.
class CallbackObject : public Component {
  COMPONENT(CallbackObject, Component);

 public:
  float delaytime = 0;
  Callback<void()> callback{this};

 private:
  void Update() override;
};

}  // namespace olvane
