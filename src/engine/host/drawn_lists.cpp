/*
 * Tells whether a newly filled list would give the picture already shown, by comparing triangles,
 * pages and camera with those kept from the last one. The comparisons only read; Keep then makes
 * the new list the one that the next picture is measured against.
 */
#include "engine/host/drawn_lists.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "engine/host/screen_pixels.h"

namespace Hearth::Engine {
namespace {

// Padding could hold different bytes in equal vertices; five floats with nothing between them
// leave none.
static_assert(sizeof(DrawList::Vertex) == 5 * sizeof(float) && std::is_trivially_copyable_v<DrawList::Vertex>,
              "vertices are compared as bytes");

// The sizes are compared first, so that memcmp never reads past the shorter list. Bytes are
// stricter than floats: 0 and -0 count as different.
bool HasSameVertices(const DrawList& a, const DrawList& b) {
  return a.Vertices().size() == b.Vertices().size() &&
         std::memcmp(a.Vertices().data(), b.Vertices().data(), a.Vertices().size() * sizeof(DrawList::Vertex)) == 0;
}

}  // namespace

bool DrawnLists::IsSameAsShown(const PageTextures& pages) const {
  if (!HasShown || Shown.BackgroundOf(ShownCamera.Background) != List.BackgroundOf(ViewCamera::Main().Background) ||
      List.Batches() != Shown.Batches() || !std::ranges::equal(List.Indices(), Shown.Indices()) ||
      !HasSameVertices(List, Shown)) {
    return false;
  }
  // Equal lists can still draw pages whose pixels have changed: a texture uploaded at version 3
  // does not serve a page now at version 4.
  return std::ranges::all_of(List.Batches(), [&](const DrawList::Batch& batch) {
    if (IsPlainWhite(*batch.Page)) return ShownPlain.contains({batch.Page, batch.Page->Version});
    const PageTextures::Upload* upload = pages.Find(batch);
    return upload && upload->Handle && upload->Version == batch.Page->Version;
  });
}

bool DrawnLists::IsSameView() const {
  const ViewCamera& camera = ViewCamera::Main();
  return Shown.BackgroundOf(ShownCamera.Background) == List.BackgroundOf(camera.Background) &&
         ShownCamera.Position == camera.Position && ShownCamera.HalfHeight == camera.HalfHeight;
}

bool DrawnLists::IsPageChanged(const DrawList::Batch& batch, const PageTextures& pages) const {
  if (IsPlainWhite(*batch.Page)) return !ShownPlain.contains({batch.Page, batch.Page->Version});
  const PageTextures::Upload* upload = pages.Find(batch);
  return !upload || upload->IsNew;
}

void DrawnLists::Keep(bool isSame) {
  // Swapped, not copied: List holds the older picture until it is filled again.
  if (!isSame) std::swap(List, Shown);
  ShownPlain.clear();
  for (const DrawList::Batch& batch : Shown.Batches()) {
    if (IsPlainWhite(*batch.Page)) ShownPlain.emplace(batch.Page, batch.Page->Version);
  }
  ShownCamera = ViewCamera::Main();
  HasShown = true;
}

}  // namespace Hearth::Engine
