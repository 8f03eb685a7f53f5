// The one list of the player's components, for the code that treats them all alike.
#pragma once

#include "buildings/domain/state/player_building_inventory.h"
#include "kernel/domain/saving/player_load_result.h"
#include "kernel/domain/state/player_auth.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "kernel/domain/state/player_item_inventory.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "platform/documents/collection_name.h"
#include "quests/domain/state/player_quest_inventory.h"
#include "services/domain/state/player_segment.h"
#include "services/domain/state/player_tracking.h"
#include "world/domain/state/player_map.h"

namespace Com::Orvan::Vode {

// One row of the component list: the name a component is stored under, and member pointers to its
// place in the player and in the load result. Both pointers carry the component's type, so a row
// that pairs two different components does not compile.
template <class Component>
struct SavedComponent {
  Shared<Component> Create() const { return MakeShared<Component>(); }

  // Not owned. The save services keep a copy of the row, so the text must live as long as they do.
  const char* Collection;
  Shared<Component> PlayerComponents::* InPlayer;
  SnapshotLoadResult<Component> PlayerLoadResult::* InLoadResult;
};

// Lets a row be written without naming its component, which is deduced from the two member
// pointers.
template <class Component>
SavedComponent(const char*, Shared<Component> PlayerComponents::*, SnapshotLoadResult<Component> PlayerLoadResult::*)
    -> SavedComponent<Component>;

// In the order of loading and saving.
template <class Visitor>
void ForEachSavedComponent(Visitor visit) {
  using namespace Platform::CollectionName;
  using In = PlayerComponents;
  using Loaded = PlayerLoadResult;
  // A row's position is also the index of its service in the list from CreateAll, which FindDamage
  // relies on when it walks both together. A new component needs a member in both structs and a
  // row here.
  visit(SavedComponent{PLAYER_AUTHENTICATION, &In::Auth, &Loaded::AuthResult});
  visit(SavedComponent{PLAYER_MONEY, &In::Money, &Loaded::MoneyResult});
  visit(SavedComponent{PLAYER_ITEM, &In::Item, &Loaded::ItemResult});
  visit(SavedComponent{PLAYER_BUILDING, &In::Building, &Loaded::BuildingResult});
  visit(SavedComponent{PLAYER_MAP, &In::Map, &Loaded::MapResult});
  visit(SavedComponent{PLAYER_QUEST, &In::Quest, &Loaded::QuestResult});
  visit(SavedComponent{PLAYER_DAILY_REWARD, &In::DailyReward, &Loaded::DailyRewardResult});
  visit(SavedComponent{PLAYER_TRACKING, &In::Tracking, &Loaded::TrackingResult});
  visit(SavedComponent{PLAYER_SEGMENT, &In::Segment, &Loaded::SegmentResult});
}

// Counts by walking the list, so RequireWhole still recognises a save without any component after
// a row is added.
inline size_t SavedComponentCount() {
  size_t count = 0;
  ForEachSavedComponent([&](auto) { ++count; });
  return count;
}

}  // namespace Com::Orvan::Vode
