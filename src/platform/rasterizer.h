#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/draw_list.h"

namespace olvane {

// Draws a list on the processor, as a graphics card would. SDL's own software renderer rounds vertices to whole pixels
// and does not filter triangles, which leaves seams in nine-slices and jags on anything scaled or turned.
Bitmap Rasterize(const DrawList& list, PixelSize size);

// What a batch samples: its image's coverage where it has one, else its pixels; neither for plain colour.
struct Texels {
  const Bitmap* pixels = nullptr;
  Coverage coverage;

  // An image without pixels, which draws nothing.
  bool IsBlank() const { return pixels && pixels->Empty(); }
};

// Draws as `Rasterize` does, to the same pixels, with several threads that each take a band of rows at a time.
class BandRasterizer {
 public:
  explicit BandRasterizer(int threads);
  BandRasterizer(const BandRasterizer&) = delete;
  ~BandRasterizer();

  // Draws `list` over `target`, which holds what the last call drew, and gives back the areas that changed. Each band
  // that changed goes to `done` on the thread that drew it, once it is drawn.
  std::vector<PixelRect> Draw(const DrawList& list, Bitmap& target,
                              const std::function<void(int top, int bottom)>& done);
  // The next call draws everything, as for a target that lost its pixels.
  void Forget();

 private:
  static constexpr int BAND_ROWS = 32;

  struct Job {
    const DrawList* list = nullptr;
    std::vector<Texels> images;
    Bitmap* target = nullptr;
    const std::function<void(int, int)>* done = nullptr;
    std::vector<int> bands;
  };
  struct Known {
    std::weak_ptr<const DrawImage> image;
    std::uint64_t identity = 0;
  };

  std::vector<std::uint64_t> Fingerprints(const DrawList& list, std::span<const Texels> images, PixelSize size);
  std::uint64_t IdentityOf(const std::shared_ptr<const DrawImage>& image);
  void Help();
  void DrawBands();

  std::vector<std::thread> helpers;
  std::mutex mutex;
  std::condition_variable wake, finished;
  std::uint64_t round = 0;
  int helping = 0;
  bool stopping = false;
  Job job;
  std::atomic<std::size_t> nextBand = 0;
  std::vector<std::uint64_t> drawn;  // the fingerprint of each band, as last drawn
  PixelSize drawnSize;
  std::unordered_map<const DrawImage*, Known> identities;
  std::uint64_t lastIdentity = 0;
};

}  // namespace olvane
