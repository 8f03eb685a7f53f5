// Makes the shell's components known to templates.
#pragma once

namespace Game::Scripts {

void RegisterShellViews();

}  // namespace Game::Scripts
