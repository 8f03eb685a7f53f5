// The root of a run. It creates every service and handler, brings up the splash screen, drives the ticker, takes the
// player from island to island, and passes on what happens to the application.
#pragma once

#include "engine/scene/component.h"
#include "foundation/prelude.h"

namespace Game::Scripts::Manager {

class GameManager final : public Component {
 public:
  // The first call starts the game.
  static GameManager& Instance();

  // Sails to an island behind the clouds. A second voyage asked for meanwhile is dropped.
  Task<> LoadMap(int mapId);
  bool IsSailing() const { return _isSailing; }
  Task<> UnloadScene();

  // Tries again after a failure; does nothing while the cloud platform is starting or runs.
  Task<> StartCloud();
  bool IsStartingCloud() const { return _isStartingCloud; }

  void OnApplicationPause(bool isPaused);
  void OnApplicationFocus(bool hasFocus);
  // Saves, then shuts the game down. Nothing is published afterwards.
  void QuitHandler();

 private:
  void OnCreate() override;
  void OnStart() override;
  void Update() override;

  void CreateManager();
  void InitializeManagerOffline();
  void OnAdsInitSuccess();
  // The player has been replaced already; this takes the old one's world down and hands over to a new splash screen.
  Task<> ReloadForNewAccount();

  bool _hasGameData = false;
  bool _isStartingCloud = false;
  bool _isSailing = false;
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts::Manager

namespace Game::Scripts {
using Manager::GameManager;
}
