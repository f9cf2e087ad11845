#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "common/story/story_manager.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "home/screens.h"
#include "shell/dialogs/ks_dialog_manager.h"
#include "shell/links/page_link_util.h"
#include "shell/overlays/block_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/base_popup.h"
#include "shell/popups/popup_manager.h"
#include "startup/title/screens.h"
#include "tests/support/popup_visits.h"
#include "tests/support/story_steps.h"
#include "tests/support/target.h"

namespace olvane {

// The popups' visits, by world. OLVANE_POPUPS=a,b visits those alone.
inline std::map<std::string, std::vector<PopupVisit>> PopupVisitsByWorld() {
  const char* only = std::getenv("OLVANE_POPUPS");
  const std::vector<std::string> chosen = only ? Split(only, ',') : std::vector<std::string>{};
  std::map<std::string, std::vector<PopupVisit>> visits;
  for (const PopupVisit& visit : POPUP_VISITS) {
    if (!only || std::ranges::find(chosen, visit.popup) != chosen.end()) visits[visit.scenario].push_back(visit);
  }
  return visits;
}

// Makes the visits of POPUP_VISITS on a journey of one world, as the benchmark that weighs them and the test that looks
// under them both do: the way to the visit's page, taken once, and then the visit's taps, again and again, each of them
// told to `AfterVisitTap` as it is made. The steps of a way or a visit are written as the random taps' entries are.
template <class Journey>
class PopupVisiting : public Journey {
 protected:
  using Journey::Journey;

  // The way to a popup that the title asks, before the game begins.
  static constexpr std::string_view TITLE = "title";

  // As the back key and the home button would: what asks is answered no, what covers the page goes, and the home page
  // comes back, where the visit ends once it holds still.
  void ComeHome() {
    for (int tries = 0; tries < 10 && (KsDialogManager::IsDialogShowing() || KsDialogManager::IsAlertShowing());
         ++tries) {
      KsDialogManager::CancelDialog();
      KsDialogManager::CancelAlert();
      this->player.Wait(0.3f);
    }
    PopupManager::DestroyAllPopup();
    const bool comesIn = !PageManager::IsCurrentPage<HomeQuestPage>();
    if (comesIn) PageManager::GoHome();
    this->player.WaitFor([] { return PageManager::IsCurrentPage<HomeQuestPage>() && !PageManager::IsLoading(); }, 30);
    this->player.Wait(1);
    // What the home shows by itself as it comes in on a new day (the day's login bonus, once a visit has let a day
    // pass) is read through as the player would, a tap on each sheet once it says to go on. A home that stood while the
    // day passed shows it as it next comes in.
    if (comesIn && std::exchange(isNewDay, false)) {
      this->player.WaitFor([] { return PopupManager::IsPopupShowing(); }, NEW_DAY_SHOWS_SECONDS);
      for (int looks = 0; looks < NEW_DAY_LOOKS && PopupManager::IsPopupShowing(); ++looks) {
        for (const char* sheet : READ_ON) {
          if (this->player.CanTap(Target(sheet).Whole())) {
            this->player.Tap(Target(sheet).Whole());
            break;
          }
        }
        this->player.Wait(POPUP_SETTLE_SECONDS);
      }
      // What stays then goes, so that a visit begins on the home page alone as it always does.
      PopupManager::DestroyAllPopup();
      this->player.Wait(CLOSE_SECONDS);
    }
  }

  // From the home page, by the buttons of the way or by its link; or the title, where the game begins again.
  void GoTo(std::string_view way) {
    if (way == TITLE) {
      PopupManager::DestroyAllPopup();
      PageManager::GoTitle();
      this->player.WaitFor([] { return PageManager::IsCurrentPage<TitlePage>() && !PageManager::IsLoading(); }, 30);
      this->player.Wait(1);
      page = PageManager::InstanceOrNull()->CurrentPageName();
      return;
    }
    ComeHome();
    if (way.starts_with("link:")) {
      OpenLink(way);
    } else if (!way.empty()) {
      for (const std::string& button : Split(way, '/')) Tap(button);
    }
    this->player.WaitFor([] { return !PageManager::IsLoading(); }, 30);
    // A page may play its way in and tell the stories of its guide first, or play a production whose lines each wait
    // for a tap on its sheet (a tap while a line is still being written is let go by).
    int quiet = 0;
    for (int look = 0; quiet < QUIET_CHECKS; ++look) {
      if (look == MOST_LOOKS_IN) throw std::runtime_error(fmt::format("the page of the way {} never held still", way));
      this->player.Wait(CLOSE_SECONDS);
      if (StoryManager::IsShowRoot()) {
        ReadStory(this->player);
      } else if (this->player.CanTap(PRODUCTION_SHEET)) {
        this->player.Tap(PRODUCTION_SHEET);
      } else {
        ++quiet;
        continue;
      }
      quiet = 0;
    }
    page = PageManager::InstanceOrNull()->CurrentPageName();
  }

  // The visit's taps on its page, from which they begin again. A visit that never shows its popup fails.
  void Visit(const PopupVisit& visit) {
    pageShown = PageManager::GetCurrentPage();
    pageWasShown = static_cast<bool>(pageShown);
    std::set<std::string> seen;
    // A popup that asked the server first may show only as the next tap's button does, which closes it.
    noting = &seen;
    for (const std::string& button : Split(visit.taps, '/')) {
      Tap(button);
      NoteOpen(seen);
      AfterVisitTap(visit);
    }
    noting = nullptr;
    // What asks the server first (the store's list of products, say) shows a little later.
    for (float waited = 0; !seen.contains(visit.popup) && waited < POPUP_SHOW_SECONDS; waited += POPUP_LOOK_SECONDS) {
      this->player.Wait(POPUP_LOOK_SECONDS);
      NoteOpen(seen);
    }
    this->player.Wait(POPUP_SETTLE_SECONDS);
    NoteOpen(seen);
    AfterVisitTap(visit);
    if (!seen.contains(visit.popup)) {
      throw std::runtime_error(
          fmt::format("the taps {} did not open {}, but {}; on the screen: {}", visit.taps, visit.popup,
                      seen.empty() ? "no popup" : Join(", ", std::vector<std::string>(seen.begin(), seen.end())),
                      Join(" | ", this->player.VisibleTexts())));
    }
    CloseWhatIsOpen();
    // A decision may lead to another page, or to the title on a world that ends: the next visit begins on the page
    // again. One that the popup's page leaves by itself as it closes, as the store's backdrop does, is left first.
    this->player.WaitFor([] { return !PageManager::IsLoading(); }, 30);
    VisitEnded(visit);
    if (LeftThePage()) GoTo(visit.page);
  }

  // Lets so much time pass on both clocks, as "+day" does: what the home shows by itself on a new day is read through
  // as it next comes in.
  void LetTimePass(TimeSpan span) {
    isNewDay = true;
    this->SkipTime(span);
  }

  // Once each tap of a visit has been made, and once more when its popup has had the time to show.
  virtual void AfterVisitTap(const PopupVisit& /*visit*/) {}
  // Once a visit's taps are made and what they left open is closed, on the page they led to, before the visit's own is
  // reached again.
  virtual void VisitEnded(const PopupVisit& /*visit*/) {}

  // The visit's taps up to the one that shows its popup, each given a moment to show it, and the popup a moment to
  // settle, where it is left open: the taps after it choose and decide inside it. Gives false, having told why and
  // come back to the page, where the popup did not show: a world may hold it back for a moment, as the player's
  // dragon break stands only while none of theirs runs.
  bool OpenOnly(const PopupVisit& visit) {
    const auto waitForIt = [&](float seconds) {
      for (float waited = 0; !IsOpen(visit.popup) && waited < seconds; waited += POPUP_LOOK_SECONDS) {
        this->player.Wait(POPUP_LOOK_SECONDS);
      }
    };
    std::string why;
    try {
      for (const std::string& button : Split(visit.taps, '/')) {
        Tap(button);
        waitForIt(POPUP_SETTLE_SECONDS);
        if (IsOpen(visit.popup)) break;
      }
      waitForIt(POPUP_SHOW_SECONDS);
      if (IsOpen(visit.popup)) {
        this->player.Wait(POPUP_SETTLE_SECONDS);
        return true;
      }
      std::set<std::string> seen;
      NoteOpen(seen);
      why = seen.empty() ? "no popup" : Join(", ", std::vector<std::string>(seen.begin(), seen.end()));
    } catch (const std::runtime_error& failed) {
      why = failed.what();
    }
    std::cerr << fmt::format("the taps {} did not open {}, but {}; the page is reached again", visit.taps, visit.popup,
                             why)
              << std::endl;
    CloseWhatIsOpen();
    GoTo(visit.page);
    return false;
  }

  // Leaves the page as the visit's own taps and back keys would, and comes back to it if the popup led elsewhere.
  void CloseAndStay(const PopupVisit& visit) {
    CloseWhatIsOpen();
    // What the back key cannot close (the bot check, which stays until its text is typed) goes as it does on the way
    // home, so that the page it holds up comes in.
    if (PopupManager::IsPopupShowing()) PopupManager::DestroyAllPopup();
    this->player.WaitFor([] { return !PageManager::IsLoading(); }, 30);
    if (LeftThePage()) GoTo(visit.page);
  }

  // Whether the visits' page has gone: for another, or, the home, for itself come in again (the bingo board's way
  // home), which plays its way in again before its buttons take taps. Another page that comes in anew keeps what it
  // was left with (the growth page its base), which the way to it would not meet again.
  bool LeftThePage() const {
    return PageManager::IsLoading() || PageManager::InstanceOrNull()->CurrentPageName() != page ||
           (pageWasShown && !pageShown && PageManager::IsCurrentPage<HomeQuestPage>());
  }

  static bool IsOpen(const std::string& popup) {
    std::set<std::string> seen;
    NoteOpen(seen);
    return seen.contains(popup);
  }

  // The popups open now, by the last part of their names.
  static void NoteOpen(std::set<std::string>& seen) {
    for (const Ref<BasePopup>& shown : World::FindComponents<BasePopup>()) {
      const std::string& name = shown->Object()->Name();
      if (shown->ActiveInHierarchy()) seen.insert(name.substr(name.rfind('/') + 1));
    }
  }

 private:
  // A page that holds still for that many looks in a row has come in; it may take that many to tell its stories.
  static constexpr int QUIET_CHECKS = 6, MOST_LOOKS_IN = 400, MOST_BACK_KEYS = 8, NEW_DAY_LOOKS = 60;
  static constexpr std::string_view NEXT_DAY = "+day";
  // What a popup that the home shows by itself takes a tap on to go on: the login bonus's line, or the sheet behind
  // the special bonus's board.
  static constexpr std::array<const char*, 2> READ_ON = {"タップして次へ", "anniversarySkip"};
  // The sheet over a production that takes the taps between its lines.
  static constexpr char PRODUCTION_SHEET[] = "touchBlock";
  static constexpr float POPUP_SETTLE_SECONDS = 0.5f, POPUP_SHOW_SECONDS = 5, POPUP_LOOK_SECONDS = 0.1f,
                         CLOSE_SECONDS = 0.25f, MAY_LACK_SECONDS = 1, NEW_DAY_SHOWS_SECONDS = 5;
  // Longer than any break of the player's side runs.
  static constexpr float HELD_BACK_SECONDS = 120;

  // "link:" and a key of the link table, with its text after a "?", as a banner or a letter opens it.
  static void OpenLink(std::string_view way) {
    const std::size_t text = std::min(way.find('?'), way.size());
    PageLinkUtil::Open(
        IPageLink{std::string(way.substr(5, text - 5)), text < way.size() ? std::string(way.substr(text + 1)) : ""});
  }

  // A page's first visit may tell what it is for first, over the page. A button is named by its whole text, id or
  // name, never by a longer text that holds it (a line of a battle's log that names the button, say), unless a "*"
  // comes before it; an "@" after one names what it stands inside. A button after a "~" is only scrolled to, one
  // after a "?" is tapped if it is there (a view that the last visit left as it was), and "#2" after one takes the
  // second of its name; a "!" before a text is no tap but what the taps before it did, which the screen shows; a link
  // opens, as a banner would, what no button of the page does; and "+day" lets a day pass,
  // as what the server gives once a day is given again on the next. A button that a moment of the world holds back (the
  // player's dragon break, while a mate's runs) is waited for, in game time, so that a visit does the same whatever ran
  // before it. A field and a text after a "=" (a comment's field, say) is tapped and the text typed into it; "$" and a
  // label's id in place of the text types what the label says, and as a button taps the row that says it (the choice
  // that a picker's label shows, kept as it was).
  void Tap(std::string button) {
    if (button == NEXT_DAY) return LetTimePass(TimeSpan::FromDays(1));
    if (StoryManager::IsShowRoot()) ReadStory(this->player);
    if (button.starts_with("link:")) return OpenLink(button);
    if (button.starts_with('!')) return Shows(button.substr(1));
    const bool onlyScrolls = button.starts_with('~'), mayLack = button.starts_with('?');
    if (onlyScrolls || mayLack) button.erase(0, 1);
    if (const std::size_t at = button.find('='); at != std::string::npos) {
      if (noting) NoteOpen(*noting);
      const Target field = Target(button.substr(0, at)).Whole();
      if (mayLack) {
        this->player.WaitFor([] { return !BlockManager::IsBlock(); }, POPUP_SHOW_SECONDS);
        if (this->player.TapIfReached(field, MAY_LACK_SECONDS)) this->player.Type(TextToType(button.substr(at + 1)));
        return;
      }
      for (float waited = 0; field.Matches().empty() && waited < HELD_BACK_SECONDS; waited += CLOSE_SECONDS) {
        this->player.Wait(CLOSE_SECONDS);
      }
      return void(this->player.Type(field, TextToType(button.substr(at + 1))));
    }
    // The row of a choice that says what the label of that id says now: a picker opened and the choice it shows kept.
    if (button.starts_with('$')) {
      const std::size_t at = button.find('@');
      button = ChoiceShown(button.substr(1, at == std::string::npos ? at : at - 1)) +
               (at == std::string::npos ? "" : button.substr(at));
    }
    const bool partly = button.starts_with('*');
    if (partly) button.erase(0, 1);
    std::string within;
    if (const std::size_t at = button.find('@'); at != std::string::npos) {
      within = button.substr(at + 1);
      button.erase(at);
    }
    Target target(button);
    if (const std::size_t at = button.rfind('#'); at != std::string::npos) {
      target = Target(button.substr(0, at)).Nth(std::stoi(button.substr(at + 1)) - 1);
    }
    if (!within.empty()) target = target.In(within);
    if (!partly) target = target.Whole();
    // Named as the tap names it: a "*" button by a longer text that holds it too, which the whole text alone never
    // matched, so that each such tap waited out the whole while before it was made.
    for (float waited = 0; !onlyScrolls && !mayLack && target.Matches(partly).empty() && waited < HELD_BACK_SECONDS;
         waited += CLOSE_SECONDS) {
      this->player.Wait(CLOSE_SECONDS);
    }
    // What the last tap asked for comes first, and a window that has just opened takes a tap once it has stood a
    // moment.
    if (mayLack) {
      this->player.WaitFor([] { return !BlockManager::IsBlock(); }, POPUP_SHOW_SECONDS);
      if (noting) NoteOpen(*noting);
      return void(this->player.TapIfReached(target, MAY_LACK_SECONDS));
    }
    if (noting) NoteOpen(*noting);
    onlyScrolls ? this->player.ScrollTo(target) : this->player.Tap(target);
  }

  // What the taps before it did, as the screen shows it: a text, with "@" and what it stands inside after it, shown
  // within a moment. A visit whose taps did not do it fails.
  void Shows(const std::string& shown) {
    const std::size_t at = shown.find('@');
    Target target = Target(shown.substr(0, at)).Whole();
    if (at != std::string::npos) target = target.In(shown.substr(at + 1));
    for (float waited = 0; target.Matches().empty(); waited += CLOSE_SECONDS) {
      if (waited >= POPUP_SHOW_SECONDS) {
        throw std::runtime_error(fmt::format("the screen does not show {} once the taps before it are made; on it: {}",
                                             shown, Join(" | ", this->player.VisibleTexts())));
      }
      this->player.Wait(CLOSE_SECONDS);
    }
  }

  // The text after a field's "=": as it stands, or, after a "$", what the label of that id says (the text that a
  // check asks the player to copy).
  static std::string TextToType(const std::string& text) {
    if (!text.starts_with('$')) return text;
    for (const Ref<SceneObject>& shown : Target(text.substr(1)).Whole().Matches()) {
      if (const Ref<Label> label = shown->Get<Label>()) return std::string(label->Text());
    }
    throw std::runtime_error(fmt::format("no label {} shows a text to type", text.substr(1)));
  }

  // What the label of that id says in a popup (the choice that it shows), where the page under it may hold a label
  // of the same id.
  static std::string ChoiceShown(const std::string& id) {
    for (const Ref<SceneObject>& shown : Target(id).Whole().Matches()) {
      const Ref<Label> label = shown->Get<Label>();
      if (label && shown->GetInParent<BasePopup>()) return std::string(label->Text());
    }
    throw std::runtime_error(fmt::format("no label {} of a popup shows a choice", id));
  }

  // As a player would, with the back key: the dialogs that ask go, and the popups, front first.
  void CloseWhatIsOpen() {
    const auto isOpen = [] {
      return PopupManager::IsPopupShowing() || KsDialogManager::IsDialogShowing() || KsDialogManager::IsAlertShowing();
    };
    for (int tries = 0; tries < MOST_BACK_KEYS && isOpen(); ++tries) this->player.Back().Wait(CLOSE_SECONDS);
    this->player.Wait(CLOSE_SECONDS);
  }

  // The page that the visits begin on, by its name and as the visit being made found it.
  std::string page;
  Ref<BasePage> pageShown;
  bool pageWasShown = false;
  // Whether a day has passed since the home last came in.
  bool isNewDay = false;
  // The popups that the visit being made has shown, noted again before each of its taps.
  std::set<std::string>* noting = nullptr;
};

}  // namespace olvane
