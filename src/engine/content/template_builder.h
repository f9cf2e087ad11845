#pragma once

#include <memory>
#include <vector>

#include "engine/content/layout.h"
#include "engine/content/template_node.h"

namespace olvane {

class Component;
class SceneObject;

// Makes the objects of an expanded template.
class TemplateBuilder {
 public:
  // The tree is wired and laid out, and has not woken. It is linked under `parent` only if it is for the scene.
  static std::shared_ptr<SceneObject> Build(const TemplateNode::Pointer& node, SceneObject* parent, bool forScene);

 private:
  using Components = std::vector<Component*>;

  std::shared_ptr<SceneObject> BuildObject(const TemplateNode::Pointer& node, LayoutBox& box, const LayoutBox* parent);
  void BuildChild(const TemplateNode::Pointer& child, const Components& own, LayoutBox& box);
  Components AddComponents(const TemplateNode& node, SceneObject& object);
  void ReadAttributes(const TemplateNode& node, const Components& own, LayoutBox* box);
  static bool ReadObjectAttribute(const TemplateNode::Attribute& attribute, SceneObject& object);
  static bool ReadComponentAttribute(const TemplateNode::Attribute& attribute, Component& component);
  static void OfferChild(const TemplateNode::Pointer& child, const Components& own);

  Components made;
};

}  // namespace olvane
