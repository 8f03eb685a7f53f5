// The list of the picture being drawn and the list of the last one drawn, which the window shows: the parts that
// changed are found between the two.
#pragma once

#include <set>
#include <utility>

#include "engine/host/page_textures.h"
#include "engine/render/draw_list.h"
#include "engine/render/view.h"

namespace Hearth::Engine {

struct DrawnLists {
  // The picture being drawn, which DrawScene fills.
  DrawList List;
  // The last picture drawn, if `HasShown`, and the camera as it was then.
  DrawList Shown;
  ViewCamera ShownCamera;
  bool HasShown = false;
  // The plain white pages, which are drawn without a texture, and their versions, as `Shown` draws them.
  std::set<std::pair<const Texture*, int>> ShownPlain;

  // The same triangles of the same pages as `Shown`, none of which has changed its pixels since.
  bool IsSameAsShown(const PageTextures& pages) const;
  // The same background, seen from where the camera was: a pan or a zoom changes the whole picture.
  bool IsSameView() const;
  // Whether the batch's page is not held as `Shown` drew it: uploaded since, or a plain white page of another version.
  bool IsPageChanged(const DrawList::Batch& batch, const PageTextures& pages) const;
  // Once `List` is drawn, it is the one shown; where it was the same as `Shown`, that stays.
  void Keep(bool isSame);
};

}  // namespace Hearth::Engine
