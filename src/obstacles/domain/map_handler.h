// Answers the clearing requests, and lets the family grow after a level-up or a quest.
#pragma once

namespace Com::Orvan::Vode::Map {

class MapHandler {
 public:
  MapHandler();
};

}  // namespace Com::Orvan::Vode::Map
