// Starts the advert mediation service, once the player has logged in.
#pragma once

#include "shop/domain/adverts/ads_agent.h"

namespace Game::Scripts::Manager {

class AdsManager {
 public:
  AdsManager();

  void Init();
  void SetPlayerId();

 private:
  void OnSdkInitialized();
};

}  // namespace Game::Scripts::Manager
