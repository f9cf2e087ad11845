#pragma once

#include <memory>

#include "base/rec.h"
#include "shell/pages/base_page.h"

namespace olvane {

class CountdownPresentInfoCtrl;
class CountdownPresent3DCtrl;
class IAssets;
class Texture;
struct UserTreasureBox;

// The countdown present: a box that opens when its wait is over, gives its items one by one, and makes way for the
// next box, which the server chooses.
class CountdownPresentPage : public BasePage {
  COMPONENT(CountdownPresentPage, BasePage);

 public:
  static constexpr char EDITOR_ASSET_FOLDER_PATH[] = "CountDownPresent/Default";

  Coroutine<bool> BeforeInit(ChangeParams param) override;
  Routine Init(Params param) override;
  Routine AfterInit(Params param) override;
  void OnClickDetailButton();
  // The stage has a background of its own.
  BG_KIND GetBgKind() const override { return BG_KIND::None; }

 private:
  // Null when the box has no bundle or it cannot be had; the loader has said so.
  static Coroutine<std::shared_ptr<IAssets>> LoadAssets(Rec<UserTreasureBox> box);
  void ApplyAssets(const std::shared_ptr<IAssets>& assets);
  Routine countdownLoop();
  void GoHome();

  Wired<CountdownPresentInfoCtrl> countdownPresentInfoCtrl{this, "countdownPresentInfoCtrl"};
  Wired<CountdownPresent3DCtrl> countdownPresent3DCtrl{this, "countdownPresent3DCtrl"};
  std::shared_ptr<Texture> detailTextureForDetailPopup;
};

}  // namespace olvane
