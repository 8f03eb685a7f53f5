// Answers the mini-game requests.
#pragma once

namespace Com::Orvan::Vode::MiniGame {

class MiniGameHandler {
 public:
  MiniGameHandler();
};

}  // namespace Com::Orvan::Vode::MiniGame
