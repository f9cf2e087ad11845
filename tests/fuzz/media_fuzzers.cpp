// Pictures and sounds as they are downloaded: any bytes may arrive under a picture's or a sound's name.

#include "platform/bitmap.h"
#include "platform/sound_decoder.h"
#include "tests/fuzz/fuzz_target.h"

namespace olvane {

FUZZ_TARGET_SHARING_RUN(picture, 256 * 1024) {
  const std::optional<PixelSize> size = Bitmap::PeekSize(bytes);
  const bool isWhole = Bitmap::IsWhole(bytes);
  if (isWhole && !size) FuzzFault("a picture of no size is found whole");
  if (size) {
    const std::optional<Bitmap> accepted = Bitmap::Decode(bytes, *size);
    if (accepted && accepted->Size() != *size) FuzzFault("a picture decodes to another size than was accepted");
    // A download kept as whole must decode; a PNG that decodes must be kept.
    if (isWhole && !accepted) FuzzFault("a picture found whole does not decode");
    if (!isWhole && accepted && bytes.starts_with("\x89PNG")) FuzzFault("a PNG that decodes is not found whole");
  }
  const std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
  if (!bitmap) return;
  if (size && bitmap->Size() != *size) FuzzFault("a picture decodes to another size than it names");
  if (bitmap->Width() > 0 && bitmap->Height() > 0) {
    bitmap->At(bitmap->Width() - 1, bitmap->Height() - 1);
    bitmap->Halved();
    bitmap->Resized(7, 5);
  }
}

// Long enough for ten minutes of the smallest MP3 frames, the most samples that a sound may hold, and a frame more.
FUZZ_TARGET_SHARING_RUN(sound, 2560 * 1024) {
  const std::optional<Pcm> pcm = DecodeSound(bytes);
  if (!pcm) return;
  if (pcm->rate <= 0 || (pcm->channels != 1 && pcm->channels != 2)) FuzzFault("a sound has no rate or channels");
  if (pcm->values.size() % pcm->channels != 0) FuzzFault("a stereo sound has half a frame");
}

}  // namespace olvane
