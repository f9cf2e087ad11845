#pragma once

#include <string>

#include "engine/scene/component.h"

namespace olvane {

class Label;

// Shows how long the server worked on the last request, while the debug console is on.
class XRuntimeInfo : public Component {
  COMPONENT(XRuntimeInfo, Component);

 public:
  // Null when the scene shows none.
  static Ref<XRuntimeInfo> Instance();

  void SetXRuntime(const std::string& apiName, const std::string& seconds);

 private:
  void Start() override;

  Wired<Label> label{this, "runtimeLabel"};
};

}  // namespace olvane
