/*
 * Serves the title's development controls: picking a kind of server, typing its address, and
 * starting as a chosen user or as a new player. Submitted text goes from an input field to its
 * label, and `SaveTypedServer` takes it from the labels to the preferences and the network
 * managers. `LoadTypedServer` goes the other way when the address box opens. `StartAs` and the
 * tutorial skip first change the stored state and then call `BeginStartUp`, which chooses its
 * branch from that state and from its argument.
 */
#include "base/format.h"
#include "base/sequences.h"
#include "base/text.h"
#include "engine/controls/input.h"
#include "engine/widgets/label.h"
#include "framework/debug.h"
#include "model/account/init_api.h"
#include "model/core/answer.h"
#include "model/preferences/setting.h"
#include "model/user/user.h"
#include "net/ks_network_api_manager.h"
#include "net/local_setting.h"
#include "net/pub_sub_manager.h"
#include "net/setting_manager.h"
#include "net/user_key_util.h"
#include "platform/preferences.h"
#include "shell/debug/debug_console_options.h"
#include "shell/pickers/picker.h"
#include "startup/title/title_page.h"

namespace olvane {
namespace {

using KsConst::UrlType;

constexpr char DEBUG_URL_FORMAT[] = "http://{0}:{1}/";
// The two parts join without a separator, so a dot between name and domain has to come from one of
// them.
constexpr char DEBUG_PUBSUB_URL_FORMAT[] = "http://{0}{1}/";
constexpr char DEBUG_DEFAULT_SUFFIX_URL[] = "3000";
// The typed address is stored under these keys, so a renamed key loses what was saved under the
// old one.
constexpr char DEBUG_KEY_SETTINGS_INPUT_URL[] = "settings-inputurl";
constexpr char DEBUG_KEY_SETTINGS_INPUT_SUFFIX_URL[] = "settings-inputsuffixurl";
constexpr char DEBUG_KEY_SETTINGS_INPUT_PUBSUB_URL[] = "settings-inputpubsuburl";

std::string PortOrDefault(const std::string& port) { return port.empty() ? DEBUG_DEFAULT_SUFFIX_URL : port; }

std::string PubSubUrl(const std::string& name) {
  return Format(DEBUG_PUBSUB_URL_FORMAT, name, LocalSetting::Get("DevelopmentDomain"));
}

void UseHost(const std::string& host, const std::string& port) {
  KsNetworkApiManager::Instance()->SetInputUrl(Format(DEBUG_URL_FORMAT, host, PortOrDefault(port)));
}

void UsePubSubName(const std::string& name) {
  PubSubManager::Instance()->SetInputUrl(PubSubUrl(name));
  PubSubEventManager::Instance()->SetInputUrl(PubSubUrl(name));
}

// The three managers change together; one left out would keep talking to the server chosen before.
void ChangeUrlType(UrlType type) {
  KsNetworkApiManager::Instance()->ChangeUrlType(type);
  PubSubManager::Instance()->ChangeUrlType(type);
  PubSubEventManager::Instance()->ChangeUrlType(type);
}

// A field lies over its label while it is being typed in.
void Edit(const Ref<Input>& input) {
  input->SetActive(true);
  input->Focus();
}

// From here on the label holds the submitted text. `SaveTypedServer` and the login button read
// labels, not fields, so this must run before them.
void Submit(const Ref<Input>& input, const Ref<Label>& label) {
  label->SetText(input->Value());
  input->SetActive(false);
}

}  // namespace

// Puts blanks in the places of host, port and name, to show what the typed parts are set into.
void TitlePage::ShowUrlPatterns() {
  InputUrlPrefixAndSuffix->SetText(Format(DEBUG_URL_FORMAT, "＿＿", "＿＿") + "\n" + PubSubUrl("＿＿"));
}

void TitlePage::ShowDevelopmentControls() {
  ForceTutorialStartButton->SetActive(LocalSetting::GetCanForceStartTutorial());
  DeleteKeyChainButton->SetActive(LocalSetting::GetCanForceStartTutorial());
  TutorialSkipButton->SetActive(LocalSetting::GetCanForceStartTutorial());
  SelectUserIdButton->SetActive(LocalSetting::GetCanSelectUserId());
  userIdBox->SetActive(LocalSetting::GetCanSelectUserId());
  SelectUrlButton->SetActive(LocalSetting::GetCanSelectURL());

  // With no base address set there is nothing to connect to, so the box opens by itself with the
  // last typed server, without a visit to the picker.
  if (LocalSetting::GetCanSelectURL() && KsNetworkApiManager::Instance()->UrlBase().empty()) {
    ChangeUrlType(UrlType::InputURL);
    UrlBox->SetActive(true);
    InputUrlUpDate(true);
  }
}

void TitlePage::SelectUrl() {
  std::vector<UrlType> types = EnumValues<UrlType>();
  std::erase(types, UrlType::Release);
  // The index counts in the list without `Release`, so the callback keeps its own copy of that
  // list; looked up in the full enum, an index could name another type. The copy also outlives
  // this method, which returns while the picker is open.
  Picker::show(Seq::Select(types, EnumName<UrlType>), Bind(this, [this, types](std::int64_t index) {
                 const UrlType type = types.at(index);
                 ChangeUrlType(type);
                 UrlBox->SetActive(type == UrlType::InputURL && LocalSetting::GetCanSelectURL());
                 if (type == UrlType::InputURL) InputUrlUpDate(true);
               }));
}

void TitlePage::ShowInputUrl() { Edit(UrlInput); }
void TitlePage::ShowInputSuffixUrl() { Edit(suffixUrlInput); }
void TitlePage::ShowInputUserId() { Edit(userIdInput); }

void TitlePage::SubmitInputUrl() {
  Submit(UrlInput, UrlLabel);
  InputUrlUpDate(false);
}

void TitlePage::SubmitInputSuffixUrl() {
  Submit(suffixUrlInput, suffixUrlLabel);
  // Writes the default back into the label, so an emptied port is seen as 3000 and saved as such.
  suffixUrlLabel->SetText(PortOrDefault(suffixUrlLabel->Text()));
  InputUrlUpDate(false);
}

void TitlePage::SubmitInputUserId() { Submit(userIdInput, userIdLabel); }

void TitlePage::LoadTypedServer() {
  const std::string host = Preferences::GetString(DEBUG_KEY_SETTINGS_INPUT_URL);
  const std::string port = Preferences::GetString(DEBUG_KEY_SETTINGS_INPUT_SUFFIX_URL);
  const std::string name = Preferences::GetString(DEBUG_KEY_SETTINGS_INPUT_PUBSUB_URL);
  // An empty stored value is not applied, so the managers keep the address they have.
  if (!host.empty()) UseHost(host, port);
  if (!name.empty()) UsePubSubName(name);

  // Joins the two parts in the form that `SaveTypedServer` splits: "devbox" and "alpha" become two
  // lines, host first. With no name the text is the host alone.
  if (const std::string text = name.empty() ? host : host + "\n" + name; !text.empty()) {
    UrlLabel->SetText(text);
    UrlInput->SetValue(text);
  }
  if (!port.empty()) {
    suffixUrlLabel->SetText(port);
    suffixUrlInput->SetValue(port);
  }
}

void TitlePage::SaveTypedServer() {
  // The first line is the host and the second, if there is one, the pub-sub name; further lines
  // are ignored.
  const std::vector<std::string> lines = Split(UrlLabel->Text(), '\n');
  const std::string port = PortOrDefault(suffixUrlLabel->Text());
  Preferences::SetString(DEBUG_KEY_SETTINGS_INPUT_URL, lines.at(0));
  Preferences::SetString(DEBUG_KEY_SETTINGS_INPUT_SUFFIX_URL, port);
  UseHost(lines.at(0), port);
  // A single line leaves the stored pub-sub name and its managers as they were.
  if (lines.size() < 2) return;
  Preferences::SetString(DEBUG_KEY_SETTINGS_INPUT_PUBSUB_URL, lines[1]);
  UsePubSubName(lines[1]);
}

void TitlePage::OnClickDebugLoginButton() {
  // Text that does not parse as an `int` starts nothing.
  if (const std::optional<int> id = TryParseInt(userIdLabel->Text())) StartAs(*id);
}

Routine TitlePage::selectUserIdAndStartImpl() {
  const Data answer = co_await InitApi::TestUsers();
  if (ApiCommon::HasError(answer)) co_return;
  const RecList<User> users = AnswerOf<InitApi::TestUsersAnswer>(answer)->Users;
  // The picker shows its texts as they stand.
  Picker::show(Seq::Select(users, [](const Rec<User>& user) { return user->Label.Typed(); }),
               Bind(this, [this, users](std::int64_t index) { StartAs(users.at(index)->Id); }));
}

// The settings are written before the start, whose first requests follow at once. Passing true
// takes the returning player's branch even without a stored key, and goes to the home even if that
// user's tutorial is unfinished.
void TitlePage::StartAs(std::int64_t userId) {
  SettingManager::Instance()->SetUseUserId(true);
  SettingManager::Instance()->SetUserId(userId);
  DebugConsoleOptions::Current().SetUserIdInputBox(static_cast<int>(userId));
  BeginStartUp(true);
}

// Only clears; it starts nothing by itself. With the key gone, the next ordinary start registers a
// new player.
void TitlePage::ForceTutorialStart() {
  Debug::Log("clear user info");
  UserKeyUtil::DeleteUserKey();
  Setting::User::DeleteTutorialProgress();

  // Read before `DeleteAll` wipes them and written back afterwards, so the new player is made on
  // the same typed host.
  const std::string host = Preferences::GetString(DEBUG_KEY_SETTINGS_INPUT_URL);
  const std::string name = Preferences::GetString(DEBUG_KEY_SETTINGS_INPUT_PUBSUB_URL);
  Preferences::DeleteAll();
  if (!host.empty()) Preferences::SetString(DEBUG_KEY_SETTINGS_INPUT_URL, host);
  if (!name.empty()) Preferences::SetString(DEBUG_KEY_SETTINGS_INPUT_PUBSUB_URL, name);
}

void TitlePage::OnClickTutorialSkipStart() {
  // The order matters: the flag is read when the tutorial begins, and the key must be gone before
  // `BeginStartUp` looks for it.
  isTutorialSkip = true;
  ForceTutorialStart();
  BeginStartUp(false);
}

}  // namespace olvane
