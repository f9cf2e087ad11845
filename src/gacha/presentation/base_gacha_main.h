#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/wired.h"
#include "net/data.h"

namespace olvane {

class GachaEffectPage;
class IAssets;

// What every presentation of a draw is to the page that plays it: prepared by `Init`, started by `Enter`, done when
// `IsExit` is set. Its bundle is let go by `Exit`, and again when it is destroyed.
class BaseGachaMain : public Component {
  COMPONENT(BaseGachaMain, Component);

 public:
  // Whether its bundle brings a background of its own for the normal presentation.
  virtual bool HasSpecialBg() const { return false; }
  virtual Routine Init() = 0;
  virtual void Enter() = 0;
  virtual void Exit();

  void DataSetInit(Ref<GachaEffectPage> manager, Data data, std::shared_ptr<IAssets> asset);

  bool IsExit = false;

 protected:
  void OnDestroy() override;

  Ref<GachaEffectPage> m_Manager;
  std::shared_ptr<IAssets> m_IAsset;
  Data m_Data;
};

// Decorates the normal presentation of a special draw at three moments, none of which the presentation waits for.
class BaseOption : public Component {
  COMPONENT(BaseOption, Component);

 public:
  virtual Routine phaseStart();
  virtual Routine phaseCutinMaoh();
  virtual Routine phaseDrawSword();

  Ref<GachaEffectPage> M_Manager;
  std::function<void()> M_Action;
};

// The day and night backgrounds, with their sign boards, that a special bundle gives the normal presentation.
class GachaBG : public Component {
  COMPONENT(GachaBG, Component);

 public:
  Ref<SceneObject> SpecialGachaBGDay() const { return m_BaseSpecialGachaBGDay; }
  Ref<SceneObject> SpecialGachaBGNight() const { return m_BaseSpecialGachaBGNight; }
  Ref<SceneObject> SpecialGachaBGDayKanban() const { return m_BaseSpecialGachaBGDayKanban; }
  Ref<SceneObject> SpecialGachaBGNightKanban() const { return m_BaseSpecialGachaBGNightKanban; }

 private:
  Wired<SceneObject> m_BaseSpecialGachaBGDay{this, "SpecialGachaBGDay", Need::Optional};
  Wired<SceneObject> m_BaseSpecialGachaBGNight{this, "SpecialGachaBGNight", Need::Optional};
  Wired<SceneObject> m_BaseSpecialGachaBGDayKanban{this, "SpecialGachaBGDayKanban", Need::Optional};
  Wired<SceneObject> m_BaseSpecialGachaBGNightKanban{this, "SpecialGachaBGNightKanban", Need::Optional};
};

// A draw without a variant: nothing follows the normal presentation.
class EmptyGachaMain : public BaseGachaMain {
  COMPONENT(EmptyGachaMain, BaseGachaMain);

 public:
  Routine Init() override;
  void Enter() override { IsExit = true; }
  void Exit() override {}
};

// A campaign's draw: its bundle gives only the background, which the normal presentation shows.
class CampaignGachaMain : public BaseGachaMain {
  COMPONENT(CampaignGachaMain, BaseGachaMain);

 public:
  bool HasSpecialBg() const override { return true; }
  Routine Init() override;
  void Enter() override { IsExit = true; }
};

}  // namespace olvane
