#include "coverage.h"

#include "engine/scene/templates.h"
#include "foundation/bus/vode_messenger.h"
#include "ui/ui_manager.h"

namespace Hearth::Scenario {
namespace {

using namespace Com::Orvan::Vode;

// The kit's gallery, and the frame that the packs share.
constexpr std::string_view KeylessModals[] = {"modal_kit", "modal_pack"};
// What the names of the developer's requests begin with, which no player can make.
constexpr std::string_view CheatPrefix = "Cheat";

std::string DescribeGaps(const char* what, const std::map<std::string, bool>& isReached) {
  std::vector<std::string> gaps;
  for (const auto& [name, reached] : isReached) {
    if (!reached) gaps.push_back(name);
  }
  return fmt::format("{} never reached: {}\n", what, fmt::join(gaps, " "));
}

}  // namespace

void Coverage::Watch() {
  for (const std::string& address : Engine::Templates::Addresses()) {
    if (address.starts_with("modal_") && !std::ranges::count(KeylessModals, address))
      _isModalReached.try_emplace(address);
  }
  // Every request of the game's code, as the bus knows them, whether or not its feature is open yet, but the cheats.
  for (const auto& kind : VodeMessenger::RequestKinds()) {
    const std::string name = kind.Name.substr(kind.Name.rfind(':') + 1);
    if (name.starts_with(CheatPrefix)) continue;
    kind.Watch([flag = &_isRequestReached[name]] { *flag = true; });
  }
}

void Coverage::NoteOpenModals() {
  const auto& ui = Game::Scripts::UiManager::Instance();
  for (const auto* modal : {ui.Modals().Top(), ui.AboveModals().Top()}) {
    if (modal) _isModalReached[modal->Key] = true;
  }
}

std::string Coverage::DescribeUnreached() const {
  return DescribeGaps("modals", _isModalReached) + DescribeGaps("requests", _isRequestReached);
}

}  // namespace Hearth::Scenario
