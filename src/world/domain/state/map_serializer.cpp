#include "world/domain/state/map_serializer.h"

#include <algorithm>
#include <utility>

#include "foundation/json/json_service.h"
#include "foundation/toolkit/compress_service.h"
#include "foundation/toolkit/encoding.h"

namespace Com::Orvan::Vode::Map {

using Adapter::JsonConverter::JsonService;
using ::Orvan::Core::Toolkit::CompressService;
using ::Orvan::Core::Toolkit::ToBase64;

namespace {

using Objects = OrderedMap<Cell, MapObject>;

// The device form of these lists is the list of their values, so two lists of equal values have one text.
bool IsAsWritten(const Objects& objects, const std::vector<MapObject>& written) {
  if (objects.size() != written.size()) return false;
  auto next = written.begin();
  return std::ranges::all_of(objects, [&next](const auto& entry) { return entry.second == *next++; });
}

}  // namespace

// An island's long lists hold nearly all of its text and seldom change, so each is written apart, again only when its
// objects differ from those that it was last written from, and compressed apart, again only when it was written again.
// The rest of the island is written in every call, and its parts compressed again only when their text differs.
bool MapSerializer::Update(PlayerMapObject& island, Written& written) {
  const std::array<Objects*, 3> lists{&island.MapObjects, &island.FogOnTop, &island.FogInBetween};
  constexpr std::array<std::string_view, 3> Names{"0", "2", "3"};
  bool isChanged = false;
  for (size_t i = 0; i < lists.size(); ++i) {
    if (!written.Lists[i].Text.empty() && IsAsWritten(*lists[i], written.Objects[i])) continue;
    written.Objects[i] = lists[i]->Values();
    written.Lists[i].Text = JsonService::ToText(Fields::Write(written.Objects[i], Form::Device));
    written.Lists[i].Members.clear();
    isChanged = true;
  }
  // The lists are lent out while the rest is written, and always come back.
  std::array<Objects, 3> lent;
  const auto swapAll = [&] {
    for (size_t i = 0; i < lists.size(); ++i) std::swap(lent[i], *lists[i]);
  };
  swapAll();
  std::vector<std::string> around;
  try {
    around = JsonService::ToTextAround(Fields::Write(island, Form::Device), Names);
  } catch (...) {
    swapAll();
    throw;
  }
  swapAll();
  for (size_t i = 0; i < around.size(); ++i) {
    if (around[i] == written.Around[i].Text) continue;
    written.Around[i].Text = std::move(around[i]);
    written.Around[i].Members.clear();
    isChanged = true;
  }
  return isChanged;
}

std::string MapSerializer::TextOf(const Written& written) {
  std::string text = written.Around[0].Text;
  for (size_t i = 0; i < written.Lists.size(); ++i) text += written.Lists[i].Text + written.Around[i + 1].Text;
  return text;
}

std::string MapSerializer::MembersOf(Written& written) {
  const auto membersOf = [](Part& part) -> const std::string& {
    if (part.Members.empty()) part.Members = part.Compressor.Members(part.Text);
    return part.Members;
  };
  std::string members = membersOf(written.Around[0]);
  for (size_t i = 0; i < written.Lists.size(); ++i) {
    members += membersOf(written.Lists[i]);
    members += membersOf(written.Around[i + 1]);
  }
  return members;
}

MapSerializer::Texts MapSerializer::Serialize(const Islands& maps) {
  auto& serializer = Singleton::Of<MapSerializer>();
  std::vector<int>& queue = serializer._queueMapIds;
  Texts texts;
  for (const auto& [mapId, island] : maps) {
    if (serializer._isDeleted(mapId)) continue;
    if (island->CompressedData.empty() || std::ranges::count(queue, mapId) > 0) {
      // The island that the player is on is written in every pass, and is mostly as it was.
      Written& written = serializer._written[mapId];
      // What was written stands for the island only while the island holds what was made of it, and not, say, another
      // player's island with that id.
      if (Update(*island, written) || island->CompressedData.empty() || island->CompressedData != written.Data) {
        // An island loaded as it stands keeps its text until it changes.
        std::string text = TextOf(written);
        if (island->CompressedData.empty() || text != island->CompressedText) {
          island->CompressedData = ToBase64(MembersOf(written));
          island->CompressedText = std::move(text);
        }
        written.Data = island->CompressedData;
      }
    }
    texts.emplace(mapId, island->CompressedData);
  }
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

void MapSerializer::LeaveOutWith(std::function<bool(int mapId)> isDeleted) {
  Singleton::Of<MapSerializer>()._isDeleted = std::move(isDeleted);
}

void MapSerializer::AddMapToSave(int mapId) { Singleton::Of<MapSerializer>()._queueMapIds.push_back(mapId); }

}  // namespace Com::Orvan::Vode::Map
