/*
 * Joins building records with what is on the island. One query leads the player to a building step
 * by step, and the other keeps the records whose place a character can reach, as judged by the
 * character manager.
 */
#include "buildings/view/building_queries.h"

#include "ui/overlays/toast_utils.h"
#include "world/view/characters/character_mgr.h"
#include "world/view/map_manager.h"

namespace Com::Orvan::Vode::Building {

Task<> PlayerBuildingExtension::FocusBuilding(Ref<Game::Scripts::Buildings::BaseBuilding> building, std::string toast) {
  constexpr float FocusSeconds = 0.5f;
  Game::Scripts::ToastUtils::Show(std::move(toast));
  co_await building->Focus(FocusSeconds, false);
  // The building can vanish while the camera travels, so the reference is tested again.
  if (building) building->ShowHintQuest();
}

Task<std::vector<Shared<PlayerBuildingInMap>>> PlayerBuildingGetExtension::CheckReachabilityListBuilding(
    std::vector<Shared<PlayerBuildingInMap>> originList) {
  // All are asked at once, so that they are answered in the same frame.
  std::vector<Task<Game::Scripts::Character::CheckReachAbilityData>> answers;
  const auto characters = Game::Scripts::MapManager::Instance()->characterMgr;
  for (const auto& record : originList)
    answers.push_back(characters->CheckReachAbility(record->Type, record->GetPosition()));

  std::vector<Shared<PlayerBuildingInMap>> reachable;
  // Answer i belongs to record i: of three records whose second cannot be reached, the first and
  // third are returned.
  for (size_t i = 0; i < answers.size(); ++i) {
    if ((co_await answers[i]).reachable) reachable.push_back(originList[i]);
  }
  co_return reachable;
}

}  // namespace Com::Orvan::Vode::Building
