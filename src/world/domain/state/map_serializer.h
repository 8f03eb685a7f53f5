// The islands in the cloud document: one compressed text each, made again only for an island that may have changed.
#pragma once

#include <array>
#include <functional>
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
  // Which islands count as deleted is the world's rule (MapUtils::IsMapDeleted), which VodeLogic registers at start;
  // until then none does.
  static void LeaveOutWith(std::function<bool(int mapId)> isDeleted);
  // Throws ValueError for a damaged text.
  static Islands Deserialize(const Texts& texts);
  // The island queued last is written anew at every save, the others at the next one.
  static void AddMapToSave(int mapId);

 private:
  // A part of an island's text as it was last written: its text, and its gzip members once they were needed.
  struct Part {
    std::string Text;
    std::string Members;
    ::Orvan::Core::Toolkit::PieceCompressor Compressor;
  };
  // By island: its long lists of objects as they were last written, with their parts, and the parts around them.
  struct Written {
    std::array<std::vector<MapObject>, 3> Objects;
    std::array<Part, 3> Lists;
    std::array<Part, 4> Around;
    // The island's compressed text, as made of these.
    std::string Data;
  };

  // Whether any part changed since the last call.
  static bool Update(PlayerMapObject& island, Written& written);
  static std::string TextOf(const Written& written);
  static std::string MembersOf(Written& written);

  std::function<bool(int mapId)> _isDeleted = [](int) { return false; };
  std::vector<int> _queueMapIds;
  std::unordered_map<int, Written> _written;
};

}  // namespace Com::Orvan::Vode::Map
