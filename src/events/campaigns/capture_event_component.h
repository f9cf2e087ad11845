/*
 * Declares the component that ties the user's capture, fever and mission records to two sets of
 * widgets, the event frame and the daily view. The hooks inherited from the base drive it: Init
 * must come first, as it finds the page and sets up the counter; syncs then bring new points and
 * finished missions, and AlwaysUpdate renews the rest. The plain members at the end remember what
 * was last shown, so that a change can be told from a repeat.
 */
#pragma once

#include "base/rec.h"
#include "engine/content/template.h"
#include "home/field/event_components.h"
#include "model/capture/capture_reward.h"

namespace olvane {

class Animator;
class AsyncChanger;
class Bar;
class HomeQuestPage;
class Label;
class Picture;
class SpriteLabel;
struct EventMission;
struct GuildUser;

// The capture event on the home screen: medal points towards the next reward, the time left, the fever with its
// combos, and today's missions; the guide announces each reward and mission reached.
class CaptureEventComponent : public CaptureFieldComponent {
  COMPONENT(CaptureEventComponent, CaptureFieldComponent);

 public:
  // Takes the present total and fever as the starting point, so neither counts as a change
  // afterwards.
  void Init() override;
  Routine AfterInit(Rec<HomeApi::InitAnswer> home) override;
  void Sync() override;
  // Leaves `data` unread and goes back to the user's records for points and missions.
  void PostSync(const Data& data) override;
  // Also switches the whole object off once there is no current event.
  void AlwaysUpdate() override;
  void InitAssetBundle(const Textures& textures) override;
  // Does nothing outside a fever or when the latest combo is the user's own.
  void ShowFeverChainEffect() override;
  void OnClickShowEventInfoButton();
  void OnClickDailyMissionButton();
  // The reward that the medal points reach next, as the frame and the daily view show it.
  const Rec<CaptureReward>& NextRewardShown() const { return nextRewardShown; }

 private:
  // Under the event's frame and its info button, above the slimes' field.
  static constexpr float ITEM_FRAME_POSITION_Y = 285;
  static constexpr float UNIT_TEXTURE_SCALE = 0.6f;
  static constexpr float BEAST_TEXTURE_SCALE = 0.55f;
  // Used with its sign turned round for the card in the daily view.
  static constexpr float ICON_TEXTURE_FIX_POSITION_X = 2;
  static constexpr float ICON_TEXTURE_FIX_POSITION_Y = 8;
  // Combos above this replay the fever frame when a different guild member makes one; the combo
  // that opens the chain does not.
  static constexpr int FIRST_COMBO_COUNT = 1;
  // Both are names passed to _FeverAnimator's Play, so they must match its animations.
  static constexpr char FEVER_INFO_FRAME_00[] = "FeverInfoFrame_00";
  static constexpr char FEVER_INFO_FRAME_MEDALPLOOP[] = "FeverInfoFrame_MedalPLoop";

  void updateCapturePoint();
  // The callback of progressBarAsyncChanger; updateCapturePoint reaches it through the counter and
  // does not call it.
  void ShowProgress(int points);
  void setNextRewardIcon();
  void displayEventMissionOrDailyMission();
  void ShowEventTimeLimit();
  void displayFever();
  void feverAnimatorPlay();
  void showFeverEffect();
  void EndFieldFever();
  void postClearEventMission();
  // Ids must come in rising order, because one at or below the stored id is taken as already
  // announced.
  void postDozuzu(int missionId);
  void Say(const std::string& message);
  bool IsMedalLoop() const;

  Wired<SceneObject> eventMissionUiRoot{this, "eventMissionUiRoot"};
  Wired<SceneObject> dailyMissionUiRoot{this, "dailyMissionUiRoot"};
  Wired<Label> totalCapturePLabel{this, "totalCapturePLabel"};
  Wired<Bar> progressBar{this, "progressBar"};
  Wired<AsyncChanger> progressBarAsyncChanger{this, "progressBarAsyncChanger"};
  Wired<Label> nextRewardAmountLabel{this, "nextRewardAmountLabel"};
  Wired<Picture> nextRewardIconTexture{this, "nextRewardIconTexture"};
  Wired<SceneObject> nextRewardIconThumbRoot{this, "nextRewardIconThumbRoot"};
  Wired<Label> dailyUITotalCapturePLabel{this, "dailyUITotalCapturePLabel"};
  Wired<Bar> dailyUIProgressBar{this, "dailyUIProgressBar"};
  Wired<Label> dailyUINextRewardAmountLabel{this, "dailyUINextRewardAmountLabel"};
  Wired<Picture> dailyUINextRewardIconTexture{this, "dailyUINextRewardIconTexture"};
  Wired<SceneObject> dailyUINextRewardIconThumbRoot{this, "dailyUINextRewardIconThumbRoot"};
  // The templates are also listed by member name in FIELDS in the .cpp, so a rename has to be made
  // in both places.
  Template thumbCardCtrlTemplate;
  Template thumbBeastCtrlTemplate;
  Wired<Label> captureTimeLimitLabel{this, "captureTimeLimitLabel"};
  Wired<SceneObject> dailyMissionNextRewardIconBackRoot{this, "dailyMissionNextRewardIconBackRoot"};
  Wired<Picture> dailyMissionRewardTexture{this, "dailyMissionRewardTexture"};
  Wired<Label> dailyMissionRewardAmount{this, "dailyMissionRewardAmount"};
  Wired<SceneObject> dailyMissionRewardEffect{this, "dailyMissionRewardEffect"};
  Wired<SceneObject> lotterySlimeFrame{this, "lotterySlimeFrame"};
  Wired<SpriteLabel> lotterySlime{this, "lotterySlime"};
  Wired<SceneObject> _FeverInfoRoot{this, "_FeverInfoRoot"};
  Wired<Label> _FeverRemainTimeLabel{this, "_FeverRemainTimeLabel"};
  Wired<Bar> _FeverRemainTimeBar{this, "_FeverRemainTimeBar"};
  Wired<SceneObject> _FeverComboChanceBalloon{this, "_FeverComboChanceBalloon"};
  Wired<SceneObject> _FeverComboWaitBalloon{this, "_FeverComboWaitBalloon"};
  // For combos below 100; from 100 on _ComboNumLabel takes over and this one is hidden.
  Wired<SpriteLabel> _ComboNumBigLabel{this, "_ComboNumBigLabel"};
  Wired<SpriteLabel> _ComboNumLabel{this, "_ComboNumLabel"};
  Wired<SpriteLabel> _ComboFactorLabel{this, "_ComboFactorLabel"};
  Wired<SceneObject> _ComboFactorMax{this, "_ComboFactorMax"};
  Wired<SpriteLabel> _LotterySlimeRateLabel{this, "_LotterySlimeRateLabel"};
  Wired<SceneObject> _LotterySlimeRateMax{this, "_LotterySlimeRateMax"};
  Wired<Animator> _FeverAnimator{this, "_FeverAnimator"};
  Wired<Animator> _RewardFlashAnimator{this, "_RewardFlashAnimator"};
  Wired<SceneObject> _FeverFriendInfoRoot{this, "_FeverFriendInfoRoot"};
  Wired<Label> _FeverFriendInfoLabel{this, "_FeverFriendInfoLabel"};
  Wired<SceneObject> _ShowEventInfoButton{this, "_ShowEventInfoButton"};
  Template _CaptureEventFeverTimeTemplate;
  Template _HomeFever01Template;
  Template _CaptureEventFeverChainTemplate;
  Wired<Picture> textureEventInfoButton{this, "textureEventInfoButton"};
  Wired<Picture> textureFeverIcon{this, "textureFeverIcon"};

  // Null while no field effect is up, which is how showFeverEffect knows whether to create one.
  Ref<SceneObject> _HomeFever01;
  // The last guild member seen making a combo; it is kept when a later combo comes from outside
  // the guild.
  Rec<GuildUser> lastComboGuildUser;
  // The gauge's share at the previous ShowProgress; a smaller new one means a threshold was
  // passed.
  float prevProgressValue = 0;
  // Null when no such page is found, so each use checks it.
  Ref<HomeQuestPage> _homeQuestPage;
  Ref<SceneObject> _homeCtrl;
  float timeAtInit = 0;
  // Whether the previous pass saw a fever.
  bool isFevering = false;
  // The highest total handed to the counter so far, which may be ahead of the figure on screen
  // while it is still counting.
  int maxCaptureP = 0;
  // Null when there is no reward ahead or no capture record.
  Rec<CaptureReward> nextRewardShown;
};

}  // namespace olvane
