/*
 * Builds the debug panel's rows from the option entries and ties each control to its entry's
 * functions. The rows are made at the first Open; every Open then runs onShowValues, through which
 * the flag and number rows read their options again.
 */
#include "shell/debug/debug_console.h"

#include "base/text.h"
#include "engine/controls/input.h"
#include "engine/controls/toggle.h"
#include "engine/widgets/label.h"
#include "net/local_setting.h"

namespace olvane {
namespace {

// Turns on the named part of a row and returns the T inside it, even if that sits on an inactive
// child.
template <class T>
Ref<T> Reveal(const Ref<SceneObject>& row, std::string_view id) {
  const Ref<SceneObject> part = row->FindById(id);
  part->SetActive(true);
  return part->GetInChildren<T>(Inactive::Include);
}

}  // namespace

DEFINE_COMPONENT(DebugConsole, FIELDS(rowTemplate), ACTIONS(Open, Close));

void DebugConsole::Start() { openButton->SetActive(LocalSetting::GetEnableDebugConsole()); }

void DebugConsole::Open() {
  panel->SetActive(true);
  if (table->ChildCount() == 0) {
    std::string category;
    for (const DebugConsoleOptions::Entry& entry : DebugConsoleOptions::Current().Entries()) {
      // exchange returns the previous category, so a heading is added only where the category
      // changes.
      if (std::exchange(category, entry.category) != entry.category) AddCategory(category);
      AddEntry(entry);
    }
  }
  ShowValues();
}

void DebugConsole::AddCategory(const std::string& name) {
  Reveal<Label>(rowTemplate.Instantiate(table), "category")->SetText(name);
}

void DebugConsole::AddEntry(const DebugConsoleOptions::Entry& entry) {
  const Ref<SceneObject> row = rowTemplate.Instantiate(table);
  Reveal<Label>(row, "optionName")->SetText(entry.displayName);
  if (const auto* flag = std::get_if<DebugConsoleOptions::Property<bool>>(&entry.control)) {
    const Ref<Toggle> box = Reveal<Toggle>(row, "flag");
    // The getter is copied, because the entries last only as long as the loop in Open.
    onShowValues.Add([box, get = flag->get] { box->SetOn(get()); });
    box->onChange.Add(Bind(this, [this, set = flag->set](bool on) {
      if (isShowingValues) return;
      set(on);
      // All rows are read again, since a master switch changes what its dependent flags show.
      ShowValues();
    }));
  } else if (const auto* number = std::get_if<DebugConsoleOptions::Property<int>>(&entry.control)) {
    const Ref<Input> field = Reveal<Input>(row, "number");
    onShowValues.Add([field, get = number->get] { field->SetValue(std::to_string(get())); });
    // Text that is not a number is submitted as 0.
    field->onSubmit.Add([field, set = number->set] { set(TryParseInt(field->Value().Typed()).value_or(0)); });
  } else {
    Reveal<Button>(row, "action")->onClick.Add(std::get<std::function<void()>>(entry.control));
  }
}

// One option can change how others read; showing that must not write them.
void DebugConsole::ShowValues() {
  isShowingValues = true;
  onShowValues();
  isShowingValues = false;
}

}  // namespace olvane
