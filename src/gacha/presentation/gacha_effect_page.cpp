#include "gacha/presentation/gacha_effect_page.h"

#include <array>

#include "assets/assets_factory.h"
#include "assets/simple_assets.h"
#include "engine/content/bundle_contents.h"
#include "engine/render/renderer.h"
#include "engine/scene/component_class.h"
#include "engine/text/font.h"
#include "engine/widgets/label.h"
#include "gacha/presentation/base_gacha_main.h"
#include "gacha/presentation/normal_gacha_main.h"
#include "gacha/screens.h"
#include "model/core/data_manager.h"
#include "model/gacha/gacha.h"
#include "model/gacha/gacha_data.h"
#include "model/resources/bundle_asset.h"
#include "shell/overlays/transition_effect.h"
#include "shell/pages/page_manager.h"
#include "shell/tutorial/tutorial_manager.h"

namespace olvane {
namespace {

constexpr char MAGICAL_BUNDLE[] = "gacha/gacha_magical";
constexpr char EVENT_FOLDER_PREFIX[] = "GachaRemake/";
constexpr char NORMAL_TEMPLATE[] = "NormalGachaReference";
constexpr char SPECIAL_TEMPLATE[] = "SpecialGachaReference";
constexpr char SPECIAL_BG_TEMPLATE[] = "SpecialGachaBGRoot";
// About a millisecond's reading of a bundle.
constexpr std::size_t MOUNT_BYTES_PER_FRAME = 256 << 10;

struct Variant {
  const char* kind;
  const char* className;
  // On the bundle's "SpecialGachaReference", else on an object of its own.
  bool onReference;
};

// A variant whose class this build lacks is played as a failed bundle: the result page shows at once.
constexpr std::array VARIANTS{
    Variant{GachaData::GACHA_TYPE_TREASURE, "TreasureGachaMain", true},
    Variant{GachaData::GACHA_TYPE_SCRATCH, "ScratchGachaMain", true},
    Variant{GachaData::GACHA_TYPE_COLLABO_SCRATCH, "ScratchGachaMain", true},
    Variant{GachaData::GACHA_TYPE_DARTS, "DartsGachaMain", true},
    Variant{GachaData::GACHA_TYPE_STAMP, "StampGachaMain", true},
    Variant{GachaData::GACHA_TYPE_DUEL, "DuelGachaMain", false},
    Variant{GachaData::GACHA_TYPE_MAGICAL, "MagicalGachaMain", false},
    Variant{GachaData::GACHA_TYPE_WONDER, "CollaboGachaWoMain", true},
    Variant{GachaData::GACHA_TYPE_COLLABO_WONDER, "CollaboGachaWoMain", true},
    Variant{GachaData::GACHA_TYPE_TICKET_ROULETTE, "RouletteGachaMain", true},
};

const Variant* FindVariant(const std::string& kind) {
  for (const Variant& variant : VARIANTS) {
    if (kind == variant.kind) return &variant;
  }
  return nullptr;
}

bool HasPresentation(const std::string& kind) {
  const Variant* variant = FindVariant(kind);
  return variant && ComponentClass::Find(variant->className);
}

// What the first step loaded, which runs on the template: the page takes it from its change.
struct Loaded {
  std::shared_ptr<IAssets> normal;
  std::shared_ptr<IAssets> special;
  // A special background replaces the normal one.
  bool changeBackground = false;
};

// Over the loading's frames, so that the presentation's first frame only builds its scene and draws it: reads the
// template and its clips, then makes the glyphs of the texts that the scene shows from the start. Nothing here is in
// the scene, so nothing wakes, plays or raises an event before the page does.
Routine ReadAhead(Template scene) {
  Template::Preparation preparation(scene);
  // A scene that an earlier draw has shown has nothing left to read.
  if (preparation.IsDone()) co_return;
  do {
    co_await NextFrame();
  } while (preparation.Step());
  co_await NextFrame();
  Ref<SceneObject> prototype;
  try {
    prototype = scene.Prototype();
  } catch (const ContentError&) {
    // Reported where the presentation builds its scene.
    co_return;
  }
  co_await NextFrame();
  co_await MakeGlyphsAhead(prototype, Renderer::Get().PixelsPerScreenUnit());
}

}  // namespace

DEFINE_COMPONENT(GachaEffectPage);

std::string GachaEffectPage::bgm() const { return BgmNames::GachaStart; }

Coroutine<std::shared_ptr<IAssets>> GachaEffectPage::LoadBundle(Rec<BundleAsset> row) {
  co_return co_await AssetsFactory::LoadFromCacheOrDownLoadByBundleAsset(row);
}

Rec<BundleAsset> GachaEffectPage::findSpecialGachaAsset(const GachaData& data) {
  const std::optional<std::string> name = data.SpecialAssetName();
  return name ? BundleAsset::FindBundleAssetByString(*name) : nullptr;
}

Coroutine<bool> GachaEffectPage::BeforeInit(ChangeParams param) {
  const ScreenArgs<GachaEffectPage> args = ArgsOf<GachaEffectPage>(*param);
  const Data& data = args.draw.answer;
  if (const Ref<TransitionEffect> transition = PageManager::GetTransitionEffect()) transition->Show();

  const std::shared_ptr<IAssets> normal = co_await LoadBundle(BundleAsset::FindBundleAssetByString(NORMAL_BUNDLE));
  // The normal bundle is large: it is read over the loading's frames, so that the presentation's first frame only
  // builds from it.
  BundleContents::Mounting mounting(normal ? normal->GetAssetBundle() : nullptr);
  while (mounting.Step(MOUNT_BYTES_PER_FRAME)) co_await NextFrame();
  bool isSpecialFailed = false;
  std::shared_ptr<IAssets> special;
  const GachaData gachaData(data);
  if (const Rec<BundleAsset> row = findSpecialGachaAsset(gachaData)) {
    if (row->FileName.find(MAGICAL_BUNDLE) != std::string::npos) {
      special = args.magicalAssets;
    } else {
      special = co_await LoadBundle(row);
    }
    isSpecialFailed = !special;
  } else {
    isSpecialFailed = gachaData.IsSpecialGacha() || gachaData.IsChangeBackgroundImage();
  }
  if (gachaData.IsSpecialGacha() && !HasPresentation(gachaData.SpecialGachaType)) isSpecialFailed = true;

  if (!normal || isSpecialFailed) {
    if (normal) normal->Dispose();
    if (special) special->Dispose();
    SkipGachaEffect(args.draw.url);
    co_return false;
  }
  co_await ReadAhead(normal->LoadSceneObjectImmediately(NORMAL_TEMPLATE));
  normal->EventFolderName = EVENT_FOLDER_PREFIX + normal->EventFolderName;
  if (special) special->EventFolderName = EVENT_FOLDER_PREFIX + special->EventFolderName;
  Prepare(*param, Loaded{.normal = normal,
                         .special = special,
                         .changeBackground = !gachaData.IsSpecialGacha() && gachaData.IsChangeBackgroundImage()});
  co_return true;
}

Routine GachaEffectPage::Init(Params param) {
  co_await BasePage::Init(param);
  const GachaDraw& draw = ArgsOf<GachaEffectPage>(param).draw;
  Gacha = draw.gacha;
  ResultUrl = draw.url;
  IsChangeBackground = Prepared<Loaded>(param).changeBackground;
  showAnimation(param);
  co_await NextFrame();
}

Ref<NormalGachaMain> GachaEffectPage::createNormalGachaMain(const std::shared_ptr<IAssets>& normalAssets) {
  const Ref<SceneObject> reference = normalAssets->LoadSceneObjectImmediately(NORMAL_TEMPLATE).Instantiate();
  reference->SetLocalScale(1);
  return reference->AddComponent<NormalGachaMain>();
}

Ref<BaseGachaMain> GachaEffectPage::createSpecialGachaMain(const Data& data,
                                                           const std::shared_ptr<IAssets>& specialAssets) {
  const GachaData gachaData(data);
  const Variant* variant = FindVariant(gachaData.SpecialGachaType);
  if (!variant) {
    const Ref<SceneObject> holder =
        SceneObject::Create(gachaData.IsChangeBackgroundImage() ? "CampaignGacha" : "EmptyGacha");
    if (gachaData.IsChangeBackgroundImage()) return holder->AddComponent<CampaignGachaMain>();
    return holder->AddComponent<EmptyGachaMain>();
  }
  Ref<SceneObject> holder;
  if (variant->onReference) {
    holder = specialAssets->LoadSceneObjectImmediately(SPECIAL_TEMPLATE).Instantiate();
    holder->SetLocalScale(1);
  } else {
    holder = SceneObject::Create(variant->className);
  }
  holder->AddComponent(ComponentClass::Find(variant->className)->create());
  return holder->Get<BaseGachaMain>();
}

Ref<GachaBG> GachaEffectPage::loadSpecialBgIfNeeded(const Ref<BaseGachaMain>& main,
                                                    const std::shared_ptr<IAssets>& specialAssets) {
  if (!main->HasSpecialBg() || !specialAssets) return nullptr;
  const Template background = specialAssets->LoadSceneObjectImmediately(SPECIAL_BG_TEMPLATE);
  return background ? background.Instantiate()->Get<GachaBG>() : nullptr;
}

Routine GachaEffectPage::showAnimation(Params param) {
  // In the tutorial the normal presentation shows the tutorial orb, which it finds itself.
  const Data data = TutorialManager::NowTutorial() ? Data() : ArgsOf<GachaEffectPage>(param).draw.answer;
  const Loaded loaded = Prepared<Loaded>(param);
  const std::shared_ptr<IAssets>& normalAssets = loaded.normal;
  const std::shared_ptr<IAssets>& specialAssets = loaded.special;

  NormalGacha = createNormalGachaMain(normalAssets);
  const Ref<BaseGachaMain> special = createSpecialGachaMain(data, specialAssets);
  const Ref<GachaBG> specialBg = loadSpecialBgIfNeeded(special, specialAssets);
  NormalGacha->DataSetInit(this, data, normalAssets, specialBg);
  special->DataSetInit(this, data, specialAssets);

  co_await NormalGacha->Init();
  // An answer that names no unit known here, or a set-up that failed, has nothing to show: its result page does.
  if (!NormalGacha->IsReady()) co_return GachaEffectEnd();
  co_await special->Init();

  NormalGacha->Enter();
  while (!NormalGacha->IsExit) co_await NextFrame();
  NormalGacha->Exit();

  special->Enter();
  while (!special->IsExit) co_await NextFrame();
  special->Exit();

  if (TutorialManager::NowTutorial()) {
    TutorialManager::Resume();
  } else {
    GachaEffectEnd();
  }
}

void GachaEffectPage::SkipGachaEffect(const std::string& resultUrl) {
  PageManager::Go<GachaPage>({.url = resultUrl}, {.refreshType = REFRESH_TYPE::Force});
}

void GachaEffectPage::GachaEffectEnd() {
  // What the draw left for the way back is let go of: the result's address is the one that the page was opened with.
  DataManager::Instance()->GetBeforeSceneParam(ScreenOf<GachaEffectPage>::SCENE);
  PageManager::GoScene<GachaPage>({.url = ResultUrl}, {.refreshType = REFRESH_TYPE::Force});
}

}  // namespace olvane
