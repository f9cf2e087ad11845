#include <sqlite3.h>

#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "base/format.h"
#include "base/text.h"
#include "engine/controls/input.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "framework/date_time_util.h"
#include "framework/debug.h"
#include "framework/web_page_urls.h"
#include "home/presents/screens.h"
#include "home/screens.h"
#include "home/settings/screens.h"
#include "model/analytics/analytics_manager.h"
#include "model/home/banner.h"
#include "model/user/user.h"
#include "net/local_setting.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/notifications.h"
#include "platform/twitter_bridge.h"
#include "shell/links/page_link_util.h"
#include "shell/popups/popup_manager.h"
#include "startup/title/screens.h"
#include "store/purchase/purchase_manager.h"
#include "store/sharing/share_managers.h"
#include "store/shop/purchase_popup_ctrl.h"
#include "store/shop/screens.h"
#include "tests/support/journey_test.h"
#include "tests/support/logged_errors.h"
#include "tests/support/planned_notifications.h"
#include "tests/support/test_device.h"

namespace olvane {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr char SUCCEEDED[] = "購入処理に成功しました。";
constexpr char WILL_RETRY[] = "次回起動時にリトライ処理されます。";
constexpr char RETRIED[] = "前回失敗した購入処理をリトライしました。";

class StoreJourney : public JourneyTest {
 protected:
  void OnLaunched() override {
    device = &TestDevice::Install();
    device->launchUrl = "olvane://summerFes";
  }

  Player& OpenLink(const std::string& key) {
    player.Wait(1);
    PageLinkUtil::Open(AcceptedPageLink(key));
    return player;
  }
  Player& OpenStoreFromShop() {
    SignIn();
    return OpenPage<ShopPage>({.url = KsConst::WEB_PAGE_URL_SHOP()}).Wait(1).Tap("ジェムを購入");
  }
  Player& Buy() { return player.Tap(" ￥480").Sees("21ジェムを480円で購入します。").Tap("決定").Tap("テスト購入"); }
  void SetAdult(bool adult) { server["user_settings"].FindOrInsert({{"user_id", 1}})["adult"] = adult; }

  std::int64_t Jewels() { return server["user_items"].AtBy({{"user_id", 1}, {"item_id", 31}})["amount"].Int(); }
  static bool IsReceiptKept() { return KeptReceipt::ExistsStorePurchasedData(); }
  static std::filesystem::path Orders() { return PrivateDataFolder() / "store"; }

  // As the store keeps a purchase that the game has not called complete.
  static void LeaveOrder(const std::string& id, int state = 0) {
    const nlohmann::json data{{"orderId", id}, {"productId", "olvane.gem.5"}, {"purchaseState", state}};
    const nlohmann::json payload{{"json", data.dump()}, {"signature", id}};
    std::filesystem::create_directories(Orders());
    WriteAllBytes(Orders() / (id + ".order"), "olvane.gem.5\n" + nlohmann::json{{"Payload", payload.dump()}}.dump());
  }

  // From now on the save file takes the first three texts of a receipt, and refuses the last.
  static void SpoilReceiptWrites() {
    sqlite3* file = nullptr;
    sqlite3_open((PrivateDataFolder() / "save.db").c_str(), &file);
    const std::string trigger = fmt::format(
        "CREATE TRIGGER fault BEFORE INSERT ON entries WHEN NEW.key = '{}' BEGIN SELECT RAISE(ABORT, ''); END",
        KeptReceipt::PLATFORM_PURCHASED_PRODUCT_ID_KEY);
    EXPECT_EQ(sqlite3_exec(file, trigger.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(file);
  }

  TestDevice* device = nullptr;
  const std::int64_t jewelsAtStart = Jewels();
};

TEST_F(StoreJourney, AnAdultBuysJewels) {
  SetAdult(false);
  OpenStoreFromShop().Sees("年齢の確認").Shot("store/age").Tap("20歳以上").Sees("ジェム21個").Shot("store/list");
  EXPECT_EQ(PopupManager::GetPopupCount(), 1) << "the question of age stays under the list";
  player.Tap("ジェム利用規約").Sees("販売の条件").Tap("backButton");
  player.Tap(" ￥480").Shot("store/confirm").Tap("決定").Sees("実際のお金は一切かかりません").Shot("store/prompt");
  player.Tap("テスト購入").Sees(SUCCEEDED).Shot("store/succeeded").Tap("閉じる");
  WaitForPage<ShopPage>().Sees(fmt::format("{}個", jewelsAtStart + 21)).Shot("store/shop_after");

  EXPECT_EQ(server.Count("my/set_adult"), 1);
  // The purchase data goes as the store delivered it, with its signature.
  const server::Call verify = server.Last("purchases/verify");
  EXPECT_EQ(verify.Field("transaction_id"), Md5Hex(verify.Field("receipt")));
  EXPECT_EQ(nlohmann::json::parse(verify.Field("receipt")).at("productId"), "olvane.gem.21");
  EXPECT_EQ(User::Me()->Amount(Item::Types::Jewel), jewelsAtStart + 21);
  EXPECT_FALSE(IsReceiptKept());
  EXPECT_TRUE(std::filesystem::is_empty(Orders()));
  EXPECT_THAT(ReadAllBytes(AnalyticsLogFile()), HasSubstr("c5tyqd user_id=1"));
  EXPECT_THAT(ReadAllBytes(AnalyticsLogFile()), HasSubstr("tc3hvy 480 JPY user_id=1"));
}

// A player's build is no debug build, and its store takes the purchase all the same.
TEST_F(StoreJourney, APlayersBuildBuysJewelsAsWell) {
  SetAdult(true);
  OpenStoreFromShop().WaitFor("ジェム21個", 3);
  Debug::SetDebugBuild(false);
  Buy().Sees(SUCCEEDED).Tap("閉じる");
  WaitForPage<ShopPage>();
  EXPECT_EQ(Jewels(), jewelsAtStart + 21);
}

// A pack of a thousand jewels or more writes them grouped on every step of its purchase; its price stays as the
// store's pattern writes it, and the store's own sheet names the pack and its price just as the list's row did.
TEST_F(StoreJourney, ABigPacksJewelsAreGroupedOnEveryStepOfItsPurchase) {
  server["purchases"].Insert({{"product_id", "olvane.gem.1200"},
                              {"jewel", 1200},
                              {"currency", 19800},
                              {"seal", "おまけ300個つき！"},
                              {"type", "PlayPurchase"},
                              {"os", 2}});
  SetAdult(true);
  OpenStoreFromShop().WaitFor("ジェム21個", 3).ScrollTo("ジェム1,200個");
  player.Tap(" ￥19800").Sees("1,200ジェムを19800円で購入します。").Tap("決定");
  player.Sees("ジェム1,200個 ￥19800").Shot("store/prompt_big").Tap("テスト購入").Sees(SUCCEEDED).Tap("閉じる");
  EXPECT_EQ(User::Me()->Amount(Item::Types::Jewel), jewelsAtStart + 1200);
}

// The shop's page says what it sold until jewels are bought, whose success reloads it.
TEST_F(StoreJourney, TheShopForgetsItsSaleOnceJewelsAreBought) {
  SetAdult(true);
  SignIn();
  OpenPage<ShopPage>({.url = KsConst::WEB_PAGE_URL_SHOP()}).Wait(1).Tap("購入").Tap("購入する");
  player.Sees("スライムパウダー×1を購入しました。").Tap("ジェムを購入");
  Buy().Sees(SUCCEEDED).Tap("閉じる");
  WaitForPage<ShopPage>().Sees(fmt::format("{}個", Jewels())).Shot("store/shop_after_sale_and_jewels");
  EXPECT_FALSE(player.CanSee("購入しました。"));
  EXPECT_EQ(Jewels(), jewelsAtStart - server.Peek()["shop_goods"].At(1)["price"].Int() + 21);
}

TEST_F(StoreJourney, AMinorIsAskedEachTimeAndMayBackOut) {
  SetAdult(false);
  OpenStoreFromShop().Tap("20歳未満");
  EXPECT_FALSE(player.CanTap("guildButton")) << "the backdrop keeps the header while the window changes its panels";
  player.Sees("20歳未満の方へ").Sees("保護者の方の同意").Sees("同意がない");
  // The test store that follows takes no money, and the document says so too: it said real money was spent.
  player.Sees("実際のお金は一切かかりません").DoesNotSee("ジェムの購入には、本当のお金がかかります");
  player.Shot("store/minor");
  EXPECT_FALSE(player.CanSee("20歳以上")) << "the question of age gives way to the document";
  player.Tap("同意がない");
  WaitForPage<ShopPage>().Wait(1).Tap("ジェムを購入").Tap("20歳未満").Tap("同意がある");
  player.Tap(" ￥120").Tap("キャンセル").Sees("購入処理をキャンセルしました。").Tap("閉じる");
  WaitForPage<ShopPage>().Wait(1).Tap("ジェムを購入").Tap("20歳未満").Tap("同意がある");
  player.Tap(" ￥120").Tap("決定").Tap("やめる").Sees("購入処理はキャンセルされました。").Tap("閉じる");
  WaitForPage<ShopPage>();
  EXPECT_EQ(server.Count("my/set_adult") + server.Count("purchases/verify"), 0);
}

TEST_F(StoreJourney, AFailedVerificationIsRetriedAndCreditedOnce) {
  SetAdult(true);
  server.Next("purchases/verify").Errors("混み合っています。");
  OpenStoreFromShop();
  Buy().Sees("混み合っています。").Tap("閉じる").Sees(WILL_RETRY).Shot("store/failed").Tap("閉じる");
  player.Sees(WILL_RETRY).Tap("閉じる");
  EXPECT_TRUE(IsReceiptKept());

  // This time the server credits it, but the game is closed before the answer.
  server.Next("purchases/verify").Delay(5);
  WaitForPage<ShopPage>().Wait(1).Tap("ジェムを購入");
  player.WaitFor([&] { return server.Count("purchases/verify") == 2; }).DoesNotSee("ジェム21個").Restart();

  player.Tap("startButton").Sees(RETRIED).Shot("store/retried").Tap("閉じる");
  WaitForPage<HomeQuestPage>();
  EXPECT_EQ(Jewels(), jewelsAtStart + 21);
  OpenLink("popup_purchase").Sees("ジェム21個").Shot("store/list_again");
}

TEST_F(StoreJourney, ASecondReportNeitherErasesTheKeptReceiptNorIsLost) {
  Launch();
  LeaveOrder("a");
  LeaveOrder("b");
  server.Next("purchases/verify").Delay(5);
  player.Tap("startButton").WaitFor([&] { return server.Count("purchases/verify") == 1; });
  EXPECT_EQ(KeptReceipt::GetStoredPerchasedReceipt().value().TransactionId, "a");
  EXPECT_THAT(LoggedLines(), testing::Contains(HasSubstr("レシート保持処理に失敗。TransactionID=[b]")));

  player.Restart().Tap("startButton").Sees(SUCCEEDED).Tap("閉じる").Sees(RETRIED).Tap("閉じる");
  WaitForPage<HomeQuestPage>();
  EXPECT_EQ(Jewels(), jewelsAtStart + 10);

  player.Restart().Tap("startButton").Sees(SUCCEEDED).Tap("閉じる");
  WaitForPage<HomeQuestPage>();
  EXPECT_EQ(Jewels(), jewelsAtStart + 10);
  EXPECT_FALSE(IsReceiptKept());
  EXPECT_TRUE(std::filesystem::is_empty(Orders()));
}

// The places where the game can stop after the store has reported a purchase and before the server has answered. Within
// one frame the game cannot be stopped, so a test leaves the store and the save file as stopping there would.
class StoppedPurchaseJourney;

struct StopPoint {
  const char* name;
  void (StoppedPurchaseJourney::*stopThere)();
  // What the next start shows of it.
  const char* shown;
};

class StoppedPurchaseJourney : public StoreJourney, public testing::WithParamInterface<StopPoint> {
 public:
  // The store has the order, and the game has not kept its receipt.
  void ReportedButNotKept() {
    Launch();
    LeaveOrder("stopped");
  }
  // The receipt is kept, and the store has not been told that the purchase is complete.
  void KeptButNotAnswered() {
    ReportedButNotKept();
    const nlohmann::json data{{"orderId", "stopped"}, {"productId", "olvane.gem.5"}, {"purchaseState", 0}};
    KeptReceipt::StorePurechasedReceipt(
        {.Receipt = data.dump(), .TransactionId = "stopped", .OrderId = "stopped", .ProductId = "olvane.gem.5"});
  }
  // The request is on its way, and never reaches the server.
  void SentButNotReceived() {
    server.Next("purchases/verify").Drop();
    BuyAndStop();
  }
  // The server has credited it, and its answer has not come back.
  void CreditedButNotAnswered() {
    server.Next("purchases/verify").Delay(5);
    BuyAndStop();
  }

 private:
  void BuyAndStop() {
    SetAdult(true);
    OpenStoreFromShop();
    Buy().WaitFor([&] { return server.Count("purchases/verify") == 1; });
    EXPECT_TRUE(IsReceiptKept());
    EXPECT_TRUE(std::filesystem::is_empty(Orders()));
  }
};

TEST_P(StoppedPurchaseJourney, APurchaseIsCreditedOnceWhereverTheGameStops) {
  (this->*GetParam().stopThere)();
  player.Restart().Tap("startButton").Sees(GetParam().shown).Shot(Concat("store/stopped_", GetParam().name));
  player.Tap("閉じる");
  WaitForPage<HomeQuestPage>();

  const server::Rows credited = server["credited_receipts"].All();
  ASSERT_EQ(credited.size(), 1u);
  const std::int64_t bought = credited.front().get()["jewel"].Int();
  EXPECT_EQ(Jewels(), jewelsAtStart + bought);
  EXPECT_FALSE(IsReceiptKept());
  EXPECT_TRUE(std::filesystem::is_empty(Orders()));

  const int verified = server.Count("purchases/verify");
  player.Restart().Tap("startButton");
  WaitForPage<HomeQuestPage>();
  EXPECT_EQ(server.Count("purchases/verify"), verified);
  EXPECT_EQ(Jewels(), jewelsAtStart + bought);
}

INSTANTIATE_TEST_SUITE_P(, StoppedPurchaseJourney,
                         testing::Values(StopPoint{"reported", &StoppedPurchaseJourney::ReportedButNotKept, SUCCEEDED},
                                         StopPoint{"kept", &StoppedPurchaseJourney::KeptButNotAnswered, SUCCEEDED},
                                         StopPoint{"sent", &StoppedPurchaseJourney::SentButNotReceived, RETRIED},
                                         StopPoint{"credited", &StoppedPurchaseJourney::CreditedButNotAnswered,
                                                   RETRIED}),
                         [](const testing::TestParamInfo<StopPoint>& point) { return std::string(point.param.name); });

TEST_F(StoreJourney, APurchaseWhoseReceiptCannotBeSavedStaysWithTheStore) {
  SetAdult(true);
  server.Next("purchases/verify").Errors("混み合っています。");
  OpenStoreFromShop();
  SpoilReceiptWrites();
  Buy().Sees("混み合っています。").Tap("閉じる").Sees(WILL_RETRY);
  EXPECT_FALSE(IsReceiptKept());
  EXPECT_THAT(LoggedLines(), testing::Contains(HasSubstr("レシート保持処理に失敗。TransactionID=[")));
  EXPECT_EQ(Jewels(), jewelsAtStart);

  player.Restart().Tap("startButton").Sees(SUCCEEDED).Tap("閉じる");
  WaitForPage<HomeQuestPage>();
  EXPECT_EQ(Jewels(), jewelsAtStart + 21);
}

TEST_F(StoreJourney, ReportsThatAreNoPurchaseAreNotVerified) {
  Launch();
  PurchaseManager::PreParePurchase();  // The products are not known yet, which must not spoil the run.
  LeaveOrder("refunded", 2);
  SignIn();
  EXPECT_EQ(PurchaseManager::Instance()->ProductIds().size(), 6u);
  PurchaseManager::PreParePurchase();
  player.Sees("購入処理をキャンセルしました。").Restart();
  EXPECT_THAT(LoggedLines(), testing::Contains(HasSubstr("Canceled perchase product. [status:Refunded]")));

  WriteAllBytes(Orders() / "cut.order", "olvane.gem.5\n{\"Payl");
  player.Tap("startButton").Sees("購入処理はキャンセルされました。").Shot("store/unreadable");
  EXPECT_EQ(server.Count("purchases/verify"), 0);
  EXPECT_THAT(LoggedLines(), testing::Contains(HasSubstr("決済失敗後のレシート保持処理に失敗。TransactionID=[] "
                                                         "Receipt=[{\"Payl]")));
  // It may have been paid for, so the store keeps it.
  EXPECT_TRUE(std::filesystem::exists(Orders() / "cut.order"));
}

TEST_F(StoreJourney, AServerFaultLeavesTheStoreUsable) {
  SetAdult(true);
  server.Next("purchases/verify").Status(500);
  OpenStoreFromShop();
  Buy().Tap("閉じる");
  WaitForPage<TitlePage>().Tap("startButton").Sees(RETRIED).Tap("閉じる");
  WaitForPage<HomeQuestPage>();
  server.Next("purchases/verify").Garble();
  OpenLink("popup_purchase");
  Buy().Sees("通信中にエラーが発生しました。").Tap("閉じる").Sees(WILL_RETRY);
  EXPECT_TRUE(IsReceiptKept());
}

TEST_F(StoreJourney, TheMockNeedsNoVerification) {
  settings = "PurchaseService,Mock";
  SetAdult(true);
  // The mock names its products at once, so the list does not wait out the time the store is given.
  OpenStoreFromShop().WaitFor(" ￥120", 3).Tap(" ￥120").Tap("決定").Sees("※Mock版ダミー決済");
  EXPECT_EQ(server.Count("purchases/transactions"), 1);
  EXPECT_EQ(server.Count("purchases/verify"), 0);
}

// A kept receipt that the server credits as the list is asked for again ends that asking: the game goes back to the
// shop, which shows the jewels, and the list can be opened once more.
TEST_F(StoreJourney, AKeptReceiptCreditedWhenTheListIsAskedForShowsOnTheShop) {
  SetAdult(true);
  server.Next("purchases/verify").Errors("混み合っています。");
  OpenStoreFromShop();
  Buy().Sees("混み合っています。").Tap("閉じる").Sees(WILL_RETRY).Tap("閉じる");
  player.Sees(WILL_RETRY).Tap("閉じる");
  ASSERT_TRUE(IsReceiptKept());

  WaitForPage<ShopPage>().Wait(1).Tap("ジェムを購入");
  player.WaitFor([&] { return server.Count("purchases/verify") == 2; }).Sees(RETRIED).Tap("閉じる");
  WaitForPage<ShopPage>().Sees(fmt::format("{}個", jewelsAtStart + 21));
  EXPECT_FALSE(IsReceiptKept());
  player.Wait(1).Tap("ジェムを購入").Sees("ジェム21個");
}

// The list opens once however often it is asked for while it is up, as a web page or a banner may, and again once it
// has closed.
TEST_F(StoreJourney, TheListOpensOnceWhileItIsUp) {
  SetAdult(true);
  OpenStoreFromShop().Sees("ジェム21個");
  PurchaseManager::ShowPurchasePopup();
  player.Wait(1);
  EXPECT_EQ(World::FindComponents<PurchasePopupCtrl>().size(), 1u);
  player.Tap("closeButton");
  player.WaitFor([] { return World::FindComponents<PurchasePopupCtrl>().empty(); }, 3);
  PurchaseManager::ShowPurchasePopup();
  player.Sees("ジェム21個");
  EXPECT_EQ(World::FindComponents<PurchasePopupCtrl>().size(), 1u);
}

// Each pack shows the jewels it gives, its price, its seal and a pile that grows with it, below what the player holds;
// the terms and the information leave the list for their pages, and come back to it.
TEST_F(StoreJourney, TheListShowsEachPackAndLeavesForItsTermsAndInformation) {
  SetAdult(true);
  // The list opens once the store has named its products, without waiting out the time it is given to.
  OpenStoreFromShop().WaitFor("ジェム21個", 3);
  EXPECT_EQ(player.Find("HasJewelLable")->Get<Label>()->Text(), ToText(jewelsAtStart));
  const struct {
    const char* jewels;
    const char* price;
    const char* seal;
    const char* pile;
  } packs[] = {{"ジェム5個", " ￥120", "お試しに", "jewel_pile_0"},
               {"ジェム21個", " ￥480", "おまけ1個つき", "jewel_pile_1"},
               {"ジェム140個", " ￥2900", "おまけ19個つき", "jewel_pile_2"},
               {"ジェム520個", " ￥9800", "おまけ112個つき！", "jewel_pile_3"}};
  const auto rows = World::FindComponents<PurchaseItemCtrl>();
  ASSERT_EQ(rows.size(), 6u);
  for (const auto& pack : packs) {
    const auto found = std::ranges::find_if(rows, [&](const auto& row) {
      return row->Object()->FindById("JewelNumLabel")->template Get<Label>()->Text() == pack.jewels;
    });
    ASSERT_NE(found, rows.end()) << pack.jewels;
    const Ref<SceneObject> row = (*found)->Object();
    EXPECT_EQ(row->FindById("priceLabel")->Get<Label>()->Text(), pack.price) << pack.jewels;
    EXPECT_EQ(row->FindById("sealLabel")->Get<Label>()->Text(), pack.seal) << pack.jewels;
    EXPECT_EQ(row->FindById("pile")->Get<Sprite>()->SpriteName(), pack.pile) << pack.jewels;
  }
  // The rows are numbered from 1 in the order of price and go down the list in that order.
  const char* byPrice[] = {"ジェム5個", "ジェム21個", "ジェム45個", "ジェム140個", "ジェム250個", "ジェム520個"};
  float above = std::numeric_limits<float>::max();
  for (int n = 1; n <= 6; ++n) {
    const std::string name = Format("01_{0}_PurchaseItem", n);
    const auto found = std::ranges::find_if(rows, [&](const auto& row) { return row->Object()->Name() == name; });
    ASSERT_NE(found, rows.end()) << name;
    EXPECT_EQ((*found)->Object()->FindById("JewelNumLabel")->Get<Label>()->Text(), byPrice[n - 1]) << name;
    EXPECT_LT((*found)->Object()->Position().y, above) << name;
    above = (*found)->Object()->Position().y;
  }
  // The kept receipt is the developers' to see.
  EXPECT_FALSE(player.CanSee("レシート"));

  player.Tap("ジェム利用規約");
  WaitForPage<AgreementsGemPage>().WaitFor([] { return World::FindComponents<PurchasePopupCtrl>().empty(); }, 3);
  player.Tap("backButton").Sees("ジェム21個").Tap("ジェム情報");
  WaitForPage<GemInformationPage>().WaitFor([] { return World::FindComponents<PurchasePopupCtrl>().empty(); }, 3);
  player.Tap("backButton").Sees("ジェム21個");
  EXPECT_EQ(World::FindComponents<PurchasePopupCtrl>().size(), 1u);
}

// The shop, the jewels' terms and their information, each a page of its own that may fail to come: the failure is
// told, and the page offers to load it again, which brings it.
TEST_F(StoreJourney, AStorePageThatFailsToComeIsLoadedAgainOnRequest) {
  SetAdult(true);
  SignIn();
  const auto failsThenComes = [&](const char* path, const std::function<void()>& open) {
    SCOPED_TRACE(path);
    const int asked = server.Count(path);
    server.Next(path).Drop();
    open();
    player.Sees("通信エラーが発生しました。").Tap("閉じる").Tap("再読み込み");
    player.WaitFor([&] { return server.Count(path) == asked + 2; }).Wait(1).DoesNotSee("再読み込み");
  };
  failsThenComes("web/shops/index", [&] { OpenPage<ShopPage>({.url = KsConst::WEB_PAGE_URL_SHOP()}); });
  player.Tap("ジェムを購入").WaitFor("ジェム21個", 3);
  failsThenComes("web/agreements/gem", [&] { player.Tap("ジェム利用規約"); });
  player.Tap("backButton").Sees("ジェム21個");
  failsThenComes("web/my/jewels", [&] { player.Tap("ジェム情報"); });
  player.Tap("backButton").Sees("ジェム21個");
}

// Over a page the list is a popup of its own, which a close or a purchase takes away, and which opens again after.
TEST_F(StoreJourney, TheListOverAPageGoesWithAPurchaseOrAClose) {
  SetAdult(true);
  const auto listGone = [] { return PopupManager::GetPopupCount() == 0; };
  SignIn();
  OpenLink("popup_purchase").Sees("ジェム21個").Tap("closeButton").WaitFor(listGone, 3);
  OpenLink("popup_purchase");
  Buy().Sees(SUCCEEDED).Tap("閉じる").WaitFor(listGone, 3);
  EXPECT_EQ(Jewels(), jewelsAtStart + 21);
  OpenLink("popup_purchase").Sees("ジェム21個");
}

TEST_F(StoreJourney, TheDevelopersSeeTheKeptReceipt) {
  SetAdult(true);
  LocalSetting::Override("ShowDebugInfo,True");
  OpenStoreFromShop().Tap("レシート").Sees("レシートナシ");
}

TEST_F(StoreJourney, LinkingTwitterAndSharing) {
  SignIn();
  OpenPage<ShopPage>({.url = KsConst::WEB_PAGE_URL_SHOP()});
  OpenLink("popup_twitter_pincode").Wait(1).Shot("store/pin").Tap("PINコードを取得");
  player.WaitFor([&] { return device->opened.size() == 1; });
  // The send button lights only while a PIN is typed, and its unlit face stands in its place otherwise.
  const auto expectLit = [&](bool lit) {
    EXPECT_EQ(PopupManager::FindFrontPopupObj()->FindById("SendPinCodeButton")->ActiveInHierarchy(), lit);
    EXPECT_EQ(PopupManager::FindFrontPopupObj()->FindById("SendPinCodeDisableButton")->ActiveInHierarchy(), !lit);
  };
  expectLit(false);
  player.Type("PinCodeInput", "1");
  expectLit(true);
  player.Type("PinCodeInput", "");
  expectLit(false);
  player.Type("PinCodeInput", "abc").Tap("送信").Sees("正しくありません").Tap("閉じる");
  player.Type("PinCodeInput", "1234567")
      .Tap("送信")
      .Sees("認証が完了しました。")
      .Shot("store/authorized")
      .Tap("閉じる");
  OpenLink("popup_twitter_pincode").Sees("認証が完了しました。").DoesNotSee("PINコードを取得").Tap("閉じる");

  TwitterManager::SendTwitterMessage("竜を倒した！");
  player.Sees("Twitterに投稿しよう！")
      .Sees("竜を倒した！")
      .Shot("store/post")
      .Type("messageInput", "")
      .Tap("投稿する")
      .Sees("文章が入力されていません。");
  // The post holds no more than the network takes.
  player.Tap("閉じる").Type("messageInput", std::string(200, 'a'));
  EXPECT_EQ(player.Find("messageInput")->Get<Input>()->Value().Typed().size(), 140u);
  LineManager::SendLineMessage("a b+");
  MailManager::SendMailMessage("a&bcc=x", "竜 #1");
  EXPECT_THAT(device->opened, testing::ElementsAre(HasSubstr("oauth"), testing::EndsWith("/R/msg/text/?a+b%2B"),
                                                   "mailto:?subject=a%26bcc%3Dx&body=%E7%AB%9C%20%231"));
  // Facebook's popup offers the text kept for it, as Twitter's does.
  FacebookManager::SendFacebookMessage("竜を倒した！");
  FacebookManager::ShowPostFacebookPopup();
  player.Sees("Facebookに投稿しよう！").Sees("竜を倒した！");
}

TEST_F(StoreJourney, UsageIsReportedOnlyInASessionWithTheProductionServer) {
  StartGame();
  EXPECT_THAT(ReadAllBytes(AnalyticsLogFile()), HasSubstr("xg4pqa user_id=1"));
  LocalSetting::Override("UrlType,Release");
  AnalyticsManager::UsageTrackEventScout();
  EXPECT_THAT(ReadAllBytes(AnalyticsLogFile()), Not(HasSubstr("usage")));

  AnalyticsManager::UsageStartSession();
  AnalyticsManager::UsageTrackEventScheme();
  AnalyticsManager::UsageTrackEvent(AnalyticsManager::TutorialStatus::AfterDlAlreadyFinished);
  AnalyticsManager::UsageTrackEvent(Banner::Make([](Banner& banner) { banner.Kind = 99; }),
                                    AnalyticsManager::ClickType::OK);
  const std::string log = ReadAllBytes(AnalyticsLogFile());
  EXPECT_EQ(Split(log, "scheme/summer_fes time=").size(), 2u);
  EXPECT_THAT(log, HasSubstr("tutorial/after_dl_already_finished time="));
  EXPECT_THAT(log, HasSubstr("banner/none/ok banner_id=0 time="));
}

// Remembers what the game hands the device's own sign-in to Twitter.
struct RecordingTwitterBridge final : TwitterBridge {
  using Keys = std::pair<std::string, std::string>;

  RecordingTwitterBridge(Keys& given, const bool& authorized) : given(given), authorized(authorized) {}
  void Init(const std::string& key, const std::string& secret, Handlers) override { given = {key, secret}; }
  bool IsAuthorized() const override { return authorized; }
  void Authenticate() override {}

  Keys& given;
  const bool& authorized;
};

class TwitterKeysJourney : public StoreJourney {
 protected:
  void OnLaunched() override {
    StoreJourney::OnLaunched();
    TwitterBridge::Use(std::make_unique<RecordingTwitterBridge>(given, authorized));
  }

  RecordingTwitterBridge::Keys given{"unset", "unset"};
  bool authorized = false;
};

TEST_F(TwitterKeysJourney, TheAppsKeysComeOnlyFromTheBuildsSettingsAndAreNeverLogged) {
  player.Wait(1);
  EXPECT_EQ(given, RecordingTwitterBridge::Keys("", ""));

  settings = "TwitterConsumerKey,k3yOfTheBuild\nTwitterConsumerSecret,s3cretOfTheBuild";
  player.Restart().Wait(1);
  EXPECT_EQ(given, RecordingTwitterBridge::Keys("k3yOfTheBuild", "s3cretOfTheBuild"));
  StartGame();
  EXPECT_THAT(LoggedLines(), testing::Each(Not(HasSubstr("3cretOfTheBuild"))));
  EXPECT_THAT(LoggedLines(), testing::Each(Not(HasSubstr("k3yOfTheBuild"))));
  EXPECT_THAT(ReadAllBytes(AnalyticsLogFile()), Not(HasSubstr("3cretOfTheBuild")));
}

// The senders hand their text on: Twitter's post window offers it to a player whose account is linked, and LINE's
// address carries it escaped, a space as +.
TEST_F(TwitterKeysJourney, TheSendersHandTheirTextOn) {
  SignIn();
  authorized = true;
  TwitterManager::SendTwitterMessage("竜王を倒した！");
  player.Sees("Twitterに投稿しよう！").Sees("竜王を倒した！");
  LineManager::SendLineMessage("a b");
  ASSERT_FALSE(device->opened.empty());
  EXPECT_THAT(device->opened.back(), testing::EndsWith("/R/msg/text/?a+b"));
}

struct MonthlyPackJourney : JourneyTest {
  MonthlyPackJourney() : JourneyTest("monthly_pack") {}
};

TEST_F(MonthlyPackJourney, TheDaysItemIsAnnouncedAndRemindersArePlanned) {
  StartGame().Sees("ハッピーパック3日目のアイテムを獲得したよ♪").Shot("store/monthly_pack");
  EXPECT_TRUE(player.CanSee("アイテムはプレゼントから受け取ってね♪")) << "the shot waits for the whole text";
  EXPECT_THAT(PlannedIds(), testing::IsSupersetOf({20001, 20002, 20003, 70001, 70005}));
  EXPECT_EQ(server.Last("my/update_push_info").Field("device_type"), "2");

  const std::int64_t now = server["user_monthly_packs"].At(1)["_granted_at"].Int();
  server["capture_events"].Insert({{"term_from", now - 60}, {"term_to", now + 3600}, {"label", "メダルパニック"}});
  player.Restart();
  OpenPage<SettingsPage>().Tap("battleStartSprite");
  EXPECT_THAT(PlannedIds(), testing::AllOf(Not(testing::Contains(20001)), Not(testing::Contains(20002)),
                                           Not(testing::Contains(20003)), testing::Contains(70001)));
  player.Tap("monthlyPackSprite");
  EXPECT_THAT(PlannedIds(), testing::Each(testing::Gt(1'000'000)));
  player.Tap("homeEventSprite").WaitFor([&] {
    return player.Find("homeEventSprite")->Get<Sprite>()->SpriteName() == "btn_off";
  });
  EXPECT_EQ(server.Last("notification_setting/set").Field("enabled"), "0");
  player.Shot("store/settings");
}

// A pack bought while one runs runs beside it: the shop says so before the gems go, the first day's item is in the
// present box at once, and from the next day each pack brings its own, told once.
TEST_F(MonthlyPackJourney, APackBoughtWhileOneRunsRunsBesideItAndBringsItsFirstDayAtOnce) {
  StartGame().Sees("ハッピーパック3日目のアイテムを獲得したよ♪");
  const std::int64_t daysLeft =
      (server["user_monthly_packs"].At(1)["expired_at"].Int() - DateTimeUtil::NowUnixTime()) / 86400;
  OpenPage<ShopPage>({.url = KsConst::WEB_PAGE_URL_SHOP()}).Wait(1).Sees(fmt::format("実施中 あと{}日", daysLeft));
  player.Tap(Target("購入").Nth(5));  // the last row, the pack
  player.Sees(fmt::format("実施中のハッピーパック(あと{}日)とは別に、", daysLeft))
      .Sees("購入した日から30日間届きます。");
  player.Shot("store/monthly_pack_beside")
      .Tap("購入する")
      .Sees("ハッピーパックを購入しました。今日の分はプレゼントへ。");
  player.Sees("実施中 あと29日").Shot("store/monthly_pack_bought");
  const auto packItems = [&] {
    return std::ranges::count_if(server["presents"].All(), [](const server::Row& present) {
      return present["reason"].Text().starts_with("ハッピーパック");
    });
  };
  EXPECT_EQ(server["user_monthly_packs"].At(2)["counter"], 1);
  EXPECT_EQ(packItems(), 2);
  OpenPage<PresentPage>().Sees("ハッピーパック1日目のアイテムです。").Shot("store/monthly_pack_present");

  SkipTime(TimeSpan::FromDays(1));
  player.Restart();
  StartGame();
  // The day's login rewards come first, a sheet a tap.
  for (int looks = 0; looks < 40 && !player.CanSee("ハッピーパック2日目"); ++looks) {
    if (player.CanTap("タップして次へ")) player.TapAt({360, 640});
    player.Wait(0.5f);
  }
  player.Sees("ハッピーパック2日目のアイテムを獲得したよ♪").Wait(8);
  EXPECT_FALSE(player.CanSee("ハッピーパック4日目")) << "two packs of one kind are told by the one that ends last";
  EXPECT_EQ(server["user_monthly_packs"].At(1)["counter"], 4);
  EXPECT_EQ(server["user_monthly_packs"].At(2)["counter"], 2);
  EXPECT_EQ(packItems(), 4);
}

// A pack the player cannot pay for says how short the jewels are, and offers them where it says so.
TEST_F(MonthlyPackJourney, APackTooDearOffersTheJewelsItLacks) {
  StartGame().Sees("ハッピーパック3日目のアイテムを獲得したよ♪");
  server["user_items"]
      .FindBy({{"user_id", server.Me()["id"]}, {"item_id", server::item::kJewel}})
      ->operator[]("amount") = 45;
  OpenPage<ShopPage>({.url = KsConst::WEB_PAGE_URL_SHOP()}).Wait(1);
  player.Tap(Target("購入").Nth(5));  // the last row, the pack
  player.Sees("ジェムが足りません。").Shot("store/monthly_pack_short");
  EXPECT_FALSE(player.CanTap("購入する"));
  player.Tap("ジェムを購入");
  WaitForPage<PurchasePage>();
}

TEST_F(MonthlyPackJourney, AReminderIsKeptWhileTheGameIsClosedAndShownWhenDue) {
  StartGame();
  const std::vector<Notifications::Planned> plans = Notifications::Current().Pending();
  const auto reminder = std::ranges::find(plans, 70001, &Notifications::Planned::id);
  ASSERT_NE(reminder, plans.end());
  const std::int64_t wait = reminder->fireAt - DateTimeUtil::NowUnixTime();

  Quit();
  SkipTime(TimeSpan::FromSeconds(static_cast<double>(wait - 5)));
  player.Wait(3).DoesNotSee("ハッピーパックのアイテムが未獲得だよ！");
  player.Sees("ハッピーパックのアイテムが未獲得だよ！").Shot("store/reminder", 0.3f);
  EXPECT_THAT(PlannedIds(), Not(testing::Contains(70001)));
}

// Coming back from the background, the device is told to forget the notifications whose time has passed.
TEST_F(MonthlyPackJourney, ComingBackForgetsTheNotificationsWhoseTimeHasPassed) {
  struct Forgetting final : Notifications {
    void Schedule(const Planned&) override {}
    void Cancel(int) override {}
    void DeleteAllPast(std::int64_t now) override { forgotten.push_back(now); }
    std::vector<Planned> Pending() override { return {}; }
    std::vector<std::string> TakeDue(std::int64_t) override { return {}; }
    void RequestPushToken(std::function<void(std::string)>) override {}
    std::vector<std::int64_t> forgotten;
  };
  StartGame();
  auto device = std::make_unique<Forgetting>();
  const Forgetting& forgetting = *device;
  Notifications::Use(std::move(device));
  SkipTime(TimeSpan::FromMinutes(5));
  const std::int64_t away = DateTimeUtil::NowUnixTime();
  player.Minimize().Restore().Wait(0.5f);
  EXPECT_THAT(forgetting.forgotten,
              testing::ElementsAre(testing::AllOf(testing::Ge(away), testing::Le(DateTimeUtil::NowUnixTime()))));
}

}  // namespace
}  // namespace olvane
