/*
 * Building the handler registers four methods of the one MiniGameService, so that starting,
 * watching adverts and completing all work on the paid game and advert count it holds between
 * requests.
 */
#include "minigames/domain/games/mini_game_handler.h"

#include "minigames/domain/games/mini_game_service.h"

namespace Com::Orvan::Vode::MiniGame {

MiniGameHandler::MiniGameHandler() {
  auto& service = Singleton::Of<MiniGameService>();
  VodeMessenger::Answer(service, &MiniGameService::PlayMiniGame);
  VodeMessenger::Answer(service, &MiniGameService::WatchAdsTicket);
  VodeMessenger::Answer(service, &MiniGameService::WatchAdsBonus);
  VodeMessenger::Answer(service, &MiniGameService::CompleteMiniGame);
}

}  // namespace Com::Orvan::Vode::MiniGame
