// The window's place on the desktop, kept in the data folder from one start to the next.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/host/window.h"

namespace Hearth {

// None when the file is missing or cannot be read, and the window opens as on a first start.
std::optional<Engine::WindowPlacement> ReadWindowPlacement(const std::filesystem::path& file);
void WriteWindowPlacement(const std::filesystem::path& file, const Engine::WindowPlacement& placement);

}  // namespace Hearth
