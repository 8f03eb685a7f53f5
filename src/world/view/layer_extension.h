// The order in which the things on an island are drawn: what stands lower on the screen covers what stands higher.
#pragma once

#include <string_view>

#include "engine/render/drawable.h"
#include "foundation/prelude.h"

namespace Game::Scripts::LayerExtension {

inline constexpr std::string_view StandingLayer = "Building + Obstacle + Character";
inline constexpr std::string_view FogTopLayer = "Fog Top";
inline constexpr std::string_view DraggingLayer = "Dragging";

constexpr int GetSortingOrderByY(float y) { return TruncateToInt(-100 * y); }

// Keeps the renderer's layer.
inline void SetBuildingLayer(Drawable& renderer, float y) { renderer.SetSortingOrder(GetSortingOrderByY(y)); }

inline void SetCharacterLayer(Drawable& renderer, float y) {
  renderer.SetSortingLayer(StandingLayer);
  renderer.SetSortingOrder(GetSortingOrderByY(y));
}

// A plant covers its field at the same height.
inline void SetPlantLayer(Drawable& renderer, float y) {
  SetCharacterLayer(renderer, y);
  renderer.SetSortingOrder(renderer.SortingOrder() + 1);
}

inline void SetFogLayer(Drawable& renderer, bool isTop, float y) {
  renderer.SetSortingLayer(isTop ? FogTopLayer : StandingLayer);
  renderer.SetSortingOrder(GetSortingOrderByY(y));
}

}  // namespace Game::Scripts::LayerExtension
