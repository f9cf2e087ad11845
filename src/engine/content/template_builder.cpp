/*
 * Turns an expanded template into live objects. Build makes the tree from the root down, giving
 * each object its components and attributes before its children. The components are gathered in
 * one list in the order of their making, and once the tree is whole they are wired, told OnLoaded
 * and then FitBox. A tree of layout boxes grows beside the objects and is applied last. A fault in
 * an attribute, a child or a hook is logged, and the rest goes on.
 */
#include "engine/content/template_builder.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/wiring.h"

namespace olvane {
namespace {

// What a tree is laid out in when its parent has no box.
const Rect SCREEN{{-360, -640}, {360, 640}};

// Logs what `step` throws as a fault at `place`, so that one run shows all of a template's faults.
template <class Step>
void Reporting(const SourcePlace& place, const Step& step) {
  try {
    step();
  } catch (const ContentError& error) {
    Log::Error(error.what());
  } catch (const std::exception& error) {
    Log::Error(ContentError(place, error.what()).what());
  }
}

// These make an object without a component of their own; Row and Column differ from Object only in
// setting the flow axis of the box.
bool IsBareObject(const std::string& element) { return element == "Object" || element == "Row" || element == "Column"; }

}  // namespace

// Even when the tree is not linked, `parent` still decides what it is laid out in. For the scene
// the link comes before wiring and hooks, so these already find the root under its parent.
std::shared_ptr<SceneObject> TemplateBuilder::Build(const TemplateNode::Pointer& node, SceneObject* parent,
                                                    bool forScene) {
  TemplateBuilder builder;
  LayoutBox box;
  const std::shared_ptr<SceneObject> root = builder.BuildObject(node, box, nullptr);
  if (forScene) Lifecycle::Link(root, parent);

  for (Component* component : builder.made) Wiring::Connect(*component, *root);
  // The hooks are the outer loop, so each component has had its OnLoaded before the first FitBox
  // runs.
  for (const auto hook : {&Component::OnLoaded, &Component::FitBox}) {
    for (Component* component : builder.made) {
      Reporting(component->object->origin->place, [&] { (component->*hook)(); });
    }
  }
  const auto arranges = [](const auto& component) { return component->ArrangesChildren(); };
  // The root is a cell if a component of the parent arranges children. For a cell a width is
  // enough to count as room, so a parent 300 wide and 0 high is used rather than SCREEN.
  const bool isCell = parent && std::ranges::any_of(parent->OwnedComponents(), arranges);
  // A table that is still empty has no height, but may have been given a width.
  const bool hasRoom = parent && (isCell ? parent->Size().x > 0 : !parent->Box().Empty());
  box.Apply(hasRoom ? parent->Box() : SCREEN, !isCell);
  box.KeepLineUps(nullptr, isCell);
  return root;
}

std::shared_ptr<SceneObject> TemplateBuilder::BuildObject(const TemplateNode::Pointer& node, LayoutBox& box,
                                                          const LayoutBox* parent) {
  const auto object = std::make_shared<SceneObject>();
  // Build reads the place of a component's fault from the origin, so it is set before any
  // component exists.
  object->origin = node;
  box.object = object.get();
  // The axis is 0 for a Row and 1 for a Column.
  if (node->name == "Row" || node->name == "Column") box.flowAxis = node->name == "Column";

  // Components come before attributes, because attributes are offered to them, and the box is
  // prepared only once its attributes are read.
  const Components own = AddComponents(*node, *object);
  ReadAttributes(*node, own, &box);
  // <Row id="top"> is named "top", and without the id "Row".
  if (object->name.empty()) object->name = object->id.empty() ? node->name : object->id;
  box.Prepare(std::ranges::any_of(own, &Component::SizedByContent), parent);
  // Only the first arranger is used. The box holds a bare pointer to it, so it must not be
  // arranged after the object is gone.
  if (const auto arranger = std::ranges::find_if(own, &Component::ArrangesChildren); arranger != own.end()) {
    box.arrange = [component = *arranger] { component->FitBox(); };
  }

  // Each child is built with a reference to its box, and with a pointer to this one. Room for all
  // is made beforehand, since growing would move boxes already handed out. Not every child makes a
  // box, so this is an upper bound.
  box.children.reserve(node->children.size());
  for (const TemplateNode::Pointer& child : node->children) {
    Reporting(child->place, [&] { BuildChild(child, own, box); });
  }
  return object;
}

// An <Add> extends the object itself, and the name of an object or component class makes a child
// object. What is left is offered to the object's components, so a component cannot claim an
// element named like a class.
void TemplateBuilder::BuildChild(const TemplateNode::Pointer& child, const Components& own, LayoutBox& box) {
  if (child->name == "Add") {
    const Components added = AddComponents(*child, *box.object);
    // Without a box, the attributes of an <Add> reach only the components it adds: a "name" there
    // does not rename the object.
    ReadAttributes(*child, added, nullptr);
    for (const TemplateNode::Pointer& inner : child->children) OfferChild(inner, added);
  } else if (IsBareObject(child->name) || ComponentClass::Find(child->name)) {
    // The child is complete with all below it before it is linked.
    Lifecycle::Link(BuildObject(child, box.children.emplace_back(), &box), box.object);
  } else {
    OfferChild(child, own);
  }
}

// The first component to accept the element keeps it, and later ones are not asked.
void TemplateBuilder::OfferChild(const TemplateNode::Pointer& child, const Components& own) {
  if (std::ranges::any_of(own, [&](Component* component) { return component->ReadChild(child); })) return;
  throw ContentError(child->place, "unknown element <" + child->name + ">");
}

// The component of the element's name comes first, then those of its component attributes as
// written. That order decides who is offered attributes and children first. An unknown name is
// logged rather than thrown, so the others are still added.
TemplateBuilder::Components TemplateBuilder::AddComponents(const TemplateNode& node, SceneObject& object) {
  Components added;
  const auto add = [&](std::string_view name, int scope, const SourcePlace& place) {
    const ComponentClass* described = ComponentClass::Find(name);
    if (!described || !described->create) {
      return Log::Error(ContentError(place, "unknown component \"" + std::string(name) + "\"").what());
    }
    const std::shared_ptr<Component> component = described->create();
    // An attribute may come from another file than its element, so each component takes the scope
    // of where its name was written.
    component->scope = scope;
    Lifecycle::Attach(object, component);
    added.push_back(component.get());
  };

  if (node.name != "Add" && !IsBareObject(node.name)) add(node.name, node.scope, node.place);
  for (const TemplateNode::Attribute& attribute : node.attributes) {
    if (attribute.name != "component") continue;
    for (const std::string_view name : SplitWords(attribute.value)) add(name, attribute.scope, attribute.place);
  }
  // Done before attributes and children are read, so a parent's components precede its children's,
  // and a bad attribute costs no component its hooks.
  made.insert(made.end(), added.begin(), added.end());
  return added;
}

// An attribute goes to the object, then the box, then the components, and the first to take it
// ends the search.
void TemplateBuilder::ReadAttributes(const TemplateNode& node, const Components& own, LayoutBox* box) {
  for (const TemplateNode::Attribute& attribute : node.attributes) {
    if (attribute.name == "component") continue;
    const auto offer = [&](Component* component) { return ReadComponentAttribute(attribute, *component); };
    Reporting(attribute.place, [&] {
      if (box && ReadObjectAttribute(attribute, *box->object)) return;
      if ((box && box->Read(attribute.name, attribute.value)) || std::ranges::any_of(own, offer)) return;
      throw ContentError(attribute.place, "<" + node.name + "> has no attribute \"" + attribute.name + "\"");
    });
  }
}

// False means the name is not the object's and may be offered on; a bad value throws instead.
bool TemplateBuilder::ReadObjectAttribute(const TemplateNode::Attribute& attribute, SceneObject& object) {
  const auto& [name, value, place, scope] = attribute;
  if (name == "id") {
    object.id = value;
    object.idScope = scope;
  } else if (name == "name") {
    object.name = value;
  } else if (name == "tag") {
    object.tag = value;
  } else if (name == "layer") {
    // Keeps the layer within 0 to 31: 33 becomes 1.
    object.SetLayer(ParseValue<int>(value) & 31);
  } else if (name == "hidden") {
    object.hot->activeSelf = !ParseValue<bool>(value);
  } else if (name == "z") {
    object.hot->localPosition.z = ParseValue<float>(value);
  } else if (name == "scale") {
    Vec3 scale = ParseValue<Vec3>(value);
    // Two numbers leave z at 0, which would flatten the object: "2 3" becomes 2, 3, 1, while "2"
    // alone fills all three.
    if (SplitWords(value).size() == 2) scale.z = 1;
    object.hot->SetLocalScale(scale);
  } else if (name == "rotation") {
    const Vec3 angles = ParseValue<Vec3>(value);
    // A single number fills all three angles, so only z is kept: "90" turns by 0, 0, 90, but "10
    // 20" stays 10, 20, 0.
    object.hot->SetLocalRotation(FromEuler(SplitWords(value).size() == 1 ? Vec3(0, 0, angles.z) : angles));
  } else {
    return false;
  }
  return true;
}

// The component's own fields go before its parts, so a part's attribute of the same name is not
// reached.
bool TemplateBuilder::ReadComponentAttribute(const TemplateNode::Attribute& attribute, Component& component) {
  if (const FieldInfo* field = component.Class().FindField(attribute.name)) {
    field->parse(component, attribute.value);
    return true;
  }
  return std::ranges::any_of(component.parts,
                             [&](ComponentPart* part) { return part->ReadAttribute(attribute.name, attribute.value); });
}

}  // namespace olvane
