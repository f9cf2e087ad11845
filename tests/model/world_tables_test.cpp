#include <gmock/gmock.h>

#include "model/account/users_api.h"
#include "model/decks/user_deck.h"
#include "model/dragon/dragon_battle_map.h"
#include "model/dragon/dragon_battle_setting.h"
#include "model/owned/user_dictionaries.h"
#include "model/user/user.h"
#include "server/table_names.h"
#include "tests/support/road_test.h"
#include "tests/support/tables.h"

namespace olvane {
namespace {

using WorldTables = RoadTest;

TEST_F(WorldTables, TheClientKnowsEveryTableAndColumn) {
  EXPECT_THAT(UnknownTablesAndColumns(SignIn()["_reloads"]), testing::IsEmpty());
}

TEST_F(WorldTables, DragonsCanBeChasedSomewhere) {
  SignIn();
  EXPECT_TRUE(DragonBattleSetting::Instance()->DragonBattleActive);
  EXPECT_FALSE(DragonBattleMap::CurrentMaps().empty());
}

TEST(RecordClasses, EveryTableAndEveryLinkHasOne) {
  // The server names a version of this table, but the client never reads it.
  const std::string unread = "user_dragon_battle_deck_cards";
  EXPECT_THAT(TablesWithoutClass(), testing::Each(unread));
  EXPECT_THAT(LinksWithoutTarget(), testing::IsEmpty());
}

TEST_F(WorldTables, EveryUnitIdNamesARow) {
  const std::pair<const char*, const char*> references[] = {
      {"card_id", "cards"},           {"next_card_id", "cards"},        {"leader_card_id", "cards"},
      {"beast_id", "beasts"},         {"next_beast_id", "beasts"},      {"skill_id", "skills"},
      {"heart_id", "hearts"},         {"subbreak_id", "subbreaks"},     {"boost_id", "boosts"},
      {"user_card_id", "user_cards"}, {"user_beast_id", "user_beasts"}, {"user_deck_id", "user_decks"}};
  for (const auto& [shortName, table] : server::ClientTables()) {
    for (const server::Row& row : server[table].All()) {
      for (const auto& [column, target] : references) {
        EXPECT_TRUE(row[column].Int() == 0 || server[target].Find(row[column])) << table << row.Id() << column;
      }
    }
  }
}

TEST_F(WorldTables, TheReadyMadePlayerCanTryEveryKindOfGrowth) {
  SignIn();
  const Rec<UserDeck> deck = User::Me()->UsedDeck();
  EXPECT_EQ(deck->AtkDfnSum(), User::Me()->AtkDfnSum);
  EXPECT_GT(deck->RemainCardCost(), 0);
  EXPECT_FALSE(deck->SelectableHearts().empty());
  EXPECT_FALSE(deck->SelectableSkills(UserDeck::LINE::Front).empty());
  EXPECT_FALSE(UserCard::StrongestInEvolUserCards().empty());
  EXPECT_FALSE(UserCard::LimitbreakableUserCards().empty());
  EXPECT_FALSE(UserBeast::LimitbreakableUserBeasts().empty());
  EXPECT_FALSE(UserCard::Find(1)->InheritFeeds().empty());
  EXPECT_FALSE(UserCard::Find(1)->ReInheritFeeds().empty());
  EXPECT_FALSE(UserCardDictionary::GetMyDictionaries().empty());
}

struct NewPlayerWorld : RoadTest {
  NewPlayerWorld() : RoadTest({.scenario = "new_player"}) {}
};

TEST_F(NewPlayerWorld, TheStartingDeckHasWhatTheTutorialShows) {
  Await(UsersApi::TutorialStart2(UsersApi::OSType::And));
  const Rec<UserDeck> deck = User::Me()->UsedDeck();
  EXPECT_EQ(deck->LeaderCard()->UserCard()->CardId, User::Me()->LeaderCardId);
  EXPECT_EQ(deck->AtkDfnSum(), User::Me()->AtkDfnSum);
  EXPECT_EQ(deck->SelectedUserBeastHearts().size(), 1u);
  EXPECT_TRUE(User::TutorialSKill()->IsAssault());
  EXPECT_EQ(deck->SelectedSkills().size(), 4u);
}

}  // namespace
}  // namespace olvane
