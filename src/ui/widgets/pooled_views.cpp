/*
 * Passes renting and returning of views to the current global pool, except that nothing is
 * returned while the application is quitting.
 */
#include "ui/widgets/pooled_views.h"

#include "kernel/domain/application.h"
#include "ui/assets/scene_pool_manager.h"

namespace Game::Scripts {

Node& RentView(const std::string& address, Node& parent) {
  return GlobalScenePoolManager::Current().Rent(address, parent);
}

void ReturnView(const std::string& address, Node& view) {
  if (!HearthJournalApplication::IsQuitting()) GlobalScenePoolManager::Current().Return(address, view);
}

}  // namespace Game::Scripts
