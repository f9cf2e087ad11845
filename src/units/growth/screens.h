#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/enum.h"
#include "model/account/user_setting.h"
#include "model/items/item_use.h"
#include "shell/pages/screen_of.h"

namespace olvane {

class AlertLimitFeedPopup;
class AutoPowerupPage;
class AutoPowerupPopup;
class AutoSelectSettingPopup;
class BurstConfirmPopup;
class BurstItemPopup;
class EvolConfirmPopup;
class InheritConfirmPopup;
class InheritOverrideSkillSelectPopup;
class LimitBreakBeastConfirmPopup;
class LimitBreakConfirmPopup;
class LimitBreakNoUnitPopup;
class NoFeedPopup;
class PowerupConfirmPopup;
class PowerupPage;
class PowerupTopPage;
class ReInheritConfirmPopup;
class ReInheritOverrideSkillSelectPopup;
struct IUserUnit;
struct UserCard;
struct UserCardSkill;
struct UserItem;

// The tabs of the growth page.
NAMED_ENUM(POWERUP_CARD_TAB_STATE, Powerup = 0, Evol = 1, Burst = 2, Inherit = 3, ReInherit = 4, LimitBreak = 5,
           BeastPowerup = 6, BeastLimitBreak = 7);

// What the units that the growth page is opened with were chosen for.
NAMED_ENUM(SELECT_TYPE, None, Powerup, PowerupFeed, Evol, Burst, Inherit, InheritFeed, ReInherit, ReInheritFeed,
           LimitBreak, LimitBreakFeed, BeastPowerup, BeastPowerupFeed, BeastLimitBreak, BeastLimitBreakFeed, Unknown);

// The settings of the automatic power-up being edited, which travel to the orb picker and back.
struct AutoPowerupConfig {
  Rec<UserCard> baseCard;
  UserSetting::GACHA_AUTO_RARE1 r1Type{};
  UserSetting::GACHA_AUTO_RARE2 r2Type{};
  bool rejectHasSkill = true;
};

// A skill that an orb is to inherit from a feed, or to inherit again, as its popups are opened with.
struct InheritChoice {
  Rec<UserCard> base;
  Rec<UserCardSkill> skill;
  Rec<UserItem> item;
  // Takes the slot to overwrite.
  std::function<void(Rec<UserCardSkill> slot)> onDecide;
};

template <>
struct ScreenOf<AlertLimitFeedPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/AlertLimitFeedPopup";
  struct Args {
    // The feed dragon that could limit-break the base instead.
    Rec<IUserUnit> userUnit;
    // Powers up all the same, by way of the confirmation of rare feeds.
    std::function<void()> showRarityCautionPopup;
  };
};
template <>
struct ScreenOf<AutoPowerupPage> {
  static constexpr char PATH[] = "Prefab/Page/AutoPowerupPage";
  struct Args {
    // The settings as they were left, coming back from the orb picker; none reads the stored ones.
    std::optional<AutoPowerupConfig> config;
  };
};
template <>
struct ScreenOf<AutoPowerupPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/AutoPowerupPopup";
  struct Args {
    // The server's word on the stored settings; none shows the usual one.
    std::string message;
  };
};
template <>
struct ScreenOf<AutoSelectSettingPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/AutoSelectSettingPopup";
  struct Args {
    // The orbs' filters, else the dragons'.
    bool isOrb = true;
    // Runs once the filters are stored.
    std::function<void()> onDecide;
  };
};
template <>
struct ScreenOf<BurstConfirmPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/BurstConfirmPopup";
  struct Args {
    ItemUse use;
  };
};
SCREEN_PATH(BurstItemPopup, "Prefab/Powerup/BurstItemPopup");
template <>
struct ScreenOf<EvolConfirmPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/EvolConfirmPopup";
  struct Args {
    std::function<void()> onDecide;
    // The gold that an evolution in bulk needs; none for one feed.
    std::optional<int> bulkPenny;
  };
};
template <>
struct ScreenOf<InheritConfirmPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/InheritConfirmPopup";
  struct Args {
    InheritChoice choice;
    // The inherited skill that the new one overwrites; none for a free slot.
    Rec<UserCardSkill> slot;
  };
};
template <>
struct ScreenOf<InheritOverrideSkillSelectPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/InheritOverrideSkillSelectPopup";
  struct Args {
    InheritChoice choice;
  };
};
template <>
struct ScreenOf<LimitBreakBeastConfirmPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/LimitBreakBeastConfirmPopup";
  struct Args {
    std::function<void()> onDecide;
    // The feed is itself limit-broken, and is given up only after a tick.
    bool isLimitBreakingFeed = false;
  };
};
template <>
struct ScreenOf<LimitBreakConfirmPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/LimitBreakConfirmPopup";
  struct Args {
    std::function<void()> onDecide;
    // The feed is itself limit-broken, and is given up only after a tick.
    bool isLimitBreakingFeed = false;
    // For a limit break in bulk, the base and the number of feeds; 0 feeds for one.
    Rec<IUserUnit> base;
    int feeds = 0;
  };
};
template <>
struct ScreenOf<LimitBreakNoUnitPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/LimitBreakNoUnitPopup";
  struct Args {
    // No orb can be limit-broken, else no dragon.
    bool isOrb = true;
  };
};
template <>
struct ScreenOf<NoFeedPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/NoFeedPopup";
  struct Args {
    // No dragon is left to feed, and the way is to the hunt; else no orb, and the way is to the gacha.
    bool isBeast = false;
  };
};
template <>
struct ScreenOf<PowerupConfirmPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/PowerupConfirmPopup";
  enum class CautionType { Sell = 0, PowerupFeed = 1 };
  // What the player should think twice about.
  struct Args {
    bool IsBeast = false;
    CautionType Type = CautionType::Sell;
    std::vector<std::string> ConfirmTexts;
    RecList<IUserUnit> FeedUnits;
    std::function<void()> onClickDecide;
  };
};
template <>
struct ScreenOf<PowerupPage> {
  static constexpr char PATH[] = "Prefab/Page/PowerupPage";
  static constexpr char SCENE[] = "01_Home";
  struct Args {
    POWERUP_CARD_TAB_STATE tabState = POWERUP_CARD_TAB_STATE::Powerup;
    // The units chosen, by a picker or from a unit's details, and what for: the first is the tab's base unit, or a
    // kept pick's new value.
    SELECT_TYPE selectType = SELECT_TYPE::None;
    RecList<IUserUnit> selected;
  };
};
SCREEN_IN_SCENE(PowerupTopPage, "Prefab/Page/PowerupTopPage", "01_Home");
template <>
struct ScreenOf<ReInheritConfirmPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/ReInheritConfirmPopup";
  struct Args {
    InheritChoice choice;
    // The inherited skill that the new one overwrites; none for a free slot.
    Rec<UserCardSkill> slot;
  };
};
template <>
struct ScreenOf<ReInheritOverrideSkillSelectPopup> {
  static constexpr char PATH[] = "Prefab/Powerup/ReInheritOverrideSkillSelectPopup";
  struct Args {
    InheritChoice choice;
  };
};

}  // namespace olvane
