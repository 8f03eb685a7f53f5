// hearth-bare-window: the least that a window costs on this machine, for scripts/bench to set the game's figures
// beside. It opens a window as the game does, with the same hints and renderer, and draws one opaque picture over the
// whole of it again and again: the processor time of a frame, in all threads, and the peak of memory, as "name value"
// lines.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace {

double CpuMs() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

double PeakResidentMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::strtod(line.c_str() + 6, nullptr) / 1024;
  }
  return 0;
}

int Fail(const char* what) {
  std::fprintf(stderr, "hearth-bare-window: %s: %s\n", what, SDL_GetError());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  int width = 1920, height = 1080, frames = 300;
  if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
    std::fprintf(stderr, "usage: hearth-bare-window [WxH [FRAMES]]\n");
    return 2;
  }
  if (argc > 2) frames = std::max(1, std::atoi(argv[2]));
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail("no display");
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer) return Fail("no renderer");
  // Opaque, and of pixels that differ, so that nothing can be spared in drawing it.
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < pixels.size(); ++i) {
    const auto shade = static_cast<uint32_t>(i * 7 % 251);
    pixels[i] = 0xFF000000u | 128u << 16 | (255 - shade) << 8 | shade;
  }
  SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!picture) return Fail("no texture");
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
  SDL_UpdateTexture(picture, nullptr, pixels.data(), width * 4);
  pixels = {};

  std::vector<double> times;
  for (int frame = 0; frame < frames; ++frame) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    const double start = CpuMs();
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    // Until the picture is rasterised, which the driver may otherwise put off.
    const SDL_Rect corner{0, 0, 1, 1};
    uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    times.push_back(CpuMs() - start);
  }
  std::ranges::nth_element(times, times.begin() + static_cast<ptrdiff_t>(times.size() / 2));
  std::printf("bare_window_frame_cpu_ms %.4g\n", times[times.size() / 2]);
  std::printf("bare_window_peak_rss_mib %.4g\n", PeakResidentMiB());
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
}
