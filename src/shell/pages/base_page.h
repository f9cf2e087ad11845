#pragma once

#include <memory>
#include <string>

#include "assets/background_util.h"
#include "base/params.h"
#include "engine/scene/component.h"
#include "framework/ks_const.h"
#include "shell/sound/bgm_names.h"

namespace olvane {

// The table of one page change, which its steps share: what `BeforeInit` leaves in it, `Init`, `AfterInit` and the
// history find there. Every other table is a value of its own.
using ChangeParams = std::shared_ptr<Params>;

namespace base_page_detail {
// Where what `BeforeInit` prepared travels, whole: no page spells a key of its own for it.
inline constexpr char PREPARED[] = "prepared";
// Marks a change whose `BeforeInit` started another before refusing.
inline constexpr char REDIRECTED[] = "redirected";
}  // namespace base_page_detail

// The base of every screen. `PageManager` runs `BeforeInit`, `Init`, `CreateBG`, shows the page, and then runs
// `StartBGM` and `AfterInit`. A page that has been left stays hidden in the scene, with its object active.
class BasePage : public Component {
  COMPONENT(BasePage, Component);

 public:
  // Runs on the template's prototype, before the page exists, so it hands things on only through the change's table.
  // False refuses the change.
  virtual Coroutine<bool> BeforeInit(ChangeParams param);
  // What `BeforeInit` fetched for `Init`, a struct of the page's own: `Prepare(*param, Loaded{...})` there, and
  // `Prepared<Loaded>(param)` here, which throws when the change holds none of that type.
  template <class T>
  static void Prepare(Params& param, T prepared) {
    param.Set(base_page_detail::PREPARED, std::move(prepared));
  }
  template <class T>
  static T Prepared(const Params& param) {
    return param.Get<T>(base_page_detail::PREPARED);
  }
  // Let go of it, so that a table that comes back from the history holds nothing of the scene that was left.
  static void ForgetPrepared(Params& param) { param.Remove(base_page_detail::PREPARED); }
  // Told by a `BeforeInit` that has started another change before refusing: that change owns the transition.
  static void Redirect(Params& param) { param.Set(base_page_detail::REDIRECTED, true); }
  static bool Redirected(const Params& param) { return param.Contains(base_page_detail::REDIRECTED); }
  virtual Routine Init(Params param);
  Routine CreateBG();
  virtual Routine AfterInit(Params param);
  virtual void StartExit() {}

  virtual bool IsWebViewPage() const { return false; }
  // The picture behind its content, or `None`.
  virtual BG_KIND GetBgKind() const { return BackGroundUtil::HomeHeaderBgKind(); }
  // The name of its music.
  virtual std::string bgm() const { return BgmNames::Others; }
  virtual void StartBGM();

  const Ref<SceneObject>& Root() const { return root; }
  void ShowRoot();
  void HideRoot();

  bool FinishedAfterInit() const { return finishedAfterInit; }
  void SetAfterInitFinished() { finishedAfterInit = true; }

 private:
  Wired<SceneObject> root{this, "Root"};
  bool finishedAfterInit = false;
};

}  // namespace olvane
