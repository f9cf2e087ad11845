/*
 * Turns the members of a component into tables of plain function pointers that are reached by
 * name. `DEFINE_COMPONENT` expands its groups into `FieldInfo` and `ActionInfo` values, `Describe`
 * gathers them in a `ComponentClass` linked to its base, and `Register` makes that findable. The
 * functions in the tables cast a `Component&` down to the described class without a check, so a
 * caller must pass a component of that class or of one derived from it.
 */
#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/macros.h"
#include "base/ref.h"
#include "engine/content/values.h"
#include "engine/scene/component_memory.h"

// Makes a component known to templates, clips and cloning. In the class:
//
//   COMPONENT(Gauge, Widget);
//
// and in its .cpp, with any number of these:
//
//   DEFINE_COMPONENT(Gauge, FIELDS(speed, showsNumber),       members, set by attributes of the same name
//                    PROPERTY("value", Value, SetValue),      an attribute with a getter and a setter
//                    ACTIONS(OnClickHelp, OnFilled));         what buttons, tweens and clips may call by name
//
// An action takes nothing, one value (written "OnClickTab(2)"), or the `Ref<SceneObject>` that it comes from.
#define COMPONENT(Name, ...)                                                       \
 public:                                                                           \
  static const ::olvane::ComponentClass& StaticClass();                            \
  const ::olvane::ComponentClass& Class() const override { return StaticClass(); } \
                                                                                   \
 private:                                                                          \
  using Base = __VA_ARGS__

// The description is a local static that asks for `Base::StaticClass()`, so a base is described
// before its derived class whatever the order of the files. The constant below it exists for its
// initialiser, which registers the class at startup; `__COUNTER__` gives it a name of its own.
#define DEFINE_COMPONENT(Name, ...)                                                                                 \
  const ::olvane::ComponentClass& Name::StaticClass() {                                                             \
    using Self = Name;                                                                                              \
    static const ::olvane::ComponentClass described =                                                               \
        ::olvane::detail::Describe(#Name, Base::StaticClass(), ::olvane::detail::FactoryOf<Self>(), {__VA_ARGS__}); \
    return described;                                                                                               \
  }                                                                                                                 \
  [[maybe_unused]] static const bool CONCAT(registered, __COUNTER__) =                                              \
      ::olvane::ComponentClass::Register(Name::StaticClass())

// `Self` is the alias declared inside `StaticClass`, so the groups work only as arguments of
// `DEFINE_COMPONENT`.
#define FIELDS(...) \
  ::olvane::detail::Members { FOR_EACH(COMPONENT_FIELD, __VA_ARGS__) }
#define ACTIONS(...) \
  ::olvane::detail::Members { FOR_EACH(COMPONENT_ACTION, __VA_ARGS__) }
#define PROPERTY(name, getter, setter) \
  ::olvane::detail::Members { ::olvane::detail::Property<Self, &Self::getter, &Self::setter>(name) }
#define COMPONENT_FIELD(member) ::olvane::detail::Field<Self, &Self::member>(#member),
#define COMPONENT_ACTION(function) ::olvane::detail::Action<Self, &Self::function>(#function),

namespace olvane {

class Component;
class SceneObject;

struct FieldInfo {
  std::string_view name;
  // Throws on a text that is no value of the field's type.
  void (*parse)(Component& component, std::string_view text) = nullptr;
  // `CopyFields` calls this unchecked, so a field needs it. For a property it runs the setter,
  // side effects included.
  void (*copy)(Component& to, const Component& from) = nullptr;
  // For animation: only a number, a flag, a vector or a colour has these.
  Vec4 (*getNumbers)(const Component& component) = nullptr;
  void (*setNumbers)(Component& component, Vec4 value) = nullptr;
  Vec4 (*parseNumbers)(std::string_view text) = nullptr;
};

struct ActionInfo {
  std::string_view name;
  void (*call)(Component& component, std::string_view argument, const Ref<SceneObject>& sender) = nullptr;
};

struct ComponentClass {
  using Factory = std::shared_ptr<Component> (*)();

  static bool Register(const ComponentClass& described);
  // Null for none. The other two also look in the base classes.
  static const ComponentClass* Find(std::string_view name);
  const FieldInfo* FindField(std::string_view wanted) const;
  const ActionInfo* FindAction(std::string_view wanted) const;
  // Those of the base classes too.
  void CopyFields(Component& to, const Component& from) const;

  void Add(const FieldInfo& field) { fields.push_back(field); }

  // A view, so the text must outlive the description; the macro passes a string literal.
  std::string_view name;
  const ComponentClass* base = nullptr;
  // Null for an abstract class.
  Factory create = nullptr;
  std::vector<FieldInfo> fields;
  std::vector<ActionInfo> actions;
};

namespace detail {

// Holds either kind, so that fields and actions fit in one list. The half that was not given keeps
// its null functions, by which `Describe` tells them apart.
struct Member {
  Member(const FieldInfo& field) : field(field) {}
  Member(const ActionInfo& action) : action(action) {}

  FieldInfo field;
  ActionInfo action;
};
using Members = std::initializer_list<Member>;

ComponentClass Describe(std::string_view name, const ComponentClass& base, ComponentClass::Factory create,
                        std::initializer_list<Members> groups);

// Sets the private `hasFrameHooks`, out of line because `Component` is only declared here. It has
// to happen before the component first runs, since the flag decides both whether it takes an
// update slot and whether it gives one back.
std::shared_ptr<Component> Share(std::shared_ptr<Component> made, bool hasFrameHooks);

template <class T>
ComponentClass::Factory FactoryOf() {
  // Also false for a class whose constructor needs arguments or is not public: it is registered,
  // but without a factory.
  if constexpr (std::is_default_constructible_v<T>) {
    return [] { return Share(MakeComponent<T>(), T::template HasFrameHooks<T>()); };
  } else {
    return nullptr;
  }
}

// `get` and `set` are template arguments and not captures, because only a lambda that captures
// nothing converts to the plain pointers of `FieldInfo`.
template <class Value, auto get, auto set>
FieldInfo Accessors(std::string_view name) {
  // The text is parsed before `set` is called, so one that throws leaves the field as it was.
  FieldInfo field{name, [](Component& c, std::string_view text) { set(c, ParseValue<Value>(text)); },
                  [](Component& to, const Component& from) { set(to, get(from)); }};
  // For other types the three pointers stay null, and a caller has to check for that.
  if constexpr (Animatable<Value>) {
    field.getNumbers = [](const Component& c) { return ToNumbers(get(c)); };
    field.setNumbers = [](Component& c, Vec4 numbers) { set(c, FromNumbers<Value>(numbers)); };
    field.parseNumbers = [](std::string_view text) { return ToNumbers(ParseValue<Value>(text)); };
  }
  return field;
}

template <class Self, auto member>
FieldInfo Field(std::string_view name) {
  using Value = std::remove_cvref_t<decltype(std::declval<Self>().*member)>;
  // The unary plus turns each lambda into a function pointer, which `Accessors` takes as a
  // template argument.
  return Accessors<Value, +[](const Component& c) -> Value { return static_cast<const Self&>(c).*member; },
                   +[](Component& c, Value value) { static_cast<Self&>(c).*member = std::move(value); }>(name);
}

// The type is the getter's result without reference and const: one that returns `const
// std::string&` gives `std::string`, which the setter must accept.
template <class Self, auto getter, auto setter>
FieldInfo Property(std::string_view name) {
  using Value = std::remove_cvref_t<decltype((std::declval<const Self&>().*getter)())>;
  return Accessors<Value, +[](const Component& c) -> Value { return (static_cast<const Self&>(c).*getter)(); },
                   +[](Component& c, Value value) { (static_cast<Self&>(c).*setter)(std::move(value)); }>(name);
}

// Declared for `decltype` alone, and never called. For a method `void OnClickTab(int)` it yields
// `int`.
template <class Result, class Owner, class Parameter>
std::remove_cvref_t<Parameter> ParameterOf(Result (Owner::*)(Parameter));
template <class Result, class Owner, class Parameter>
std::remove_cvref_t<Parameter> ParameterOf(Result (Owner::*)(Parameter) const);

template <class Self, auto function>
ActionInfo Action(std::string_view name) {
  return {name, [](Component& component, std::string_view argument, const Ref<SceneObject>& sender) {
            Self& self = static_cast<Self&>(component);
            // This test comes first because `ParameterOf` fits no method without parameters. For
            // "OnClickTab(2)" the last branch parses the argument "2" as the parameter's type; the
            // first two ignore the argument.
            if constexpr (std::is_invocable_v<decltype(function), Self&>) {
              (self.*function)();
            } else if constexpr (std::is_same_v<decltype(ParameterOf(function)), Ref<SceneObject>>) {
              (self.*function)(sender);
            } else {
              (self.*function)(ParseValue<decltype(ParameterOf(function))>(argument));
            }
          }};
}

}  // namespace detail
}  // namespace olvane
