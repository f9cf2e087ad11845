/*
 * Starts king battle presentations by hand with typed-in or built values and keeps the routine in
 * playing, where the next test overwrites it. The dragon break tests call the sequencer's inner
 * routines directly and end with them. The skill and special tests go through a wrapper that also
 * waits for the screen to be free, so their routine ends later than the effect itself.
 */
#include "guildbattle/kingeffect/check_battle_effect_for_guild_battle_event_king.h"

#include "guildbattle/kingeffect/battle_effect_ctrl_for_guild_battle_event_king.h"
#include "model/guild/guild_user.h"
#include "model/king/special.h"
#include "model/livebattle/guild_battle_log.h"
#include "model/livebattle/guild_data_manager.h"
#include "model/units/beast.h"
#include "model/units/beast_heart.h"
#include "model/units/heart.h"
#include "shell/overlays/block_manager.h"

namespace olvane {

DEFINE_COMPONENT(Check_BattleEffectForGuildBattleEventKing, FIELDS(m_EffectTemplate, SpecialId),
                 ACTIONS(SkillEffectTest, HeartReadyEffectTest, HeartEffectTest, HeartEffectForAtlasTest, SpecialTest));

namespace {

// Null for a missing beast or one without hearts; the strikes then show an empty name and play on.
Rec<Heart> FirstHeartOf(const Rec<Beast>& beast) {
  const RecList<BeastHeart> hearts = beast ? beast->BeastHearts() : RecList<BeastHeart>();
  return hearts.empty() ? nullptr : hearts.front()->Heart();
}

// No data manager counts as free, otherwise the waits below could not end on a stage without a
// battle. A raised block still counts against it in either case.
bool ScreenIsFree() {
  const Ref<GuildDataManager> state = GuildDataManager::Instance();
  return (!state || state->EnableUIUpdate()) && !BlockManager::IsBlock();
}

// Plays the values as the king battle plays an action, with the display block up until the sequence lets go.
Routine PlaySkill(Host host, Ref<BattleEffectCtrlForGuildBattleEventKing> sequencer, Ref<SceneObject> displayBlock,
                  std::shared_ptr<EffectParameterForTest> ep) {
  if (displayBlock) displayBlock->SetActive(true);
  co_await Ended(sequencer->startEffect(
      ep,
      [displayBlock] {
        if (displayBlock) displayBlock->SetActive(false);
      },
      true, false));
  co_await Until(ScreenIsFree);
}

Routine PlaySpecial(Host host, Ref<BattleEffectCtrlForGuildBattleEventKing> sequencer, Ref<SceneObject> displayBlock,
                    Rec<Special> special) {
  co_await Ended(sequencer->invokeSpecialImpl(displayBlock, false,
                                              Check_BattleEffectForGuildBattleEventKing::SPECIAL_TEST_DAMAGE, special));
  co_await Until(ScreenIsFree);
}

}  // namespace

Ref<BattleEffectCtrlForGuildBattleEventKing> Check_BattleEffectForGuildBattleEventKing::Sequencer() const {
  return BattleEffectCtrlForGuildBattleEventKing::Find();
}

void Check_BattleEffectForGuildBattleEventKing::SkillEffectTest() {
  // Five equal damage values go in, whatever TargetCount and DamageCount say.
  auto ep = std::make_shared<EffectParameterForTest>(
      GuildBattleLog::Make(), Template(), EffectId, TargetCount, TargetCardIds,
      std::vector<std::int64_t>(5, BattleEffectTestValues::TEST_DAMAGE), ShowBuffAndDebuffEffect, DamageCount,
      ComboCount, CutinComboCount, "", "", m_EffectTemplate);
  playing = PlaySkill(this, Sequencer(), DisplayBlock, std::move(ep));
}

void Check_BattleEffectForGuildBattleEventKing::HeartReadyEffectTest() {
  // The first true marks a test: no request is sent, so the 1 given as skill id has no effect. The
  // false picks the main dragon's preparation.
  playing = Sequencer()->InvokeHeartReadyImpl(1, true, false, {});
}

void Check_BattleEffectForGuildBattleEventKing::HeartEffectTest() {
  // A null Subbreak makes this the single-dragon strike.
  playing = Sequencer()->heartEffectImpl(FirstHeartOf(Beast::Find(BeastId)), BeastId, 1, HEART_TEST_DAMAGE, nullptr,
                                         std::nullopt, std::nullopt, {});
}

void Check_BattleEffectForGuildBattleEventKing::HeartEffectForAtlasTest() {
  const Rec<Heart> heart = FirstHeartOf(Beast::Find(BeastId));
  // The Atlas strike takes its values from a log, so one is built with a single damage entry,
  // under a new guild user. HeartId is set only when a heart was found.
  const Rec<GuildBattleLog> log = GuildBattleLog::Make([&](GuildBattleLog& entry) {
    entry.Kind = static_cast<int>(GuildBattleLog::KIND::Heart);
    entry.CardId = BeastId;
    entry.Heart = heart;
    if (heart) entry.HeartId = heart->Id;
    entry.Level = 1;
    entry.Damages.Set(GuildUser::Make(), HEART_TEST_DAMAGE);
  });
  playing = Sequencer()->heartEffectImplForAtlas(log);
}

void Check_BattleEffectForGuildBattleEventKing::SpecialTest() {
  playing = PlaySpecial(this, Sequencer(), DisplayBlock, Special::Find(SpecialId));
}

}  // namespace olvane
