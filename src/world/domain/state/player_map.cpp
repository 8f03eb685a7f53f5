/*
 * Describes the map component once for both directions. The device form nests the islands
 * directly, while the other form carries them as texts, which MapSerializer makes before the field
 * call when writing and turns back into islands after it when reading.
 */
#include "world/domain/state/player_map.h"

#include "foundation/json/fields.h"
#include "production/domain/state/player_animal.h"
#include "world/domain/state/map_serializer.h"

namespace Com::Orvan::Vode::Map {
namespace {

namespace MapTag {
constexpr std::string_view MAP_SELECTED_ID = "map_selected_id";
constexpr std::string_view MAP_LIST = "map";
constexpr std::string_view ANIMAL = "animal";
constexpr std::string_view MAP_STORY_DELETED = "map_story_deleted";
}  // namespace MapTag

}  // namespace

void PlayerMap::Describe(Fields& field) {
  BasePlayerComponent::Describe(field);
  field.Required(MapSelectedId, MapTag::MAP_SELECTED_ID, "0");
  if (field.GetForm() == Form::Device) {
    field.Required(Maps, "1");
    field(Animal, "2");
  } else {
    MapSerializer::Texts texts;
    if (!field.IsReading()) texts = MapSerializer::Serialize(Maps);
    field.Required(texts, MapTag::MAP_LIST);
    // Maps is assigned only once every text has been read, so a damaged one throws and leaves the
    // earlier islands in place.
    if (field.IsReading()) Maps = MapSerializer::Deserialize(texts);
    field.Keyed(Animal, MapTag::ANIMAL, Fields::None, [](const auto& animal) { return animal->Id; });
  }
  field(MapDeleted, MapTag::MAP_STORY_DELETED, "3");
}

}  // namespace Com::Orvan::Vode::Map
