#pragma once

#include <string>

#include "framework/ks_singleton_component.h"

namespace olvane {

// Offers a text for posting to Twitter, after signing in if need be.
class TwitterManager : public KsSingletonComponent<TwitterManager> {
  COMPONENT(TwitterManager, KsSingletonComponent);

 public:
  static constexpr int MAX_TWITTER_MESSAGE_LENGH = 140;
  // Not a way into a screen: the names of settings, which are empty unless a build gives them.
  static constexpr char TWITTER_CONSUMER_KEY[] = "TwitterConsumerKey";
  static constexpr char TWITTER_CONSUMER_SECRET[] = "TwitterConsumerSecret";

  static void SendTwitterMessage(std::string text);
  static void ShowPostTwitterPopup();

 private:
  void Start() override;

  std::string message;
};

// Keeps a text for Facebook's post popup.
class FacebookManager : public KsSingletonComponent<FacebookManager> {
  COMPONENT(FacebookManager, KsSingletonComponent);

 public:
  static constexpr int MAX_FACEBOOK_MESSAGE_LENGTH = 63206;

  static void SendFacebookMessage(std::string text) { Instance()->message = std::move(text); }
  static void ShowPostFacebookPopup();

 private:
  std::string message;
};

// Hands a text to LINE.
class LineManager : public KsSingletonComponent<LineManager> {
  COMPONENT(LineManager, KsSingletonComponent);

 public:
  static void SendLineMessage(const std::string& text);
};

// Opens a new mail.
class MailManager : public KsSingletonComponent<MailManager> {
  COMPONENT(MailManager, KsSingletonComponent);

 public:
  static void SendMailMessage(const std::string& subject, const std::string& text);
};

}  // namespace olvane
