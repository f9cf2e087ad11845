#include <cstdint>
#include <deque>
#include <limits>
#include <ranges>

#include "base/text.h"
#include "engine/controls/toggle.h"
#include "engine/input/touch_area.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/ks_log_manager.h"
#include "guildbattle/effect/battle_effect_stage.h"
#include "model/core/model_loader.h"
#include "platform/http.h"
#include "shell/dialogs/alert.h"
#include "shell/overlays/block_manager.h"
#include "shell/pages/base_page.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/base_popup.h"
#include "shell/tutorial/tutorial_manager.h"
#include "tests/resilience/device_values.h"
#include "tests/resilience/resilience_test.h"
#include "tests/support/bad_answer_rows.h"
#include "tests/support/field_journey_test.h"
#include "tests/support/logged_errors.h"
#include "tests/support/text_bounds.h"

namespace olvane {
namespace {

// Right to left marks, a bell, a colour escape, an unpaired surrogate as UTF-8 would carry it, an emoji beyond the
// basic plane, the label's own colour markup, a line break and a word of ten thousand letters.
const std::string TYPED_MARKUP = "[FF0000]\u8D64[-]";
const std::string STRANGE_TEXT =
    "\u202E\u200F\u540D\x07\x1B[31m\xED\xA0\x80\U0001F600" + TYPED_MARKUP + "\n" + std::string(10000, 'W');
// As a player reads it: each character drawn as nothing (the marks, the bell, the escape, each byte of the surrogate)
// marked, and the markup as its brackets.
const std::string STRANGE_TEXT_SHOWN = "〓〓\u540D〓〓[31m〓〓〓\U0001F600" + TYPED_MARKUP;

// The right keys of an answer, whose bytes end deep inside them, in the middle of a table's first row: as a body cut
// short behind a transfer that says it came whole.
const std::string GARBLED_ANSWER("\x82\xa4_now\xce\x65\x00\x00\x00\xa8_reloads\x81\xa5users\x93\x02\xa2id", 32);

bool IsPage(std::string_view path) { return path.starts_with("web/") || path.ends_with(".html"); }
// A page itself, not a picture or a style sheet that it shows.
bool IsPageItself(std::string_view path) {
  const std::string_view name = path.substr(path.rfind('/') + 1);
  return IsPage(path) && (name.find('.') == name.npos || name.ends_with(".html"));
}

// Those after which a page has not loaded.
bool LeavesNoPage(Mishap mishap) {
  return mishap == Mishap::Dropped || mishap == Mishap::TimeOut || mishap == Mishap::Status500 ||
         mishap == Mishap::CutBody;
}

// The mishaps after which the request has not been done: its transfer failed, or the server refused it. An answer that
// comes whole without errors is a success as far as the game can tell, however little it holds; a page, one that
// comes at all.
bool Fails(std::string_view path, Mishap mishap) {
  if (IsPage(path)) return LeavesNoPage(mishap);
  return mishap == Mishap::Refused || mishap == Mishap::TimeOut || mishap == Mishap::Status500 ||
         mishap == Mishap::CutBody || mishap == Mishap::Errors || mishap == Mishap::Garbled;
}

// The failures whose handler ran before the answer was lost (it came late, or was cut): the server has done the
// request, and its own pushes tell so.
bool IsDoneByTheServer(Mishap mishap) { return mishap == Mishap::TimeOut || mishap == Mishap::CutBody; }

// The choices of the player that the device keeps for the next time.
DeviceValues ChosenOnTheDevice() {
  DeviceValues chosen = KeptOnTheDevice();
  std::erase_if(chosen, [](const auto& each) { return !IsChosenOnAScreen(each.first); });
  return chosen;
}

// What a success of the struck request would have produced, from the moment it leaves until the game sends another
// request, which may bring it rightly: a record table replaced, a text that the server's answer would have said, and
// what the row names as shown only by a success. A failure must produce none of it.
class SuccessWatch {
 public:
  // Before each frame until the request is made: what shows before it does not count, even where the game shows it
  // in the frame that makes the request.
  void Note(Player& player, const Errand& errand, const std::string& path, std::size_t requestsSoFar) {
    figures = TextsShown();
    movingNames.clear();
    for (const auto& [name, why] : errand.moving) movingNames.emplace_back(name);
    closingNames.clear();
    for (const auto& [name, why] : errand.closes) closingNames.emplace_back(name);
    keptChoices.clear();
    for (const auto& [name, why] : errand.keepsChoices) keptChoices.emplace_back(name);
    toldAsDone.clear();
    for (const auto& [sent, why] : errand.sentAsDoneIsTold) {
      if (sent != path) continue;
      for (const auto& [done, texts] : errand.success) {
        if (done != path) toldAsDone.insert(toldAsDone.end(), texts.begin(), texts.end());
      }
    }
    std::erase_if(figures, [&](const Shown& shown) { return IsMoving(shown); });
    faces = FacesShown();
    std::erase_if(faces, [&](const Face& face) { return IsMoving(face.path, face.object->Name()); });
    textsAtNote = player.VisibleTexts();
    // As the player's last touch came in, before the game took it: a text that says it was done and shows after it,
    // before any answer could, is no earlier success's, though the request may leave a frame or two later.
    if (player.Inputs() != inputsAtNote) {
      inputsAtNote = player.Inputs();
      textsAtTouch = textsAtNote;
      chosenAtTouch = ChosenOnTheDevice();
      requestsAtTouch = requestsSoFar;
      told->clear();
    }
    // A window's message that the failure's own replaces in the same frame was still put before the player, even in
    // the frame that makes the request.
    if (!isListening) {
      isListening = true;
      Alert::Shown().Add([told = told](const std::string& message) { told->push_back(message); });
    }
    absent.clear();
    for (const auto& [shown, targets] : errand.success) {
      if (shown != path) continue;
      for (const char* target : targets) {
        if (!player.CanSee(target)) absent.emplace_back(target);
      }
    }
  }

  // As the request leaves, before the frame in which it does. Only an answer replaces tables of records by rule; a
  // table that is first read, or the stored ones read again at the title, are not a success.
  void Begin(const Player& player, std::size_t requestsSoFar) {
    watched = absent;
    shownFigures = figures;
    shownFaces = faces;
    textsAtBegin = inputsAtNote == player.Inputs() ? textsAtTouch : textsAtNote;
    // Another request answered since the touch may rightly have kept a choice (the start's first look at each
    // notification switch stores its default before home is asked for): the choices then stand as this one leaves.
    const bool isTheTouchsOwn = inputsAtNote == player.Inputs() && requestsSoFar == requestsAtTouch;
    chosenAtBegin = isTheTouchsOwn ? chosenAtTouch : ChosenOnTheDevice();
    looksAtChoices = 0;
    inputsAtNote = -1;
    inputsAtBegin = player.Inputs();
    askedUntil = -1e9;
    dialogsAtBegin = World::FindComponents<Alert>();
    pageAtBegin = PageManager::InstanceOrNull() ? PageManager::GetCurrentPage() : nullptr;
    pagesAtBegin = World::FindComponents<BasePage>();
    standing.clear();
    hasToldTheFailure = false;
    stagedAtBegin = Staged();
    isWatching = true;
    // Held by the handler too, which the event keeps until the run ends.
    ModelLoader::Reloaded().Add([replaced = replaced](const std::vector<std::string>& tables) {
      replaced->insert(replaced->end(), tables.begin(), tables.end());
    });
  }

  // The texts that the server's answer said, or would have said, once the server has made it.
  void Learn(const server::Row& answer) {
    if (hasLearned) return;
    hasLearned = true;
    if (const server::Value& messages = answer["_messages"]; !messages.IsNull()) {
      for (const server::Value& message : messages.Items()) said.push_back(message.Text());
    }
    if (const server::Value& reloads = answer["_reloads"]; !reloads.IsNull()) {
      for (const auto& [table, rows] : reloads.Fields().Columns()) reloaded.push_back(table);
    }
  }

  // After a frame in which the game sent no other request.
  void Look(Player& player, const std::string& path, Mishap mishap, bool isQuiet) {
    if (!isWatching) return;
    for (const std::string& table : std::exchange(*replaced, {})) {
      ADD_FAILURE() << path << " " << EnumName(mishap) << " replaced the table " << table
                    << ", as only a success would";
    }
    // Until the player touches the screen again, which may rightly change what it shows.
    // A touch or a key that answers a dialog that the failure brought (its way to close, to try again) is no touch
    // on the screen: what only a success would do may not follow it either.
    if (player.Inputs() != inputsAtBegin && wasAskingOfTheFailure) inputsAtBegin = player.Inputs();
    wasAskingOfTheFailure = std::ranges::any_of(World::FindComponents<Alert>(), [&](const Ref<Alert>& dialog) {
      return dialog->ActiveInHierarchy() && std::ranges::find(dialogsAtBegin, dialog) == dialogsAtBegin.end();
    });
    if (wasAskingOfTheFailure) askedUntil = Clock::Time();
    if (player.Inputs() != inputsAtBegin) {
      shownFigures.clear();
      shownFaces.clear();
      textsAtBegin.clear();
      stagedAtBegin.reset();
      standing.clear();
      told->clear();
      chosenAtBegin.reset();
    }
    ExpectTheChoicesStand(path, mishap, isQuiet);
    ExpectTheWindowsStand(path, mishap);
    ExpectNothingIsStaged(path, mishap);
    // A page that the game leaves, as a failure may send the player elsewhere by rule, takes its labels with it.
    const Ref<BasePage> current = PageManager::InstanceOrNull() ? PageManager::GetCurrentPage() : nullptr;
    if (PageManager::IsLoading() || !current) {
      std::erase_if(shownFigures, [](const Shown& shown) { return shown.isOnPage; });
    }
    std::erase_if(shownFigures, [&](const Shown& shown) { return shown.isOnPage && shown.root != current->Object(); });
    if (PageManager::IsLoading() || !current) std::erase_if(shownFaces, [](const Face& face) { return face.isOnPage; });
    std::erase_if(shownFaces, [&](const Face& face) { return face.isOnPage && face.root != current->Object(); });
    if (isQuiet) ExpectTheFacesStand(path, mishap);
    for (Shown& shown : shownFigures) {
      // A label that its page or popup still holds, hidden or gone, has vanished; one whose page or popup has gone
      // went with the screen that the game left.
      if (!shown.root || !shown.root->ActiveInHierarchy() || shown.isTold) continue;
      if (!shown.label || !shown.label->ActiveInHierarchy()) {
        ADD_FAILURE() << path << " " << EnumName(mishap) << " hid " << shown.path << " (\"" << shown.text
                      << "\"), as only a success would";
        shown.isTold = true;
        continue;
      }
      // A balloon that types its words out grows letter by letter, whatever the answer.
      if (const std::string now = shown.label->PlainText(); now != shown.text && !now.starts_with(shown.text)) {
        ADD_FAILURE() << path << " " << EnumName(mishap) << " changed " << shown.path << " from \"" << shown.text
                      << "\" to \"" << now << "\", as only a success would";
        shown.text = now;
      }
    }
    ExpectNoRowAppears(path, mishap);
    std::vector<std::string> saying = TextsSaid(player);
    saying.insert(saying.end(), told->begin(), told->end());
    ExpectNothingSaysItWasDone(saying, path, mishap);
    ExpectNoPageOfTheSuccessIsBuilt(path, mishap);
    for (const std::vector<std::string>* texts : {&said, &watched}) {
      for (const std::string& text : *texts) {
        if (IsPageName(text)) continue;
        const bool isSaid = std::ranges::any_of(saying, [&](const std::string& each) { return each == text; });
        if ((!isSaid && !player.CanSee(text)) || std::ranges::find(seen, text) != seen.end()) continue;
        ADD_FAILURE() << path << " " << EnumName(mishap) << " showed \"" << text << "\", as only a success would";
        seen.push_back(text);
      }
    }
  }

  void Stop() { isWatching = false; }

  // A page that the row names among what only a success shows ("Prefab/Page/…", which the success leads to) is not
  // built after a failure: a refusal that goes on to it anyway opens it on the refusal as its answer, which it can
  // only turn away from.
  static bool IsPageName(std::string_view target) { return target.starts_with("Prefab/Page/"); }
  void ExpectNoPageOfTheSuccessIsBuilt(const std::string& path, Mishap mishap) {
    for (const Ref<BasePage>& page : World::FindComponents<BasePage>()) {
      if (std::ranges::find(pagesAtBegin, page) != pagesAtBegin.end()) continue;
      const std::string& name = page->Object()->Name();
      if (std::ranges::none_of(watched,
                               [&](const std::string& target) { return IsPageName(target) && target == name; }))
        continue;
      if (std::ranges::find(seen, name) != seen.end()) continue;
      ADD_FAILURE() << path << " " << EnumName(mishap) << " built the page " << name << ", as only a success would";
      seen.push_back(name);
    }
  }

  // A choice that the device keeps, as it stood at the player's touch that sent the request, stands until the next
  // touch: a failure that moves it (the skill order of a deck copied onto another) keeps what only a success would. The
  // device is read on one quiet look of every few.
  void ExpectTheChoicesStand(const std::string& path, Mishap mishap, bool isQuiet) {
    if (!chosenAtBegin || !isQuiet || looksAtChoices++ % LOOKS_BETWEEN_CHOICES != 0) return;
    DeviceValues now = ChosenOnTheDevice();
    // A choice that the touch keeps whatever the answer counts as it stands now.
    for (const auto& [key, value] : now) {
      const std::string_view name = std::string_view(key).substr(key.find(' ') + 1);
      if (std::ranges::any_of(keptChoices, [&](const std::string& kept) { return name.starts_with(kept); })) {
        (*chosenAtBegin)[key] = value;
      }
    }
    for (const auto& [key, was] : *chosenAtBegin) {
      if (!now.contains(key)) {
        ADD_FAILURE() << path << " " << EnumName(mishap) << " took the choice " << key
                      << " off the device, as only a success would";
      }
    }
    for (const auto& [key, value] : now) {
      const auto was = chosenAtBegin->find(key);
      if (was != chosenAtBegin->end() && was->second == value) continue;
      ADD_FAILURE() << path << " " << EnumName(mishap)
                    << (was == chosenAtBegin->end() ? " put the choice " : " moved the choice ") << key
                    << " on the device, as only a success would";
    }
    chosenAtBegin = std::move(now);
  }

  // Whether `window` is one that a failure of the request closes by rule, by a name that its path holds.
  bool IsClosing(const SceneObject& window) const {
    const std::string where = window.Path();
    return std::ranges::any_of(closingNames, [&](const std::string& name) { return where.find(name) != where.npos; });
  }

  // A window that showed its texts as the request left and still stood as the dialog that tells of the failure came
  // up stays once that dialog is answered: a failure that takes it away then closes it as only a success would. A
  // page that the game leaves takes its windows with it.
  void ExpectTheWindowsStand(const std::string& path, Mishap mishap) {
    if (!Fails(path, mishap)) return;
    if (wasAskingOfTheFailure && !hasToldTheFailure) {
      hasToldTheFailure = true;
      for (const Shown& shown : shownFigures) {
        if (shown.isOnPage || !shown.root || !shown.root->ActiveInHierarchy()) continue;
        if (IsClosing(*shown.root)) continue;
        if (std::ranges::find(standing, shown.root) == standing.end()) standing.push_back(shown.root);
      }
    }
    const Ref<BasePage> current = PageManager::InstanceOrNull() ? PageManager::GetCurrentPage() : nullptr;
    if (PageManager::IsLoading() || current != pageAtBegin) return standing.clear();
    for (auto window = standing.begin(); window != standing.end();) {
      if (*window && (*window)->ActiveInHierarchy()) {
        ++window;
        continue;
      }
      ADD_FAILURE() << path << " " << EnumName(mishap) << " closed a window that stood as its failure was told"
                    << (*window ? " (" + (*window)->Path() + ")" : std::string()) << ", as only a success would";
      window = standing.erase(window);
    }
  }

  // A push that tells of the request's own deed, which the server did though its answer was lost, is the world's
  // word: while the screen follows it, what it shows is taken again as it stands.
  void HearTheServersWord() {
    if (!isWatching) return;
    standing.clear();
    shownFigures = TextsShown();
    std::erase_if(shownFigures, [&](const Shown& shown) { return IsMoving(shown); });
    shownFaces = FacesShown();
    std::erase_if(shownFaces, [&](const Face& face) { return IsMoving(face.path, face.object->Name()); });
  }

  // A control as the page or a popup shows it: the picture on its face, whether it takes taps, and a switch's side.
  struct Face {
    Ref<Button> button;
    Ref<SceneObject> object;
    Ref<SceneObject> root;
    std::string path;
    std::string sprite;
    bool isInteractable = true;
    bool isOn = false;
    bool isOnPage = false;
    bool isTold = false;
  };
  static std::vector<Face> FacesShown() {
    std::vector<Face> shown;
    const Ref<BasePage> page = PageManager::InstanceOrNull() ? PageManager::GetCurrentPage() : nullptr;
    const std::vector<Ref<BasePopup>> popups = World::FindComponents<BasePopup>();
    for (const Ref<Button>& button : World::FindComponents<Button>()) {
      if (!button->ActiveInHierarchy()) continue;
      const Ref<SceneObject> object = button->Object();
      Ref<SceneObject> root = page && object->IsWithin(*page->Object()) ? page->Object() : nullptr;
      for (const Ref<BasePopup>& popup : popups) {
        if (popup->ActiveInHierarchy() && object->IsWithin(*popup->Object())) root = popup->Object();
      }
      if (!root) continue;
      const Ref<Sprite> sprite = object->Get<Sprite>();
      const Ref<Toggle> toggle = object->Get<Toggle>();
      shown.push_back({button, object, root, object->Path(), sprite ? sprite->SpriteName() : std::string(),
                       button->Interactable(), toggle && toggle->IsOn(), page && root == page->Object()});
    }
    return shown;
  }
  static Face FaceNow(const Face& was) {
    Face now = was;
    const Ref<Sprite> sprite = was.object->Get<Sprite>();
    const Ref<Toggle> toggle = was.object->Get<Toggle>();
    now.sprite = sprite ? sprite->SpriteName() : std::string();
    now.isInteractable = was.button->Interactable();
    now.isOn = toggle && toggle->IsOn();
    return now;
  }

  // Once the game has settled on the failure, each control that showed as the request left shows as it did then: a
  // switch turned, a star put out or a button left dead before the player touches the screen again says that the
  // request was done. A control may rightly change while its request is on its way (greyed, so that it is not sent
  // twice); only what the failure leaves counts. A window that the failure closes by rule (`closes`) may keep its
  // controls dead behind the failure's dialog and while it goes after it, but not once it has had time to go.
  void ExpectTheFacesStand(const std::string& path, Mishap mishap) {
    for (Face& was : shownFaces) {
      if (was.isTold || !was.button || !was.object || !was.root || !was.root->ActiveInHierarchy() ||
          !was.object->ActiveInHierarchy() || (IsClosing(*was.root) && Clock::Time() - askedUntil < GOING_SECONDS)) {
        continue;
      }
      const Face now = FaceNow(was);
      std::string change;
      if (now.sprite != was.sprite) change = "turned its face from \"" + was.sprite + "\" to \"" + now.sprite + "\"";
      if (now.isOn != was.isOn) change = now.isOn ? "switched it on" : "switched it off";
      if (was.isInteractable && !now.isInteractable) change = "left it taking no taps";
      if (change.empty()) continue;
      ADD_FAILURE() << path << " " << EnumName(mishap) << " " << change << " (" << was.path
                    << "), as only a success would";
      was.isTold = true;
    }
  }

  // A label that the page or a popup shows, and that page or popup.
  struct Shown {
    Ref<Label> label;
    Ref<SceneObject> root;
    std::string path;
    std::string text;
    // Whether its page had ended its start as the request left: one that had not may still add rows.
    bool isBuilt = true;
    // Whether it lies on the page rather than in a popup.
    bool isOnPage = false;
    bool isTold = false;
  };

  // What the page and its popups show, texts and figures (counts, amounts and prices), and the rows that hold them,
  // which a failure leaves as they were. A time counts down whatever the answer, and the header's gauges fill with it.
  static std::vector<Shown> TextsShown() {
    std::vector<Shown> shown;
    const Ref<BasePage> page = PageManager::InstanceOrNull() ? PageManager::GetCurrentPage() : nullptr;
    const std::vector<Ref<BasePopup>> popups = World::FindComponents<BasePopup>();
    for (const Ref<Label>& label : World::FindComponents<Label>()) {
      if (!label->ActiveInHierarchy()) continue;
      const SceneObject& object = *label->Object();
      Ref<SceneObject> root = page && object.IsWithin(*page->Object()) ? page->Object() : nullptr;
      for (const Ref<BasePopup>& popup : popups) {
        if (popup->ActiveInHierarchy() && object.IsWithin(*popup->Object())) root = popup->Object();
      }
      std::string text = label->PlainText();
      // A page that is still building its rows when the request leaves adds them whatever the answer.
      const bool isBuilt = !page || root != page->Object() || page->FinishedAfterInit();
      const bool isOnPage = page && root == page->Object();
      if (root && IsSteady(text)) shown.push_back({label, root, object.Path(), std::move(text), isBuilt, isOnPage});
    }
    return shown;
  }
  static bool IsSteady(std::string_view text) {
    if (text.empty()) return false;
    for (const std::string_view time : {":", "秒", "分", "時間", "日", "/"}) {
      if (text.find(time) != std::string_view::npos) return false;
    }
    return true;
  }

  // A label that the row names as moving, by its name or the name of an object that holds it, or one of a list that
  // the other players fill as they act.
  bool IsMoving(const Shown& shown) const { return IsMoving(shown.path, shown.label->Object()->Name()); }
  bool IsMoving(const std::string& path, std::string_view objectName) const {
    const auto isOn = [&](std::string_view name) {
      return objectName == name || path.find("/" + std::string(name) + "/") != std::string::npos;
    };
    return std::ranges::any_of(movingNames, isOn) || std::ranges::any_of(LIVE_LISTS, isOn);
  }
  // The battle's log and the label that measures its lines, its clock, and the balloons of the players' moves.
  static constexpr std::string_view LIVE_LISTS[] = {"BattleLogTable", "CalcMessageHeightLabel", "TimesRoot",
                                                    "BalloonBack(Clone)"};

  // A label that a page or popup watched since the request left shows where it showed none, as a row that a success
  // adds to a list.
  void ExpectNoRowAppears(const std::string& path, Mishap mishap) {
    if (shownFigures.empty()) return;
    for (const Shown& now : TextsShown()) {
      const bool isWatchedRoot =
          std::ranges::any_of(shownFigures, [&](const Shown& was) { return was.root == now.root && was.isBuilt; });
      const bool wasShown = std::ranges::any_of(shownFigures, [&](const Shown& was) { return was.label == now.label; });
      if (!isWatchedRoot || wasShown || IsMoving(now) || std::ranges::find(appeared, now.path) != appeared.end()) {
        continue;
      }
      ADD_FAILURE() << path << " " << EnumName(mishap) << " showed " << now.path << " (\"" << now.text
                    << "\"), which was not there as the request left";
      appeared.push_back(now.path);
    }
  }

  // A text that says an act was done ("除名しました。", "救援を送りました。"), which a failure may not show until the
  // player touches the screen again, beside those that tell of an error, of what could not be done, or of how things
  // stand.
  void ExpectNothingSaysItWasDone(const std::vector<std::string>& saying, const std::string& path, Mishap mishap) {
    if (textsAtBegin.empty()) return;
    for (const std::string& text : saying) {
      if (text.find("ました") == std::string::npos) continue;
      if (std::ranges::any_of(NOT_DONE, [&](std::string_view word) { return text.find(word) != text.npos; })) continue;
      if (std::ranges::find(textsAtBegin, text) != textsAtBegin.end() || std::ranges::find(seen, text) != seen.end()) {
        continue;
      }
      if (std::ranges::any_of(toldAsDone, [&](std::string_view done) { return text.starts_with(done); })) continue;
      ADD_FAILURE() << path << " " << EnumName(mishap) << " showed \"" << text << "\", which says it was done";
      seen.push_back(text);
    }
  }
  // What the screen shows, and what a dialog says from the frame it opens: one closed by a key before it has faded in
  // has still said it.
  static std::vector<std::string> TextsSaid(const Player& player) {
    std::vector<std::string> texts = player.VisibleTexts();
    for (const Ref<Alert>& dialog : World::FindComponents<Alert>()) {
      if (!dialog->ActiveInHierarchy()) continue;
      for (const Ref<Label>& label : dialog->Object()->GetAllInChildren<Label>()) {
        if (label->ActiveInHierarchy() && !label->Text().empty()) texts.push_back(label->PlainText());
      }
    }
    return texts;
  }
  // What a live battle's stage plays: whether an action runs on it, and each preparation or picture that it holds.
  struct Stage {
    bool isActionPlaying = false;
    std::vector<Ref<SceneObject>> pictures;
  };
  static Stage Staged() {
    Stage staged;
    for (const Ref<BattleEffectStage>& stage : World::FindComponents<BattleEffectStage>()) {
      if (!stage->ActiveInHierarchy()) continue;
      staged.isActionPlaying = staged.isActionPlaying || stage->IsActionPlaying();
      // A dragon break's preparation stands on the stage itself; the pictures of a skill, of its damage and of its
      // buffs in the roots over the page.
      std::vector<Ref<SceneObject>> roots{stage->Object()};
      for (const char* id : {"UIEffectRoot", "UISkillEffectRoot", "UIBuffEffectRoot"}) {
        if (const Ref<SceneObject> root = stage->Object()->FindById(id)) roots.push_back(root);
      }
      for (const Ref<SceneObject>& root : roots) {
        for (const Ref<SceneObject>& picture : root->Children()) {
          if (picture->ActiveSelf()) staged.pictures.push_back(picture);
        }
      }
    }
    return staged;
  }
  // An action's presentation, or a dragon break's preparation, that the stage begins after the request left and
  // before the player touches the screen again: only a success plays it, as the other players stand still.
  void ExpectNothingIsStaged(const std::string& path, Mishap mishap) {
    if (!stagedAtBegin) return;
    const Stage now = Staged();
    if (now.isActionPlaying && !stagedAtBegin->isActionPlaying && !hasToldOfTheStage) {
      ADD_FAILURE() << path << " " << EnumName(mishap)
                    << " began an action on the battle's stage, as only a success would";
      hasToldOfTheStage = true;
    }
    for (const Ref<SceneObject>& picture : now.pictures) {
      if (std::ranges::find(stagedAtBegin->pictures, picture) != stagedAtBegin->pictures.end()) continue;
      const std::string where = picture->Path();
      if (std::ranges::find(appeared, where) != appeared.end()) continue;
      ADD_FAILURE() << path << " " << EnumName(mishap) << " played " << where
                    << " on the battle's stage, as only a success would";
      appeared.push_back(where);
    }
  }
  static constexpr std::string_view NOT_DONE[] = {"エラー", "失敗", "終了", "逃亡", "お待たせ", "発生", "ませんでした"};
  bool HasLearned() const { return hasLearned; }
  // Whether the success of the request produces anything that the watch looks for.
  bool KnowsAny() const { return !said.empty() || !reloaded.empty() || !watched.empty(); }

 private:
  bool isWatching = false;
  bool hasLearned = false;
  std::shared_ptr<std::vector<std::string>> replaced = std::make_shared<std::vector<std::string>>();
  // Every message a window was given since the player's touch that sent the request, until the next touch.
  std::shared_ptr<std::vector<std::string>> told = std::make_shared<std::vector<std::string>>();
  bool isListening = false;
  std::vector<std::string> said;
  std::vector<std::string> reloaded;
  std::vector<std::string> absent;
  std::vector<std::string> watched;
  std::vector<std::string> seen;
  std::vector<Shown> figures;
  std::vector<Shown> shownFigures;
  std::vector<Face> faces;
  std::vector<Face> shownFaces;
  std::vector<std::string> textsAtNote;
  std::vector<std::string> textsAtTouch;
  int inputsAtNote = -1;
  // How many requests, polls of the push channel aside, the server had been sent at the touch.
  std::size_t requestsAtTouch = 0;
  std::vector<std::string> movingNames;
  std::vector<std::string> closingNames;
  std::vector<std::string> keptChoices;
  // What the success of an earlier request of the errand tells, which shows as this one leaves.
  std::vector<std::string> toldAsDone;
  std::vector<std::string> appeared;
  // What showed as the player last touched the screen before the request left, which a text that says it was done
  // may have been, until the player touches it again.
  std::vector<std::string> textsAtBegin;
  int inputsAtBegin = 0;
  std::vector<Ref<Alert>> dialogsAtBegin;
  bool wasAskingOfTheFailure = false;
  // The last look at which the failure's dialog stood.
  double askedUntil = -1e9;
  // How long a window that the failure closes once its dialog is answered may take to go, its controls dead.
  static constexpr double GOING_SECONDS = 0.5;
  Ref<BasePage> pageAtBegin;
  // The pages built as the request left, shown or kept aside.
  std::vector<Ref<BasePage>> pagesAtBegin;
  // The windows that stood as the failure was told, and whether it has been.
  std::vector<Ref<SceneObject>> standing;
  bool hasToldTheFailure = false;
  std::optional<Stage> stagedAtBegin;
  bool hasToldOfTheStage = false;
  // The player's choices that the device kept at the last touch, and as the request left.
  DeviceValues chosenAtTouch;
  std::optional<DeviceValues> chosenAtBegin;
  int looksAtChoices = 0;
  static constexpr int LOOKS_BETWEEN_CHOICES = 10;
};

// The requests of answers as the game hands them to its transfers, the newest few, so that one refused before it
// reached the server can still be put to the server as it was.
class RecordingHttp final : public HttpClient {
 public:
  static constexpr std::size_t KEPT = 16;
  using Started = std::deque<HttpRequest>;

  explicit RecordingHttp(std::shared_ptr<Started> started) : inner(Desktop()), started(std::move(started)) {}

  std::shared_ptr<HttpTransfer> Start(HttpRequest request) override {
    if (request.kind == HttpKind::Answer) {
      started->push_back(request);
      if (started->size() > KEPT) started->pop_front();
    }
    return inner->Start(std::move(request));
  }
  void Poll() override { inner->Poll(); }
  int InFlight() const override { return inner->InFlight(); }
  void WaitForProgress(std::chrono::milliseconds limit) override { inner->WaitForProgress(limit); }

 private:
  std::unique_ptr<HttpClient> inner;
  std::shared_ptr<Started> started;
};

// The newest request of that path among those started, as the server would have received it.
std::optional<server::Call> CallOf(const RecordingHttp::Started& started, const std::string& path) {
  for (const HttpRequest& request : started | std::views::reverse) {
    const std::size_t host = request.url.find("://");
    const std::size_t slash = request.url.find('/', host == std::string::npos ? 0 : host + 3);
    if (slash == std::string::npos) continue;
    server::Call call = server::Call::Parse(request.form ? "POST" : "GET", request.url.substr(slash), "");
    if (call.path != path) continue;
    if (request.form) call.form.assign(request.form->begin(), request.form->end());
    return call;
  }
  return std::nullopt;
}

struct Case {
  const Errand* errand;
  std::string path;
  Mishap mishap;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.path << " " << EnumName(c.mishap); }

// The mishaps of a request in the short form: one drawn from its name, so that a row added anywhere leaves the mishap
// of every other as it was; and where that one is an answer that the game takes for a success, one of those that end
// in the screen's error handling as well, drawn the same way, so that a failure that says it was done
// (「除名しました。」) fails the short form too.
std::vector<Mishap> ShortFormMishaps(const std::string& path, const std::string& label) {
  // FNV-1a, which gives the same on every machine.
  std::uint32_t hash = 2166136261u;
  for (const char c : path + "|" + label) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  if (IsPage(path)) return {PAGE_MISHAPS[hash % PAGE_MISHAPS.size()]};
  const Mishap drawn = DRAWN_ANSWER_MISHAPS[hash % DRAWN_ANSWER_MISHAPS.size()];
  if (Fails(path, drawn)) return {drawn};
  return {drawn, DRAWN_FAILURES[hash % DRAWN_FAILURES.size()]};
}

// The request whose garbled answer the short form plays: the one whose answer opens a screen, or else the errand's
// last, which its steps lead to, as a battle's attack or a summon; none for an errand of pages.
const char* GarbledInTheShortForm(const Errand& errand) {
  if (*errand.unreadable) return errand.unreadable;
  for (const std::string& path : errand.paths | std::views::reverse) {
    if (!IsPage(path) && !path.starts_with("sub/")) return path.c_str();
  }
  return "";
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const Errand& errand : AllErrands()) {
    for (const std::string& path : errand.paths) {
      const std::vector<Mishap>& mishaps = IsPage(path) ? PAGE_MISHAPS : ANSWER_MISHAPS;
      for (const Mishap mishap : IsFullRun() ? mishaps : ShortFormMishaps(path, errand.label)) {
        cases.push_back({&errand, path, mishap});
      }
    }
    if (*errand.unreadable && !IsFullRun()) cases.push_back({&errand, errand.unreadable, Mishap::FarNumbers});
    if (const char* garbled = GarbledInTheShortForm(errand); *garbled && !IsFullRun()) {
      cases.push_back({&errand, garbled, Mishap::Garbled});
    }
    if (*errand.writtenByOthers && !IsFullRun()) {
      cases.push_back({&errand, errand.writtenByOthers, Mishap::StrangeTexts});
    }
    // And the errand played whole, each of its answers as the server gives it, again with a row of each of its lists
    // named twice, and with the pushes late.
    cases.push_back({&errand, errand.paths.front(), Mishap::Succeeds});
    if (const auto answered = std::ranges::find_if(errand.paths, [](const std::string& path) { return !IsPage(path); });
        answered != errand.paths.end()) {
      cases.push_back({&errand, *answered, Mishap::Repeated});
      cases.push_back({&errand, *answered, Mishap::Emptied});
    }
    if (*errand.racesPushes) {
      cases.push_back({&errand, errand.racesPushes, Mishap::LatePushes});
      cases.push_back({&errand, errand.racesPushes, Mishap::LateAnswer});
    }
  }
  return cases;
}

class BadAnswersJourney : public ResilienceTest, public testing::WithParamInterface<Case> {
 protected:
  BadAnswersJourney() : ResilienceTest(GetParam().errand->scenario) { checksDrawnFigures = false; }

  // Leaves the errand's steps, which know nothing of the mishap.
  struct Struck {};

  void Arm() {
    const auto& [errand, path, mishap] = GetParam();
    server.ClearLog();
    isArmed = true;
    // The answer may be taken in within the frame that sends the request.
    linesAtArming = LoggedLines().size();
    switch (mishap) {
      case Mishap::Refused: break;
      case Mishap::TimeOut: server.Next(path).Delay(40); break;
      case Mishap::Status500: server.Next(path).Status(500); break;
      case Mishap::CutBody: server.Next(path).Cut(); break;
      case Mishap::Errors: server.Next(path).Errors("ただいま混み合っています。"); break;
      case Mishap::EmptyMap: server.Next(path).Body("\x80"); break;
      case Mishap::WrongTypes: server.Next(path).Mistype(); break;
      case Mishap::Emptied: server.Next(path).Lengthen(0); break;
      case Mishap::FarNumbers: server.Next(path).Extremes(std::numeric_limits<std::int64_t>::max()); break;
      case Mishap::StrangeTexts:
        // Every other player's texts in the world, which this answer, the pushes, the pages and later answers bring,
        // as the stand-in tells of them by every road.
        server.MakeStrangers(STRANGE_TEXT);
        break;
      case Mishap::Dropped: server.Next(path).Drop(); break;
      case Mishap::Slow: server.Next(path).Delay(8); break;
      case Mishap::EmptyPage: server.Next(path).Body(""); break;
      case Mishap::Garbled:
        // A page's bytes spoiled on the way; an answer whose handler never ran, so that the errand can be played again.
        if (IsPage(path)) {
          server.Next(path).Garble();
        } else {
          server.Next(path).Body(GARBLED_ANSWER);
        }
        break;
      case Mishap::Succeeds: break;
      case Mishap::Repeated:
        // Every answer of the errand, and every push on its way, from here on.
        for (const std::string& each : errand->paths) {
          if (!IsPage(each)) server.Always(each).Repeat();
        }
        server.Always("sub/*").Repeat();
        break;
      case Mishap::LatePushes:
        // A screen that learns from the answer's own push has them at once, and the older ones after them.
        server.Next(path).HoldPushes(OLDER_PUSHES_AFTER,
                                     errand->learnsByItsPush ? -OLDER_PUSHES_AFTER : OWN_PUSHES_LATER);
        break;
      case Mishap::LateAnswer: server.Next(path).AnswerAfterNewerPushes(2); break;
    }
  }

  // A transfer that has been started leaves the client only in the next frame.
  void RunFrame() override {
    const auto& [errand, path, mishap] = GetParam();
    // The requests of the path that go as the server gives them have been answered: the mishap waits for the next.
    if (armsAfter > 0 && server.Count(path) >= armsAfter && !IsBeingSent(path)) {
      armsAfter = 0;
      Arm();
    }
    // A success plays the errand whole, each of its answers as the server gives it.
    if (mishap == Mishap::Succeeds || mishap == Mishap::Repeated) return ResilienceTest::RunFrame();
    if (mishap == Mishap::LatePushes || mishap == Mishap::LateAnswer) {
      ResilienceTest::RunFrame();
      if (!isArmed || server.Count(path) == 0) return;
      isArmed = false;
      // No push newer than the late ones, or than the newer ones that the answer follows, may set right what they
      // would put back.
      if (mishap == Mishap::LatePushes || mishap == Mishap::LateAnswer) server.PauseActors();
      throw Struck();
    }
    const bool leaves = isArmed && IsBeingSent(path);
    const bool refuses = leaves && mishap == Mishap::Refused;
    const bool isWatched = Fails(path, mishap);
    if (leaves && isWatched) {
      success.Begin(player, RequestsSoFar());
      pollsAtBegin = server.Count("sub/*");
      // The game may take in the failure, and send another request, within the frame that struck.
      linesWatched = LoggedLines().size();
    }
    // Seen before the frame that makes the request.
    if (isArmed && !leaves && isWatched) success.Note(player, *errand, path, RequestsSoFar());
    if (refuses) {
      // The server never hears of it: it is asked what it would have answered, and forgets it.
      if (const std::optional<server::Call> call = CallOf(*started, path)) {
        if (const std::optional<server::Row> answer = server.Rehearse(*call)) success.Learn(*answer);
      }
      server.GoOffline();
    }
    const std::size_t linesBefore = LoggedLines().size();
    ResilienceTest::RunFrame();
    if (refuses) server.GoOnline();
    if (!isArmed) return WatchForSuccess();
    if (!refuses && server.Count(path) == 0) return;
    isArmed = false;
    hasStruck = true;
    // A page leaves no line in the log: it has left once the server has it, long before it could show, though the game
    // may have given up on it, and sent another request, in the frame that it came in.
    if (IsPage(path) && isWatched) {
      success.Begin(player, RequestsSoFar());
      linesWatched = linesBefore;
      pagesWatched = PagesAsked();
    }
    throw Struck();
  }

  // A case whose request fails is watched for what only a success would show. The other players stand still from its
  // start until the watch ends, so that what the watch sees change is the game's own doing: a mate's move, even one
  // made before the request left, may show while it is out (a combo counted up once its gap has passed, a balloon
  // that goes after its time).
  std::size_t RequestsSoFar() const { return server.Logged() - static_cast<std::size_t>(server.Count("sub/*")); }

  void HoldTheOthersStill() {
    if (Fails(GetParam().path, GetParam().mishap)) server.HoldActors();
  }
  void StopWatching() {
    success.Stop();
    if (hasStruck) server.HoldActors(false);
  }

  // Until no presentation has held the battle's figures for the longest lag and a look more: one presentation may
  // follow another a frame after it ends, as the king's strike follows the player's.
  void WaitUntilTheDisplaysFollow() {
    const double following = FigureWatch::LongestLag() + 2 * FigureWatch::EVERY;
    double freeSince = Clock::Time();
    player.WaitFor(
        [&] {
          if (FigureWatch::IsAnyHeld()) freeSince = Clock::Time();
          return Clock::Time() - freeSince > following;
        },
        static_cast<float>(2 * LONGEST_PRESENTATION + following));
  }

  // The pages that the server has been asked for since the mishap was armed.
  std::size_t PagesAsked() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(server.Calls(), [](const server::Call& call) { return IsPageItself(call.path); }));
  }

  // Until the game sends another request than the push channel's poll, or asks for a page again.
  void WatchForSuccess() {
    const auto& [errand, path, mishap] = GetParam();
    if (!success.HasLearned()) {
      if (const std::optional<server::Row> answer = server.SpoiledAnswer(path)) success.Learn(*answer);
    }
    const std::vector<std::string>& lines = LoggedLines();
    const bool hasSentAnother = std::any_of(
        lines.begin() + static_cast<std::ptrdiff_t>(std::exchange(linesWatched, lines.size())), lines.end(),
        [](const std::string& line) { return line.find("request api >> ") != line.npos && !line.ends_with("/sub/"); });
    if (hasSentAnother || (IsPage(path) && PagesAsked() > pagesWatched)) {
      // What the frame that sends it shows is still the failure's doing: no answer to the other request has come. A
      // failure that says it was done as it opens another screen says so here.
      success.Look(player, path, mishap, FigureWatch::IsQuiet(server));
      return StopWatching();
    }
    // The channel is asked again once it has brought a push. The other players stand still: it is the server's own,
    // published by the request's handler, and the screen has a while to follow it. A change after that while, or
    // before the push, is still the failure's.
    if (const int polls = server.Count("sub/*"); IsDoneByTheServer(mishap) && polls > pollsAtBegin) {
      pollsAtBegin = polls;
      pushTakenAt = Clock::Time();
    }
    if (pushTakenAt && Clock::Time() - *pushTakenAt < FOLLOWS_A_PUSH_WITHIN) success.HearTheServersWord();
    success.Look(player, path, mishap, FigureWatch::IsQuiet(server));
  }

  // Once home after an answer of the errand's first request that could not be read, the errand again, each answer as
  // the server gives it, which did nothing of the lost one: the screen that the lost answer left half way (a flag of
  // its request still up, a field that takes no taps) sends the request again, and every figure then holds to the
  // world as the watch compares them. A later request follows others of the errand, which the server did.
  void PlaysItAgain() {
    const auto& [errand, path, mishap] = GetParam();
    if (errand->fromTitle || *errand->playedOnce || path != errand->paths.front() || errand->passes > 0) return;
    SCOPED_TRACE("played again after an answer of " + path + " that could not be read");
    const int before = server.Count(path);
    errand->steps(player);
    player.WaitFor([&] { return server.Count(path) > before; });
    WaitTillIdle(player);
    errand->thenDoes(player);
    ASSERT_TRUE(FindsTheWayHome());
  }

  // The errors that the mishap's handling may log, and no other: the request road's line for a transfer that
  // failed, and for an answer whose bytes or values are spoiled, that it cannot be read, wherever the game reads it.
  void AllowTheMishapsErrors() {
    const auto& [errand, path, mishap] = GetParam();
    switch (mishap) {
      case Mishap::Refused:
        AllowLoggedError("Couldn't connect to server >> ");
        // Going offline also cuts a push channel's held poll.
        AllowLoggedError("Server returned nothing (no headers, no data) >> ");
        break;
      case Mishap::TimeOut: AllowLoggedError("timeout >> "); break;
      // A quiet poll is asked again, and says why.
      case Mishap::Status500: AllowLoggedError("HTTP/1.1 500 Internal Server Error >> "); break;
      case Mishap::CutBody: AllowLoggedError("Transferred a partial file >> "); break;
      default: break;
    }
    if (mishap == Mishap::CutBody || mishap == Mishap::EmptyMap || mishap == Mishap::WrongTypes ||
        mishap == Mishap::FarNumbers || mishap == Mishap::Garbled) {
      AllowLoggedError("DataError: ");
      AllowLoggedError("StackTrace:DataError >> ");
      // A figure past what its type holds, read by key where no record leaves it unset.
      AllowLoggedError("DataRangeError: ");
      AllowLoggedError("StackTrace:DataRangeError >> ");
    }
    for (const auto& [when, text] : errand->logs) {
      if (when == mishap) AllowLoggedError(text);
    }
  }

  // Whether the player has come to the title since the mishap struck. Only some mishaps send a player there by rule;
  // one who had not come home since the last start or title is on the way from it anyway.
  bool HasBeenToTheTitle() const {
    const std::vector<std::string>& lines = LoggedLines();
    return std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(linesAtStrike), lines.end(), IsTitle);
  }
  bool GoesToTheTitleByRule() const {
    const auto& [errand, path, mishap] = GetParam();
    // Tables of an answer that cannot be taken in leave the game's records unknown: it starts again from the title.
    const std::vector<std::string>& lines = LoggedLines();
    const bool tablesSpoiled =
        std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(linesAtArming), lines.end(),
                    [](const std::string& line) { return line.find("モデルデータの改ざんが検知された") != line.npos; });
    return mishap == Mishap::Status500 || tablesSpoiled || !wasHomeAtStrike ||
           std::ranges::any_of(errand->toTitle, [&](const auto& trip) {
             // A row named twice leaves a success as it was.
             const Mishap as = mishap == Mishap::Repeated ? Mishap::Succeeds : mishap;
             return trip.first == path && std::ranges::find(trip.second, as) != trip.second.end();
           });
  }
  static bool IsTitle(const std::string& line) {
    return line.ends_with("finished change page >> Prefab/Page/TitlePage");
  }
  static bool IsHome(const std::string& line) {
    return line.ends_with("finished change page >> Prefab/Page/HomeQuestPage");
  }
  void NoteTheStrike() {
    const std::vector<std::string>& lines = LoggedLines();
    linesAtStrike = lines.size();
    const auto sinceLaunch =
        std::ranges::subrange(lines.begin() + static_cast<std::ptrdiff_t>(linesAtLaunch), lines.end());
    const auto last = std::ranges::find_if(sinceLaunch | std::views::reverse,
                                           [](const std::string& line) { return IsTitle(line) || IsHome(line); });
    wasHomeAtStrike = last != (sinceLaunch | std::views::reverse).end() && IsHome(*last);
  }

  // The log shows a push channel's address without its secret name, so any channel stands for it.
  bool IsBeingSent(const std::string& path) {
    const std::vector<std::string>& lines = LoggedLines();
    const bool isChannel = path.starts_with("sub/");
    return std::any_of(lines.begin() + std::exchange(linesRead, lines.size()), lines.end(),
                       [&](const std::string& line) {
                         if (line.find("request api >> ") == line.npos) return false;
                         return isChannel ? line.ends_with("/sub/") : line.find("/" + path + "?") != line.npos;
                       });
  }

  void OnLaunched() override {
    ResilienceTest::OnLaunched();
    HttpClient::Use(std::make_unique<RecordingHttp>(started));
    linesAtLaunch = LoggedLines().size();
    // The request road's lines, the errors of a screen's handling among them.
    KsLogManager::Instance()->_LogFlag = true;
    KsLogManager::Instance()->_LogErrorFlag = true;
  }

  bool isArmed = false;
  bool hasStruck = false;
  SuccessWatch success;
  std::shared_ptr<RecordingHttp::Started> started = std::make_shared<RecordingHttp::Started>();
  std::size_t linesWatched = 0;
  std::size_t pagesWatched = 0;
  int pollsAtBegin = 0;
  std::optional<double> pushTakenAt;
  // The battle's displays follow a push on their tick, and a combo counts up once its gap has passed.
  static constexpr double FOLLOWS_A_PUSH_WITHIN = 3;
  // The longest that a battle's presentation holds its figures.
  static constexpr float LONGEST_PRESENTATION = 16;
  // A late case's older pushes come this long after the answer, and the answer's own this long after them: past the
  // longest presentation and the watch's look beyond it.
  static constexpr double OLDER_PUSHES_AFTER = 2;
  static constexpr double OWN_PUSHES_LATER = LONGEST_PRESENTATION + 8;
  std::size_t linesRead = 0;
  std::size_t linesAtLaunch = 0;
  std::size_t linesAtArming = 0;
  std::size_t linesAtStrike = 0;
  bool wasHomeAtStrike = false;
  // How many requests of the path are still to go as the server gives them before the mishap is armed.
  int armsAfter = 0;
};

TEST_P(BadAnswersJourney, LeaveThePlayerAbleToAct) {
  HoldTheOthersStill();
  // With the others still, a channel's poll may meet no push before its time-out, which the request road logs as it
  // does any transfer's; the channel only asks again.
  AllowLoggedError("timeout >> ", "/sub/");
  GetParam().errand->arrange(server);
  settings = GetParam().errand->settings;
  if (!GetParam().errand->fromTitle) {
    StartGame();
    ASSERT_TRUE(FindsTheWayHome());
  }
  GetParam().errand->atHome(server);
  linesRead = LoggedLines().size();
  // A page that fails says so, and logs nothing as an error.
  const bool isPage = IsPage(GetParam().path);
  if (!isPage) AllowTheMishapsErrors();
  if (GetParam().errand->passes > 0) {
    server.ClearLog();
    armsAfter = GetParam().errand->passes;
  } else {
    Arm();
  }
  try {
    GetParam().errand->steps(player);
    // Its steps done, a success goes on as a mishap that struck would, once its request has come: a tap's leaves in a
    // later frame.
    if (GetParam().mishap == Mishap::Succeeds || GetParam().mishap == Mishap::Repeated) {
      player.WaitFor([&] { return server.Count(GetParam().path) > 0; });
      throw Struck();
    }
    player.Wait(Player::PATIENCE);
    FAIL() << "The errand never asked for " << GetParam().path;
  } catch (const Struck&) {
    NoteTheStrike();
    if (const char* failure = GetParam().errand->pageFailure; isPage && LeavesNoPage(GetParam().mishap) && *failure) {
      // Beyond the web view's patience with a page that does not come.
      constexpr float LONGEST_LOAD = 45;
      player.WaitFor([&] { return player.CanSee(failure); }, LONGEST_LOAD);
    }
    // Until the late pushes have come, and the screen has had time to follow the last of them.
    if (GetParam().mishap == Mishap::LatePushes) {
      // A case that held nothing older than the answer on the answer's own channel proves nothing of their order.
      const server::HeldPushes held = server.LastHeld();
      EXPECT_GT(held.beforeTheAnswer, 0) << GetParam().path << " held " << held.all
                                         << " pushes, none of them published before its answer on its channel";
      // The other players are paused, and the player waits: what the screen has come to, it keeps, through the older
      // pushes, until the presentation of the player's action lets the figures go and the watch has held them to the
      // world for their lag. The answer's own pushes come only after that, so that a figure that an older push put
      // back shows once the displays follow the battle again, and nothing sets it right before the watch has seen it.
      const double answeredAt = Clock::Time();
      figures.HoldStill();
      player.Wait(static_cast<float>(OLDER_PUSHES_AFTER) + 1);
      WaitUntilTheDisplaysFollow();
      figures.HoldStill(false);
      EXPECT_TRUE(GetParam().errand->learnsByItsPush ||
                  Clock::Time() - answeredAt < OLDER_PUSHES_AFTER + OWN_PUSHES_LATER)
          << "The answer's own pushes came before the watch had looked";
      // The others act once more, and their pushes overtake the answer's own, which come older than what the screen
      // shows: until they have come, and the displays have followed them for the longest lag.
      server.StepActors();
      player.WaitFor([&] { return Clock::Time() - answeredAt > OLDER_PUSHES_AFTER + OWN_PUSHES_LATER + 1; },
                     static_cast<float>(OLDER_PUSHES_AFTER + OWN_PUSHES_LATER + 1));
      WaitUntilTheDisplaysFollow();
    }
    // Until the answer has come after the newer pushes, and the screen has had time to follow it: what they brought,
    // it keeps.
    if (GetParam().mishap == Mishap::LateAnswer) {
      const server::HeldPushes held = server.LastHeld();
      EXPECT_GT(held.afterTheAnswer, 0) << GetParam().path << " came after " << held.all
                                        << " pushes, none of them published after it on its channel";
      figures.HoldStill();
      player.Wait(5);
      figures.HoldStill(false);
      // The pushes told the game all that the world came to after the answer was made, though no answer has come
      // since: the screen shows that, and not the older answer.
      for (const FigureWatch::Disagreement& figure : FigureWatch::Disagreements(server)) {
        ADD_FAILURE() << GetParam().path << " came after newer pushes, and the screen went back to it: " << figure.says;
      }
    }
    // Others' texts of any length keep to their places, and show as they were typed. The screen of the row's request
    // for them shows them: a case that never meets them proves nothing. The long form strikes every request so.
    if (GetParam().mishap == Mishap::StrangeTexts) {
      const std::string marked(12, 'W');
      const bool shows = GetParam().path == GetParam().errand->writtenByOthers;
      player.Wait(1);
      for (int tenths = 0; shows && tenths < 80 && !ShowsText(marked); ++tenths) player.Wait(0.1f);
      EXPECT_TRUE(!shows || ShowsText(marked)) << GetParam().path << " shows no other player's text";
      const std::string running = TextRunningOutOfItsBox(marked);
      const std::string notAsTyped = TextNotShownAsTyped(marked, STRANGE_TEXT_SHOWN);
      if (!running.empty() || !notAsTyped.empty()) player.Shot("strange_texts/" + Replace(GetParam().path, "/", "_"));
      EXPECT_EQ(running, "") << GetParam().path;
      EXPECT_EQ(notAsTyped, "") << GetParam().path;
    }
    GetParam().errand->thenDoes(player);
    ASSERT_TRUE(FindsTheWayHome());
    StopWatching();
    // The way home from the mishap; the errand played again may go by the title as its success does.
    EXPECT_FALSE(HasBeenToTheTitle() && !GoesToTheTitleByRule()) << "The way home led through the title";
    if (GetParam().mishap == Mishap::Garbled && !IsPage(GetParam().path)) PlaysItAgain();
    // A page's success is what it shows; the server's answer names nothing for it.
    EXPECT_TRUE(!Fails(GetParam().path, GetParam().mishap) || (!isPage && !success.HasLearned()) ||
                success.KnowsAny() || GetParam().errand->SaysItsSuccessIsUnseen(GetParam().path))
        << "The row names nothing that a success of " << GetParam().path << " shows";
    if (!TutorialManager::NowTutorial()) player.WaitFor([] { return !FieldJourneyTest::Field()->IsUIActionBlock(); });
  }
}

INSTANTIATE_TEST_SUITE_P(Requests, BadAnswersJourney, testing::ValuesIn(Cases()), [](const auto& info) {
  const std::string label = info.param.errand->label;
  return Replace(Replace(Replace(info.param.path, "/", "_"), "-", "_"), ".", "_") + (label.empty() ? "" : "_" + label) +
         "_" + EnumName(info.param.mishap);
});

using StallJourney = ResilienceTest;

TEST_F(StallJourney, AnErrorThatLeavesTheBlockerUpEndsAtTheTitle) {
  StartGame();
  ExpectLoggedError("nobody handles this");
  BlockManager::Show();
  Log::Error("nobody handles this");
  player.Sees("通信中にエラーが発生しました。").Tap("閉じる").Sees("TAP TO START");
}

}  // namespace
}  // namespace olvane
