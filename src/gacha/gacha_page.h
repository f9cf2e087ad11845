#pragma once

#include <string>

#include "base/rec.h"
#include "gacha/screens.h"
#include "net/data.h"
#include "shell/web/web_view_ctrl.h"
#include "shell/web/web_view_page.h"

namespace olvane {

struct Gacha;

// The line-up is a page of the server. Its draw buttons send the message "gacha", whose arguments become the fields of
// the draw; the answer goes to the draw's presentation, or straight to its result page.
class GachaWebViewCtrl : public WebViewCtrl {
  COMPONENT(GachaWebViewCtrl, WebViewCtrl);

 public:
  static constexpr char KEY_GACHA_ID[] = "gacha_id";
  static constexpr char KEY_SKIPPED[] = "skipped";
  static constexpr char MESSAGE_PATH[] = "gacha";

  static Routine ShowGachaEffect(Host host, std::string url, Data answer, Rec<Gacha> gacha);
  static void SkipGachaEffect(const std::string& url);

 protected:
  void OnReceivedMessage(const WebMessage& message) override;

 private:
  Routine checkRecivedMessage(WebMessage message);
  void OnLots(Rec<Gacha> gacha, bool isSkipped, Data answer);
  void OnLotsFailed();
  void showMagicalGacha(const std::string& url, const Data& answer, const Rec<Gacha>& gacha);

  // From a draw's message until its answer: a second tap on the question's button in the frame before the request
  // leaves, and the touch blocker with it, would draw (and pay) twice for the one presentation the player sees.
  bool drawing = false;
};

class GachaPage : public WebViewPage {
  COMPONENT(GachaPage, WebViewPage);

 public:
  // Development switches, for the life of the program.
  static bool IsGachaSelectDebug();
  static bool IsGachaEffectDebug();

  std::string bgm() const override;
  Coroutine<bool> BeforeInit(ChangeParams param) override;
  Routine Init(Params param) override;
  Routine AfterInit(Params param) override;

 private:
  static bool OpensAfterDraw(const Params& param);
  Routine TakeTheDrawsLastTaps();
  Routine showGachaDebugDialog();
  Routine gachaDebug();

  // How long a draw's result, once it stands, takes no tap: those of a player still tapping at the presentation's beat.
  static constexpr float TAPS_OF_THE_DRAW_SECONDS = 1.0f;
  bool resultAfterDraw = false;
};

}  // namespace olvane
