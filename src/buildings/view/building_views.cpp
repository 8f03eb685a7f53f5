/*
 * Connects the buildings' views to the engine, the tutorial and the island. RegisterBuildingViews
 * makes the components and widgets known to the scene system, then fills in the functions through
 * which the tutorial finds buildings and the island makes and removes them. These functions look
 * for the map manager only when they are called, so they can be installed before there is an
 * island. The template name comes from GetBuildingPattern, and the node made from that template is
 * then handed to MakeBuilding.
 */
#include "buildings/view/building_views.h"

#include "buildings/view/building_sprite_visual.h"
#include "buildings/view/building_visual.h"
#include "buildings/view/buildings_in_map.h"
#include "buildings/view/kinds/building_passable.h"
#include "buildings/view/kinds/building_pokable.h"
#include "buildings/view/kinds/building_resource.h"
#include "buildings/view/kinds/building_watch_ads_action.h"
#include "buildings/view/kinds/decoration_building.h"
#include "buildings/view/kinds/world_building_resource_icon.h"
#include "buildings/view/kinds/world_building_resource_regen_time_icon.h"
#include "buildings/view/placement/base_building_area.h"
#include "buildings/view/placement/building_cancel_action.h"
#include "buildings/view/placement/building_confirm_action.h"
#include "buildings/view/placement/building_drag_controller.h"
#include "buildings/view/placement/building_pickable.h"
#include "buildings/view/placement/building_return_action.h"
#include "buildings/view/placement/building_ui_controller.h"
#include "buildings/view/placement/hint_building_area.h"
#include "buildings/view/spend_money_view.h"
#include "buildings/view/upgrade/modal_upgrade_building.h"
#include "buildings/view/upgrade/speedup_upgrade_building_action.h"
#include "buildings/view/upgrade/upgrade_use_button.h"
#include "buildings/view/upgrade/world_upgrade_icon.h"
#include "engine/core/content.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/ui_components.h"
#include "gamedata/building_ids.h"
#include "quests/view/tutorial/tutorial_buildings.h"
#include "world/view/island_links.h"
#include "world/view/map_manager.h"
#include "world/view/world_templates.h"

namespace Game::Scripts::Buildings {
namespace {

using Tutorial::TutorialBuildings;

// Compares origin ids, so a building is found at whatever stage of its upgrade chain it stands.
// With several of a kind, the first in the registry's order is taken, and null means that there is
// none. The map manager must exist, which both callers check beforehand.
Ref<Building> FirstOfKind(int buildingId) {
  const int origin = BuildingUtils::GetBuildingOriginId(buildingId);
  for (const auto& [cell, building] : BuildingsInMap::Of(*MapManager::Instance()).GetAllObjects()) {
    if (building && BuildingUtils::GetBuildingOriginId(building->Id) == origin) return building;
  }
  return nullptr;
}

// A part without a case of its own falls back to the building's picture.
Node& PartOf(const Building& building, TutorialBuildings::Part part) {
  switch (part) {
    case TutorialBuildings::Part::SpeedUpButton: return building.GetTransformSpeedUpButton();
    case TutorialBuildings::Part::CraftingIcon: return building.GetTransformWorldCraftTutorial();
    default: return building.buildingVisual->GetNode();
  }
}

// Shows the tutorial the buildings on the island.
void ConnectTutorial() {
  auto& tutorial = TutorialBuildings::Get();
  tutorial.Find = [](int buildingId) -> std::optional<TutorialBuildings::Found> {
    // The tutorial may ask while no island is up; that counts as not found.
    if (MapManager::IsDestroy()) return std::nullopt;
    const Ref<Building> building = FirstOfKind(buildingId);
    if (!building) return std::nullopt;
    return TutorialBuildings::Found{building->PlayerBuildingInMap, building->TileMapPos};
  };
  tutorial.FocusOn = [](int buildingId, TutorialBuildings::Part part, std::optional<float> seconds) -> Task<Ref<Node>> {
    const Ref<Building> building = MapManager::IsDestroy() ? nullptr : FirstOfKind(buildingId);
    if (!building) co_return nullptr;
    // Without a time from the tutorial, the usual focus time applies.
    co_await building->Focus(seconds.value_or(BaseBuilding::FocusSeconds), false);
    // The building can be removed or replaced while the camera moves, so it is tested again before
    // one of its nodes is handed out. Null tells the tutorial that there is nothing to point at.
    co_return building ? Ref<Node>(PartOf(*building, part)) : nullptr;
  };
}

}  // namespace

// Has to run before the island asks for its first building, because the links it fills in are what
// the island calls.
void RegisterBuildingViews() {
  ComponentRegistry::Add<BuildingsInMap>();
  ComponentRegistry::Add<Building, BuildingResource, DecorationBuilding, BuildingPassable, BuildingPokable,
                         BuildingSpriteVisual, BuildingSkeletalVisual>();
  ComponentRegistry::Add<BuildingDragController, BuildingPickable, BuildingUIController, HintBuildingArea,
                         BaseBuildingArea, SpendMoneyView>();
  RegisterWidgets<BuildingConfirmAction, BuildingCancelAction, BuildingReturnAction, SpeedupUpgradeBuildingAction,
                  BuildingWatchAdsAction>();
  RegisterWidgets<WorldUpgradeIcon, WorldBuildingResourceIcon, WorldBuildingResourceRegenTimeIcon>();
  RegisterWidgets<ModalUpgradeBuilding, RequirementItemUpgradeView, UpgradeUseButton>();
  ConnectTutorial();
  auto& links = Manager::IslandLinks::Get();
  links.BuildingPattern = GetBuildingPattern;
  links.MakeBuilding = [](Node& node, int type, Cell cell, bool isOwned,
                          Manager::IslandLinks::ConstructionSource source) {
    Building* building = node.Get<Building>();
    if (!building) {
      // The node already exists at this point. It is destroyed before the throw, so that a
      // template with the wrong root leaves no empty node behind.
      node.Destroy();
      throw ContentError(fmt::format("The template of building {} has no Building at its root", type));
    }
    // The id, cell and ownership are set before the island receives the building, so it never
    // holds one that is not initialized.
    building->Initialize(type, cell, isOwned, source);
    return Ref<IMapBuilding>(building);
  };
  links.RemoveBuildingAt = [](Cell cell) {
    // Expects a building to be registered at that cell. Removal goes through the building itself,
    // so its own rules for leaving the map apply.
    BuildingsInMap::Of(*Manager::MapManager::Instance()).GetObject(cell)->RemoveInMap();
  };
}

// The first match wins, so the order is part of the result. A type that is both passable and
// decorative gets "building_passable", and one that fits no test gets the plain "building". The
// names are literals, so the returned view stays valid.
std::string_view GetBuildingPattern(int type) {
  constexpr int CatCrate = 21808010;
  constexpr int Album = 21703010;
  if (BuildingUtils::IsDiningTable(type)) return "building_dining_table";
  if (BuildingUtils::IsField(type)) return "building_field";
  // Single ids are tested before the broad groups further down, so that a special building keeps
  // its own template even if it also belongs to a group. A new special case belongs above them
  // too.
  if (type == CatCrate) return "building_pokable";
  if (type == Album) return "building_album";
  // The site too, which is the game house while it is being built: until then it stays a site.
  if (BuildingUtils::GetBuildingOriginId(type) ==
      BuildingUtils::GetBuildingOriginId(BuildingConstant::BUILDING_GAME_HOUSE))
    return "building_game_house";
  if (type == BuildingConstant::ORDER_BOARD_ID) return "building_order_board";
  if (type == BuildingConstant::MERCHANT_BUTLER_ID) return "building_butler";
  if (type == BuildingConstant::MERCHANT_SHIP_ID) return "building_merchant";
  if (BuildingUtils::IsPassableBuilding(type)) return "building_passable";
  if (BuildingUtils::IsDecoratorBuilding(type)) return "building_decoration";
  return BuildingUtils::IsBuildingResource(type) ? "building_resource" : "building";
}

}  // namespace Game::Scripts::Buildings
