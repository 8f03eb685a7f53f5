// The least that SDL needs to show a frame's triangles: the yardstick for the game's own frame.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace Hearth::Scenario {

// Needs the game's window to be open, for the video system.
class BareLoop {
 public:
  BareLoop();
  BareLoop(const BareLoop&) = delete;
  BareLoop& operator=(const BareLoop&) = delete;
  ~BareLoop();

  // Processor time to submit, rasterise and present the list, once its vertices and textures are ready.
  double FrameMs(const Engine::DrawList& list);

 private:
  SDL_Texture* TextureFor(const Engine::DrawList::Batch& batch);

  SDL_Window* _window;
  SDL_Renderer* _renderer;
  // By page and half size.
  std::map<std::pair<const Engine::Texture*, bool>, SDL_Texture*> _textures;
};

// A window that shows one opaque picture over all of it: the least that a frame can cost.
class OneScreen {
 public:
  OneScreen();
  OneScreen(const OneScreen&) = delete;
  OneScreen& operator=(const OneScreen&) = delete;
  ~OneScreen();

  // Processor time to draw and present it once.
  double FrameMs();

 private:
  SDL_Window* _window;
  SDL_Renderer* _renderer;
  SDL_Texture* _picture = nullptr;
};

// Returns when the window that was last drawn to has been rasterised, which a driver may otherwise put off.
void FinishDrawing();

}  // namespace Hearth::Scenario
