/*
 * Works out whether a skill can be used and draws the answer on its item, its alert and the combo
 * banner. StateOf yields one state value, which ShowCost and DrawState turn into colours and
 * texts, and which RefusalNotice watches to take its alert back when the reason has passed.
 * LayOutPages builds the items and leaves their filling to the caller. Most functions keep nothing
 * between calls and read the battle from GuildDataManager; RefusalNotice, RefreshClock and
 * ActionHold carry their own state.
 */
#include "guildbattle/live/skill_item_view.h"

#include <memory>
#include <utility>

#include "assets/image_download_manager.h"
#include "base/format.h"
#include "base/sequences.h"
#include "engine/scene/clock.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/sprite.h"
#include "framework/ks_const.h"
#include "framework/time_texts.h"
#include "framework/times.h"
#include "guildbattle/live/guild_battle_skill_detail_popup.h"
#include "guildbattle/live/popup_ctrl.h"
#include "model/decks/user_deck_skill.h"
#include "model/guild/guild_user.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/units/card.h"
#include "model/user/user.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/lists/row_feed.h"
#include "shell/overlays/block_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/tutorial/tutorial_manager.h"
#include "shell/web/screens.h"

namespace olvane::SkillItemView {
namespace {

const Color GREY = Color::Rgb(0xBCBCBC);
const Color ALARM = Color::Rgb(0xED3737);
constexpr double REFRESH_SECONDS = 1.0;

}  // namespace

void LayOutPages(Host host, const RecList<UserDeckSkill>& list, const Template& pageTemplate,
                 const Template& itemTemplate, const Ref<SceneObject>& pagesRoot,
                 std::function<void(const Ref<SceneObject>& page)> onPage,
                 std::function<void(const Ref<SceneObject>& item, const Rec<UserDeckSkill>& deckSkill)> fill,
                 std::function<void(const Rec<UserDeckSkill>& defaultSkill)> done) {
  const RecList<UserDeckSkill> paged =
      Seq::Where(list, [](const Rec<UserDeckSkill>& deckSkill) { return !deckSkill->Skill()->IsDefault(); });
  const Rec<UserDeckSkill> defaultSkill =
      Seq::FirstOrNull(list, [](const Rec<UserDeckSkill>& deckSkill) { return deckSkill->Skill()->IsDefault(); });
  // The page that the next items go on, shared by the rows that are made over frames.
  const auto page = std::make_shared<Ref<SceneObject>>();
  // Captures by value, because rows can be made in later frames, when the caller's list, templates
  // and callbacks may be gone.
  const auto makeItem = [=](std::size_t index) {
    // Index 0 makes the first page, so a page exists before any item asks for its grid; this
    // relies on indices arriving in ascending order. Pages are named by their first item's index:
    // 00, 06, 12.
    if (index % PopupCtrl::SKILL_ITEMS_PER_PAGE == 0) {
      *page = pageTemplate.Instantiate(pagesRoot);
      (*page)->SetName(Format("{0:D2}", index));
      // The page is handed over while still empty, before its first item is made.
      onPage(*page);
    }
    fill(itemTemplate.Instantiate((*page)->Find("Grid")), paged[index]);
  };
  RowFeed::Fill(host, paged.size(), MAX_SKILL_ROWS, "The skill list", makeItem, [=] { done(defaultSkill); });
}

void ShowDetail(const Ref<GuildBattleSkillDetailPopup>& detail, Skill::KIND kind) {
  detail->Object()->SetActive(true);
  detail->ShowInit(kind);
}

void OpenGuide(const std::string& url) {
  PageManager::GoScene<WebViewPage>({.url = url}, {.refreshType = REFRESH_TYPE::Force});
}

// A tap made while the action is on its way is kept, as one made while its effect plays: it reaches what it was aimed
// at once the screen is the player's again, where the blocker took it and it was lost without a word.
ActionHold::ActionHold() : block(std::in_place, BlockHold::ForEffect{}) {}

// Also run by the destructor, so it may come after a HandOver or an earlier Release; the touch
// block is then left alone.
void ActionHold::Release() {
  HandOver();
  display.Release();
}

void ActionHold::HandOver() {
  // The flag is cleared before the block goes, so the block is given up once however often this is
  // called.
  if (std::exchange(held, false)) block.reset();
}

const char* RefusalText(int state) {
  // The bits are tested in a fixed order, so a state of 6 (no HP and too little AP) gives the HP
  // text. Whatever has none of these three bits gets the last text.
  if (state & STATE_NOT_REMAIN_NUM) return "残数0のため使用できません。";
  if (state & STATE_NOT_HP_ENOUGH) return "気絶中のため使用できません。";
  if (state & STATE_NOT_AP_ENOUGH) return "AP不足のため使用できません。";
  return "対象の相手がいません。";
}

// The reason that the alert gave: the first that its text names.
int ReasonOf(int state) {
  // Keep this order equal to that of RefusalText; otherwise the notice would wait for a reason
  // other than the one the player was told.
  for (const int reason : {STATE_NOT_REMAIN_NUM, STATE_NOT_HP_ENOUGH, STATE_NOT_AP_ENOUGH}) {
    if (state & reason) return reason;
  }
  return state;
}

void RefusalNotice::Show(int state, std::int64_t deckSkillId) {
  KsDialogManager::ShowAlertDialog(RefusalText(state));
  // Read straight after opening the alert, while the latest dialog is still this one. The id is
  // what Drop later uses to take back this alert and no other.
  showing = KsDialogManager::LatestShowing();
  reason = ReasonOf(state);
  skillId = deckSkillId;
}

void RefusalNotice::Follow(const std::function<int(std::int64_t)>& stateOf) {
  // Only the reason shown counts. An alert about AP (2) also goes when the state turns to no HP
  // (4), since its text is no longer the answer.
  if (showing && (stateOf(skillId) & reason) == 0) Drop();
}

void RefusalNotice::Drop() {
  // One that the player has closed, or that another message has taken over, is left alone.
  if (showing) KsDialogManager::TakeBack(*std::exchange(showing, std::nullopt));
}

int StateOf(const Skill& skill, int usable, int ap, int cost, NoTargetRule noTarget) {
  // Answered first, so the tutorial is held up neither by counts nor by HP, AP or targets.
  if (TutorialManager::NowTutorial()) return STATE_AVAILABLE;
  // Only an exact 0 stops the skill; the -1 of a skill without a limit passes.
  if (usable == 0) return STATE_NOT_REMAIN_NUM;
  const int hp = GuildDataManager::Instance()->GuildBattle->Status->HP(User::Me()->GuildUser());
  using FIRE = Skill::FIRE_STATUS;
  if (hp == 0 && skill.FireStatusEnum() == FIRE::Alive) return STATE_NOT_HP_ENOUGH;
  // AP equal to the cost is enough.
  if (ap < cost) return STATE_NOT_AP_ENOUGH;
  if (hp >= 1 && skill.FireStatusEnum() == FIRE::Stun) return STATE_NOT_PROPERTY_CHECK_PASS;
  // Asked last, so the rule runs only for a skill that passed the checks on uses, HP and AP.
  return noTarget(skill, hp) ? STATE_NOT_PROPERTY_CHECK_PASS : STATE_AVAILABLE;
}

bool RefreshClock::Due(bool shown, bool force) { return Due(Clock::Time(), shown, force); }

bool RefreshClock::Due(double now, bool shown, bool force) {
  // A forced redraw also restarts the second: forced at 5.4, the next unforced one is due from
  // 6.4. A refused call leaves the time untouched, so a popup hidden for longer than a second
  // redraws as soon as it shows.
  if (!force && (!shown || now - last < REFRESH_SECONDS)) return false;
  last = now;
  return true;
}

void ShowCost(const Ref<Label>& label, int cost, int state, bool keepColourWhenShort) {
  const bool short_ = state & STATE_NOT_AP_ENOUGH;
  label->SetText(short_ ? Format("[FF0000]{0}[-]", cost) : Format("{0}", cost));
  // The red of a shortfall comes from the tag in the text, so the label itself goes white here.
  // With keepColourWhenShort and a shortfall neither branch runs.
  if (state == STATE_AVAILABLE || (short_ && !keepColourWhenShort)) {
    label->SetColor(Color::White());
  } else if (!short_) {
    label->SetColor(GREY);
  }
}

void DrawState(const Ref<SceneObject>& item, int state, bool isDefault) {
  const bool available = state == STATE_AVAILABLE;
  for (const char* label :
       {"LabelSkillName", "LabelNumCost", "LabelHeadLineUsage", "LabelNumUsageCount", "LabelUnit"}) {
    // Colours the usage count too, so the red for no uses left has to be set after this loop.
    SetColor(item, label, available ? Color::White() : GREY);
  }
  if (!isDefault) {
    Activate(item, "IconActive", available);
    Activate(item, "IconDisable", !available);
  }
  // Null for the default skill, and for an item without that label; the branches below then change
  // no text.
  const Ref<SceneObject> reason = isDefault ? nullptr : item->Find("LabelDisable");
  if (state & STATE_NOT_REMAIN_NUM) {
    if (reason) reason->Get<Label>()->Show("◆残り回数が0です。");
    SetColor(item, "LabelNumUsageCount", ALARM);
  } else if (state & STATE_NOT_AP_ENOUGH) {
    if (reason) reason->Get<Label>()->Show("◆AP不足です。");
  } else if (reason) {
    // States without a line of their own, such as too little HP, hide the label so that an earlier
    // reason does not linger.
    reason->SetActive(false);
  }
}

void SetColor(const Ref<SceneObject>& item, std::string_view child, Color color) {
  if (const auto found = item->Find(child)) found->Get<Label>()->SetColor(color);
}

void Activate(const Ref<SceneObject>& item, std::string_view child, bool shown) {
  if (const auto found = item->Find(child)) found->SetActive(shown);
}

void Dress(const Ref<SceneObject>& item, const Rec<Skill>& skill) {
  const bool isDefault = skill->IsDefault();
  if (!isDefault) {
    // Both icons get the same picture, because DrawState switches between them as the state
    // changes.
    for (const char* icon : {"IconActive", "IconDisable"}) {
      if (const auto picture = item->Find(icon)) {
        ImageDownloadManager::LoadTexture(skill, ICON_PING_TYPE::Small, picture->Get<Picture>());
      }
    }
  }
  // The backup is the one default skill whose uses are counted, hence the headline over its count.
  if (isDefault && skill->IsBackup()) Activate(item, "LabelHeadLineUsage", true);
  if (!isDefault) {
    if (const auto button = item->Find("ButtonActive")) {
      const bool back = GuildDataManager::Instance()->Line() == GuildDataManager::BACK_LINE;
      button->Get<Sprite>()->SetSprite(back ? "popup_button_back" : "popup_button_front");
    }
  }
}

void DrawComboBanner(const ComboBanner& banner, Skill::KIND kind) {
  using KIND = Skill::KIND;
  const Rec<GuildBattleStatus> own = GuildDataManager::Instance()->GuildBattle->Status;
  struct Combo {
    std::optional<DateTime> endAt;
    std::int64_t by;
    int count;
    const char* word;
    const char* hint;
  };
  // Any kind other than magic, shoot and yell gets the assault combo.
  const Combo combo = kind == KIND::Magic   ? Combo{own->MagicComboEndAt(), own->MagicComboGuildUserId.value_or(0),
                                                  own->MagicCombos, "魔法", "仲間と協力して連携魔法のチャンス！"}
                      : kind == KIND::Shoot ? Combo{own->ShootComboEndAt(), own->ShootComboGuildUserId.value_or(0),
                                                    own->ShootCombos, "遠距離", "遠距離で相手を気絶させよう！"}
                      : kind == KIND::Yell  ? Combo{own->YellComboEndAt(), own->YellComboGuildUserId.value_or(0),
                                                   own->YellCombos, "応援", "応援で仲間を援護しよう！"}
                                            : Combo{own->AssaultComboEndAt(), own->AssaultComboGuildUserId.value_or(0),
                                                   own->AssaultCombos, "攻撃", "攻撃を繋いでコンボを極めよう！"};
  const DateTime now = Times::Now();
  const Rec<GuildUser> me = User::Me()->GuildUser();
  const std::int64_t myId = me ? me->Id : 0;
  // The player can join only a combo that is still running and was last carried on by someone
  // else.
  if (combo.count != 0 && combo.endAt && now < *combo.endAt && combo.by != myId) {
    const TimeSpan left = KsCommon::CountdownLeft(*combo.endAt - now);
    const bool magic = kind == KIND::Magic;
    banner.info->SetText(Format(
        magic ? "[FFFF00]{0}分{1:00}秒[-]以内に{2}で連携発動！" : "[FFFF00]{0}分{1:00}秒[-]以内に{2}でコンボ発生！",
        KsCommon::WholeMinutes(left), left.Seconds(), combo.word));
    banner.comboChance->SetActive(!magic);
    banner.chainChance->SetActive(magic);
    banner.chainChanceWait->SetActive(false);
  } else {
    // The branch above has already failed, so this is true just when the running magic combo was
    // last carried on by the player.
    banner.chainChanceWait->SetActive(combo.count >= 1 && kind == KIND::Magic && combo.endAt && now < *combo.endAt);
    banner.comboChance->SetActive(false);
    banner.chainChance->SetActive(false);
    // Looser than the test above: a combo with a member but no end time, or one at the very moment
    // of its end, still asks the player to wait.
    if (combo.by != 0 && (!combo.endAt || !(now > *combo.endAt))) {
      banner.info->SetText(Format("仲間の{0}を待とう！", combo.word));
    } else {
      banner.info->SetText(combo.hint);
    }
  }
  // Read back from the objects, so it must follow the branches that switch them.
  const bool balloon =
      banner.comboChance->ActiveSelf() || banner.chainChance->ActiveSelf() || banner.chainChanceWait->ActiveSelf();
  banner.info->Object()->SetLocalX(balloon ? BANNER_X_WITH_BALLOON : 0);
}

void DrawHealBanner(const ComboBanner& banner) {
  banner.info->SetText("HPを回復しよう");
  // Undoes the shift that DrawComboBanner may have left on the same label.
  banner.info->Object()->SetLocalX(0);
  banner.comboChance->SetActive(false);
  banner.chainChance->SetActive(false);
  banner.chainChanceWait->SetActive(false);
}

// Takes its records by value, so that they live on in the routine across the waits.
Routine LoadComboCards(Rec<GuildBattleLog> log, Rec<Skill> skill) {
  if (!log) co_return;
  for (std::size_t at = 0; at < log->ComboCardIds.size(); ++at) {
    const Rec<Card> card = Card::Find(log->ComboCardIds[at]);
    if (!card) continue;
    // Goes by position in the log, not by cards found, so an unknown card passes its place to no
    // other. Of three magic cards the first two are cut-ins; of three shoot cards only the first
    // is.
    const bool cutin = at == 0 || (at == 1 && skill->IsMagic() && log->ComboCardIds.size() >= 2);
    co_await ImageDownloadManager::DownloadTexture(card, cutin ? CARD_PING_TYPE::SkillCutin : CARD_PING_TYPE::Upper);
  }
}

}  // namespace olvane::SkillItemView
