/*
 * Rounds the magnitude and then restores the sign, so negative numbers mirror positive ones, on
 * each axis alike.
 */
#include "foundation/math_utils.h"

namespace Game::Scripts::Utilities::MathUtils {

float RoundFloatToInt(float number, float offsetDown, float offsetUp, float middleValue) {
  float whole = 0;
  const float fraction = std::modf(std::abs(number), &whole);
  // With 0.3, 0.7 and 0.5, 2.8 gives 3, while 2.5 gives 0.5 and loses its whole part.
  const float magnitude = fraction <= offsetDown ? whole : fraction >= offsetUp ? whole + 1 : middleValue;
  return number < 0 ? -magnitude : magnitude;
}

Vec3 Round(Vec3 pos, float offsetDown, float offsetUp, float middleValue) {
  const auto round = [&](float number) { return RoundFloatToInt(number, offsetDown, offsetUp, middleValue); };
  return {round(pos.x), round(pos.y), round(pos.z)};
}

}  // namespace Game::Scripts::Utilities::MathUtils
