// The steps that put an island on screen, in the order in which the splash screen and a voyage take them. The content
// is local, so only the teardown and the closing camera move take time.
#pragma once

#include "foundation/prelude.h"

namespace Game::Scripts::Manager {

class SceneLoading {
 public:
  static constexpr float TRANSITION_DURATION = 1;
  static constexpr int ChosenByPlayerState = -1;

  // Adds the empty island scene, unless there is one.
  void LoadScene();
  Task<> UnloadScene();
  // Builds the island, with its walk grid.
  void LoadAsset();
  void LoadCharacter();
  // Opens the clouds, and hands the controls over once the camera has arrived.
  Task<> OnFinishLoadScene();

  // Both do nothing without an island scene.
  static void CameraFocus();
  static void CameraUnFocus();

  // The island that the next LoadAsset builds.
  int CurrentMapId = ChosenByPlayerState;
};

}  // namespace Game::Scripts::Manager

namespace Game::Scripts {
using Manager::SceneLoading;
}
