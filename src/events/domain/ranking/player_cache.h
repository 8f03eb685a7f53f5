// What a service remembers about the current player, dropped when the player changes.
#pragma once

#include "kernel/domain/state/player.h"

namespace Com::Orvan::Vode::Ranking {

// A task takes the state before its first wait, so an answer that comes after an account switch lands in the old one.
template <class State>
class PlayerCache {
 public:
  Shared<State> Current() {
    if (!_state || _playerId != Player::Id()) {
      _playerId = Player::Id();
      _state = MakeShared<State>();
    }
    return _state;
  }

 private:
  std::string _playerId;
  Shared<State> _state;
};

}  // namespace Com::Orvan::Vode::Ranking
