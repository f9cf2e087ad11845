/*
 * Brings slimes onto the home field: saved ones, due ones from HomeSpawnSchedule, batches, special
 * ones and a tutorial's fixed set. Apart from the tutorial's first slime they all go through
 * createMonsterImpl, which finds a place, initializes the holder and enters it in the roster.
 * SpawnAndRecord also adds the slime to SlimePrefs, a step that restored, special and tutorial
 * slimes skip. While IsEffectPlaying is set, restoring waits and due births are put off.
 */
#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "framework/scene_operations.h"
#include "home/field/home_me_ctrl.h"
#include "home/field/home_monster_ctrl.h"
#include "home/field/home_quest_ctrl.h"
#include "home/field/home_quest_setting.h"
#include "home/field/home_spawn_schedule.h"
#include "model/capture/lottery_slime.h"
#include "model/events/detect_event_term.h"
#include "model/events/event_slime.h"
#include "model/home/home_setting.h"
#include "model/home/reward_slime.h"
#include "model/home/slime_prefs.h"
#include "model/home/user_slime.h"
#include "model/preferences/setting_home.h"
#include "model/user/user.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {
namespace {

constexpr float SPECIAL_SLIME_INTERVAL = 1;
constexpr int TUTORIAL_SLIME_ID = 1;
constexpr Vec3 FIRST_TUTORIAL_SLIME_POSITION{0.5f, 0, -2.5f};
// How far, across and in depth, the hero's picture hides what stands behind him from the field's camera.
constexpr float HERO_SHADOW_HALF_WIDTH = 1.0f;
constexpr float HERO_DEPTH = 0.2f;
constexpr int PLACES_TRIED_IN_A_LESSON = 30;

}  // namespace

int HomeQuestCtrl::GetMonsterCount(int partitionId) const { return roster.CountIn(partitionId); }

bool HomeQuestCtrl::IsSlimeCountOverLimit() const {
  // The cap itself still passes: with MaxSlimeCountArea at 10, ten slimes leave the powder usable
  // and eleven do not.
  return GetMonsterCount(currentPartitionId) > HomeSetting::instance()->MaxSlimeCountArea;
}

Routine HomeQuestCtrl::initMonster() {
  while (IsEffectPlaying) co_await NextFrame();
  // Held by value, because the loop below removes ids from SlimePrefs while it walks them.
  const SlimePrefs::Partitions saved = SlimePrefs::PartitionSlimeIds();
  for (int partitionId = 0; partitionId < HomeBgCount; ++partitionId) {
    for (const int id : saved.at(partitionId)) {
      const Rec<Slime> master = Slime::Find(id);
      if (!master) {
        SlimePrefs::RemoveSlimeId(id, partitionId);
      } else if (!RecreateMonster(partitionId, false, master)) {
        // A slime that cannot be set up again leaves the save too, or the next restore would try
        // it anew.
        SlimePrefs::RemoveSlime(master, partitionId);
      }
    }
  }
}

bool HomeQuestCtrl::RecreateMonster(int partitionId, bool isSpawn, const Rec<Slime>& slimeMaster) {
  const Rec<MySlime> slime = UserSlime::ReCreateSlime(slimeMaster);
  return slime && createMonsterImpl(partitionId, isSpawn, slime);
}

void HomeQuestCtrl::CreateMonster(int partitionId, bool isSpawn) {
  SpawnAndRecord(partitionId, isSpawn, UserSlime::SelectAppearSlime());
}

void HomeQuestCtrl::SpawnAndRecord(int partitionId, bool isSpawn, const Rec<MySlime>& slime) {
  // Recorded only once it stands in the field, so a slime whose holder failed to initialize is not
  // saved here; a null slime is ignored.
  if (slime && createMonsterImpl(partitionId, isSpawn, slime)) SlimePrefs::AddSlime(slime->Slime(), partitionId);
}

Ref<HomeMonsterCtrl> HomeQuestCtrl::CreateHolder(int partitionId, Vec3 position) const {
  // The holder hangs under its partition's root, so focusActivePart shows and hides it with the
  // partition.
  const Template holder = Template::Load("HomeQuest/HomeMonsterCtrl");
  return KsCommon::AddChild(SlimeRoot(partitionId), holder, position)->Get<HomeMonsterCtrl>();
}

bool HomeQuestCtrl::createMonsterImpl(int partitionId, bool isSpawn, const Rec<MySlime>& slime) {
  const Ref<HomeMonsterCtrl> monster = CreateHolder(partitionId, CreateMonsterPosition(partitionId));
  monster->Init(partitionId, slime, isSpawn, slimeDic);
  // A failed holder is destroyed before it can be counted in the roster.
  if (!monster->IsInitialized()) {
    monster->Object()->Destroy();
    return false;
  }
  roster.Place(monster);
  // The new slime may have taken the shown partition over its cap, which dims the button.
  checkCanUsePowder();
  return true;
}

Vec3 HomeQuestCtrl::CreateMonsterPosition(int partitionId) const {
  const Vec3 hero = meCtrl->Object()->LocalPosition();
  Vec3 position = roster.NewPosition(partitionId, hero);
  // A lesson's slime stands nowhere behind the hero, whose picture would hide it from the player told to trace it.
  const auto behindTheHero = [&] {
    // With the hero at x 0 and z -2, a place at x 0.5 and z -2.1 is rejected, while one at z -2.5
    // is in front of him and passes.
    return position.z > hero.z - HERO_DEPTH && std::abs(position.x - hero.x) < HERO_SHADOW_HALF_WIDTH;
  };
  // Outside a tutorial the first place stands. In one, the last place drawn is taken after 30
  // retries even if it is hidden, so the search ends.
  for (int tries = 0; TutorialManager::NowTutorial() && behindTheHero() && tries < PLACES_TRIED_IN_A_LESSON; ++tries) {
    position = roster.NewPosition(partitionId, hero);
  }
  return position;
}

bool HomeQuestCtrl::CanAddMonster(int partitionId, Vec3 position, int execCount) const {
  return roster.IsClear(partitionId, position, execCount, meCtrl->Object()->LocalPosition());
}

void HomeQuestCtrl::AddMonster() {
  // Checked before TakeDue, which spends the reserve: a birth held back by an effect stays due.
  if (IsEffectPlaying) return;
  const std::optional<int> partitionId = HomeSpawnSchedule::TakeDue();
  if (!partitionId) return;
  CreateMonster(*partitionId, true);
  anothorPartSpawnSE(*partitionId);
}

void HomeQuestCtrl::AppointMonster() { HomeSpawnSchedule::Appoint(); }

void HomeQuestCtrl::anothorPartSpawnSE(int partitionId) { spawns.SoundBirth(partitionId, currentPartitionId); }

Routine HomeQuestCtrl::AddMonsters(int partitionId, int addCount) {
  for (; addCount > 0; --addCount) {
    CreateMonster(partitionId, true);
    co_await Seconds(Random::Range(0.f, MAX_BATCH_INTERVAL));
  }
  SlimePrefs::Save();
}

Routine HomeQuestCtrl::SpecialSlimeUpdate() {
  if (TutorialManager::NowTutorial()) co_return;
  if (DetectEventTerm::GetEventTermType() == EventTermType::Event_Capture) EventSlime::ResetAppearedRareSlimeToken();
  RewardSlime::ResetAppearedRewardSlimeToken();
  LotterySlime::ResetLotterySlimeToken();

  while (PageComponent()) {
    for (const auto appear :
         {UserSlime::SelectAppearSpecialSlime, UserSlime::AppearRewardlSlime, UserSlime::AppearLotterylSlime}) {
      // Placed without SpawnAndRecord, so a special slime is not added to SlimePrefs here.
      if (const Rec<MySlime> slime = appear()) createMonsterImpl(currentPartitionId, true, slime);
    }
    co_await Seconds(SPECIAL_SLIME_INTERVAL);
  }
}

void HomeQuestCtrl::AddTutorialSlimes() {
  const Rec<MySlime> slime = UserSlime::FindBySlime(Slime::Find(TUTORIAL_SLIME_ID));
  currentPartitionId = Setting::Home::CurrentPartitionId();
  // The page let go of the gains that a game stopped in the lesson had not sent: what the record counts was paid.
  lessonSlimesCounted = User::Me()->SlimeP;

  const Ref<HomeMonsterCtrl> first = CreateHolder(currentPartitionId, FIRST_TUTORIAL_SLIME_POSITION);
  first->Init(currentPartitionId, slime, false, {{TUTORIAL_SLIME_ID, Template::Load("HomeQuest/Enemy/EnSlime01")}});
  roster.Place(first);

  // The same partition that TurnBGLeft leads to, since both ask NextPartId with false.
  const int left = HomeQuestSetting::NextPartId(false, currentPartitionId);
  for (int i = 0; i < TutorialManager::SECOND_AREA_SLIME_COUNT; ++i) createMonsterImpl(left, false, slime);
}

}  // namespace olvane
