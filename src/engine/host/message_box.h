// The system's plain message box, for what stops the game before its window opens.
#pragma once

#include <string>

namespace Hearth::Engine {

// Where a display can show one. It waits for the player to close it.
void ShowMessageBox(const std::string& title, const std::string& text);

}  // namespace Hearth::Engine
