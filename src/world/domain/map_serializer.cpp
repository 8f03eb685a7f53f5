/*
 * Turns the player's islands into compressed texts for saving, and back again. A save reuses the
 * text kept on an island unless that island is queued or has no text yet. Deserialize fills the
 * same kept text, so the first save after a load can reuse it too.
 */
#include "world/domain/map_serializer.h"

#include <algorithm>

#include "foundation/json/json_service.h"
#include "foundation/toolkit/compress_service.h"
#include "world/domain/map_utils.h"

namespace Com::Orvan::Vode::Map {

using Adapter::JsonConverter::JsonService;
using ::Orvan::Core::Toolkit::CompressService;

MapSerializer::Texts MapSerializer::Serialize(const Islands& maps) {
  auto& serializer = Singleton::Of<MapSerializer>();
  std::vector<int>& queue = serializer._queueMapIds;
  Texts texts;
  for (const auto& [mapId, island] : maps) {
    if (MapUtils::IsMapDeleted(mapId)) continue;
    if (island->CompressedData.empty() || std::ranges::count(queue, mapId) > 0) {
      // The island that the player is on is written in every pass, and is mostly as it was.
      std::string text = JsonService::Serialize(*island);
      // Comparing the plain text first spares the compression when a queued island did not change.
      if (island->CompressedData.empty() || text != island->CompressedText) {
        island->CompressedData = serializer._compressors[mapId].Compress(text);
        island->CompressedText = std::move(text);
      }
    }
    texts.emplace(mapId, island->CompressedData);
  }
  // The island queued last stays, so it is compared again at the next save. A queue of 5, 7, 5
  // becomes just 5; duplicates do no harm, as the queue is only searched.
  if (!queue.empty()) queue = {queue.back()};
  return texts;
}

MapSerializer::Islands MapSerializer::Deserialize(const Texts& texts) {
  Islands maps;
  for (const auto& [mapId, text] : texts) {
    const auto island = MakeShared<PlayerMapObject>();
    try {
      island->CompressedText = CompressService::Decompress(text);
      Fields::Read(JsonService::Parse(island->CompressedText), *island, Form::Device);
    } catch (const std::runtime_error& error) {
      throw ValueError(fmt::format("island {}: {}", mapId, error.what()));
    }
    island->CompressedData = text;
    maps.emplace(mapId, island);
  }
  return maps;
}

void MapSerializer::AddMapToSave(int mapId) { Singleton::Of<MapSerializer>()._queueMapIds.push_back(mapId); }

}  // namespace Com::Orvan::Vode::Map
