#include "shell/popups/popup_manager.h"

#include <algorithm>
#include <utility>

#include "base/errors.h"
#include "engine/animation/tweener.h"
#include "engine/input/touch_area.h"
#include "engine/scene/clock.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/widget.h"
#include "framework/debug.h"
#include "shell/overlays/block_manager.h"
#include "shell/web/web_view_manager.h"

namespace olvane {
namespace {

constexpr float FADE_IN_START_ALPHA = 0.01f;
constexpr float LETTER_BOX_FADE_SECONDS = 0.1f;
// A window that opens under a player's tapping, as one that follows a line of words tapped away, takes no tap on its
// controls until it has stood this long in view, with no blocker over it: a tap made before was aimed at what was
// there.
constexpr double STANDING_SECONDS = 0.45;

// A popup whose `Init` fails is closed again, so that its block does not trap the player.
void Initialize(const Ref<SceneObject>& popup, const Params& param) {
  const Ref<BasePopup> component = popup ? popup->Get<BasePopup>() : nullptr;
  if (!component) return;
  const std::string name = popup->Name();
  try {
    component->Init(param);
  } catch (const std::exception&) {
    Log::Error(ErrorText(std::current_exception()) + " in the Init of " + name);
    PopupManager::DestroyPopup(popup);
  }
}

// A window that took the player's touches has gone: the taps meant for it reach nothing under it.
void GoneOnce(bool gone) {
  if (gone) TouchArea::WindowGone();
}

void RunOnClose(const PopupManager::OnClose& onClose) {
  try {
    if (onClose) onClose();
  } catch (const std::exception&) {
    Log::Error(ErrorText(std::current_exception()) + " in a popup's close callback");
  }
}

}  // namespace

DEFINE_COMPONENT(PopupManager);

Ref<SceneObject> PopupManager::CreatePopup(std::string_view path, Params param, OnClose onClose, Backdrop backdrop) {
  const Template source = Template::Load(path);
  const Ref<SceneObject> popup = Instance()->Open(source, source.Path(), backdrop);
  if (const Ref<SkinnedPopup> skin = popup->Get<SkinnedPopup>()) {
    skin->LoadBg([popup, param] { Initialize(popup, param); });
  } else {
    Initialize(popup, param);
  }
  Instance()->Push(popup, std::move(onClose), backdrop);
  return popup;
}

Ref<SceneObject> PopupManager::CreatePopup(const Template& source, Params param, OnClose onClose, Backdrop backdrop) {
  const Ref<SceneObject> popup = Instance()->Open(source, source.Name(), backdrop);
  Initialize(popup, param);
  Instance()->Push(popup, std::move(onClose), backdrop);
  return popup;
}

// A popup opens over every one that shows, also over one that its opener has moved into a page of its own, as a
// battle's member list, whose join notice would otherwise open unseen behind it.
Ref<SceneObject> PopupManager::Open(const Template& source, const std::string& name, Backdrop backdrop) {
  const Ref<SceneObject> front = FindFrontShownPopup();
  const bool isFrontMoved = front && front->Parent() && !front->IsWithin(*_PanelObject);
  const Ref<SceneObject> parent = isFrontMoved ? front->Parent() : Ref<SceneObject>(_PanelObject);
  const Ref<SceneObject> popup = source.Instantiate(parent);
  popup->SetName(name);
  popup->SetLayer(isFrontMoved ? front->Layer() : _PanelObject->Layer());
  // A panel of its own keeps its depths from mixing with those of the popups behind it.
  popup->GetOrAdd<Panel>();
  if (const Ref<Widget> widget = popup->Get<Widget>()) widget->SetAlpha(FADE_IN_START_ALPHA);
  if (backdrop == Backdrop::Block) Template::Load("Common/PopupBlock").Instantiate(popup);
  return popup;
}

bool PopupManager::IsBackdrop(const SceneObject& object) { return object.Name() == "PopupBlock(Clone)"; }

void PopupManager::Push(const Ref<SceneObject>& popup, OnClose onClose, Backdrop backdrop) {
  popups.push_back({popup, std::move(onClose), backdrop == Backdrop::Block, Clock::SeenTime()});
  // A tap kept while an effect played was aimed at the screen as it stood, not at a choice in this window.
  if (backdrop == Backdrop::Block) BlockManager::ForgetKeptTap();
  WebViewManager::HideCurrentPageWebView();
}

void PopupManager::Update() {
  const bool isBlocked = BlockManager::IsBlock();
  const double now = Clock::SeenTime();
  for (Entry& entry : popups) {
    if (entry.blocks && now - entry.openedAt < STANDING_SECONDS) {
      if (isBlocked) entry.openedAt = now;
      continue;
    }
    if (entry.popup && !std::exchange(entry.isToldStanding, true)) {
      Debug::Log("finished opening popup >> " + entry.popup->Name());
    }
  }
}

void PopupManager::DestroyPopup(const Ref<SceneObject>& popup) { Instance()->DestroyInNextFrame(popup); }

void PopupManager::DestroyPopup(std::string_view path) {
  const std::string name = Template::NormalizePath(path);
  for (const Entry& entry : Instance()->popups) {
    if (entry.popup && entry.popup->Name() == name) return DestroyPopup(entry.popup);
  }
}

void PopupManager::DestroyFrontPopup() {
  if (const Ref<SceneObject> front = FindFrontPopupObj()) DestroyPopup(front);
}

Routine PopupManager::DestroyInNextFrame(Ref<SceneObject> popup) {
  co_await NextFrame();
  NoteGoneWindows();
  const auto entry = std::ranges::find(popups, popup, &Entry::popup);
  const bool shown = entry != popups.end() && entry->shown;
  RunOnClose(TakeOnClose(popup));
  if (popup) popup->Destroy();
  std::erase_if(popups, [&](const Entry& entry) { return entry.popup == popup; });
  GoneOnce(shown);
  HidePopupLetterBox();
  WebViewManager::ShowCurrentPageWebView();
}

// A close callback may change the page, and so come here again.
void PopupManager::DestroyAllPopup() {
  const std::vector<Entry> all = std::exchange(Instance()->popups, {});
  GoneOnce(std::ranges::any_of(all, &Entry::shown));
  for (const Entry& entry : all) {
    RunOnClose(entry.onClose);
    if (entry.popup) entry.popup->Destroy();
  }
  HidePopupLetterBox();
  WebViewManager::ShowCurrentPageWebView();
}

void PopupManager::ClickCloseFrontPopup() {
  const Ref<SceneObject> front = FindFrontPopupObj();
  if (const Ref<BasePopup> popup = front ? front->Get<BasePopup>() : nullptr) popup->OnClickClose();
}

void PopupManager::RemoveOnCloseCallback(const Ref<SceneObject>& popup) { Instance()->TakeOnClose(popup); }

PopupManager::OnClose PopupManager::TakeOnClose(const Ref<SceneObject>& popup) {
  const auto entry = std::ranges::find(popups, popup, &Entry::popup);
  return entry != popups.end() ? std::exchange(entry->onClose, nullptr) : nullptr;
}

Ref<SceneObject> PopupManager::FindFrontPopupObj() {
  const std::vector<Entry>& all = Instance()->popups;
  const auto front = std::find_if(all.rbegin(), all.rend(),
                                  [](const Entry& entry) { return entry.popup && entry.popup->ActiveSelf(); });
  return front != all.rend() ? front->popup : nullptr;
}

namespace {

// Shows when something in it would take a touch: a popup made and kept, whose content its opener hides, takes none.
bool Shows(const Ref<SceneObject>& popup) {
  if (!popup || !popup->ActiveInHierarchy()) return false;
  return std::ranges::any_of(popup->GetAllInChildren<TouchArea>(),
                             [](const Ref<TouchArea>& area) { return area->ActiveAndEnabled(); });
}

}  // namespace

void PopupManager::NoteGoneWindows() {
  const Ref<PopupManager> manager = InstanceOrNull();
  if (!manager) return;
  bool gone = false;
  for (Entry& entry : manager->popups) {
    const bool shows = entry.blocks && Shows(entry.popup);
    gone = gone || (entry.shown && !shows);
    entry.shown = shows;
  }
  GoneOnce(gone);
}

Ref<SceneObject> PopupManager::FindFrontShownPopup() {
  const std::vector<Entry>& all = Instance()->popups;
  const auto front = std::find_if(all.rbegin(), all.rend(), [](const Entry& entry) { return Shows(entry.popup); });
  return front != all.rend() ? front->popup : nullptr;
}

bool PopupManager::IsUnderOpenPopup(const SceneObject& object) {
  const Ref<PopupManager> manager = InstanceOrNull();
  if (!manager) return false;
  const std::vector<Entry>& all = manager->popups;
  const auto owner = std::find_if(all.rbegin(), all.rend(), [&](const Entry& entry) {
    return entry.popup && (entry.popup.Get() == &object || object.IsWithin(*entry.popup));
  });
  // Only a popup knows it is under another: the page and all else are drawn under the panel, which covers them.
  if (owner == all.rend()) return false;
  return std::any_of(all.rbegin(), owner, [](const Entry& entry) { return entry.blocks && Shows(entry.popup); });
}

bool PopupManager::IsStillOpening(const SceneObject& object) {
  const Ref<PopupManager> manager = InstanceOrNull();
  if (!manager) return false;
  const std::vector<Entry>& all = manager->popups;
  const auto owner = std::find_if(all.rbegin(), all.rend(), [&](const Entry& entry) {
    return entry.popup && (entry.popup.Get() == &object || object.IsWithin(*entry.popup));
  });
  return owner != all.rend() && owner->blocks && Clock::SeenTime() - owner->openedAt < STANDING_SECONDS;
}

bool PopupManager::LetsTouchesThrough(const SceneObject& popup) {
  const Ref<PopupManager> manager = InstanceOrNull();
  if (!manager) return false;
  return std::ranges::any_of(manager->popups,
                             [&](const Entry& entry) { return entry.popup.Get() == &popup && !entry.blocks; });
}

int PopupManager::GetPopupCount() {
  return std::ranges::count_if(Instance()->popups, [](const Entry& entry) { return entry.popup != nullptr; });
}

void PopupManager::ShowPopupLetterBox() {
  TweenAlpha::Begin(Instance()->_PopupLetterBoxObject->Find("LB_Bottom"), 0, 1);
  Instance()->_PopupLetterBoxObject->SetActive(true);
}

void PopupManager::FadeOutPopupLetterBox() {
  TweenAlpha::Begin(Instance()->_PopupLetterBoxObject->Find("LB_Bottom"), LETTER_BOX_FADE_SECONDS, 0);
}

void PopupManager::HidePopupLetterBox() {
  const Ref<SceneObject> front = FindFrontPopupObj();
  if (!front || !front->Get<SkinnedPopup>()) Instance()->_PopupLetterBoxObject->SetActive(false);
}

}  // namespace olvane
