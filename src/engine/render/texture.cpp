#include "engine/render/texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <thread>

#include "base/log.h"
#include "base/per_run.h"
#include "engine/render/picture_cache.h"

namespace olvane {
namespace {

// Decoding a large picture takes a tenth of a second, and a page may show several at once.
constexpr int MAKING_THREADS = 2;

std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t length = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(length, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(length))) {
    return std::nullopt;
  }
  return bytes;
}

std::size_t ByteCount(PixelSize size) {
  return static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * sizeof(Pixel);
}

// The threads that make pixels, each taking the oldest job that waits.
class Makers {
 public:
  Makers() {
    for (int count = 0; count < MAKING_THREADS; ++count) threads.emplace_back([this] { Work(); });
  }
  Makers(const Makers&) = delete;
  // Jobs that have not begun are dropped; those under way are finished.
  ~Makers() {
    {
      const std::scoped_lock lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    for (std::thread& thread : threads) thread.join();
  }

  void Add(std::function<void()> job) {
    {
      const std::scoped_lock lock(mutex);
      jobs.push_back(std::move(job));
      ++pending;
    }
    wake.notify_one();
  }

  int Pending() {
    const std::scoped_lock lock(mutex);
    return pending;
  }

  void AwaitAll() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return pending == 0; });
  }

  bool AwaitAllUntil(std::chrono::steady_clock::time_point until) {
    std::unique_lock lock(mutex);
    return idle.wait_until(lock, until, [this] { return pending == 0; });
  }

  std::mutex cacheTurn;

 private:
  void Work() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return stopping || !jobs.empty(); });
        if (stopping) return;
        job = std::move(jobs.front());
        jobs.pop_front();
      }
      job();
      {
        const std::scoped_lock lock(mutex);
        --pending;
      }
      idle.notify_all();
    }
  }

  std::mutex mutex;
  std::condition_variable wake, idle;
  std::deque<std::function<void()>> jobs;
  int pending = 0;
  bool stopping = false;
  std::vector<std::thread> threads;  // last, so that they start with the rest in place
};

PerRun<std::unique_ptr<Makers>> makers;

// Before any other value of the run goes, as a job may still be using what it holds.
void StopMakers() { makers->reset(); }

Makers& TheMakers() {
  if (!*makers) {
    *makers = std::make_unique<Makers>();
    BeforeEndOfRun(&StopMakers);
  }
  return **makers;
}

// The picture cache, read and written by one thread at a time.
std::optional<Bitmap> Cached(std::mutex& turn, const std::string& key, int level, PixelSize size) {
  if (key.empty()) return std::nullopt;
  const std::scoped_lock lock(turn);
  return PictureCache::Read(key, level, size);
}

void Keep(std::mutex& turn, const std::string& key, int level, const Bitmap& pixels) {
  if (key.empty()) return;
  const std::scoped_lock lock(turn);
  PictureCache::Write(key, level, pixels);
}

// Of every run: a job may still be ending when its run is over.
std::atomic<std::size_t> bytesHeld = 0;

// A picture file's bytes, until its pixels turn out to take less room than they do: then those. A small picture padded
// to the size limit would otherwise hold megabytes for as long as it is shown.
class HeldPicture {
 public:
  HeldPicture(std::string bytes, PixelSize size)
      : bytes(std::make_shared<const std::string>(std::move(bytes))), size(size) {
    bytesHeld += this->bytes->size();
  }
  HeldPicture(const HeldPicture&) = delete;
  ~HeldPicture() {
    if (bytes) bytesHeld -= bytes->size();
  }

  bool HoldsMoreThanPixels() const {
    const std::scoped_lock lock(mutex);
    return bytes && bytes->size() > ByteCount(size);
  }

  // On any thread. Empty for bytes that are not the picture that was accepted.
  std::optional<Bitmap> Decode() {
    std::shared_ptr<const std::string> file;
    {
      const std::scoped_lock lock(mutex);
      if (pixels) return *pixels;
      if (!bytes) return std::nullopt;
      file = bytes;
    }
    std::optional<Bitmap> decoded = Bitmap::Decode(*file, size);
    if (file->size() > ByteCount(size)) {
      const std::scoped_lock lock(mutex);
      if (decoded) pixels = std::make_shared<const Bitmap>(*decoded);
      if (bytes) bytesHeld -= bytes->size();
      bytes.reset();
    }
    return decoded;
  }

 private:
  mutable std::mutex mutex;
  std::shared_ptr<const std::string> bytes;
  std::shared_ptr<const Bitmap> pixels;
  PixelSize size;
};

}  // namespace

// What a picture file's painter shares with its texture: a picture whose bytes turn out not to be the picture that
// was accepted is drawn blank at its size, said once, and never kept in the picture cache. The painter may run on any
// thread, and what it found is said on the main thread.
struct Texture::Refusal {
  std::atomic<bool> refused = false;
  std::string why;  // set once, before `refused`
  bool said = false;

  Bitmap Blank(PixelSize size, std::string reason) {
    if (!claimed.exchange(true)) {
      why = std::move(reason);
      refused = true;
    }
    return {size.width, size.height};
  }

  void Say() {
    if (!refused || said) return;
    said = true;
    Log::Error(why);
    if (then) std::exchange(then, nullptr)();
  }

  std::function<void()> then;  // on the main thread

 private:
  std::atomic<bool> claimed = false;
};

// Levels of a texture made on a thread: from `first` down to the one asked for.
struct Texture::Making {
  std::uint64_t painted = 0;
  bool ahead = false;  // for a frame to come
  int first = 0;
  std::vector<Bitmap> made;
  std::atomic<bool> done = false;
};

TexturePtr Texture::FromBytes(std::string bytes) {
  const std::optional<PixelSize> size = Bitmap::PeekSize(bytes);
  if (!size) return nullptr;
  const std::string key = PictureCache::KeyOf(bytes);
  const auto refusal = std::make_shared<Refusal>();
  const auto held = std::make_shared<HeldPicture>(std::move(bytes), *size);
  if (held->HoldsMoreThanPixels()) TheMakers().Add([held] { held->Decode(); });
  TexturePtr texture = FromPainter(*size, [size = *size, refusal, held] {
    std::optional<Bitmap> decoded = held->Decode();
    if (decoded) return std::move(*decoded);
    return refusal->Blank(size, "a picture is damaged and stays blank");
  });
  texture->cacheKey = key;
  texture->refusal = refusal;
  return texture;
}

TexturePtr Texture::FromFile(const std::filesystem::path& path) {
  const std::optional<std::string> bytes = ReadWhole(path);
  const std::optional<PixelSize> size = bytes ? Bitmap::PeekSize(*bytes) : std::nullopt;
  if (!size) return nullptr;
  const std::string key = PictureCache::KeyOf(*bytes);
  const auto refusal = std::make_shared<Refusal>();
  // The pixels of a file that changed meanwhile would be kept under the key of what it held before.
  TexturePtr texture = FromPainter(*size, [size = *size, refusal, path, key] {
    const std::optional<std::string> again = ReadWhole(path);
    std::optional<Bitmap> decoded =
        again && PictureCache::KeyOf(*again) == key ? Bitmap::Decode(*again, size) : std::nullopt;
    if (decoded) return std::move(*decoded);
    return refusal->Blank(size, fmt::format("the picture {} can no longer be read and stays blank", path.string()));
  });
  texture->cacheKey = key;
  texture->refusal = refusal;
  return texture;
}

bool Texture::IsRefused() const { return refusal && refusal->refused; }

void Texture::WhenRefused(std::function<void()> then) {
  if (refusal) refusal->then = std::move(then);
}

TexturePtr Texture::FromPixels(Bitmap pixels) {
  const auto shared = std::make_shared<const Bitmap>(std::move(pixels));
  return FromPainter(shared->Size(), [shared] { return *shared; });
}

TexturePtr Texture::FromPainter(PixelSize size, std::function<Bitmap()> paint) {
  return TexturePtr(new Texture(size, std::move(paint)));
}

std::size_t Texture::PictureBytesHeld() { return bytesHeld; }

int Texture::PicturesBeingMade() { return *makers ? (*makers)->Pending() : 0; }

void Texture::AwaitPictures() {
  if (*makers) (*makers)->AwaitAll();
}

bool Texture::AwaitPicturesUntil(std::chrono::steady_clock::time_point until) {
  return !*makers || (*makers)->AwaitAllUntil(until);
}

namespace {
// The pictures' pixels asked for and taken up on the main thread, of every run.
std::uint64_t pictureSteps = 0;
}  // namespace

// A picture asked for may be made before anyone looks at the makers, so their being idle says nothing of the frame.
void Texture::DrawWithEveryPicture(const std::function<void()>& draw) {
  for (;;) {
    const std::uint64_t before = pictureSteps;
    draw();
    if (pictureSteps == before) return;
    AwaitPictures();
  }
}

Bitmap Texture::Pixels() const {
  Bitmap pixels = paint ? paint() : Bitmap();
  if (refusal) refusal->Say();
  return pixels;
}

void Texture::Resize(int width, int height) {
  if (IsDestroyed() || size == PixelSize{width, height}) return;
  size = {width, height};
  Repaint([before = paint, width, height] { return before().Resized(width, height); });
  if (!cacheKey.empty()) cacheKey += fmt::format("-{}x{}", width, height);
}

void Texture::Destroy() {
  Repaint(nullptr);
  cacheKey.clear();
}

void Texture::Repaint(std::function<Bitmap()> newPaint) {
  paint = std::move(newPaint);
  painted = ++revision;
  shown.clear();
  made.clear();
  ahead.clear();
  levels.clear();
  making = nullptr;
  if (grey) grey->Destroy();
  grey = nullptr;
}

const TexturePtr& Texture::Grey() const {
  if (!grey) {
    grey = FromPainter(size, nullptr);
    if (paint) grey->paint = [colored = paint] { return colored().Greyed(); };
    if (paint && !cacheKey.empty()) grey->cacheKey = cacheKey + "-grey";
    grey->refusal = refusal;
  }
  return grey;
}

std::uint64_t Texture::Revision(int level) const {
  TakeMade();
  if (std::ssize(shown) <= level) shown.resize(level + 1, {.revision = painted});
  Shown& now = shown[level];
  // What was let go draws what it drew until it is made again.
  if (const int from = DrawnFrom(level); from >= 0 && from != now.from) now = {from, ++revision};
  return now.revision;
}

int Texture::DrawnFrom(int level) const {
  for (int larger = std::min(level, static_cast<int>(std::ssize(levels)) - 1); larger >= 0; --larger) {
    if (Drawable(larger)) return larger;
  }
  return -1;
}

bool Texture::Drawable(int level) const { return levels[level] && !(level < std::ssize(ahead) && ahead[level]); }

PixelSize Texture::LevelSize(int level) const {
  PixelSize levelSize = size;
  for (int halving = 0; halving < level; ++halving) levelSize = {(levelSize.width + 1) / 2, (levelSize.height + 1) / 2};
  return levelSize;
}

// A level is read from the cache if it can be, else made from the nearest one above that is at hand or in the cache,
// or from the picture: a picture drawn only at half its size never needs its whole pixels again. All of it is done on
// a thread of its own, the cache's reading and writing too.
const Bitmap& Texture::DrawPixels(int level) const {
  static const Bitmap NONE;
  TakeMade();
  if (std::ssize(levels) <= level) levels.resize(level + 1);
  if (levels[level]) {
    if (level < std::ssize(ahead)) ahead[level] = false;
    return *levels[level];
  }
  if (paint && !making) StartMaking(level, false);
  // Until the reduced copy is made, a larger one draws it: a thin gauge or a small icon, which only a reduced copy
  // draws, showed nothing in the frames that wait for it, and a single rasterised frame never saw it at all.
  for (int larger = level - 1; larger >= 0; --larger) {
    if (Drawable(larger)) return *levels[larger];
  }
  return NONE;
}

bool Texture::MakeAhead(int level) const {
  TakeMade();
  if ((level < std::ssize(made) && made[level]) || !paint || making) return false;
  if (std::ssize(levels) <= level) levels.resize(level + 1);
  StartMaking(level, true);
  return true;
}

void Texture::ForgetPixels() const {
  levels.clear();
  making = nullptr;
}

bool Texture::HasPixels() const {
  TakeMade();
  return std::ranges::any_of(levels, [](const std::shared_ptr<const Bitmap>& level) { return level != nullptr; });
}

void Texture::StartMaking(int level, bool forLater) const {
  int nearest = -1;
  for (int higher = level - 1; higher >= 0 && nearest < 0; --higher) {
    if (levels[higher]) nearest = higher;
  }
  std::vector<PixelSize> sizes;
  for (int next = 0; next <= level; ++next) sizes.push_back(LevelSize(next));
  making = std::make_shared<Making>();
  making->painted = painted;
  making->ahead = forLater;
  ++pictureSteps;
  Makers& pool = TheMakers();
  pool.Add([job = making, above = nearest < 0 ? nullptr : levels[nearest], nearest, sizes, level, paint = paint,
            key = cacheKey, refusal = refusal, &turn = pool.cacheTurn] {
    job->first = level;
    std::optional<Bitmap> found = Cached(turn, key, level, sizes[level]);
    // The nearest level above that is at hand or kept, down from which the rest is made.
    std::shared_ptr<const Bitmap> start = above;
    int from = nearest;
    for (int higher = level - 1; !found && higher > nearest; --higher) {
      if (std::optional<Bitmap> cached = Cached(turn, key, higher, sizes[higher])) {
        start = std::make_shared<const Bitmap>(std::move(*cached));
        from = higher;
        break;
      }
    }
    if (found) {
      job->made.push_back(std::move(*found));
    } else {
      job->first = from + 1;
      for (int next = from + 1; next <= level; ++next) {
        if (next > 0) {
          job->made.push_back((job->made.empty() ? *start : job->made.back()).Halved());
          continue;
        }
        Bitmap pixels = paint();
        pixels.Premultiply();
        job->made.push_back(std::move(pixels));
      }
      const bool refused = refusal && refusal->refused;
      for (std::size_t at = 0; at < job->made.size() && !refused; ++at) {
        const int made = job->first + static_cast<int>(at);
        if (job->made[at].Size() == sizes[made]) Keep(turn, key, made, job->made[at]);
      }
    }
    job->done = true;
  });
}

// On the main thread, at the first look after the levels are made: they are kept, and said to have changed.
void Texture::TakeMade() const {
  if (!making || !making->done) return;
  const std::shared_ptr<Making> job = std::exchange(making, nullptr);
  ++pictureSteps;
  if (refusal) refusal->Say();
  if (job->painted != painted) return;
  for (std::size_t at = 0; at < job->made.size(); ++at) {
    const int level = job->first + static_cast<int>(at);
    if (std::ssize(levels) <= level) levels.resize(level + 1);
    if (std::ssize(made) <= level) made.resize(level + 1);
    if (std::ssize(ahead) <= level) ahead.resize(level + 1);
    levels[level] = std::make_shared<const Bitmap>(std::move(job->made[at]));
    made[level] = true;
    ahead[level] = job->ahead;
  }
}

}  // namespace olvane
