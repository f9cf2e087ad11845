#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "platform/draw_list.h"

namespace olvane {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

// A picture that can be drawn. Its size is known at once; its pixels are made only when a frame really shows them, on
// threads of their own, and drawn from the first frame after they are made: a frame never waits for a picture to be
// decoded, but for a short while as a page comes into a window (entry_pictures.h). Those of a picture file are kept in
// the picture cache, so that the next start reads rather than decodes them. A picture file holds no more of its bytes
// than of its pixels.
class Texture : public DrawImage {
 public:
  // PNG or JPEG; null for anything else.
  static TexturePtr FromBytes(std::string bytes);
  // For a file that stays where it is, as the baked pictures do: it is read again whenever the pixels are needed, so
  // that none of it is kept in memory meanwhile. Null also when the file cannot be read.
  static TexturePtr FromFile(const std::filesystem::path& path);
  static TexturePtr FromPixels(Bitmap pixels);
  // `paint` is called whenever the pixels are needed, on any thread, and returns a bitmap of that size. It may use only
  // what it holds.
  static TexturePtr FromPainter(PixelSize size, std::function<Bitmap()> paint);

  // Pictures whose pixels are being made, and a wait until none is, for drivers that wait for them as for answers and
  // for shots, and for a page coming into a window.
  static int PicturesBeingMade();
  static void AwaitPictures();
  // The same, up to a time: whether none is being made by then.
  static bool AwaitPicturesUntil(std::chrono::steady_clock::time_point until);
  // Calls `draw`, and again after the pictures it asked for are made, until a call has neither asked for a picture's
  // pixels nor taken up any that were made: what it then drew has every picture on it. On the main thread.
  static void DrawWithEveryPicture(const std::function<void()>& draw);
  // The bytes of picture files that textures hold, of every run.
  static std::size_t PictureBytesHeld();

  int Width() const { return size.width; }
  int Height() const { return size.height; }
  Vec2 Size() const { return {size.width, size.height}; }
  // Decodes anew each time, at once. Empty once destroyed.
  Bitmap Pixels() const;
  // Gives the pixels as they are now, even after the texture is resized or destroyed.
  const std::function<Bitmap()>& Painter() const { return paint; }

  // Bilinear, for everyone who shares the texture.
  void Resize(int width, int height);
  // Frees the pixels now. Whoever still holds the texture draws nothing.
  void Destroy();
  bool IsDestroyed() const { return !paint; }
  // Whether the pixels of its picture file could not be decoded, and it draws blank.
  bool IsRefused() const;
  // Called once on the main thread, as the failure of its picture file's pixels is told: for whoever kept the file.
  void WhenRefused(std::function<void()> then);
  const TexturePtr& Grey() const;

  // Empty until the level has been made; the revision of that level changes once it has.
  const Bitmap& DrawPixels(int level) const override;
  // Asks for a level's pixels for a frame to come, unless they have been made before: once a window that keeps a copy
  // of them has let them go, they are not made again for it. Until a frame asks for that level, they stand in for no
  // other level and change no revision, so that work done for what does not show yet redraws nothing.
  // Whether it began to make them.
  bool MakeAhead(int level) const;
  // Whether a level of its pixels has been made, so that a frame draws it; asks for none.
  bool HasPixels() const;
  // Those still being made too: pixels made for a frame to come that arrived after the window let go of the others
  // would be held for good.
  void ForgetPixels() const override;
  std::uint64_t Revision(int level) const override;

 private:
  Texture(PixelSize size, std::function<Bitmap()> paint) : size(size), paint(std::move(paint)) {}
  void Repaint(std::function<Bitmap()> newPaint);
  PixelSize LevelSize(int level) const;
  void StartMaking(int level, bool forLater) const;
  void TakeMade() const;
  // The level whose pixels a level draws now: itself, else the nearest larger one made; -1 for none.
  int DrawnFrom(int level) const;
  // Whether a frame may draw a level's pixels: they are made, and not ahead of a frame that has yet to ask for them.
  bool Drawable(int level) const;
  struct Refusal;
  struct Making;

  // Which level's pixels a level draws, and since which revision: a level made later changes the others only where it
  // takes the place of what they drew. Pixels that are let go and made again are the same.
  struct Shown {
    int from = -1;
    std::uint64_t revision = 0;
  };

  PixelSize size;
  std::function<Bitmap()> paint;
  // Counts the changes of any level; each repaint is a revision of every level.
  mutable std::uint64_t revision = 0;
  std::uint64_t painted = 0;
  mutable std::vector<Shown> shown;
  // The levels made since the last repaint, let go since or not; those made ahead that no frame has asked for since.
  mutable std::vector<bool> made, ahead;
  // Names the pixels in the picture cache; empty for pixels made otherwise than from a picture file.
  std::string cacheKey;
  std::shared_ptr<Refusal> refusal;  // for the pixels of a picture file
  // Null where not made yet.
  mutable std::vector<std::shared_ptr<const Bitmap>> levels;
  // The levels being made, one at a time.
  mutable std::shared_ptr<Making> making;
  mutable TexturePtr grey;
};

}  // namespace olvane
