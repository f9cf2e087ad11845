#pragma once

#include <string>

#include "engine/content/template_node.h"

namespace olvane {

// Of a path in its "Prefab/…" form. One that would leave the template folder does not exist.
bool TemplateFileExists(const std::string& path);
TemplateNode::Pointer TemplateFile(const std::string& path);
// Makes a template that has no file, such as one of a bundle, exist for the rest of the run.
void AddTemplateFile(const std::string& path, TemplateNode::Pointer root);

// Resolves styles, elements, includes, parameters, conditions and repeats, so that what is left names only objects
// and components.
TemplateNode::Pointer ExpandTemplate(const TemplateNode::Pointer& root);

}  // namespace olvane
