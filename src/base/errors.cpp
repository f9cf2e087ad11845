/*
 * Makes readable text of types and exceptions for error messages, with TypeName supplying the type
 * names to the other two functions.
 */
#include "base/errors.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace olvane {

void ThrowNullReference(const std::type_info& pointerType) {
  throw NullReferenceError("null " + TypeName(pointerType) + " followed");
}

std::string TypeName(const std::type_info& type) {
  // The demangled text is allocated with malloc, hence std::free; on failure it is null and the
  // raw name is used.
  const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          &std::free);
  std::string name = plain ? plain.get() : type.name();
  for (const std::string_view scope : {"olvane::", "(anonymous namespace)::"}) {
    // Repeated because template arguments can carry the scope too.
    for (auto at = name.find(scope); at != std::string::npos; at = name.find(scope)) name.erase(at, scope.size());
  }
  return name;
}

std::string ErrorText(const std::exception_ptr& error) {
  try {
    // Rethrowing gives access to the exception held; `error` must not be null.
    std::rethrow_exception(error);
  } catch (const std::exception& known) {
    // The type tells a failure to read what came from outside from a fault of the code.
    return TypeName(typeid(known)) + ": " + known.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace olvane
