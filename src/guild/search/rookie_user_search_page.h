#pragma once

#include <functional>

#include "engine/scene/wired.h"
#include "guild/search/base_search_popup.h"
#include "guild/search/player_search_base_page.h"
#include "model/search/recruit_conditions.h"
#include "net/data.h"

namespace olvane {

class Label;
class Sprite;
class Table;
struct GuildUser;
struct User;
struct UserRookieSearch;

// The rookies that the server finds for seven conditions, five a request and ten pages at most, to scout.
class RookieUserSearchPage : public PlayerSearchBasePage {
  COMPONENT(RookieUserSearchPage, PlayerSearchBasePage);

 public:
  Routine Init(Params param) override;

  void SearchUser() override;
  void OnClickRookieSearchSettingButton();
  void UserScout(Rec<UserRookieSearch> userSearch, Rec<User> user, Rec<GuildUser> guildUser);
  // Searches again from the first page.
  void SearchWith(const RookieConditions& chosen);
  void TableReposition();

  // Each a position in its table of choices; 0 asks for nothing.
  RookieConditions conditions;

 private:
  void OnAnswer(int requestedPage, const Data& answer);

  Wired<SceneObject> RookieBanner{this, "RookieBanner"};
  Wired<Sprite> RookieBannerSprite{this, "RookieBannerSprite"};
};

// The seven conditions of the rookie search, kept as positions in the fixed tables of choices.
class RookieUserSearchPopup : public BaseSearchPopup {
  COMPONENT(RookieUserSearchPopup, BaseSearchPopup);

 public:
  static constexpr int FIRST_PAGE = 1;

  void Init(Params param) override;

  void OnClickRookieAttendCount();
  void OnClickRookieLevel();
  void OnClickRookieMaxAtkDfnSum();
  void OnClickRookieMaxDamage();
  void OnClickRookieMaxYell();
  void OnClickRookieMaxYellCount();
  void OnClickRookieOrder();
  void OnClickSearchExecute();
  void OnClickSearchCancel() { Close(); }

  // The texts shown for the positions of each condition.
  static std::vector<std::string> AttendCountTexts();
  static std::vector<std::string> MaxAtkDfnSumTexts();
  static std::vector<std::string> OrderTexts();
  static std::vector<std::string> AtLeastTexts(const RookieSearchItems& items);
  static std::string TextAt(const std::vector<std::string>& texts, int position);

 private:
  void OfferAt(std::vector<std::string> texts, int titleIndex, const Ref<Label>& label, int& field);

  Wired<Label> rookieAttendCountLabel{this, "rookieAttendCountLabel"};
  Wired<Label> rookieLevelLabel{this, "rookieLevelLabel"};
  Wired<Label> rookieMaxAtkDfnSumLabel{this, "rookieMaxAtkDfnSumLabel"};
  Wired<Label> rookieMaxDamageLabel{this, "rookieMaxDamageLabel"};
  Wired<Label> rookieMaxYellLabel{this, "rookieMaxYellLabel"};
  Wired<Label> rookieMaxYellCountLabel{this, "rookieMaxYellCountLabel"};
  Wired<Label> rookieSearchOrderLabel{this, "rookieSearchOrderLabel"};

  RookieConditions chosen;
  std::function<void(const RookieConditions&)> onSearch;
};

}  // namespace olvane
