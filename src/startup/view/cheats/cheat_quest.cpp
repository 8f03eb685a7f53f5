/*
 * Publishes a request to complete the quest whose id was typed; a field that does not parse
 * publishes nothing.
 */
#include "startup/view/cheats/cheat_quest.h"

#include "quests/domain/messages.h"
#include "ui/view.h"

namespace Game::Scripts {

using namespace Cheat;

void CheatQuest::Bind(Binder& bind) {
  Wire<int>(bind, "quest", [](int id) { VodeMessenger::PublishInbound(CheatCompleteQuestInBound{.QuestId = id}); });
}

}  // namespace Game::Scripts
