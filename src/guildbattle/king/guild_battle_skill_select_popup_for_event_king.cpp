/*
 * Lets the player choose a skill against the king and carries the action from the list to its
 * effect. Init picks the deck's skills that may be used on a king and hands them to the base
 * popup, which works with the costs, counts and states named in the constructor. Paging runs on
 * one gallery for each kind of skill, and Paginate settles whether ShowPaging may show the page
 * numbers. For an action, SendAction builds the request, TakeAnswer settles the AP, Presentable
 * judges whether there is something to play and Present starts it. The second king's phase is read
 * from the page's display through KingBattleLink.
 */
#include "guildbattle/king/guild_battle_skill_select_popup_for_event_king.h"

#include <algorithm>
#include <utility>

#include "base/format.h"
#include "engine/content/bundle_contents.h"
#include "engine/controls/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/times.h"
#include "framework/web_page_urls.h"
#include "guildbattle/effect/effect_parameter.h"
#include "guildbattle/king/king_battle_link.h"
#include "guildbattle/king/popup_ctrl_for_guild_battle_event_king.h"
#include "guildbattle/king/screens.h"
#include "guildbattle/live/guild_battle_skill_detail_popup.h"
#include "guildbattle/live/skill_item_view.h"
#include "model/core/answer.h"
#include "model/decks/user_deck.h"
#include "model/decks/user_deck_skill.h"
#include "model/guild/guild_user.h"
#include "model/king/guild_battle_king.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_battles_api.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/user/user.h"
#include "net/api_common.h"
#include "net/asset_bundle_or_error.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/labels/sprite_label.h"
#include "shell/lists/gallery_view.h"

namespace olvane {
namespace {

using KIND = Skill::KIND;
constexpr KIND KINDS[] = {KIND::Assault, KIND::Magic, KIND::Heal};

using SkillItemView::Activate;

// True means that the skill cannot be used now, so each case states when its target is lacking. A
// skill of another switch kind is not refused.
bool RefusedBySwitch(const Skill& skill, int hp) {
  using ASK = Skill::ACTIVATE_SWITCH_KIND;
  const Ref<GuildDataManager> s = LiveBattle();
  switch (skill.ActivateSwitchKindEnum()) {
    // With all enemies stunned, a skill whose target can extend is still allowed while the guild
    // has no advantage: true && (false || false) is false. With the advantage it is refused like
    // the others.
    case ASK::ForAliveEnemy: return s->EnemyAllStun() && (!skill.IsTargetCanExtend() || s->IsAdvantage());
    case ASK::ForStunEnemy: return s->EnemyAllAlive();
    case ASK::ForAliveAlly: return s->AllyAllStun();
    case ASK::ForStunAlly: return s->AllyAllAlive();
    // Needs two enemies standing at the front: a count of 1 is refused and 2 is allowed.
    case ASK::ForTwoEnemy: return s->AliveEnemyFrontCount <= 1;
    case ASK::ForOneOfAllyOrEnemy: return s->EnemyAllStun() && s->AllyAllStun();
    // Here the player himself must be down, so any HP above 0 refuses it, even with enemies
    // standing.
    case ASK::StunAndForLiveEnemy: return hp > 0 || s->EnemyAllStun();
    default: return false;
  }
}

// An action against the second king that did nothing in the phase that its display shows.
bool DidNothing(const Ref<SceneObject>& page, const GuildBattleLog& log) {
  // A heal aims at no phase of the king, so it is played whatever the sums below would say.
  if (log.Skill() && log.Skill()->IsHeal()) return false;
  // Each phase looks at its own result only. In the meteor phase an action that broke no meteor
  // counts as nothing, even if its log holds damage.
  if (KingBattleLink::IsMeteorPhase(page)) return SumOf(log.Meteors) < 1;
  if (KingBattleLink::IsDefendPhase(page)) return SumOf(log.BarrierDamages) < 1;
  if (KingBattleLink::IsDefeatPhase(page)) return SumOf(log.Damages) < 1;
  return false;
}

}  // namespace

DEFINE_COMPONENT(GuildBattleSkillSelectPopupForEventKing, FIELDS(skillItemTemplate, skillItemPageTemplate),
                 ACTIONS(ShowAssaultPopup, ShowMagicPopup, ShowHealPopup, OnClickLeft, OnClickRight, OnClickApHeal,
                         OnClickSkillDetailButton, OnClickBattleLesson, OnClickClose));

GuildBattleSkillSelectPopupForEventKing::GuildBattleSkillSelectPopupForEventKing()
    : BattleSkillSelectPopup({
          .kinds = KINDS,
          .apCost = &PopupCtrlForGuildBattleEventKing::ActualApCost,
          .usableNum = &PopupCtrlForGuildBattleEventKing::SkillUsableNum,
          .usableDisplayNum = &PopupCtrlForGuildBattleEventKing::SkillUsableDisplayNum,
          .stateOf = &GuildBattleSkillSelectPopupForEventKing::getSkillState,
          .keepCostColourWhenShort = true,
          .guideUrl = &KsConst::WEB_PAGE_URL_GUILD_BATTLE_EVENT_KING_INDEX,
      }) {}

void GuildBattleSkillSelectPopupForEventKing::Init(Params param) {
  popupCtrl = ArgsOf<GuildBattleSkillSelectPopupForEventKing>(param).hub;
  const Rec<UserDeck> deck = User::Me()->UsedDeck();
  // Without a deck in use Begin is not reached, so the popup has no skills to show.
  if (!deck) return;
  RecList<UserDeckSkill> forKing;
  for (const Rec<UserDeckSkill>& deckSkill :
       deck->UserDeckSkillsByLine(static_cast<UserDeckSkill::LINE>(LiveBattle()->Line()))) {
    // Only the deck line that the player stands on is read, and entries without a skill are left
    // out along with those not meant for kings.
    if (deckSkill->Skill() && deckSkill->Skill()->AvailableToKing) forKing.push_back(deckSkill);
  }
  Begin(popupCtrl, PopupCtrlForGuildBattleEventKing::ToPopupViewSkills(forKing));
  magicCostNote->SetText(
      Format("竜王戦では魔法の消費APが{0}少なくなる！", PopupCtrlForGuildBattleEventKing::MAGIC_SUBTRACT_VALUE));
}

void GuildBattleSkillSelectPopupForEventKing::FindPaging(KindView& view, const std::string& name) {
  // The object is found by the kind's name with a fixed ending, so the template's ids must keep
  // that form.
  const Ref<GalleryView> gallery = Object()->FindById(name + "PagesGalleryView")->Get<GalleryView>();
  // Kept under the index of its view; the other paging methods look it up by the same index.
  galleries[IndexOf(view)] = gallery;
  view.pagesRoot = gallery->ScrollObject();
  view.pageLabel = gallery->Object()->FindById("pageIndicator");
}

void GuildBattleSkillSelectPopupForEventKing::Paginate(KindView& view, const RecList<UserDeckSkill>& list) {
  // The page numbers show over the pages; a pill with nothing in it stays away.
  const bool paged =
      std::ranges::any_of(list, [](const Rec<UserDeckSkill>& deckSkill) { return !deckSkill->Skill()->IsDefault(); });
  // Three skills with one that is not a default show the numbers. A list of defaults alone does
  // not, nor does a list with a single entry.
  showsPageNumbers[IndexOf(view)] = paged && list.size() != 1;
  // A single entry needs no turning, so its gallery is not initialised and the three parts of the
  // page label are switched off one by one.
  if (list.size() == 1) {
    for (const char* part : {"Current", "Separator", "Max"}) Activate(view.pageLabel, part, false);
    return;
  }
  galleries[IndexOf(view)]->Init(true, false);
  galleries[IndexOf(view)]->PostInit();
}

void GuildBattleSkillSelectPopupForEventKing::ShowPaging(KindView& view, bool shown) {
  galleries[IndexOf(view)]->Object()->SetActive(shown);
  // Reads what Paginate stored, so Paginate has to run before this for the numbers to be right.
  if (view.pageLabel) view.pageLabel->SetActive(shown && showsPageNumbers[IndexOf(view)]);
}

Ref<GalleryView> GuildBattleSkillSelectPopupForEventKing::skillGallery(std::optional<KIND> kind) {
  // No view for the kind means no gallery, and TurnPage then does nothing.
  KindView* view = ViewOf(kind);
  return view ? galleries[IndexOf(*view)] : nullptr;
}

void GuildBattleSkillSelectPopupForEventKing::TurnPage(int step) {
  const Ref<GalleryView> gallery = skillGallery(currentSkillPopupKind);
  if (!gallery) return;
  // Only the sign counts: a step of -1 or -3 goes one page back, and 0 or more goes one forward.
  step < 0 ? gallery->BefoerPosition() : gallery->NextPosition();
}

void GuildBattleSkillSelectPopupForEventKing::WriteName(const Ref<SceneObject>& item, const Skill& skill) {
  item->Find("LabelSkillName")->Get<Label>()->SetText(skill.Label);
  // The badge is looked up only on items of skills that are not defaults.
  if (!skill.IsDefault()) Activate(item, "LabelSkillName/ResonanceBadge", false);
}

void GuildBattleSkillSelectPopupForEventKing::RefreshHead() {
  const int bonus = LiveBattle()->GuildBattle->Status->FreeSkillCount(User::Me()->GuildUser());
  heroBonusInfo->SetActive(bonus >= 1);
  // Three free skills read "[3]". At 0 the whole info is hidden, so the old text may stay in the
  // label.
  if (bonus >= 1) heroBonusInfoLabel->SetText(Format("[{0}]", bonus));
}

// The two active buttons exclude each other by the hero bonus, and an unavailable skill shows
// neither. Default skills are then marked by a dimmed background, others by a button of their own.
void GuildBattleSkillSelectPopupForEventKing::DrawButtons(const Ref<SceneObject>& item, const Skill& skill, int state) {
  const bool available = isAvailable(state);
  const bool hero = LiveBattle()->IsHeroBonusEnabled();
  Activate(item, "ButtonActive", available && !hero);
  if (skill.IsDefault()) {
    Activate(item, "ButtonActiveOnBonus", available && hero);
    Activate(item, "DisableBackground", !available);
    const Rec<GuildBattleKing> king = LiveBattle()->GuildBattleKing;
    // Overrides the general choice above, and only without a hero bonus, which already has its own
    // button. An available default attack shows ButtonActiveOnBonus among meteors and ButtonActive
    // otherwise; a default heal keeps ButtonActive throughout.
    if (king && king->IsAtlas() && !hero) {
      if (skill.IsAssault() || skill.IsMagic()) {
        // Among the meteors the default attacks cost nothing, and say so.
        Activate(item, "ButtonActive", available && !king->IsMeteor());
        Activate(item, "ButtonActiveOnBonus", available && king->IsMeteor());
      } else {
        Activate(item, "ButtonActive", available);
      }
      Activate(item, "DisableBackground", !available);
    }
  } else {
    Activate(item, "ButtonActiveOnBonus", available && hero);
    Activate(item, "ButtonDisable", !available);
  }
}

int GuildBattleSkillSelectPopupForEventKing::getSkillState(const Rec<UserDeckSkill>& deckSkill) {
  const Rec<Skill> skill = deckSkill->Skill();
  // The state is worked out from the uses left, the player's AP now and the king battle's own
  // cost. The switch rules go in as a function, so they are judged against the battle as it stands
  // at this call.
  return SkillItemView::StateOf(*skill, PopupCtrlForGuildBattleEventKing::SkillUsableNum(deckSkill),
                                LiveBattle()->ActionPoint, PopupCtrlForGuildBattleEventKing::ActualApCost(skill),
                                RefusedBySwitch);
}

// The second king's display goes round the phases that have come one by one: an action waits until it shows the
// phase that the battle holds, and goes out for that one.
bool GuildBattleSkillSelectPopupForEventKing::IsCatchingUp() const {
  // Before Init has stored the hub there is no display to ask, and the answer is no.
  return popupCtrl && KingBattleLink::IsCatchingUp(popupCtrl->Object());
}

// Against the second king the action names the phase that its display shows.
Request GuildBattleSkillSelectPopupForEventKing::SendAction(const Rec<Skill>& skill, bool isLimitBreak) {
  const Rec<GuildBattleKing> king = LiveBattle()->GuildBattleKing;
  // The default phase goes out for a limit break and for any king but the second. The phase is
  // read at the moment of sending, so it can differ from the one shown when the skill was picked.
  const GuildBattleKing::BATTLE_PHASE phase = isLimitBreak || !king || !king->IsAtlas()
                                                  ? GuildBattleKing::BATTLE_PHASE::Default
                                                  : KingBattleLink::BattlePhase(popupCtrl->Object());
  return GuildBattlesApi::ActionForGuildBattleEventKing(isLimitBreak ? KIND::Limit : skill->KindEnum(), skill->Id,
                                                        phase);
}

// Against the second king, an action that did nothing in the phase shown plays nothing.
bool GuildBattleSkillSelectPopupForEventKing::Presentable(const Data& answer) {
  // The error is tested first, since only a good answer is opened for its log below.
  if (ApiCommon::HasError(answer) || !popupCtrl) return false;
  const Rec<GuildBattleLog> log = AnswerOf<GuildBattlesApi::ActionAnswer>(answer)->Log;
  if (!log) return false;
  const Rec<GuildBattleKing> king = LiveBattle()->GuildBattleKing;
  return !(king && king->IsAtlas() && DidNothing(popupCtrl->Object(), *log));
}

// The server's AP cannot hold the recovery that has come due since it counted it.
void GuildBattleSkillSelectPopupForEventKing::TakeAnswer(const Data& answer) {
  const Ref<GuildDataManager> state = LiveBattle();
  // The AP from the server is taken over first and the due recovery added after it; the other way
  // round, the server's number would replace the sum.
  state->TakePlayersAp();
  state->RecoverApForEventKing(answer);
}

void GuildBattleSkillSelectPopupForEventKing::Present(const Data& answer, std::shared_ptr<AssetBundle> effect,
                                                      std::function<void()> lift) {
  // An action without an effect bundle still starts, with an empty template, so that lift is
  // handed on in that case too.
  const Template skillEffect = effect ? BundleContents::LoadMainTemplate(*effect) : Template();
  KingBattleLink::StartEffect(
      std::make_shared<EffectParameter>(AnswerOf<GuildBattlesApi::ActionAnswer>(answer)->Log, skillEffect),
      std::move(lift), true, false);
}

}  // namespace olvane
