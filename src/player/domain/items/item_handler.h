// Answers the requests to buy, exchange and eat items, and to buy dynamite and item packs.
#pragma once

namespace Com::Orvan::Vode::Item {

class ItemHandler {
 public:
  ItemHandler();
};

}  // namespace Com::Orvan::Vode::Item
