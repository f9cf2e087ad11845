#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace olvane {

// Thrown by following a null `Ref` or `Rec`.
class NullReferenceError : public std::logic_error {
  using std::logic_error::logic_error;
};

// Takes the type of a pointer, since the type pointed to may be only declared.
[[noreturn]] void ThrowNullReference(const std::type_info& pointerType);

// A type's name as written in the code, without the project's namespace.
std::string TypeName(const std::type_info& type);

std::string ErrorText(const std::exception_ptr& error);

}  // namespace olvane
