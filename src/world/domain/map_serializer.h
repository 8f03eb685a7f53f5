// The islands in the cloud document: one compressed text each, made again only for an island that may have changed.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/toolkit/compress_service.h"
#include "world/domain/state/player_map_object.h"

namespace Com::Orvan::Vode::Map {

class MapSerializer {
 public:
  using Islands = OrderedMap<int, Shared<PlayerMapObject>>;
  using Texts = OrderedMap<int, std::string>;

  // Leaves out the islands that count as deleted.
  static Texts Serialize(const Islands& maps);
  // Throws ValueError for a damaged text.
  static Islands Deserialize(const Texts& texts);
  // The island queued last is written anew at every save, the others at the next one.
  static void AddMapToSave(int mapId);

 private:
  std::vector<int> _queueMapIds;
  // By island: the pieces of its last text, so that a pass compresses only what changed.
  std::unordered_map<int, ::Orvan::Core::Toolkit::PieceCompressor> _compressors;
};

}  // namespace Com::Orvan::Vode::Map
