/*
 * Remembers a copy of the last differing draw list and compares each new one with it. `Repeats`
 * copies the list only when `Matches` fails, and images are held weakly, so remembering a frame
 * does not keep its pictures in memory.
 */
#include "platform/last_frame.h"

#include <algorithm>
#include <cstring>

namespace olvane {
namespace {

static_assert(sizeof(DrawVertex) == 5 * 4, "vertices are compared as bytes, so they must have no padding");

template <typename T>
bool SameBytes(const DrawBuffer<T>& a, const std::vector<T>& b) {
  // Empty vectors may have a null `data()`, which memcmp must not be given.
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

// The revision is read now, as the image may change before the next comparison.
LastFrame::Batch::Batch(const DrawBatch& batch)
    : image(batch.image),
      revision(batch.image ? batch.image->Revision(batch.level) : 0),
      level(batch.level),
      clip(batch.clip),
      firstVertex(batch.firstVertex),
      firstIndex(batch.firstIndex),
      vertexCount(batch.vertexCount),
      indexCount(batch.indexCount),
      quads(batch.quads) {}

bool LastFrame::Batch::Shows(const DrawBatch& batch) const {
  const std::shared_ptr<const DrawImage> shown = image.lock();
  // A freed image locks to null, so a new image at the same address is not mistaken for it.
  if (shown != batch.image || (batch.image && !shown)) return false;
  return (!shown || revision == shown->Revision(batch.level)) && level == batch.level && clip == batch.clip &&
         firstVertex == batch.firstVertex && firstIndex == batch.firstIndex && vertexCount == batch.vertexCount &&
         indexCount == batch.indexCount && quads == batch.quads;
}

bool LastFrame::Matches(const DrawList& list, PixelSize listSize) const {
  // The cheap comparisons come first; the vertex and index bytes are read only when all the counts
  // of batches and sizes agree.
  if (!known || listSize != size || list.batches.size() != batches.size()) return false;
  if (!SameBytes(list.vertices, vertices) || !SameBytes(list.indices, indices)) return false;
  return std::ranges::equal(batches, list.batches, [](const Batch& a, const DrawBatch& b) { return a.Shows(b); });
}

bool LastFrame::Repeats(const DrawList& list, PixelSize listSize) {
  if (Matches(list, listSize)) return true;
  known = true;
  size = listSize;
  vertices.assign(list.vertices.begin(), list.vertices.end());
  indices.assign(list.indices.begin(), list.indices.end());
  batches.clear();
  for (const DrawBatch& batch : list.batches) batches.emplace_back(batch);
  return false;
}

}  // namespace olvane
