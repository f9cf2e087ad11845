#pragma once

#include <string_view>

namespace olvane {

class Component;
class Wiring;

// A member of a component that takes part in its loading, cloning and destruction: `Wired`, `Callback` and `Event`.
class ComponentPart {
 public:
  ComponentPart(const ComponentPart&) = delete;
  ComponentPart& operator=(const ComponentPart&) = delete;

  // Offers a template's attribute. Returns whether it is this part's.
  virtual bool ReadAttribute(std::string_view attribute, std::string_view value) { return false; }
  virtual void Connect(const Wiring& wiring) {}
  virtual void CopyFrom(const ComponentPart& original, const Wiring& wiring) {}
  virtual void OnOwnerDestroyed() {}

 protected:
  ComponentPart() = default;
  explicit ComponentPart(Component* owner);
  ~ComponentPart() = default;
};

}  // namespace olvane
