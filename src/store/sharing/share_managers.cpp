/*
 * Passes texts on to other services. Twitter and Facebook texts are stored in their manager's
 * singleton and shown in the same editing popup, while LINE and mail texts go straight to the
 * device. Twitter may need a sign-in first, so its text has to be stored before the popup is asked
 * for.
 */
#include "store/sharing/share_managers.h"

#include "base/text.h"
#include "framework/debug.h"
#include "framework/ks_strings.h"
#include "net/local_setting.h"
#include "platform/device.h"
#include "platform/twitter_bridge.h"
#include "shell/popups/popup_manager.h"
#include "store/sharing/screens.h"

namespace olvane {
namespace {

constexpr char LINE_SHARE_URL[] = "http://line.me/R/msg/text/?";

void ShowPostPopup(const char* title, int maxLength, const std::string& text) {
  // Neither service is posted to.
  const std::function<void(std::string)> post = [](const std::string&) {};
  PopupManager::CreatePopup<SNSPostPopup>(
      {.title = title, .maxMessageLength = maxLength, .defaultMessage = text, .postAction = post});
}

}  // namespace

DEFINE_COMPONENT(TwitterManager);

void TwitterManager::Start() {
  // ShowPostTwitterPopup is static, so the bridge can call it after a sign-in without holding a
  // manager; it finds the text through Instance().
  TwitterBridge::Current().Init(LocalSetting::Get(TWITTER_CONSUMER_KEY), LocalSetting::Get(TWITTER_CONSUMER_SECRET),
                                {.onInitialized = [] { Debug::Log("On Init twitter"); },
                                 .onAuthenticated = ShowPostTwitterPopup,
                                 .onPosted = [] { Debug::Log("Congrats, you just postet something to twitter"); },
                                 .onPostFailed = [] { Debug::Log("Opps, post failed, something was wrong twitter"); }});
}

void TwitterManager::SendTwitterMessage(std::string text) {
  Instance()->message = std::move(text);
  // A player who is not signed in gets no popup yet: it opens from onAuthenticated, with the
  // message stored above.
  TwitterBridge::Current().IsAuthorized() ? ShowPostTwitterPopup() : TwitterBridge::Current().Authenticate();
}

void TwitterManager::ShowPostTwitterPopup() {
  ShowPostPopup(KsStrings::SNS_TITLE_POST_TWITTER, MAX_TWITTER_MESSAGE_LENGH, Instance()->message);
}

DEFINE_COMPONENT(FacebookManager);

void FacebookManager::ShowPostFacebookPopup() {
  ShowPostPopup(KsStrings::SNS_TITLE_POST_FACEBOOK, MAX_FACEBOOK_MESSAGE_LENGTH, Instance()->message);
}

DEFINE_COMPONENT(LineManager);

void LineManager::SendLineMessage(const std::string& text) {
  // Spaces are swapped after encoding, since a plus put in earlier could itself be encoded: "a b"
  // becomes a%20b, then a+b.
  Device::Current().OpenWebAddress(LINE_SHARE_URL + Replace(PercentEncode(text), "%20", "+"));
}

DEFINE_COMPONENT(MailManager);

void MailManager::SendMailMessage(const std::string& subject, const std::string& text) {
  Device::Current().OpenMail("", subject, text);
}

}  // namespace olvane
