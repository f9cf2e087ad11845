// The home screen's button to the running guild battle event's page, one class for each family of events.

#include "framework/web_page_urls.h"
#include "home/home_quest_component_base.h"
#include "model/user/user.h"
#include "shell/links/page_link_util.h"

namespace olvane {

// Its information button shows only while the player's guild is not fighting.
class GuildBattleEventHomeComponent : public HomeQuestComponentBase {
  // Subclasses give only their button, through Button(). Finding it once and switching it on and
  // off is done here, so that all of them follow one rule.
  COMPONENT(GuildBattleEventHomeComponent, HomeQuestComponentBase);

 public:
  // The first pass is made here, so that the button is already right when the screen comes up.
  void Init() override { AlwaysUpdate(); }
  void AlwaysUpdate() override {
    const Rec<User> me = User::Me();
    // With no user known the button shows, and for a known user it shows unless InBattle() is
    // true. The null test lets this run before Awake has found a button, or with none wired.
    if (button) button->SetActive(!(me && me->InBattle()));
  }

 protected:
  virtual Ref<SceneObject> Button() const = 0;

 private:
  // Button() is virtual, so it is asked for here and not in a constructor, where the subclass's
  // version could not yet be reached.
  void Awake() override { button = Button(); }
  Ref<SceneObject> button;
};

DEFINE_COMPONENT(GuildBattleEventHomeComponent);

// The field's name is also the id by which it is wired, through #field, so renaming it changes
// which scene object is looked up. The url is pasted into the handler as an expression and is
// worked out at the tap, not when the component is made.
#define EVENT_HOME_COMPONENT(Class, field, handler, url)       \
  class Class : public GuildBattleEventHomeComponent {         \
    COMPONENT(Class, GuildBattleEventHomeComponent);           \
                                                               \
   public:                                                     \
    void handler() { PageLinkUtil::OpenWebView(url); }         \
                                                               \
   private:                                                    \
    Ref<SceneObject> Button() const override { return field; } \
    Wired<SceneObject> field{this, #field};                    \
  };                                                           \
  DEFINE_COMPONENT(Class, ACTIONS(handler))

EVENT_HOME_COMPONENT(SpecialRuleBattleComponent, _SpecialRuleBattleInfoButton, OnSpecialRuleBattleInfoButton,
                     KsConst::WEB_PAGE_URL_GUILD_BATTLE_EVENT_INDEX());
EVENT_HOME_COMPONENT(SpecialRewardBattleComponent, _SpecialRewardBattleInfoButton, OnSpecialRewardBattleInfoButton,
                     KsConst::WEB_PAGE_URL_SPECIAL_REWARD_BATTLE_INDEX());
EVENT_HOME_COMPONENT(GuildRankingBattleComponent, _GuildRankingBattleInfoButton, OnGuildRankingBattleInfoButton,
                     KsConst::WEB_PAGE_URL_GUILD_RANKING_BATTLE_INDEX());
EVENT_HOME_COMPONENT(GuildRankingBattleWithEventKingComponent, _GuildRankingBattleWithEventKingInfoButton,
                     OnGuildRankingBattleWithEventKingInfoButton,
                     KsConst::WEB_PAGE_URL_GUILD_RANKING_BATTLE_WITH_EVENT_KING());
EVENT_HOME_COMPONENT(GuildBattleEventLeagueComponent, _GuildBattleLeagueInfoButton, OnGuildBattleLeagueInfoButton,
                     KsConst::WEB_PAGE_URL_GUILD_BATTLE_EVENT_LEAGUE());
EVENT_HOME_COMPONENT(GuildBattleEventKingComponent, _GuildBattleKingInfoButton, OnGuildBattleKingInfoButton,
                     KsConst::WEB_PAGE_URL_GUILD_BATTLE_EVENT_KING_INDEX());
// This field has no leading underscore, unlike those above, and so neither has the id it is wired
// by.
EVENT_HOME_COMPONENT(GuildBattleEventBraveryComponent, guildBattleEventBraveryInfoButton,
                     OnGuilldBattleEventBraveryInfoButton, KsConst::WEB_PAGE_URL_GUILD_BATTLE_EVENT_BRAVERY());

}  // namespace olvane
