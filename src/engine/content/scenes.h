#pragma once

#include <string>
#include <vector>

#include "engine/scene/callback.h"
#include "engine/scene/routine.h"

// The scenes of content/scenes/. One is loaded at a time.
namespace olvane::Scenes {

bool Exists(const std::string& name);

// In the next frame, replaces every object that is not kept across scenes by those of that scene. The routine has no
// host, and ends a frame later, when the new objects have started. An unknown name is logged and changes nothing.
Routine Load(std::string name);
// The same at once. Throws for an unknown name.
void LoadNow(const std::string& name);
// Adds a scene's objects to those that are there, and leaves the active name.
void Add(const std::string& name);

const std::string& ActiveName();
// Raised after a load, once the new objects have woken.
Event<>& Loaded();

}  // namespace olvane::Scenes
