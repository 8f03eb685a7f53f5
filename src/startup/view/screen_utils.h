// The two screens and the two overlays through which start-up and voyages take the player.
#pragma once

#include "foundation/prelude.h"

namespace Game::Scripts {

class CloudActivityLoading;

namespace ScreenUtils {

inline constexpr char SplashArt[] = "screen_splash_art";
inline constexpr char GamePlay[] = "screen_game_play";

void LoadScreenSplashArt();
void LoadScreenGameplay();
void UnloadScreenGameplay();
// The layer with every screen on it, for the rest of the run.
void Destroy();

}  // namespace ScreenUtils

// Asking for what is already so does nothing.
namespace ActivityUtils {

void ShowLoading(bool isShow);
// The clouds close with an animation only if `hasClosedTransition`; they always open with one.
Task<> ShowCloud(bool isShow, bool hasClosedTransition);
// Null while the clouds are not shown.
CloudActivityLoading* GetCloudActivityLoading();
// The layer with every overlay on it, for the rest of the run.
void Destroy();

}  // namespace ActivityUtils

}  // namespace Game::Scripts
