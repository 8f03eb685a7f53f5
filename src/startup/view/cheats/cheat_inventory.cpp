/*
 * Turns each row of typed numbers into one inbound message and leaves the change itself to the
 * message's handler.
 */
#include "startup/view/cheats/cheat_inventory.h"

#include "startup/domain/messages.h"
#include "ui/view.h"

namespace Game::Scripts {

using namespace Cheat;

void CheatInventory::Bind(Binder& bind) {
  // The amount is 64 bits wide, so 3000000000 can be passed on, which a 32-bit integer could not
  // hold.
  Wire<int, int64_t>(bind, "item", [](int type, int64_t number) {
    VodeMessenger::PublishInbound(CheatItemInbound{.ItemType = type, .ItemNumber = number});
  });
  Wire<int, int64_t>(bind, "money", [](int type, int64_t number) {
    VodeMessenger::PublishInbound(CheatMoneyInbound{.MoneyType = type, .MoneyNumber = number});
  });
  Wire<int>(bind, "level", [](int level) { VodeMessenger::PublishInbound(CheatLevelInbound{.Level = level}); });
  Wire<int>(bind, "exp", [](int exp) { VodeMessenger::PublishInbound(CheatExpInbound{.AddedExp = exp}); });
}

}  // namespace Game::Scripts
