// Rounding with a dead band, and the depth rule of things on an island.
#pragma once

#include "foundation/prelude.h"

namespace Game::Scripts::Utilities::MathUtils {

// Rounds down when the fraction is at most `offsetDown` and up when it is at least `offsetUp`. Between the two, the
// magnitude is `middleValue` itself.
float RoundFloatToInt(float number, float offsetDown, float offsetUp, float middleValue);
Vec3 Round(Vec3 pos, float offsetDown, float offsetUp, float middleValue);

// The same point with a depth that puts lower things in front.
inline Vec3 SortingYAxis(Vec3 position) { return {position.x, position.y, position.y / 100}; }

}  // namespace Game::Scripts::Utilities::MathUtils
