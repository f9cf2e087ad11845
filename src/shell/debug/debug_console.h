#pragma once

#include "engine/content/template.h"
#include "framework/ks_singleton_component.h"
#include "shell/debug/debug_console_options.h"

namespace olvane {

// The panel that lists `DebugConsoleOptions`. Its button is there while the setting EnableDebugConsole is on.
class DebugConsole : public KsSingletonComponent<DebugConsole> {
  COMPONENT(DebugConsole, KsSingletonComponent);

  void Start() override;
  void Open();
  void Close() { panel->SetActive(false); }
  void AddCategory(const std::string& name);
  void AddEntry(const DebugConsoleOptions::Entry& entry);
  void ShowValues();

  Template rowTemplate;
  Wired<SceneObject> openButton{this, "debugOpenButton"};
  Wired<SceneObject> panel{this, "debugPanel"};
  Wired<SceneObject> table{this, "debugTable"};
  // Each row's way to show its option's value.
  Event<> onShowValues{this};
  bool isShowingValues = false;
};

}  // namespace olvane
