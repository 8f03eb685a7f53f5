// Builds the player after a login, new or from what was loaded, and starts the features that derive state from it.
#pragma once

#include "kernel/domain/saving/player_load_result.h"

namespace Com::Orvan::Vode {

namespace Login {
struct LoginOutbound;
}

// When either operation fails, the previous player, if there was one, stays current and nothing has been saved.
class PlayerService {
 public:
  Task<> CreateOrLoadPlayer(Login::LoginOutbound outbound);
  // Takes every component from one side of a save conflict.
  Task<> LoadPlayer(PlayerLoadResult result, bool isSelectDevice);
  // Renews the daily tasks when their day is over.
  void CalculateNewDay();

 private:
  Task<> Install(PlayerComponents player, bool isNewAccount);
  Task<> InitPlayer();
  void AddDefaultResource();
};

}  // namespace Com::Orvan::Vode
