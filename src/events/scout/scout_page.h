/*
 * Declares the page that owns the whole scout scene and the state that its parts move through.
 * BeforeInit hands a Loaded bundle to Init, which fills the template and texture maps and creates
 * the controllers. Popups keep a reference to the page and reach the data bridge through it, or
 * ask it to leave the scene. State changes come from GoNext, MainLoop, the skip touch and the
 * encounter's answer, all on the single m_pageState.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/template.h"
#include "events/scout/screens.h"
#include "net/data.h"
#include "shell/pages/base_page.h"

namespace olvane {

class Animator;
class IAssets;
class MakeoverAssets;
class ScoutDataBridge;
class ScoutDropViewCtrl;
class ScoutTalkViewCtrl;
class ScoutTouchDownViewCtrl;
class Texture;

// The values index a table of names in the page's source, so they must stay consecutive from 0 and
// in step with it.
enum class ScoutPageState {
  Start = 0,
  Drop = 1,
  Touchdown = 2,
  BeforeEncounter = 3,
  Encounter = 4,
  BeforeTalk = 5,
  Talk = 6,
  Wait = 7,
  End = 8
};

using ScoutTemplates = std::map<std::string, Template>;
using ScoutTextures = std::map<std::string, std::shared_ptr<Texture>>;

// The scout scene: the hero drops in and lands, the orb is met, the talk runs, and the scene goes home.
class ScoutPage : public BasePage {
  COMPONENT(ScoutPage, BasePage);

 public:
  static constexpr char ANIME_SLIME_FADEIN[] = "ScoutUIWipeIn";
  static constexpr char ANIME_SLIME_FADEOUT[] = "ScoutUIWipeOut";

  // Each name serves twice, as the name asked of the skins and the bundle and as the key in the
  // template maps. Changing the text means changing the asset as well.
  static constexpr char DROP_VIEW[] = "ScoutDropView";
  static constexpr char TOUCHDOWN_VIEW[] = "ScoutTouchdownView";
  static constexpr char TALK_VIEW[] = "ScoutTalkView";
  static constexpr char FALL_ITEM[] = "ScoutFallItem";
  static constexpr char GET_ITEM[] = "ScoutGetItem";
  static constexpr char GET_SP[] = "ScoutGetSP";
  static constexpr char ATTACK[] = "ScoutAttack";
  static constexpr char FAIL[] = "ScoutFail";
  static constexpr char GREAT_SUCCESS[] = "ScoutGreatSuccess";
  static constexpr char ONEMORE[] = "ScoutOnemore";
  static constexpr char SUCCESS[] = "ScoutSuccess";
  static constexpr char UI_ROOT[] = "ScoutUIRoot";
  static constexpr char POPUP_TUTORIAL[] = "ScoutPopupTutorial";
  static constexpr char POPUP_CANCEL[] = "ScoutPopupCancel";
  static constexpr char POPUP_STAMINA[] = "ScoutPopupStamina";
  static constexpr char GION_NORMAL[] = "ScoutGionNormal";
  static constexpr char GION_CRITICAL[] = "ScoutGionCritical";
  static constexpr char RESULT_REWARD[] = "ScoutResultReward";
  static constexpr char DAMAGE[] = "ScoutDamage";
  static constexpr char DAMAGE_CRITICAL[] = "ScoutDamageCritical";
  static constexpr char SLIME_WIPE[] = "SlimeWipe";
  static constexpr char POPUP_INFO_BUY[] = "ScoutPopupInfoBuy";
  // In the order in which the talk builds them.
  static const std::vector<std::string>& TalkTemplateNames();

  Coroutine<bool> BeforeInit(ChangeParams param) override;
  Routine Init(Params param) override;
  // Depends on the bridge's state, so the answer can change while the scene runs.
  std::string bgm() const override;
  BG_KIND GetBgKind() const override { return BG_KIND::None; }

  // Empty until Init has made the controllers. The popups test it before use.
  const Ref<ScoutDataBridge>& ScDataBridge() const { return m_DataBridge; }
  const Template& PopupInfoBuy() const { return popupInfoBuy; }
  ScoutPageState State() const { return m_pageState; }

  // Moves one step on from the present state, and does nothing in states that MainLoop is
  // responsible for.
  void GoNext();
  void GoHomeWithFadeIn();
  void GoHome();
  void GoShop();
  void FadeIn();
  void FadeOut();
  void PlayEnterEnemyBGM();
  void AddGestureSkipEffect();
  void RemoveGestureSkipEffect();
  void OnTouchUpSkipEffect(Vec2 position);

 private:
  // What `BeforeInit` loaded: the scout's bundle and the skins in their term.
  struct Loaded {
    // Shared ownership alone does not end the use of the bundle: Init calls Dispose on it, and on
    // the skins, once everything has been taken out.
    std::shared_ptr<IAssets> assets;
    std::vector<std::shared_ptr<MakeoverAssets>> skins;
  };

  // Started once by Init and left running; it stops when the state becomes End.
  Routine MainLoop();
  Routine GoHomeWithFadeInTask();
  void OnEncounterError(const Data& answer);

  Ref<ScoutTalkViewCtrl> m_TalkViewCtrl;
  Ref<ScoutTouchDownViewCtrl> m_TouchDownViewCtrl;
  Ref<ScoutDropViewCtrl> m_DropViewCtrl;
  Ref<ScoutDataBridge> m_DataBridge;
  ScoutPageState m_pageState = ScoutPageState::Start;
  bool m_Loop = false;
  // Empty when no wipe could be loaded, in which case the fades are skipped.
  Ref<Animator> slimeWipe;
  ScoutTemplates viewTemplates;
  ScoutTemplates talkTemplates;
  ScoutTemplates dropTemplates;
  // Keyed by word plus "_s" or "_l". Textures that were not found have no entry, so a lookup must
  // allow for a miss.
  ScoutTextures wordTextures;
  Template popupInfoBuy;
  // Holds a value exactly while the skip touch is registered.
  std::optional<HandlerId> skipHandler;
};

}  // namespace olvane
