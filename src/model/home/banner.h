#pragma once

#include <optional>
#include <string>

#include "model/core/ipage_link.h"
#include "model/core/record.h"
#include "model/masters/publish_term.h"

namespace olvane {

// What the picture download needs of a banner.
struct IBanner {
  virtual std::string ComplementedImageUrl() const = 0;

 protected:
  ~IBanner() = default;
};

// A picture with a link, published for one place in the game.
struct Banner : Record<Banner>, IPublishTerm, IPageLink, IBanner {
  NESTED_ENUM(KIND, None = 0, HomeRotation = 10, HomeNews, HomeBanner, DragonBattleTop = 20, DragonBattleLesson,
              DragonBattleNewTop, DragonBattleNewDragonList, DragonBattleCpDetail, BattlePrepareRotation = 30,
              BattlePrepareReward, BattlePrepareRotation2, GuildTopRotation = 40, Menu = 50, News = 60,
              MissionList = 70, MissionRookie, MissionBingo);

  // The countdown label over the picture.
  float PosX = 0;
  float PosY = 0;
  int FontSize = 0;

  std::optional<int> Kind;
  std::string ImageUrl;  // absolute, or relative to the game server
  std::optional<int> Weight;
  std::string Comment;            // the message of the recommendation balloon
  std::optional<DateTime> EndAt;  // of the advertised event
  bool BeforeEnd = false;         // the event is in its last spurt

  // Those that are published for the player, in table order.
  static RecList<Banner> FindByKind(KIND kind);
  static Rec<Banner> SamplePublished(KIND kind);
  static Rec<Banner> DragonBattle();
  static Rec<Banner> DragonBattleNew();
  static Rec<Banner> DragonBattleCampaignNew();

  ENUM_COLUMN(Kind, KIND, None, HomeRotation, HomeNews, HomeBanner, DragonBattleTop, DragonBattleLesson,
              DragonBattleNewTop, DragonBattleNewDragonList, DragonBattleCpDetail, BattlePrepareRotation,
              BattlePrepareReward, BattlePrepareRotation2, GuildTopRotation, Menu, News, MissionList, MissionRookie,
              MissionBingo);
  bool IsNoLink() const { return PageName == "no_link"; }
  std::string ComplementedImageUrl() const override;
};

}  // namespace olvane
