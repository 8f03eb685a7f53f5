// The options that the game and the scenario runner share.
#pragma once

#include <CLI/CLI.hpp>

#include "app/application.h"
#include "engine/core/command_line.h"
#include "engine/core/log.h"
#include "engine/core/words.h"
#include "engine/host/window.h"
#include "engine/render/view.h"

namespace Hearth {

// Takes a size such as "1280x720" and splits it at the first 'x'. The size is stored only after
// all three checks have passed, so a refused text leaves Engine::Screen as it was. The range check
// comes first, so the later ones work with positive numbers.
inline void SetWindowSize(const std::string& text) {
  using Engine::Window;
  constexpr int Largest = 8192;
  const size_t cross = text.find('x');
  const int width = Engine::ParseNumber<int>(text.substr(0, cross)).value_or(0);
  // Without an 'x' the height is 0, as is a part that does not parse, so "1280" and "x720" both
  // end in the WxH message below.
  const int height = cross == text.npos ? 0 : Engine::ParseNumber<int>(text.substr(cross + 1)).value_or(0);
  if (width <= 0 || height <= 0 || std::max(width, height) > Largest) {
    throw CLI::ValidationError("--size", fmt::format("expected WxH, each at most {}", Largest));
  }
  if (width < Window::LeastWidth || height < Window::LeastHeight) {
    throw CLI::ValidationError("--size", fmt::format("{}x{} is smaller than the least window, {}x{}", width, height,
                                                     Window::LeastWidth, Window::LeastHeight));
  }
  if (height > Window::TallestHeight(width)) {
    throw CLI::ValidationError("--size", fmt::format("{}x{} is taller than the tallest window, 4:3 ({}x{})", width,
                                                     height, width, Window::TallestHeight(width)));
  }
  Engine::Screen::SetPixelSize(width, height);
}

// The parser writes into `options` through references kept here, so `options` has to outlive the
// parse. SetWindowSize has no field there: it runs as a callback of the parse and sets the
// screen's size directly.
inline void AddLaunchOptions(CLI::App& command, LaunchOptions& options) {
  command.set_version_flag("--version", fmt::format("{} {}", Application::Title, Application::Version()));
  command.add_option("--data-dir", options.DataDirectory, "Where the player's data and the local services live")
      ->type_name("DIR");
  command.add_option_function<std::string>("--size", SetWindowSize, "The window's size")->type_name("WxH");
  command.add_flag("--dev", options.IsDevelopment,
                   "Show the cheat button and the auto-play toggle, and log to the console");
}

}  // namespace Hearth
