// Answers the crafting requests.
#pragma once

namespace Com::Orvan::Vode::Craft {

class CraftHandler {
 public:
  CraftHandler();
};

}  // namespace Com::Orvan::Vode::Craft
