// The results of the other features as quests see them: each is put into the terms of the quest table's targets.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "foundation/prelude.h"

namespace Com::Orvan::Vode::Quest {

// Something the player has done that quests of one type count.
struct Deed {
  int QuestType = 0;
  // What a target's four requirements are compared with. Where there is no fact the requirement is not read.
  std::array<std::optional<int>, 4> Facts{};
  int64_t Amount = 1;
};

struct GameplayResult : IVodeOutbound {
  // Subscribes `listener` to every result that can move a quest. The subscriptions last as long as the bus.
  static void Subscribe(const std::function<void(const GameplayResult&)>& listener);

  // Empty for a refusal.
  std::vector<Deed> Deeds;
};

}  // namespace Com::Orvan::Vode::Quest
