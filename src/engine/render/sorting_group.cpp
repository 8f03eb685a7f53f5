/*
 * Draws the drawables of its own set as one, under a shared tint, and has those on and below its
 * node join again whenever it is switched on or off.
 */
#include "engine/render/sorting_group.h"

#include <fmt/format.h>
#include <algorithm>
#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/core/words.h"
#include "engine/render/draw_list.h"
#include "engine/render/view.h"
#include "engine/scene/attributes.h"

namespace Hearth::Engine {

void SortingGroup::Draw(DrawList& list) {
  list.Current.Tint = list.Current.Tint * Tint;
  _members.Draw(list, Affine(list.View));
}

void SortingGroup::OnEnable() {
  Drawable::OnEnable();
  Regroup();
}

void SortingGroup::OnDisable() {
  Drawable::OnDisable();
  Regroup();
}

void SortingGroup::Regroup() {
  for (Drawable* drawable : GetNode().GetAllInChildren<Drawable>()) {
    // One that holds no set yet is left alone.
    if (drawable->_set) drawable->Join();
  }
}

}  // namespace Hearth::Engine
