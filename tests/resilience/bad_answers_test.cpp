#include <ranges>

#include "base/enum.h"
#include "base/format.h"
#include "base/text.h"
#include "deck/members/deck_list_item_card_boost_info_ctrl.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "events/region/guild_region_battle_ctrl.h"
#include "framework/ks_log_manager.h"
#include "framework/times.h"
#include "model/account/bot_util.h"
#include "model/home/slime_prefs.h"
#include "model/owned/user_beast.h"
#include "model/owned/user_card.h"
#include "model/preferences/prefs_x.h"
#include "model/preferences/setting.h"
#include "model/preferences/setting_social.h"
#include "model/region/battle_info.h"
#include "model/region/data_name.h"
#include "model/tournament/data_name.h"
#include "net/user_key_util.h"
#include "shell/links/page_link_util.h"
#include "shell/overlays/block_manager.h"
#include "shell/overlays/ks_loading_manager.h"
#include "shell/pages/page_manager.h"
#include "shell/popups/popup_manager.h"
#include "shell/tutorial/tutorial_manager.h"
#include "tests/resilience/resilience_test.h"
#include "tests/support/boss_battle_steps.h"
#include "tests/support/field_journey_test.h"
#include "tests/support/logged_errors.h"
#include "tests/support/story_steps.h"
#include "tests/support/test_device.h"
#include "units/display/list_item_skill_ctrl.h"
#include "units/display/thumb_ctrl.h"
#include "units/display/unit_detail_popup.h"
#include "units/grid/base_grid_page.h"
#include "units/grid/grid_unit_item_ctrl.h"
#include "units/growth/powerup_page.h"

namespace olvane {
namespace {

NAMED_ENUM(Mishap, Refused, TimeOut, Status500, CutBody, Errors, EmptyMap, WrongTypes, Dropped, Slow, EmptyPage,
           Garbled);

// What can go wrong with an answer of the game's server, and with a web page. A page is fetched without a line in the
// log to go offline on, so its connection is dropped in place of refused; it has no error list, so it comes slowly,
// as from a busy server; and it has no data to empty or mistype, so it comes empty or garbled.
const std::vector<Mishap> ANSWER_MISHAPS{Mishap::Refused, Mishap::TimeOut,  Mishap::Status500, Mishap::CutBody,
                                         Mishap::Errors,  Mishap::EmptyMap, Mishap::WrongTypes};
const std::vector<Mishap> PAGE_MISHAPS{Mishap::Dropped, Mishap::TimeOut,   Mishap::Status500, Mishap::CutBody,
                                       Mishap::Slow,    Mishap::EmptyPage, Mishap::Garbled};

bool IsPage(std::string_view path) { return path.starts_with("web/") || path.ends_with(".html"); }

// Those after which a page has not loaded.
bool LeavesNoPage(Mishap mishap) {
  return mishap == Mishap::Dropped || mishap == Mishap::TimeOut || mishap == Mishap::Status500 ||
         mishap == Mishap::CutBody;
}

// Into the tournament's qualifying, through the announcer's telling of the last battle, to its standings.
Player& PastTheAnnouncer(Player& p) {
  const auto hasSpoken = [&] { return p.Find("textEndArrowObj")->ActiveInHierarchy(); };
  p.Tap("tournamentBattleInfoButton").WaitFor("召喚バトルの集計が終わりましたので", 5).Tap("touchBlock");
  p.WaitFor("予選が終わるまではわかりません", 5).WaitFor(hasSpoken).Wait(1).Tap("touchBlock");
  return p.Wait(3);
}

// Some taps from the home page, or from the title, and the requests that they make. A feature joins by adding a row.
struct Errand {
  std::vector<std::string> paths;
  void (*steps)(Player&);
  bool fromTitle = false;
  void (*arrange)(TestServer&) = [](TestServer&) {};
  // Changes the world once the player is home, for what must not hold while the game starts.
  void (*atHome)(TestServer&) = [](TestServer&) {};
  // The server's world.
  const char* scenario = "";
  // More "key,value" lines for the client.
  const char* settings = "";
  // What the player does once the mishap has struck that no way home tries, as typing what a screen asks for.
  void (*thenDoes)(Player&) = [](Player&) {};
  // Tells apart the cases of a path that more than one errand makes.
  const char* label = "";
  // What a page that has not loaded says, if anything.
  const char* pageFailure = "通信エラーが発生しました。";
  // The errors that the errand's screens log after a mishap, beyond the request road's own line for it.
  std::vector<std::pair<Mishap, const char*>> logs = {};
  // The requests, and their mishaps, after which the errand's screens send the player to the title, beyond a server
  // that fails (500).
  std::vector<std::pair<const char*, std::vector<Mishap>>> toTitle = {};
};

// An error that the errand's screens log after each of these mishaps of an answer.
std::vector<std::pair<Mishap, const char*>> AfterEveryMishap(const char* text,
                                                             const std::vector<Mishap>& mishaps = ANSWER_MISHAPS) {
  std::vector<std::pair<Mishap, const char*>> logs;
  for (const Mishap mishap : mishaps) logs.emplace_back(mishap, text);
  return logs;
}

// The mishaps that end in the error handling of the screen that made the request: a transfer that fails, and an
// answer that refuses.
const std::vector<Mishap> FAILURES{Mishap::Refused, Mishap::TimeOut, Mishap::CutBody, Mishap::Errors};

// Enters the field again with one more slime of that kind, and hunts it.
void Hunt(Player& p, int slimeId) {
  using Field = FieldJourneyTest;
  SlimePrefs::AddSlime(Slime::Find(slimeId), 0);
  p.Tap("menuButton").Tap("設定").Tap("backButton").Sees("powderButton").Wait(2);
  p.TapAt(Field::PointOf(Field::Slimes().at(0)));
}

// Taps the unit of that id in the grid of the page, turning its pages until it shows.
Player& Pick(Player& p, std::int64_t unitId) {
  const auto cell = [&] {
    Ref<SceneObject> found;
    const auto page = PageManager::GetCurrentPageObject()->Get<BaseGridPage>();
    if (!page) return found;
    for (const auto& each : page->GridCtrl()->UnitItemCtrlList()) {
      const auto thumb = each ? each->Object()->GetInChildren<ThumbCtrl>() : nullptr;
      if (thumb && thumb->UserUnit() && thumb->UserUnit()->Id == unitId) found = each->Object();
    }
    return found;
  };
  p.WaitFor([] { return PageManager::GetCurrentPageObject()->Get<BaseGridPage>() && !PageManager::IsLoading(); });
  p.Wait(0.5f);
  for (int turn = 0; turn < 10 && !(cell() && p.CanTap(cell())) && p.CanTap("rightArrow"); ++turn) {
    p.Tap("rightArrow").Wait(1);
  }
  p.WaitFor([&] { return cell() != nullptr; });
  return p.Tap(cell());
}

// Until no request is on its way and no page is changing.
Player& WaitTillIdle(Player& p) {
  const auto isBusy = [] {
    return BlockManager::IsBlock() || KsLoadingManager::IsShowing() || PageManager::IsLoading();
  };
  for (int waits = 0; waits < 120 && isBusy(); ++waits) p.Wait(0.5f);
  return p.Wait(1);
}

// Until that page is the current one and its change has ended.
Player& OnPage(Player& p, const char* page) {
  return p.WaitFor([page] { return PageManager::IsCurrentPage(page) && !PageManager::IsLoading(); }).Wait(0.5f);
}

// Closes a unit picker with its own button, back on the growth page.
Player& Decide(Player& p) {
  return OnPage(p.Wait(0.5f).Tap(p.CanSee("longDecideBtn") ? "longDecideBtn" : "決定"), PowerupPage::TEMPLATE);
}

// Taps a growth's presentation away, back to the growth page.
Player& TapThroughResult(Player& p) {
  p.WaitFor([] { return PageManager::IsCurrentPage("Page/PowerupEffectPage"); });
  for (int taps = 0; taps < 80 && !PageManager::IsCurrentPage(PowerupPage::TEMPLATE); ++taps) {
    p.TapAt({360, 1100}).Wait(0.4f);
  }
  return p.WaitFor([] { return PageManager::IsCurrentPage(PowerupPage::TEMPLATE) && !PageManager::IsLoading(); });
}

// Taps a button of a skill's row in the list of the page.
Player& TapOnSkill(Player& p, std::int64_t skillId, const char* button) {
  const auto row = [&] {
    Ref<SceneObject> found;
    for (const auto& each : PageManager::GetCurrentPageObject()->GetAllInChildren<ListItemSkillCtrl>()) {
      if (each->Skill() && each->Skill()->Id == skillId) found = each->Object()->FindById(button);
    }
    return found;
  };
  p.WaitFor([&] { return PageManager::IsCurrentPage("Page/SelectSkillPage") && row() != nullptr; });
  return p.Tap(row());
}

// Taps the tutorial's lines away until `done` holds.
Player& ReadUntil(Player& p, const std::function<bool()>& done) {
  for (float waited = 0; waited < 150 && !done(); waited += 0.1f) {
    if (StoryManager::IsShowRoot() || p.CanSee("タップで次へ")) p.TapAt({360, 1000});
    p.Wait(0.1f);
  }
  return p;
}

Player& ReadUntilPage(Player& p, const char* page) {
  return ReadUntil(p, [page] { return PageManager::IsCurrentPage(page) && !PageManager::IsLoading(); });
}

// From the title, through the tutorial's opening, to the page that asks a new player's name.
Player& ReachTheNameOfANewPlayer(Player& p) {
  p.Tap("startButton");
  ReadUntilPage(ReadUntilPage(p, "Page/TutorialColosseumPage"), "Page/GachaEffectPage");
  ReadUntil(p, [] { return !StoryManager::IsShowRoot() && TutorialManager::NowTutorial(); });
  return ReadUntilPage(p.Wait(1).Swipe(Toward::Up), "Page/UserRegisterPage");
}

// The player tries to register the name again, agreeing to the terms once more if the page asks.
void RegisterTheName(Player& p) {
  for (int tries = 0; tries < 3 && PageManager::IsCurrentPage("Page/UserRegisterPage"); ++tries) {
    WaitTillIdle(p);
    if (p.CanTap("閉じる")) p.Tap("閉じる");
    if (p.CanSee("利用規約に同意していません")) p.Tap("閉じる").Tap("利用規約に同意する");
    if (p.CanTap("登録する")) p.Tap("登録する");
  }
}

// Back from the terms that the title asked about, the player starts again and agrees, which no way home would do.
void AgreeToNewTerms(Player& p) {
  WaitTillIdle(p);
  if (p.CanTap("閉じる")) WaitTillIdle(p.Tap("閉じる"));
  if (PageManager::IsCurrentPage("Page/AgreementsPage")) WaitTillIdle(p.Tap("もどる"));
  if (p.CanTap("startButton")) WaitTillIdle(p.Tap("startButton"));
  if (p.CanTap("上記の内容を確認しました")) p.Tap("上記の内容を確認しました").Tap("同意する");
}

// What a new player does after a mishap at the tutorial's end: closes what it said, reads on, and joins a guild that
// the tutorial recommends, which the way home would not confirm.
void JoinARecommendedGuild(Player& p) {
  WaitTillIdle(p);
  // The player closes what the mishap said, and reads on.
  if (p.CanTap("閉じる")) WaitTillIdle(p.Tap("閉じる"));
  if (p.CanTap("次へ")) WaitTillIdle(p.Tap("次へ"));
  // A retried end comes to the guild choice a while later; one that went back to the title starts again, at the
  // result.
  ReadUntil(p, [&] {
    if (p.CanTap("startButton")) {
      p.Tap("startButton");
    } else if (PageManager::IsCurrentPage("Page/TutorialResultPage") && !StoryManager::IsShowRoot() &&
               p.CanTap("次へ")) {
      p.Tap("次へ");
    }
    return PageManager::IsCurrentPage("Page/TutorialGuildPage") && !StoryManager::IsShowRoot() &&
           p.CanTap("ギルドを探す");
  });
  if (!p.CanTap("ギルドを探す")) return;
  // The guide speaks over the recommended guilds before their buttons take a touch.
  ReadUntil(p.Tap("ギルドを探す"), [&] {
    return PageManager::IsCurrentPage("Page/TutorialRecommendPage") && !StoryManager::IsShowRoot() &&
           p.CanTap("ApplyButton");
  });
  p.Tap("ApplyButton").Sees("に加入しますか？").Tap("決定");
}

// A raid boss of the player's own that the player has attacked once, so its battle button leads into the battle.
void ArrangeMyRaidBattle(TestServer& server) {
  server["user_raid_boss_battles"].Insert({{"user_id", 1},
                                           {"raid_boss_id", 1},
                                           {"hp", 3000},
                                           {"max_hp", 3000},
                                           {"level", 1},
                                           {"combo", 1},
                                           {"rescue_type", 0},
                                           {"defeated", false},
                                           {"attend_count", 1},
                                           {"_secret", "raid-battle-mine"}});
  server["raid_battle_members"].Insert({{"user_raid_boss_battle_id", 2},
                                        {"user_id", 1},
                                        {"given_damage", 900},
                                        {"combo_count", 1},
                                        {"default_attack_count", 1},
                                        {"_player", true}});
}

// The restore form, filled in with the answer to a secret question.
Player& FillRestoreForm(Player& p) {
  return p.Tap("accountButton")
      .Tap("questionButton")
      .Tap("いちばん好きな食べ物は？")
      .Type("restoreAnwserInput", "りんご");
}

// Into the deck page, by the unit menu.
Player& OpenDeck(Player& p) {
  SkipMiniTutorials();
  return p.Tap("ユニット").Tap("デッキ編成").Wait(1);
}

// Leaves the player only these of the orbs that are in no deck.
void OwnOnlyOrbs(TestServer& server, std::initializer_list<int> kept) {
  for (int id = 11; id <= 38; ++id) {
    if (std::ranges::find(kept, id) == kept.end()) server["user_cards"].Erase(id);
  }
}

// The growth page of that orb, or of that dragon, with no feed chosen.
template <typename Unit>
Player& OpenGrowth(Player& p, std::int64_t baseId) {
  constexpr bool isBeast = std::same_as<Unit, UserBeast>;
  SkipMiniTutorials();
  PowerupPage::Keep(isBeast ? SELECT_TYPE::BeastPowerup : SELECT_TYPE::Powerup, {Unit::Find(baseId)});
  PowerupPage::Keep(isBeast ? SELECT_TYPE::BeastPowerupFeed : SELECT_TYPE::PowerupFeed, {});
  using enum POWERUP_CARD_TAB_STATE;
  PageManager::GoScene("01_Home", PowerupPage::TEMPLATE, {{"tabState", isBeast ? BeastPowerup : Powerup}},
                       {.refreshType = REFRESH_TYPE::ForcePage});
  return p.Wait(1);
}

void DropSpareDragons(TestServer& server) {
  for (const int id : {7, 8, 13, 14, 15, 16, 17}) server["user_beasts"].Erase(id);
}

void EmptyTheField(TestServer& server) { server["home_settings"].First()["max_slime_count"] = 0; }

// A guild battle event of the given table, in its second day of four.
void RunAnEvent(TestServer& server, const char* table) {
  constexpr double DAY_START = TestServer::START - 10 * 3600;
  server[table].Insert({{"id", 1},
                        {"open_at", DAY_START - 2 * 86400},
                        {"start_at", DAY_START - 86400},
                        {"end_at", DAY_START + 3 * 86400},
                        {"close_at", DAY_START + 4 * 86400},
                        {"label", "ギルドバトルイベント"}});
}

void OpenLink(const std::string& key) { PageLinkUtil::Open(AcceptedPageLink(key)); }

void TapStart(Player& p) { p.Tap("startButton"); }

// Opens an entry of the home menu, and waits for the page it leads to.
Player& FromMenu(Player& p, const char* entry) { return p.Tap("menuButton").Tap(entry).Wait(1); }

// The region battle's page from the home screen, its productions already seen.
void EnterRegionBattle(Player& p) {
  Setting::GuildRegionBattle::SetShowedDistributeEffectEventId(1);
  Setting::GuildRegionBattle::SetShowedBattleResultEffectBattleDateTime(DateTime::MaxValue());
  p.Tap("regionBattleInfoButton").Sees("エリア詳細").Wait(1);
}

// Into the scout scene, as its gate leads there.
void EnterScout(Player& p) {
  PageManager::GoScene("EventScout", "Page/EventScoutPage", {}, {.refreshType = REFRESH_TYPE::ForcePage});
  p.Wait(1);
}

void SettleScout(TestServer& server, const char* outcome) { server["user_scouts"].At(1)["_next_outcome"] = outcome; }

void EnterBattle(Player& p) {
  PageManager::GoScene("GuildBattle", "Page/GuildBattlePage", {}, {.refreshType = REFRESH_TYPE::Force});
  p.Sees("暁の旅団").Wait(1);
}

// One draw of the line-up's `nth` gacha, whose board the player plays through with three taps.
void DrawBoardGacha(Player& p, const char* gacha, int nth) {
  p.Tap("buttonGacha").ScrollTo(gacha).Tap(Target("1回引く").Nth(nth)).Tap("引く").Wait(3).Swipe(Toward::Up).Wait(9);
  p.TapAt({360, 560}).Wait(8).TapAt({360, 640}).Wait(6).TapAt({360, 560}).Wait(4);
}

// Into the battle against the king, by the header's shortcut.
void EnterKingBattle(Player& p) { p.Tap("battleButtonInBattle").Sees("英雄").Wait(1); }

const Errand ERRANDS[] = {
    {{"init/reload", "init/session_reissue", "my/update_push_info", "home/init"}, TapStart, true},
    {.paths = {"init/tutorial_start2"}, .steps = TapStart, .fromTitle = true, .scenario = "new_player"},
    {.paths = {"init/tutorial_assign_initial_card"},
     .steps = TapStart,
     .fromTitle = true,
     .arrange =
         [](TestServer& server) {
           server.Me()["tutorial_finished_at"] = server::Value();
           server["user_cards"].EraseWhere({{"user_id", 1}, {"rarity", 4}});
         }},
    {{"init/resume"}, [](Player& p) { p.Tap("ユニット").Wait(3).Minimize().Wait(1).Restore(); }},
    {.paths = {"guild_battles/init", "sub/dev-guild-1"}, .steps = EnterBattle, .scenario = "guild_battle_running"},
    {.paths = {"guild_battles/action"},
     .steps = [](Player& p) { EnterBattle(p), p.Tap("攻撃").Tap("紅蓮斬"); },
     .scenario = "guild_battle_running"},
    {.paths = {"guild_battles/action"},
     .steps = [](Player& p) { EnterBattle(p), p.Tap("ドラブレ").Tap("発動する").Wait(6); },
     .scenario = "guild_battle_running",
     .label = "dragon_break"},
    {.paths = {"guild_battles/recover_ap_daily"},
     .steps = [](Player& p) { EnterBattle(p), p.Tap("AP回復").Tap("AP50回復"); },
     .scenario = "guild_battle_running"},
    // A battle called off opens the page that says so.
    {.paths = {"nocontest.html"}, .steps = [](Player& p) { p.Tap("battleButton"); }, .scenario = "guild_battle_cancelled"},
    {.paths = {"guild_battles/init"}, .steps = EnterKingBattle, .scenario = "king_vuvevu", .label = "king"},
    {.paths = {"guild_battles/action_king"},
     .steps = [](Player& p) { EnterKingBattle(p), p.Tap("攻撃").Tap("紅蓮斬").Wait(1); },
     .scenario = "king_vuvevu"},
    {.paths = {"guild_battles/action_king"},
     .steps = [](Player& p) { EnterKingBattle(p), p.Tap("魔法").Tap("アイスランス").Wait(1); },
     .scenario = "king_atlas",
     .label = "atlas"},
    {.paths = {"guild_battles/ally"},
     .steps = [](Player& p) { EnterKingBattle(p), p.Tap("味方").Wait(1); },
     .scenario = "king_vuvevu"},
    {.paths = {"guild_battles/recover_ap_daily"},
     .steps = [](Player& p) { EnterKingBattle(p), p.Tap("AP回復").Tap("AP50回復"); },
     .arrange = [](TestServer& server) { server.Me()["ap"] = 10; },
     .scenario = "king_vuvevu",
     .label = "king"},
    {.paths = {"guild_battles/users", "guild_battles/cheer", "guild_battles/notify"},
     .steps =
         [](Player& p) {
           EnterBattle(p), p.Tap("味方").Tap("エール").Wait(1);
           p.Tap("battleJoinNotificationButtonSprite").Tap("送る");
         },
     .scenario = "guild_battle_running"},
    {.paths = {"home/get_items"},
     .steps = [](Player& p) { Hunt(p, 1); },
     .arrange =
         [](TestServer& server) {
           EmptyTheField(server);
           server.Me()["exp"] = server.Me()["next_level_exp"].Int() - 1;
         }},
    {.paths = {"home/recover_ap"}, .steps = [](Player& p) { Hunt(p, 3); }, .arrange = EmptyTheField},
    {.paths = {"home/use_free_powder", "home/use_powder"},
     .steps = [](Player& p) { p.Tap("powderButton").Tap("useButton").Wait(6).Tap("powderButton").Tap("useButton"); },
     .arrange = EmptyTheField},
    {{"home/powerup_slime"},
     [](Player& p) {
       SkipMiniTutorials();
       p.Tap("powderButton").Tap("スライム強化").Tap("powerupButton").Tap("decideButton");
     }},
    {{"my/remake_missions", "home/valid_season_missions", "home/accept_mission_rewards"},
     [](Player& p) {
       SkipMiniTutorials();
       p.Tap("missionButton");
     }},
    {.paths = {"capture/appear_rare"},
     .steps = [](Player& p) { p.Wait(1).Minimize().Wait(1).Restore().Wait(2); },
     .scenario = "capture"},
    {.paths = {"scout/encounter", "scout/scout"},
     .steps =
         [](Player& p) {
           EnterScout(p);
           p.Tap("m_BtnScoutMin").Tap("m_LeftBtn").Wait(4).TapAt({360, 200}).Wait(1).TapAt({360, 200}).Wait(1);
         },
     .arrange = [](TestServer& server) { SettleScout(server, "won"); },
     .scenario = "scout",
     // The retry that the player refuses leads to the title; an answer that cannot be read is a failed transfer.
     .toTitle = {{"scout/encounter", ANSWER_MISHAPS}}},
    {.paths = {"scout/recover_sp"},
     .steps =
         [](Player& p) {
           EnterScout(p);
           p.Tap("m_BtnStaminaRecoverCenter").Tap("回復する").Wait(2);
         },
     .arrange = [](TestServer& server) { server["user_scouts"].At(1)["sp"] = 0; },
     .scenario = "scout"},
    {.paths = {"scout/give_up"},
     .steps =
         [](Player& p) {
           EnterScout(p);
           p.Tap("m_BtnGiveUp").Tap("m_GiveUpButton").Wait(2);
         },
     .scenario = "scout"},
    {.paths = {"scout/buy_info"},
     .steps =
         [](Player& p) {
           EnterScout(p);
           p.Tap("m_BtnScoutMin").Tap("m_LeftBtn").Tap("情報を買う").Tap("購入する").Wait(2);
         },
     .arrange = [](TestServer& server) { SettleScout(server, "failed"); },
     .scenario = "scout"},
    {.paths = {"my/accept_treasure_box"},
     .steps = [](Player& p) { p.Tap("countdownPresentButton").Wait(60); },
     .arrange =
         [](TestServer& server) { server["user_treasure_boxes"].At(1)["acceptable_at"] = server.World().Now() + 40; }},
    {.paths = {"bingo_missions/update", "bingo_missions/done"},
     .steps =
         [](Player& p) {
           p.Tap("missionButton").Wait(10).Tap("BingoPanel5").Tap("クイズに挑戦").Wait(1.5f);
           for (const char* answer : {"MaruButton", "次の問題へ", "BatuButton", "次の問題へ", "MaruButton"}) {
             p.Tap(answer).Wait(0.6f);
           }
         },
     .scenario = "bingo"},
    {{"my/presents", "my/accept_present", "my/accept_presents", "my/present_logs"},
     [](Player& p) {
       p.Tap("menuButton").Tap("PresentButton").Tap("受け取る").Tap("一括受け取り").Tap("受け取り履歴");
     }},
    {{"notification_setting/set"}, [](Player& p) { p.Tap("menuButton").Tap("設定").Tap("countdownPresentSprite"); }},
    {.paths = {"my/set_adult", "purchases/verify"},
     .steps =
         [](Player& p) {
           OpenLink("popup_purchase");
           p.Tap("20歳以上").Tap(" ￥480").Tap("決定").Tap("テスト購入");
         },
     .arrange = [](TestServer& server) { server["user_settings"].FindOrInsert({{"user_id", 1}})["adult"] = false; }},
    {{"users/get_pin_code_url", "users/register_pin_code_for_twitter"},
     [](Player& p) {
       OpenLink("popup_twitter_pincode");
       p.Tap("PINコードを取得").Wait(1).Type("PinCodeInput", "1234567").Tap("送信");
     }},
    {{"cards/feed_select2", "cards/powerup"},
     [](Player& p) {
       SkipMiniTutorials();
       p.Tap("ユニット").Tap("オーブ強化").Tap("オーブ選択").Tap("00001_Unit").Tap("longDecideBtn");
       p.Tap("おまかせ").Tap("RareUR").Tap("決定").Wait(1).Tap("強化する").Tap("決定").Wait(1);
     }},
    {{"cards/powerup_by_item"},
     [](Player& p) {
       SkipMiniTutorials();
       p.Tap("ユニット").Tap("オーブ強化").Tap("オーブ選択").Tap("00001_Unit").Tap("longDecideBtn");
       p.Tap("強化アイテム").Tap(Target("Button").In("powerup_item_002")).Tap("決定");
     }},
    {{"cards/burst"},
     [](Player& p) {
       SkipMiniTutorials();
       p.Tap("ユニット").Tap("オーブ強化").Tap("覚醒").Tap("オーブ選択").Tap("00000_Unit").Wait(1);
       p.Tap(p.CanSee("longDecideBtn") ? "longDecideBtn" : "決定").Tap("使用する").Tap("決定");
     }},
    {{"cards/evol_by_feeds"},
     [](Player& p) {
       SkipMiniTutorials();
       p.Tap("ユニット").Tap("オーブ強化").Tap("進化・突破").Tap("オーブ選択").Tap("00000_Unit").Wait(1);
       p.Tap(p.CanSee("longDecideBtn") ? "longDecideBtn" : "決定").Tap("まとめて進化").Tap("決定").Wait(1);
     }},
    {{"cards/toggle_lock"},
     [](Player& p) { p.Tap("ユニット").Tap("オーブ売却").Tap("00001_Unit").Tap("detailButton").Tap("LockOffButton"); }},
    {{"cards/limitbreak"},
     [](Player& p) {
       SkipMiniTutorials();
       p.Tap("ユニット").Tap("オーブ強化").Tap("進化・突破").Tap("tabLimitBreak").Tap("オーブ選択").Tap("00000_Unit");
       p.Wait(1).Tap(p.CanSee("longDecideBtn") ? "longDecideBtn" : "決定").Tap("限界突破する").Tap("決定");
     }},
    {{"cards/sell"},
     [](Player& p) { p.Tap("ユニット").Tap("オーブ売却").Tap("00001_Unit").Tap("売却する").Tap("決定"); }},
    {{"guilds/search_guilds"}, [](Player& p) { p.Tap("menuButton").Tap("ギルド検索").Tap("ギルドを探す"); }},
    {{"guilds/scouted", "guilds/deny_scout"},
     [](Player& p) { p.Tap("menuButton").Tap("ギルド検索").Tap("他ギルドからの勧誘").Tap("否認する").Tap("決定"); }},
    {{"guilds/search_users", "my_guilds/scout"},
     [](Player& p) {
       p.Tap("menuButton").Tap("ギルド検索").Tap("メンバーを集める").Tap("プレイヤーを探す");
       p.Tap(Target("scoutButton").In("23UserSearchItem_0001")).Tap(Target("scoutButton").In("userRoot"));
     }},
    {{"guilds/search_rookies"},
     [](Player& p) { p.Tap("menuButton").Tap("ギルド検索").Tap("メンバーを集める").Tap("初心者を探す"); }},
    {.paths = {"my/register_search", "my/hide_search"},
     .steps =
         [](Player& p) {
           p.Tap("menuButton").Tap("ギルド検索").Tap("メンバー登録する").Tap("登録する").Tap("閉じる");
           p.ScrollTo("登録を取り消す").Tap("登録を取り消す").Tap("決定");
         },
     .arrange = [](TestServer& server) { server["guild_users"].At(1)["leader"] = false; }},
    {{"my_guilds/register_guild", "my_guilds/hide_guild"},
     [](Player& p) {
       p.Tap("menuButton").Tap("ギルド検索").Tap("メンバーを集める").Tap("メンバーを募集する").Tap("登録する");
       p.Tap("閉じる").ScrollTo("取り消し").Tap("取り消し").Tap("決定");
     }},
    {{"users/find"},
     [](Player& p) {
       p.Tap("menuButton").Tap("ギルド検索").Tap("メンバーを集める").Tap("プレイヤーを探す").Tap("IDで探す");
       p.Type("SearchUserIdLable", "100000021").Tap("検索");
     }},
    {{"beasts/feed_select2", "beasts/powerup"},
     [](Player& p) {
       SkipMiniTutorials();
       p.Tap("ユニット").Tap("ドラゴン育成").Tap("ドラゴン選択").Tap("00000_Unit").Wait(1);
       p.Tap(p.CanSee("longDecideBtn") ? "longDecideBtn" : "決定").Tap("おまかせ").Tap("決定").Wait(1);
       p.Tap("育成する").Tap("urConfirmButton").Tap("決定");
     }},
    {{"beasts/sell"},
     [](Player& p) { p.Tap("ユニット").Tap("ドラゴン売却").Tap("00001_Unit").Tap("売却する").Tap("決定"); }},
    {{"decks/init", "decks/replace_card", "decks/auto"},
     [](Player& p) {
       SkipMiniTutorials();
       p.Tap("ユニット").Tap("デッキ編成").Tap("はずす").Tap("閉じる").Tap("おすすめ編成").Tap("決定");
     }},
    {{"decks/update_name"},
     [](Player& p) {
       SkipMiniTutorials();
       p.Tap("ユニット").Tap("デッキ編成").Wait(1).Tap("nameButton").Type("nameInput", "炎のデッキ").Tap("決定");
     }},
    {{"gachas/lots"},
     [](Player& p) {
       p.Tap("buttonGacha").Tap("1回引く").Tap("引く").Wait(3).Swipe(Toward::Up).Wait(9).TapAt({360, 560}).Wait(2);
     }},
    {.paths = {"gachas/lots"}, .steps = [](Player& p) { DrawBoardGacha(p, "URチケットガチャ", 2); }, .label = "roulette"},
    {.paths = {"gachas/lots"}, .steps = [](Player& p) { DrawBoardGacha(p, "スクラッチガチャ", 3); }, .label = "scratch"},
    {.paths = {"gachas/lots"}, .steps = [](Player& p) { DrawBoardGacha(p, "スタンプガチャ", 4); }, .label = "stamp"},
    {.paths = {"gachas/lots"}, .steps = [](Player& p) { DrawBoardGacha(p, "おたからパネルガチャ", 5); }, .label = "treasure"},
    {{"gachas/duel_magic"},
     [](Player& p) {
       p.Tap("buttonGacha").ScrollTo("5回引く").Tap("5回引く").Tap("引く").Wait(3).Swipe(Toward::Up).Wait(4).Tap("スキップ");
       p.Wait(10).Tap("魔法").Tap("攻撃する").Wait(14).TapAt({360, 560}).Wait(2);
     }},
    {{"gachas/duel_attack", "gachas/duel_restart"},
     [](Player& p) {
       p.Tap("buttonGacha").ScrollTo("5回引く").Tap("5回引く").Tap("引く").Wait(3).Swipe(Toward::Up).Wait(4).Tap("スキップ");
       p.Wait(10).Tap("攻撃").Tap("攻撃する").Wait(14).TapAt({360, 560}).Wait(2);
       p.ScrollTo("決闘を続ける").Tap("決闘を続ける").Wait(8);
     }},
    {{"deck_skills/remove", "my/cost_up"},
     [](Player& p) {
       SkipMiniTutorials();
       p.Tap("ユニット").Tap("デッキ編成").Wait(2).Tap("スキル").Tap("はずす").Tap("閉じる");
       p.Tap("コストアップ").Tap("自動ふりわけ").Tap("決定");
     }},
    {{"guilds/show", "my_guilds/guild_messages", "my_guilds/message"},
     [](Player& p) {
       p.Tap("buttonGuild").Tap("トーク").Wait(1).Type("messageInput", "よろしく").Tap("送信");
       p.Wait(1).Tap("stampButton").Tap(Target("00001").In("stampGroupGrid")).Tap(Target("00000").In("stampGrid"));
       p.Tap(Target("00000").In("stampGrid"));
     }},
    {{"my_guilds/update_approval_accept", "guilds/update_label"},
     [](Player& p) {
       p.Tap("buttonGuild").ScrollTo("承認設定").Tap("承認設定").Tap("決定").Wait(1).Tap("閉じる");
       p.ScrollTo("ギルド名変更").Tap("ギルド名変更").Type("nameInput", "星の旅団").Tap("決定");
     }},
    {{"my_guilds/requests", "guilds/join", "guilds/refuse_request"},
     [](Player& p) {
       p.Tap("buttonGuild").Sees("ギルドランク");
       OpenLink("requests_page");
       p.Tap(Target("拒否").In("request_001")).Tap("決定").Wait(1).Tap("閉じる");
       p.Tap(Target("承認").In("request_000")).Tap("決定");
     }},
    {{"init/sync", "my_guilds/attach_position", "my_guilds/detach_position"},
     [](Player& p) {
       p.Tap("buttonGuild").ScrollTo("役職").Tap("役職").Tap("未任命の役職");
       p.Tap(Target("任命").In("21_position_001")).Tap(Target("任命").In("user_001")).Tap("決定").Wait(1).Tap("閉じる");
       p.Tap(Target("解任").In("21_position_001")).Tap("決定");
     }},
    {{"my_guilds/expel", "my_guilds/pass_leader", "my_guilds/standup"},
     [](Player& p) {
       p.Tap("buttonGuild").Tap("メンバー").Tap(Target("除名").In("member_id_008")).Tap("決定").Wait(1).Tap("閉じる");
       p.Tap("ギルド情報").ScrollTo("マスター引き継ぎ").Tap("マスター引き継ぎ");
       p.Tap(Target("引き継ぐ").In("member_item000")).Tap(Target("引き継ぐ").In("rowRoot")).Wait(1).Tap("閉じる");
       p.ScrollTo("独立する").Tap("独立する").Tap("設立する").Type("nameInput", "星の旅団");
       p.Tap(Target("設立する").In("Window"));
     }},
    {.paths = {"guilds/recommended_guild", "my_guilds/update_approval", "init/setting_for_tutorial_finish2"},
     .steps =
         [](Player& p) {
           p.Sees("buttonGuild");
           PageManager::GoScene("SceneForTutorialGuild", "Page/TutorialGuildPage", {{"changeSceneFlag", true}});
           p.Tap("ギルドを作る").Tap("はじめる");
         },
     .atHome = [](TestServer& server) { server.Me()["tutorial_finished_at"] = nullptr; },
     // This player leads a guild of others, which the tutorial's recommended guilds cannot take in: after the mishap
     // the player makes the guild again.
     .thenDoes =
         [](Player& p) {
           WaitTillIdle(p);
           if (p.CanTap("閉じる")) WaitTillIdle(p.Tap("閉じる"));
           if (PageManager::IsCurrentPage("Page/TutorialGuildPage") && p.CanTap("ギルドを作る")) {
             p.Tap("ギルドを作る").Tap("はじめる");
           }
         }},
    {.paths = {"guild_region_battle/region_history"},
     .steps =
         [](Player& p) {
           EnterRegionBattle(p);
           p.Tap("エリア詳細").Wait(1).Tap("enableHistoryButton").Tap("決定");
         },
     .scenario = "region_battle,region_battle_after_battle"},
    {.paths = {"init/sync"},
     .steps =
         [](Player& p) {
           p.Tap("menuButton").Tap("交換所").Tap("レアメダル交換所").Tap(Target("交換").Nth(0)).Tap("交換する");
           p.Sees("交換しました。").Tap("menuButton");
         },
     .label = "after_a_web_page"},
    {{"guild_battles/match", "my_guilds/histories", "my_guilds/register_daily_want_back"},
     [](Player& p) {
       p.Tap("battleButton").Tap("scheduleTommorowTabCollider");
       p.Tap(Target("hopeBackButtons").In("scheduleTommorowTable").Nth(1));
     }},
    {{"my_guilds/register_want_back"},
     [](Player& p) { p.Tap("battleButton").Tap("後衛希望設定").Tap("hopeBackToggle1").Wait(1); }},
    {{"guild_battles/filtered_logs"},
     [](Player& p) {
       p.Tap("battleButton").Tap("バトル履歴").Tap(Target("詳細").In("21BattleResultItemCtrl_001"));
       p.Tap("戦況履歴").Tap("絞り込み").Tap("決定").Wait(1);
     }},
    {{"users/show", "my/update_caption", "my/update_deck_open_type"},
     [](Player& p) {
       p.Tap("menuButton").Tap("プロフィール").Type("UserCommentEditInput", "よろしく").Tap("コメント保存").Wait(1);
       p.Tap("閉じる").Tap("OpenDeckSelector").Tap("非公開").Tap("保存");
     }},
    {{"users/faved_user_message_list", "users/unfav_user_message"},
     [](Player& p) {
       p.Tap("menuButton").Tap("プロフィール").Tap("お気に入り").Wait(1);
       p.Tap("deleteButtonSprite").Tap("決定");
     }},
    {{"my/update_user_title"}, [](Player& p) { p.Tap("menuButton").Tap("プロフィール").Tap("個人勲章").Tap("選択"); }},
    {{"friends/followings", "friends/follow"},
     [](Player& p) {
       p.Tap("menuButton").Tap("フレンド").Tap("ID検索").Type("inputSearchId", "100000005").Tap("検索");
       p.Tap(Target("フォロー").In("followButton")).Tap(Target("フォロー").In("buttonRow"));
     }},
    {{"users/hello_all", "users/post_message_all"},
     [](Player& p) {
       p.Tap("menuButton").Tap("フレンド").Tap("一括あいさつ").Tap("全選択/解除").Tap("あいさつする");
       p.Type("newCommentLabel", "ありがとう").Tap("コメントする");
     }},
    {.paths = {"friends/followers"},
     .steps =
         [](Player& p) {
           p.Tap("menuButton").Tap("フレンド").Tap("フォロワー").Tap(Target("rightButton").In("pagerFooter"));
           p.Tap(Target("6").In("pagerFooter"));
         },
     .scenario = "popular"},
    {{"users/user_summary"}, [](Player& p) { p.Tap("menuButton").Tap("フレンド").Tap("iconTexture").Tap("戦績"); }},
    {{"users/user_messages_for_other"},
     [](Player& p) { p.Tap("menuButton").Tap("フレンド").Tap("iconTexture").Wait(1).Tap("もっと見る"); }},
    {{"friends/unfollow", "users/hello"},
     [](Player& p) {
       p.Tap("menuButton").Tap("フレンド").Tap("設定").Tap("フォローをはずす").Tap("決定").Wait(1);
       p.Tap("閉じる").Tap("あいさつ");
     }},
    {{"users/block_user", "users/my_blocks", "users/unblock_user"},
     [](Player& p) {
       p.Tap("menuButton").Tap("フレンド").Tap("iconTexture").Tap("BlockButton").Tap("ブロックする").Wait(1);
       p.Tap("閉じる").Tap("menuButton").Tap("プロフィール").Tap("ブロック").Tap("解除").Tap("解除する");
     }},
    {{"home/get_latest_messages", "users/fav_user_message", "users/destroy_messages",
      "users/user_messages_from_guild_member"},
     [](Player& p) {
       p.Tap("homeTalkButton").Tap("メッセージ").Wait(1).Tap("favButtonSprite").Wait(1);
       p.Tap("deleteButtonSprite").Tap("決定");
     }},
    {.paths = {"tournament/qualifying"},
     .steps = [](Player& p) { p.Tap("tournamentBattleInfoButton"); },
     .scenario = "tournament_qualifying"},
    {.paths = {"tournament/index"},
     .steps = [](Player& p) { p.Tap("tournamentBattleInfoButton"); },
     .scenario = "tournament_prediction"},
    {.paths = {"tournament/bet"},
     .steps =
         [](Player& p) {
           // The eight guilds have been presented on this device before.
           PrefsX::SetLong(TournamentBattle::DataName::PREFS_KEY_TOURNAMENT_QUALIFYING_RESULT_ID, 1);
           p.Tap("tournamentBattleInfoButton").Tap("forecastButton").Tap("予想を確定する");
         },
     .scenario = "tournament_prediction"},
    {.paths = {"guild_region_battle/index"},
     .steps = [](Player& p) { p.Tap("regionBattleInfoButton").Wait(1); },
     .scenario = "region_battle",
     .logs = [] {
       // The page that cannot open says so in the log, as does a world without the player's union.
       auto logs = AfterEveryMishap("通信エラー！タイトル戻す", FAILURES);
       logs.insert(logs.end(), {{Mishap::Status500, "通信エラー！タイトル戻す"},
                                {Mishap::EmptyMap, "所属同盟が不明です"},
                                {Mishap::EmptyMap, "同盟情報が不明です。"}});
       return logs;
     }()},
    {.paths = {"guild_region_battle/decide_attack"},
     .steps =
         [](Player& p) {
           EnterRegionBattle(p);
           p.Tap("エリア詳細").Wait(1);
           const auto& bases = World::FindComponent<RegionBattle::GuildRegionBattleCtrl>()->Map()->Bases();
           for (std::size_t i = 0; i < bases.size(); ++i) {
             if (!bases[i]->Object()->Find("attackableCursor")->ActiveSelf()) continue;
             p.Tap(Target(Format("Base_{0:00}", i + 1)).In("baseRoot2D")).Tap("決定");
             break;
           }
         },
     .scenario = "region_battle"},
    {.paths = {"guild_region_battle/featured_guilds"},
     .steps =
         [](Player& p) {
           EnterRegionBattle(p);
           p.Tap("活躍ギルド");
         },
     .scenario = "region_battle,region_battle_after_battle",
     .logs = {{Mishap::EmptyMap, "活躍ギルドのデータがありません"}}},
    {.paths = {"guild_region_battle/union_messages", "guild_region_battle/message",
               "guild_region_battle/guild_message"},
     .steps =
         [](Player& p) {
           EnterRegionBattle(p);
           p.Tap("トーク").Type("messageInput", "よろしく").Tap("送信").Wait(1);
           p.Tap("ギルド").Wait(1).Type("messageInput", "よろしく").Tap("送信");
         },
     .scenario = "region_battle,region_battle_after_battle"},
    {.paths = {"raid_event/summon"},
     .steps = [](Player& p) { p.Tap("raid_summon_button"); },
     .arrange =
         [](TestServer& server) { server["user_raids"].At(1).Set({{"raid_orb_red", 3}, {"raid_orb_green", 3}}); },
     .scenario = "raid"},
    {.paths = {"raid_event/rescue_list", "raid_event/entry", "sub/raidbattleone", "raid_event/attack"},
     .steps =
         [](Player& p) {
           p.Tap("raid_support_button").Tap("ギルド救援").Sees("raid_attack_guild").Wait(3).Tap("raid_attack_guild");
         },
     .scenario = "raid"},
    {.paths = {"raid_event/rescue_request", "raid_event/use_fever_item"},
     .steps =
         [](Player& p) {
           p.Tap("raid_battle_button").Sees("raid_help").Wait(3).Tap("raid_help").Tap("救援を送る").Wait(1);
           p.Tap("閉じる").Tap("raid_horn").Tap("使う");
         },
     .arrange = ArrangeMyRaidBattle,
     .scenario = "raid"},
    {.paths = {"raid_event/defeated_list", "raid_event/result"},
     .steps = [](Player& p) { p.Tap("raid_support_button").Tap("救援完了").Tap("ガロンからの救援依頼"); },
     .arrange =
         [](TestServer& server) {
           server["user_raid_boss_battles"].Insert({{"user_id", 3},
                                                    {"raid_boss_id", 3},
                                                    {"hp", 0},
                                                    {"max_hp", 4000},
                                                    {"level", 2},
                                                    {"combo", 3},
                                                    {"rescue_type", 1},
                                                    {"defeated", true},
                                                    {"attend_count", 2},
                                                    {"mvp_user_id", 3},
                                                    {"_secret", "raid-fallen"}});
           server["raid_battle_members"].Insert({{"user_raid_boss_battle_id", 2},
                                                 {"user_id", 1},
                                                 {"given_damage", 900},
                                                 {"point", 90},
                                                 {"default_attack_count", 1}});
         },
     .scenario = "raid"},
    {.paths = {"dragon_battles/seek_dragon", "dragon_battles/attack_dragon"},
     .steps = [](Player& p) { EnterBossBattle(p), p.WaitFor("hb_tap_prompt", 30).TapAt({360, 640}).Wait(20); },
     .scenario = "dragon_battle",
     // The dialog of a result that could not be sent, or whose answer cannot be read, offers the title.
     .toTitle = {{"dragon_battles/attack_dragon", ANSWER_MISHAPS}}},
    {.paths = {"dragon_battles/init"},
     .steps = [](Player& p) { p.Tap("bossButton").Wait(2); },
     .scenario = "dragon_battle"},
    {.paths = {"dragon_battles/prepare_chase"},
     .steps = [](Player& p) { p.Tap("bossButton").Tap("そよ風の丘").Wait(2); },
     .scenario = "dragon_battle"},
    {.paths = {"dragon_battles/active_dragons"},
     .steps = [](Player& p) { p.Tap("bossButton").Tap("出現ドラゴン").Wait(2); },
     .scenario = "dragon_battle"},
    {.paths = {"dragon_battles/sync"},
     .steps = [](Player& p) { p.Tap("bossButton").Tap("ドロップ率").Wait(2); },
     .scenario = "dragon_battle"},
    {.paths = {"dragon_battles/cancel_chase"},
     .steps = [](Player& p) { p.Tap("bossButton").Tap("あきらめる").Tap("決定").Wait(2); },
     .scenario = "dragon_battle,dragon_battle_chase"},
    {.paths = {"dragon_battles/raise_drop_rate"},
     .steps =
         [](Player& p) {
           SkipMiniTutorials();
           p.Tap("bossButton").Tap("ドロップ率").Tap(Target("EnableButton").In("0002"));
           p.Tap("EnabledPlusButton").Tap("決定").Wait(2);
         },
     .scenario = "dragon_battle"},
    {.paths = {"dragon_battles/activate_auto_raise_drop_rate"},
     .steps =
         [](Player& p) {
           SkipMiniTutorials();
           p.Tap("bossButton").Tap("ドロップ率").Tap("バトル後に自動で上げる").Wait(2);
         },
     .scenario = "dragon_battle"},
    {.paths = {"my/recover_stamina"},
     .steps = [](Player& p) { p.Tap("bossButton").Tap("そよ風の丘").Tap("探索する").Tap("使用する").Wait(2); },
     .arrange = [](TestServer& server) { server.Me()["stamina"] = 3; },
     .scenario = "dragon_battle"},
    // New rows go at the end, so that the short form keeps giving each earlier request the mishap it has had.
    {.paths = {"init/agree_tos"},
     .steps = [](Player& p) { p.Tap("startButton").Tap("上記の内容を確認しました").Tap("同意する"); },
     .fromTitle = true,
     .arrange = [](TestServer& server) { server["scenario"].First()["tos_version"] = 2; }},
    {{"decks/clear"},
     [](Player& p) {
       SkipMiniTutorials();
       p.Tap("ユニット").Tap("デッキ編成").Wait(1).Tap("デッキ選択").Tap("クリア").Tap("決定");
     }},
    {{"decks/copy", "decks/use"},
     [](Player& p) {
       SkipMiniTutorials();
       p.Tap("ユニット").Tap("デッキ編成").Wait(1).Tap("デッキ選択").Tap("コピー").Tap("魔法デッキ").Tap("決定");
       p.Sees("デッキをコピーしました。").Tap("閉じる").Tap("useButton");
     }},
    {{"deck_skills/remove_all", "deck_skills/auto"},
     [](Player& p) {
       SkipMiniTutorials();
       p.Tap("ユニット").Tap("デッキ編成").Wait(1).Tap("スキル").Tap("後衛スキル").Tap("全てはずす").Tap("決定");
       p.Sees("スキルをデッキからはずしました。").Tap("閉じる").Wait(1).Tap("後衛おすすめ").Tap("決定");
     }},
    {{"deck_hearts/replace", "deck_hearts/add", "deck_hearts/remove"},
     [](Player& p) {
       SkipMiniTutorials();
       p.Tap("ユニット").Tap("デッキ編成").Wait(1).Tap("スキル").Tap("ドラゴンブレイク").ScrollTo("変更");
       p.Tap("変更").Tap("選択").Wait(1.5f).Tap("ブレイクを追加").Tap("選択").Wait(1.5f).Tap("ブレイクを追加");
       p.Sees("選択できるドラゴンブレイクがありません。").Tap("閉じる").Tap("はずす");
     }},
    {{"deck_subbreaks/replace", "deck_subbreaks/remove"},
     [](Player& p) {
       SkipMiniTutorials();
       p.Tap("ユニット").Tap("デッキ編成").Wait(1).Tap("スキル").Tap("サブドラブレ").ScrollTo("変更").Tap("変更");
       p.Tap("選択").Wait(1.5f).Tap("はずす");
     }},
    {{"my/cost_reset"},
     [](Player& p) {
       SkipMiniTutorials();
       p.Tap("ユニット").Tap("デッキ編成").Wait(1).Tap("コストアップ").Tap("自動ふりわけ").Tap("決定");
       p.Sees("ふりわけ完了").Tap("閉じる").Tap("リセット").Tap("リセットする");
     }},
    {{"my_guilds/update_guild_trophy"},
     [](Player& p) { p.Tap("buttonGuild").Tap("ギルド勲章").Tap(Target("選択").In("decoration_001")); }},
    {.paths = {"decks/multi_add_card"},
     .steps = [](Player& p) { Pick(Pick(OpenDeck(p).Tap("オーブを追加"), 18), 28).Tap("決定"); },
     .arrange = [](TestServer& server) { OwnOnlyOrbs(server, {18, 19, 28}); }},
    {.paths = {"decks/update_leader_card", "decks/multi_add_beast"},
     .steps =
         [](Player& p) {
           Pick(OpenDeck(p).Tap("leader_change"), 2).Tap("決定").Wait(1);
           Pick(p.Tap("ドラゴン").Tap("サブドラゴン").Tap("サブドラゴンを追加"), 12).Tap("決定");
         },
     .arrange =
         [](TestServer& server) {
           OwnOnlyOrbs(server, {});
           for (const int id : {8, 7, 6}) server["user_deck_cards"].Erase(id);
           server["user_cards"].Erase(7);
         }},
    {.paths = {"decks/replace_beast", "decks/update_leader_beast"},
     .steps =
         [](Player& p) {
           Pick(OpenDeck(p).Tap("ドラゴン").Tap("変更"), 11).Tap("決定").Wait(1);
           Pick(p.Tap("leader_change"), 11).Tap("決定");
         },
     .arrange = DropSpareDragons},
    {.paths = {"deck_card_beasts/add"},
     .steps =
         [](Player& p) {
           Pick(OpenDeck(p).Tap("ブースト").Tap("ブーストを追加"), 2).Tap("longDecideBtn").Wait(1);
           for (const int id : {9, 10, 11}) Pick(p, id);
           p.Tap("決定");
         },
     .arrange = DropSpareDragons},
    {{"my/change_auto_settings"},
     [](Player& p) {
       SkipMiniTutorials();
       PageManager::GoScene("01_Home", "Page/AutoPowerupPage", {}, {.refreshType = REFRESH_TYPE::ForcePage});
       p.Tap(Target("強化素材").Nth(0)).Tap(Target("売却").Nth(1)).Tap("オーブ選択").Tap("00001_Unit");
       p.Tap("longDecideBtn").Tap("設定する");
     }},
    {{"beasts/burst"},
     [](Player& p) {
       OpenGrowth<UserBeast>(p, 3).Tap("育成アイテム").Tap(Target("Button").Beside("銀の竜魂")).Tap("決定");
     }},
    {{"beasts/skillup_by_item"},
     [](Player& p) {
       OpenGrowth<UserBeast>(p, 3).Tap("育成アイテム").Tap(Target("Button").Beside("竜技の書")).Tap("決定");
     }},
    {{"beasts/evolup_by_item"},
     [](Player& p) {
       OpenGrowth<UserBeast>(p, 7).Tap("育成アイテム").ScrollTo("成長の卵");
       p.Tap(Target("Button").Beside("成長の卵")).Tap("決定");
     }},
    {.paths = {"beasts/powerup_by_item"},
     .steps =
         [](Player& p) {
           OpenGrowth<UserBeast>(p, 13).Tap("育成アイテム").Tap(Target("Button").Beside("竜の木の実")).Tap("決定");
         },
     .arrange = [](TestServer& server) { server["user_beast_hearts"].EraseWhere({{"user_beast_id", 13}}); }},
    {{"cards/max_skillup_by_item"},
     [](Player& p) {
       OpenGrowth<UserCard>(p, 2).Tap("スキル強化").Tap(Target("Button").Beside("前衛の秘伝書"));
       p.Tap("決定").Tap("決定");
     }},
    {{"cards/evol"},
     [](Player& p) {
       SkipMiniTutorials();
       PageManager::GoScene("01_Home", PowerupPage::TEMPLATE,
                            {{"tabState", POWERUP_CARD_TAB_STATE::Evol},
                             {"selectType", SELECT_TYPE::Evol},
                             {"selectUserCards", RecList<IUserUnit>{UserCard::Find(3)}}},
                            {.refreshType = REFRESH_TYPE::ForcePage});
       p.Wait(1).Tap("進化する").Tap("演出をスキップする").Tap("決定");
     }},
    {{"beasts/toggle_lock"},
     [](Player& p) {
       UnitDetailPopup::Open(UserBeast::Find(1));
       p.Tap("スキル").Tap("ロック中");
     }},
    {.paths = {"guilds/join_for_tutorial"},
     .steps =
         [](Player& p) {
           p.Sees("buttonGuild");
           PageManager::GoScene("SceneForTutorialGuild", "Page/TutorialGuildPage", {{"changeSceneFlag", true}});
           p.Tap("ギルドを探す").Tap("ApplyButton").Tap("決定");
         },
     .arrange = [](TestServer& server) { server["guild_users"].At(1)["leader"] = false; },
     .atHome = [](TestServer& server) { server.Me()["tutorial_finished_at"] = nullptr; },
     .toTitle = {{"guilds/join_for_tutorial", FAILURES}}},
    {.paths = {"beasts/limitbreak"},
     .steps =
         [](Player& p) {
           SkipMiniTutorials();
           Pick(p.Tap("ユニット").Tap("ドラゴン育成").Tap("tabBeastLimitBreak").Tap("ドラゴン選択"), 1);
           Decide(p).ScrollTo("2250000").Tap("限界突破する").Tap("確認しました").Tap("決定");
         },
     .arrange =
         [](TestServer& server) {
           server["user_beasts"].At(7)["limitbreak_step"] = 2;
           server["user_beasts"].Erase(8);
         }},
    {{"cards/inherit", "cards/re_inherit"},
     [](Player& p) {
       SkipMiniTutorials();
       Decide(Pick(p.Tap("ユニット").Tap("オーブ強化").Tap("inheritGroupTab").Tap("オーブ選択"), 2));
       Decide(Pick(p.Tap("オーブ選択"), 28)).ScrollTo("selectButtonEnable").Tap("selectButtonEnable");
       p.Tap("決定").Tap("やめる").Tap(Target("決定").Nth(1)).Tap("確認しました").Tap("inheritButton");
       Decide(Pick(TapThroughResult(p).Tap("tabReInherit").Tap("オーブ選択"), 1));
       Decide(Pick(p.Tap("オーブ選択"), 2)).Tap("selectButtonEnable").Tap("再継承する");
     }},
    {.paths = {"deck_card_beasts/replace", "deck_card_beasts/remove_all"},
     .steps =
         [](Player& p) {
           Pick(OpenDeck(p).Tap("ブースト").Tap("ブーストを追加"), 2).Tap("longDecideBtn").Wait(1);
           for (const int id : {9, 10, 11}) Pick(p, id);
           p.Tap("決定").Wait(1).ScrollTo("3/3");
           const Ref<SceneObject> boosted =
               p.Find("3/3")->GetInParent<DeckListItemCardBoostInfoCtrl>()->Object();
           Pick(p.ScrollTo(Target("変更").In(boosted->Name())).Tap(Target("変更").In(boosted->Name())), 3);
           p.Tap("longDecideBtn").Wait(1).Tap("決定").Wait(1);
           p.Tap(Target("ユニット").In("viewTabs")).ScrollTo("3/3").Tap("ブースト").Tap("全てはずす");
         },
     .arrange = DropSpareDragons},
    {.paths = {"deck_skills/multi_add", "deck_skills/replace"},
     .steps =
         [](Player& p) {
           OpenDeck(p).Tap("スキル").Tap("物理").Tap("スキルを追加");
           TapOnSkill(TapOnSkill(p, 702, "deckSelect"), 101, "deckSelect").Tap("決定").Wait(1);
           p.Tap("スキルを追加").Sees("コストが足りません。").Tap("閉じる").Tap("変更");
           TapOnSkill(p, 704, "changeButtons");
         },
     .arrange = [](TestServer& server) { server.Me()["max_skill_cost"] = 30; }},
    {{"my/change_leader_card", "my/revert_leader_card"},
     [](Player& p) {
       OnPage(p.Tap("menuButton").Tap("プロフィール"), "Page/ProfilePage").ScrollTo("アイコン変更").Tap("アイコン変更");
       OnPage(p.Tap("00000_Unit").Tap("決定"), "Page/ProfilePage").ScrollTo("アイコン変更").Tap("アイコン変更");
       p.Tap("リーダーオーブに戻す").Tap("決定");
     }},
    {{"users/used_deck"},
     [](Player& p) { OnPage(p.Tap("menuButton").Tap("フレンド").Tap("iconTexture"), "Page/ProfilePage").ScrollTo("デッキを見る").Tap("デッキを見る"); }},
    {.paths = {"purchases/transactions"},
     .steps =
         [](Player& p) {
           OpenLink("popup_purchase");
           p.Tap(" ￥120").Tap("決定");
         },
     .arrange = [](TestServer& server) { server["user_settings"].FindOrInsert({{"user_id", 1}})["adult"] = true; },
     .settings = "PurchaseService,Mock"},
    {.paths = {"collaborations/archive_mission"},
     .steps =
         [](Player& p) {
           static_cast<TestDevice&>(Device::Current()).launchUrl = "olvane://summerFes";
           p.Minimize().Wait(1).Restore().Wait(2).Tap("ユニット").Wait(1).Tap("ホーム");
         },
     // A report that the server refused stays to be sent again, and says so.
     .logs = AfterEveryMishap("通信エラー: CollaborationsApi", {Mishap::Refused, Mishap::TimeOut, Mishap::Status500,
                                                              Mishap::CutBody, Mishap::Errors})},
    {{"campaign/banner_tracker"},
     [](Player& p) {
       p.Wait(1);
       PageLinkUtil::Open({"banner_tracker", "id=7&place=home&url=/web/guilds/index"});
     }},
    {.paths = {"bot/judged"},
     .steps =
         [](Player& p) {
           BotUtil::SetApplyBotRuleID(7);
           p.Tap("raid_battle_button").Wait(3);
         },
     .arrange = ArrangeMyRaidBattle,
     .scenario = "raid",
     .thenDoes =
         [](Player& p) {
           if (WaitTillIdle(p).CanTap("inputLabel")) {
             p.Type("inputLabel", p.Find("questionLabel")->Get<Label>()->Text()).Tap("決定");
           }
         },
     .toTitle = {{"bot/judged", FAILURES}}},
    {.paths = {"init/asset_size"},
     .steps = [](Player& p) { p.Tap("キャッシュクリア").Tap("決定").Tap("閉じる").Tap("startButton"); },
     .fromTitle = true,
     .settings = "ForceDownloadSizeDisplay,True",
     .logs = AfterEveryMishap("ダウンロードサイズの取得に失敗しました。")},
    {.paths = {"init/register_user_label_and_invite_code"},
     .steps =
         [](Player& p) {
           ReachTheNameOfANewPlayer(p).Type("input", "ナギ").Tap("利用規約に同意する").Tap("登録する");
         },
     .fromTitle = true,
     .scenario = "new_player",
     .thenDoes = RegisterTheName},
    {.paths = {"init/finish_tutorial2"},
     .steps =
         [](Player& p) {
           p.Tap("startButton").WaitFor([] { return PageManager::IsCurrentPage("Page/TutorialPage"); });
           // The scripted battle is won: the next start shows its result.
           Setting::User::SetTutorialProgress(static_cast<int>(TutorialProgress::BattleEnd));
           p.Restart().Tap("startButton");
           ReadUntil(p, [&] { return !StoryManager::IsShowRoot() && p.CanTap("次へ"); }).Tap("次へ");
         },
     .fromTitle = true,
     .scenario = "new_player",
     // The player goes on, and joins a guild that the tutorial recommends.
     .thenDoes = JoinARecommendedGuild},
    {{"init/register_restore_data", "init/master", "init/restore", "init/restored"},
     [](Player& p) {
       OpenLink("popup_register_restore_android");
       FillRestoreForm(p.Tap("登録へ進む")).Tap("登録する").Sees("アイテムはプレゼントへ").Tap("閉じる").Wait(1);
       // On another device, which has no key yet.
       p.Restart().Wait(1);
       UserKeyUtil::DeleteUserKey();
       p.Tap("データ引き継ぎ").Tap("アカウントで復旧");
       FillRestoreForm(p).Tap("復旧する").Tap("閉じる");
     }},
    {.paths = {"init/transfer", "init/transferred"},
     .steps =
         [](Player& p) {
           OpenLink("transfer");
           p.Wait(1).Type("code", "MINAMO22").Type("label", "ミナモ").Tap("引き継ぐ").Tap("閉じる");
         },
     // A transfer that has been made starts the game again from the title, whatever its report meets.
     .toTitle = {{"init/transferred", ANSWER_MISHAPS}}},
    {.paths = {"init/test_users"},
     .steps = [](Player& p) { p.Tap("ユーザー選択").Tap("ミナモ"); },
     .fromTitle = true,
     .arrange = [](TestServer& server) { server.SetSetting("CanSelectUserId", "True"); },
     .settings = "CanSelectUserId,True"},
    // The web pages of the home menu, and those that they lead to.
    {{"web/shops/index", "web/shops/confirm", "web/shops/buy"},
     [](Player& p) { FromMenu(p, "ショップ").Tap(Target("購入").Nth(0)).Tap("購入する"); }},
    {{"web/news/index", "web/news/show"}, [](Player& p) { FromMenu(p, "お知らせ").Tap("ハッピーパック販売中"); }},
    // A campaign page that does not come leads home at once.
    {.paths = {"web/news/campaign"}, .steps = [](Player& p) { FromMenu(p, "キャンペーン"); }, .pageFailure = ""},
    {{"web/news/exchange", "web/exchanges/rare_medal"},
     [](Player& p) { FromMenu(p, "交換所").Tap("レアメダル交換所"); }},
    {{"web/helps/index", "web/inqueries/index", "web/inqueries/create"},
     [](Player& p) { FromMenu(p, "ヘルプ").Tap("お問い合わせ").Type("body", "画面が止まりました").Tap("送信する"); }},
    {{"web/gachas/index", "web/gachas/confirm", "web/gachas/result"},
     [](Player& p) {
       p.Tap("buttonGacha").Tap("1回引く").Tap("引く").Wait(3).Swipe(Toward::Up).Wait(9).TapAt({360, 560}).Wait(2);
       p.TapAt({360, 560}).Wait(6);
     }},
    {{"web/gachas/rates"}, [](Player& p) { p.Tap("buttonGacha").Tap(Target("提供割合").Nth(0)).Wait(2); }},
    {.paths = {"web/agreements/gem"},
     .steps = [](Player& p) { FromMenu(p, "ショップ").Tap("ジェムを購入").Tap("ジェム利用規約"); },
     .arrange = [](TestServer& server) { server["user_settings"].FindOrInsert({{"user_id", 1}})["adult"] = true; },
     .settings = "PurchaseService,Mock"},
    {{"web/dragon_boost/index"}, [](Player& p) { OpenDeck(p).Tap("ブースト").Tap("ブースト一覧"); }},
    {{"web/lessons/battle_rule2"}, [](Player& p) { p.Tap("battleButton").Tap("バトルの応用"); }},
    {{"web/lessons/battle_rule1"}, [](Player& p) { p.Tap("battleButton").Tap("バトルの基本"); }},
    {{"web/guilds/rating_info"}, [](Player& p) { p.Tap("buttonGuild").ScrollTo("Rtとは").Tap("Rtとは"); }},
    {{"web/guilds/rating_rewards"},
     [](Player& p) { p.Tap("buttonGuild").ScrollTo("Rtとは").Tap(Target("報酬").In("bgSprite")); }},
    {{"web/shops/guild"}, [](Player& p) { p.Tap("buttonGuild").ScrollTo("ショップ").Tap(Target("ショップ").Nth(0)); }},
    // The pages that explain an event, from its own screen.
    {.paths = {"web/dragon_battles/index"},
     .steps = [](Player& p) { p.Tap("bossButton").Tap("HowToButton"); },
     .scenario = "dragon_battle"},
    {.paths = {"web/dragon_battles/shop"},
     .steps = [](Player& p) { p.Tap("bossButton").Tap("交換所"); },
     .scenario = "dragon_battle"},
    {.paths = {"web/raid_event/index"}, .steps = [](Player& p) { p.Tap("eventInfoButton"); }, .scenario = "raid"},
    {.paths = {"web/captures/index"},
     .steps = [](Player& p) { p.Tap("_ShowEventInfoButton"); },
     .scenario = "capture"},
    {.paths = {"web/tournament/about"},
     .steps = [](Player& p) { PastTheAnnouncer(p).Tap("遊び方"); },
     .scenario = "tournament_qualifying"},
    {.paths = {"web/guilds/rating_rankings"},
     .steps = [](Player& p) { PastTheAnnouncer(p).Tap("ランキング"); },
     .scenario = "tournament_qualifying"},
    {.paths = {"web/tournament/rewards"},
     .steps = [](Player& p) { PastTheAnnouncer(p).Tap("報酬一覧"); },
     .scenario = "tournament_qualifying"},
    {.paths = {"web/guild_region_battle/ranking/show"},
     .steps = [](Player& p) { EnterRegionBattle(p), p.Tap("ランキング"); },
     .scenario = "region_battle"},
    {.paths = {"web/guild_region_battle/rewards/index"},
     .steps = [](Player& p) { EnterRegionBattle(p), p.Tap("報酬"); },
     .scenario = "region_battle"},
    // With no dragon to limit-break, the growth page offers the lesson.
    {.paths = {"web/lessons/limitbreak"},
     .steps =
         [](Player& p) {
       SkipMiniTutorials();
       p.Tap("ユニット").Tap("ドラゴン育成").Tap("tabBeastLimitBreak").Tap("ドラゴン選択").Tap("詳しく見る");
     },
     .arrange = DropSpareDragons},
    {.paths = {"web/guild_battle_event_king/index"},
     .steps = [](Player& p) { p.Tap("_GuildBattleKingInfoButton"); },
     .arrange =
         [](TestServer& server) {
           constexpr double DAY_START = TestServer::START - 10 * 3600;
           server["guild_battle_event_kings"].Insert({{"id", 1},
                                                      {"open_at", DAY_START - 2 * 86400},
                                                      {"start_at", DAY_START - 86400},
                                                      {"end_at", DAY_START + 3 * 86400},
                                                      {"close_at", DAY_START + 4 * 86400},
                                                      {"label", "竜王討伐戦"},
                                                      {"limit_recover_ap", 120}});
         }},
    {.paths = {"web/guild_battle_event_leagues/index"},
     .steps = [](Player& p) { p.Tap("_GuildBattleLeagueInfoButton"); },
     .arrange =
         [](TestServer& server) {
           constexpr double DAY_START = TestServer::START - 10 * 3600;
           server["guild_battle_event_leagues"].Insert(
               {{"id", 1}, {"label", "リーグ戦"}, {"start_at", DAY_START - 86400}, {"end_at", DAY_START + 3 * 86400}});
         }},
    // Before the region battle starts, its home button explains it.
    {.paths = {"web/guild_region_battle/about"},
     .steps = [](Player& p) { p.Tap("regionBattleInfoButton"); },
     .arrange =
         [](TestServer& server) {
           server::Row& battle = server["guild_region_battles"].At(1);
           battle["start_at"] = battle["start_at"].Int() + 2 * 86400;
         },
     .scenario = "region_battle"},
    // The pages that the title opens.
    {.paths = {"web/transfer/index"}, .steps = [](Player& p) { p.Tap("データ引き継ぎ"); }, .fromTitle = true},
    {.paths = {"web/maintenance/index"},
     .steps = TapStart,
     .fromTitle = true,
     .arrange =
         [](TestServer& server) {
           server.Next("init/reload").Add(
               {{"_maintenance", server::Row{{"url", server.Url() + "web/maintenance/index"}}}});
         }},
    {.paths = {"web/agreements/privacy"},
     .steps = [](Player& p) { p.Tap("startButton").Tap("プライバシーポリシー"); },
     .fromTitle = true,
     .arrange = [](TestServer& server) { server["scenario"].First()["tos_version"] = 2; },
     .thenDoes = AgreeToNewTerms},
    {.paths = {"web/agreements/index"},
     .steps =
         [](Player& p) {
           ReachTheNameOfANewPlayer(p).Type("input", "ナギ").Tap("利用規約を読む");
         },
     .fromTitle = true,
     .scenario = "new_player",
     .thenDoes =
         [](Player& p) {
           WaitTillIdle(p);
           if (p.CanTap("閉じる")) WaitTillIdle(p.Tap("閉じる"));
           if (PageManager::IsCurrentPage("Page/AgreementsPage")) WaitTillIdle(p.Back());
           RegisterTheName(p);
         }},
    {{"cards/skillup_by_item"},
     [](Player& p) {
       OpenGrowth<UserCard>(p, 2).Tap("スキル強化").Tap(Target("Button").Beside("前衛の書"));
       p.Tap("決定").Tap("決定");
     }},
    {{"beasts/boostup_by_item"},
     [](Player& p) {
       OpenGrowth<UserBeast>(p, 3).Tap("育成アイテム").ScrollTo("疾風の羽");
       p.Tap(Target("Button").Beside("疾風の羽")).Tap("決定");
     }},
    {{"deck_hearts/auto"},
     [](Player& p) {
       SkipMiniTutorials();
       p.Tap("ユニット").Tap("デッキ編成").Wait(1).Tap("スキル").Tap("ドラゴンブレイク").Tap("おすすめ設定").Tap("決定");
     }},
    {{"deck_subbreaks/auto"},
     [](Player& p) {
       SkipMiniTutorials();
       p.Tap("ユニット").Tap("デッキ編成").Wait(1).Tap("スキル").Tap("サブドラブレ").Tap("おすすめ設定").Tap("決定");
     }},
    {{"deck_subbreaks/add"},
     [](Player& p) {
       SkipMiniTutorials();
       p.Tap("ユニット").Tap("デッキ編成").Wait(1).Tap("スキル").Tap("サブドラブレ").ScrollTo("はずす").Tap("はずす");
       p.Tap("閉じる").ScrollTo("ブレイクを追加").Tap("ブレイクを追加").Tap("選択");
     }},
    {.paths = {"guild_battles/recover_ap_battle"},
     .steps = [](Player& p) { EnterKingBattle(p), p.Tap("AP回復").Tap("AP80回復"); },
     .arrange = [](TestServer& server) { server.Me()["ap"] = 10; },
     .scenario = "king_vuvevu"},
    {{"my_guilds/member_rank"}, [](Player& p) { p.Tap("battleButton").Tap(Target("参加予定").Nth(0)); }},
    {{"users/user_messages_from_friend", "users/user_messages_from_other"},
     [](Player& p) {
       p.Tap("menuButton").Tap("プロフィール").Tap(Target("フォロー").In("ownRoot")).Tap("もっと見る").Wait(1);
       if (p.CanTap("閉じる")) p.Tap("閉じる");
       p.Tap(Target("その他").In("ownRoot")).Tap("もっと見る");
     }},
    // The pages that banners and links of the link table open.
    {{"web/invite_friends/index"}, [](Player& p) { OpenLink("web_invite"); }},
    {{"web/guilds/index"}, [](Player& p) { OpenLink("web_operaton"); }},
    // Like every campaign page, the serial code's leads home at once when it does not come.
    {.paths = {"web/campaigns/index", "web/campaigns/redeem"},
     .steps =
         [](Player& p) {
           OpenLink("web_serial");
           p.Wait(1).Type("code", "SUMMER2026").Tap("受け取る");
         },
     .arrange =
         [](TestServer& server) {
           server["serial_codes"].Insert({{"id", 1}, {"code", "SUMMER2026"}, {"item_id", 31}, {"amount", 5}});
         },
     .pageFailure = ""},
    {{"web/exchanges/brave"}, [](Player& p) { OpenLink("web_brave_point_shop"); }},
    {{"web/exchanges/proof"}, [](Player& p) { OpenLink("web_proof_battle_shop"); }},
    {{"web/guild_battle_event_king/shop"}, [](Player& p) { OpenLink("web_event_king_shop"); }},
    {{"web/gachas/step_up"}, [](Player& p) { OpenLink("web_gacha_stepup"); }},
    {{"web/gachas/dream"}, [](Player& p) { OpenLink("web_gacha_dream"); }},
    {{"web/gachas/box"}, [](Player& p) { OpenLink("web_gacha_box"); }},
    // The pages that other pages link to.
    {{"web/lessons/subbreak"}, [](Player& p) { FromMenu(p, "ヘルプ").Tap("サブドラについて"); }},
    {.paths = {"web/dragon_battles/recommended_dragons"},
     .steps = [](Player& p) { p.Tap("bossButton").Tap("HowToButton").Tap("おすすめドラゴン"); },
     .scenario = "dragon_battle"},
    {.paths = {"web/transfer/code"},
     .steps = [](Player& p) { p.Tap("データ引き継ぎ").Tap("引き継ぎコードを発行"); },
     .fromTitle = true},
    {{"web/gachas/panel"}, [](Player& p) { PageLinkUtil::Open({"web_gacha_others", "gachas/panel"}); }},
    {.paths = {"web/my/jewels"},
     .steps =
         [](Player& p) {
           OpenLink("popup_purchase");
           p.Tap("ジェム情報");
         },
     .arrange = [](TestServer& server) { server["user_settings"].FindOrInsert({{"user_id", 1}})["adult"] = true; },
     .settings = "PurchaseService,Mock"},
    {.paths = {"web/campaigns/review_for_native"},
     .steps =
         [](Player& p) {
           OpenLink("popup_google_plus_one");
           p.Tap("決定");
         },
     .pageFailure = ""},
    {.paths = {"web/campaigns/max_skillup"},
     .steps =
         [](Player& p) {
           OpenGrowth<UserCard>(p, 2).Tap("スキル強化").ScrollTo("スキル上限解放とは").Tap("スキル上限解放とは");
         },
     .pageFailure = ""},
    {.paths = {"web/guild_region_battle/tactic/index"},
     .steps = [](Player& p) { EnterRegionBattle(p), p.Tap("作戦"); },
     .scenario = "region_battle"},
    {.paths = {"web/scout/index"}, .steps = [](Player& p) { p.Tap("m_ShowInfoButton"); }, .scenario = "scout"},
    // The pages of the guild battle events, from the button that the home screen shows while one runs.
    {.paths = {"web/guild_battle_event/index"},
     .steps = [](Player& p) { p.Tap("_SpecialRuleBattleInfoButton"); },
     .arrange = [](TestServer& server) { RunAnEvent(server, "guild_battle_events"); }},
    {.paths = {"web/campaigns/special_reward_battle"},
     .steps = [](Player& p) { p.Tap("_SpecialRewardBattleInfoButton"); },
     .arrange = [](TestServer& server) { RunAnEvent(server, "special_reward_guild_battle_terms"); },
     .pageFailure = ""},
    {.paths = {"web/guild_ranking_battle/index"},
     .steps = [](Player& p) { p.Tap("_GuildRankingBattleInfoButton"); },
     .arrange = [](TestServer& server) { RunAnEvent(server, "guild_ranking_battles"); }},
    {.paths = {"web/bravery_ranking/event", "web/bravery_ranking/index"},
     .steps = [](Player& p) { p.Tap("guildBattleEventBraveryInfoButton").Tap("ランキング"); },
     .arrange = [](TestServer& server) { RunAnEvent(server, "guild_battle_event_braveries"); }},
    // A rookie's profile explains the rookie's bonus.
    {.paths = {"web/campaigns/rookie_start_dash"},
     .steps =
         [](Player& p) {
           OnPage(p.Tap("menuButton").Tap("プロフィール"), "Page/ProfilePage").ScrollTo("詳しく").Tap("詳しく");
         },
     .arrange = [](TestServer& server) { server.Me()["is_rookie"] = true; },
     .pageFailure = ""},
};

struct Case {
  const Errand* errand;
  std::string path;
  Mishap mishap;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.path << " " << EnumName(c.mishap); }

// The short form gives each request one mishap, in turn.
std::vector<Case> Cases() {
  std::vector<Case> cases;
  std::size_t turn = 0;
  for (const Errand& errand : ERRANDS) {
    for (const std::string& path : errand.paths) {
      const std::vector<Mishap>& mishaps = IsPage(path) ? PAGE_MISHAPS : ANSWER_MISHAPS;
      const Mishap inTurn = mishaps[turn++ % mishaps.size()];
      for (const Mishap mishap : IsFullRun() ? mishaps : std::vector{inTurn}) cases.push_back({&errand, path, mishap});
    }
  }
  return cases;
}

class BadAnswersJourney : public ResilienceTest, public testing::WithParamInterface<Case> {
 protected:
  BadAnswersJourney() : ResilienceTest(GetParam().errand->scenario) {}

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
      case Mishap::Dropped: server.Next(path).Drop(); break;
      case Mishap::Slow: server.Next(path).Delay(8); break;
      case Mishap::EmptyPage: server.Next(path).Body(""); break;
      case Mishap::Garbled: server.Next(path).Garble(); break;
    }
  }

  // A transfer that has been started leaves the client only in the next frame.
  void RunFrame() override {
    const auto& [errand, path, mishap] = GetParam();
    const bool refuses = isArmed && mishap == Mishap::Refused && IsBeingSent(path);
    if (refuses) server.GoOffline();
    ResilienceTest::RunFrame();
    if (refuses) server.GoOnline();
    if (!isArmed || (!refuses && server.Count(path) == 0)) return;
    isArmed = false;
    throw Struck();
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
    if (mishap == Mishap::CutBody || mishap == Mishap::EmptyMap || mishap == Mishap::WrongTypes) {
      AllowLoggedError("DataError: ");
      AllowLoggedError("StackTrace:DataError >> ");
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
             return trip.first == path && std::ranges::find(trip.second, mishap) != trip.second.end();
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
    linesAtLaunch = LoggedLines().size();
    // The request road's lines, the errors of a screen's handling among them.
    KsLogManager::Instance()->_LogFlag = true;
    KsLogManager::Instance()->_LogErrorFlag = true;
  }

  bool isArmed = false;
  std::size_t linesRead = 0;
  std::size_t linesAtLaunch = 0;
  std::size_t linesAtArming = 0;
  std::size_t linesAtStrike = 0;
  bool wasHomeAtStrike = false;
};

TEST_P(BadAnswersJourney, LeaveThePlayerAbleToAct) {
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
  Arm();
  try {
    GetParam().errand->steps(player);
    player.Wait(Player::PATIENCE);
    FAIL() << "The errand never asked for " << GetParam().path;
  } catch (const Struck&) {
    NoteTheStrike();
    if (const char* failure = GetParam().errand->pageFailure; isPage && LeavesNoPage(GetParam().mishap) && *failure) {
      // Beyond the web view's patience with a page that does not come.
      constexpr float LONGEST_LOAD = 45;
      player.WaitFor([&] { return player.CanSee(failure); }, LONGEST_LOAD);
    }
    GetParam().errand->thenDoes(player);
    ASSERT_TRUE(FindsTheWayHome());
    EXPECT_FALSE(HasBeenToTheTitle() && !GoesToTheTitleByRule()) << "The way home led through the title";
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
