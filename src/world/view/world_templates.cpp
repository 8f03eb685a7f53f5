/*
 * Turns the numeric address of a map object into a template pattern with its arguments, and
 * registers the island's component types. The resolver parses the address to a type, picks a
 * pattern by its tile type, finds a sprite and works out the footprint, touch height and sorting
 * point from them. Where the pattern or the sprite is missing it gives no answer.
 * AddressOfMapObject makes addresses of the form that the resolver parses.
 */
#include "world/view/world_templates.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/templates.h"
#include "engine/tilemap/cell_bounds.h"
#include "gamedata/building_ids.h"
#include "world/domain/map_utils.h"
#include "world/domain/tile_rules.h"
#include "world/view/characters/ai_tycoon.h"
#include "world/view/characters/cat_state_machine.h"
#include "world/view/characters/character_anima.h"
#include "world/view/characters/character_hint.h"
#include "world/view/characters/character_mgr.h"
#include "world/view/characters/character_npc_follow.h"
#include "world/view/characters/state_machine.h"
#include "world/view/focus_camera_on_item.h"
#include "world/view/fog.h"
#include "world/view/footprint_collider.h"
#include "world/view/hint_quest.h"
#include "world/view/island_ground.h"
#include "world/view/island_links.h"
#include "world/view/map_environment.h"
#include "world/view/map_generator.h"
#include "world/view/map_manager.h"
#include "world/view/object_visual.h"
#include "world/view/part_object_visual.h"
#include "world/view/pick_item_controller.h"
#include "world/view/rain_shade.h"
#include "world/view/world_bubble.h"

namespace Game::Scripts {
namespace {

// The top of a picture is mostly its margin and the tip of a roof or a crown.
constexpr float TouchedShareOfHeight = 0.85f;

// Empty for an id that nothing on an island has.
std::string_view PatternOf(int type) {
  switch (TileUtils::GetTileType(type)) {
    case TileType::FIELD:
    case TileType::BUILDING: return Manager::IslandLinks::Get().BuildingPattern(type);
    case TileType::BASKET: return "basket";
    case TileType::BASKET_IN_SHOP: return "item_pack";
    case TileType::DYNAMITE: return BuildingUtils::IsDynamiteInShop(type) ? "dynamite_in_shop" : "dynamite_on_map";
    case TileType::OBSTACLE_MATERIALS: return "obstacle";
    case TileType::OBSTACLE_INTERACTABLE: return "obstacle_block_interactable";
    case TileType::OBSTACLE_NON_INTERACTABLE: return "obstacle_non_interactable";
    case TileType::FOG: return "fog";
    default: return {};
  }
}

// The basket's picture is filed under its id plus one. Any other type is looked for among the
// buildings first and then among the obstacles, so a building's picture wins where both exist;
// null where neither does.
const Sprite* PictureOf(int type) {
  if (type == TileType::BASKET) return Sprites::Find(fmt::format("atlas_map_obstacle/{}", type + 1));
  const Sprite* building = Sprites::Find(fmt::format("atlas_building/building_{}", type));
  return building ? building : Sprites::Find(fmt::format("atlas_map_obstacle/om_{}", type));
}

// The point by which an object is sorted, from its anchor cell's centre. The middle of a footprint is behind every
// cell along its front and before every cell along its back; what can be walked on must be behind its walkers too.
Vec2 SortingPoint(int type, Vec2 footprint) {
  constexpr int BridgeOrigin = 21801;
  const bool isWalkedOn = BuildingUtils::GetBuildingOriginId(type) == BridgeOrigin ||
                          (TileUtils::GetTileType(type) == TileType::BUILDING && TileUtils::IsWalkable(type));
  // For a footprint of 2 by 2 this is grid point (1.5, 1.5) if it is walked on, the far corner of
  // its last cell, and otherwise (0.5, 0.5), its middle. For a single cell the latter is (0, 0),
  // the anchor cell's own centre.
  return GridToWorld(isWalkedOn ? footprint - 0.5f : (footprint - 1.0f) / 2.0f);
}

std::optional<Templates::Pattern> ResolveMapObject(std::string_view address) {
  const int type = TileUtils::ParseType(address).value_or(TileType::UNDEFINED);
  const std::string_view pattern = PatternOf(type);
  // Without a pattern no sprite is looked up, and both failures leave by the same null check.
  const Sprite* picture = pattern.empty() ? nullptr : PictureOf(type);
  if (!picture) return std::nullopt;
  // Fog takes its sprite alone, so it leaves before the space and the sorting point are worked
  // out.
  if (pattern == "fog") return Templates::Pattern{"fog", {{"sprite", picture->Address}}};

  const Cell space = Map::MapUtils::GetSpace(type);
  // At least one cell each way: a space of 0 would otherwise put the sorting point at -0.5, before
  // the anchor cell's centre.
  const Vec2 footprint = glm::max(Vec2(space.x, space.y), 1.0f);
  const Vec2 sorting = SortingPoint(type, footprint);
  // The anchor is the sorting point negated, so that an offset by both comes back to the anchor
  // cell's centre.
  Templates::Pattern made{std::string(pattern),
                          {{"sprite", picture->Address},
                           {"footprint", fmt::format("{} {}", footprint.x, footprint.y)},
                           {"height", fmt::to_string(picture->WorldBounds().Max.y * TouchedShareOfHeight)},
                           {"sort-x", fmt::to_string(sorting.x)},
                           {"sort-y", fmt::to_string(sorting.y)},
                           {"anchor-x", fmt::to_string(-sorting.x)},
                           {"anchor-y", fmt::to_string(-sorting.y)}}};
  // Measured from the sorting point and up to the picture's full top, unlike the height, which is
  // cut to the touched share.
  if (pattern == "obstacle") made.Arguments["top"] = fmt::to_string(picture->WorldBounds().Max.y - sorting.y);
  return made;
}

}  // namespace

// Every type whose tile type is the basket shares the one address, which is also the id that
// PictureOf compares with; all others keep their own number.
std::string AddressOfMapObject(int type) {
  return std::to_string(TileUtils::GetTileType(type) == TileType::BASKET ? TileType::BASKET : type);
}

void RegisterWorldViews() {
  using namespace Manager;
  ComponentRegistry::Add<MapManager, MapGenerator, MapEnvironment, RainShade, IslandGround, FocusCameraOnItem,
                         PickItemController, ObjectVisual, PartObjectVisual, FootprintCollider, WorldBubble>();
  ComponentRegistry::Add<Obstacles::Fog, Obstacles::HintQuest>();
  ComponentRegistry::Add<Character::CharacterMgr, Character::CharacterAnima, Character::CharacterHint, AI::AITycoon>();
  ComponentRegistry::Add<Character::Character, Character::CharacterNPCFollow, Character::NonMovableCharacter>();
  ComponentRegistry::Add<Character::StateMachine, Character::CatStateMachine, Character::NonMovableStateMachine>();
  Templates::AddResolver(ResolveMapObject);
}

}  // namespace Game::Scripts
