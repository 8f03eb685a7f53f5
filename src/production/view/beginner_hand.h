// The hand that still points the way for a few levels after the tutorial.
#pragma once

#include "ui/view_fwd.h"

namespace Game::Scripts::BeginnerHand {

inline constexpr int LastLevel = 4;

bool IsBeginner(int lastLevel = LastLevel);
// Null hides the hand.
void PointAt(Rect* target);
void Drag(Rect& from, Rect& to);
inline void Hide() { PointAt(nullptr); }

}  // namespace Game::Scripts::BeginnerHand
