/*
 * Keeps the run's single `ShellFeatures`, owned here; `Use` must install one before `Current` is
 * called, which throws on null.
 */
#include "shell/shell_features.h"

#include "base/errors.h"
#include "base/per_run.h"

namespace olvane {
namespace {

PerRun<std::unique_ptr<ShellFeatures>> current;

}  // namespace

ShellFeatures& ShellFeatures::Current() {
  if (!*current) ThrowNullReference(typeid(ShellFeatures*));
  return **current;
}

void ShellFeatures::Use(std::unique_ptr<ShellFeatures> features) { *current = std::move(features); }

}  // namespace olvane
