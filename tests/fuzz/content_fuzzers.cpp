// Downloaded bundles and the templates in them, which the game builds into screens.

#include <filesystem>
#include <fstream>

#include "engine/content/asset_bundle.h"
#include "engine/content/bundle_contents.h"
#include "engine/content/template.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "platform/paths.h"
#include "tests/fuzz/fuzz_target.h"

namespace olvane {
namespace {

// Builds a template and lets it live for a few frames, as a screen would.
void Use(const Template& made) {
  if (!made) return;
  Attempt([&] {
    Template::Preparation preparation(made);
    // The loop ends when Step returns false, or after 1000 steps for a preparation that would go
    // on longer. The attempts below run either way, since each catches its own exceptions.
    for (int step = 0; step < 1000 && preparation.Step(); ++step) {
    }
  });
  Attempt([&] { made.Prototype(); });
  Attempt([&] {
    const Ref<SceneObject> root = SceneObject::Create("FuzzRoot");
    made.Instantiate(root);
    for (int frame = 0; frame < 3; ++frame) World::Step(1.0f / 60);
    root->Destroy();
    World::Step(1.0f / 60);
  });
}

}  // namespace

// An input over 65536 bytes is turned down before it gets here, and EndRun follows each one that
// returns, as FUZZ_TARGET asks for a fresh run.
FUZZ_TARGET(template, 64 * 1024) {
  Attempt([&] { Use(Template::FromText(bytes, "Prefab/Fuzz/Page")); });
}

FUZZ_TARGET(bundle, 512 * 1024) {
  const std::filesystem::path file = Paths::Data() / "fuzz_bundle_1.zip";
  std::filesystem::create_directories(file.parent_path());
  // The unnamed stream closes at the end of this statement, so the bytes are written out before
  // Open reads them. Truncating drops a longer file that an earlier input left.
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
  const std::shared_ptr<AssetBundle> bundle = AssetBundle::Open(file);
  if (!bundle) return;
  const std::vector<std::string> names = bundle->Names();
  // FuzzFault aborts rather than throws, so no Attempt can swallow it.
  if (names.size() > BundleLimits().entries) FuzzFault("a bundle has more entries than it may");
  for (const std::string& name : names) {
    if (!bundle->Contains(name)) FuzzFault("a bundle lacks an entry that it names");
    Attempt([&] { bundle->Read(name); });
    Attempt([&] { bundle->Read(name, AssetBundle::Check::ByContent); });
    Attempt([&] { BundleContents::LoadTexture(*bundle, name); });
  }
  // Either answer will do, but an exception here fails the run, as no Attempt surrounds the call.
  bundle->IsIntact(std::uint64_t{64} << 20);
  Attempt([&] {
    BundleContents::Mounting mounting(bundle);
    for (int step = 0; step < 1000 && mounting.Step(64 << 10); ++step) {
    }
  });
  Attempt([&] { Use(BundleContents::LoadMainTemplate(*bundle)); });
  std::filesystem::remove(file);
}

}  // namespace olvane
